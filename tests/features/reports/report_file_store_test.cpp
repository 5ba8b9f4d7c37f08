#include "features/reports/data/report_file_store_impl.h"
#include "support/async.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace vantrel::reports {
namespace {

using test::await;

QByteArray contentOf(const QString& path)
{
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray{};
}

/// Writes stop after that many bytes of a file, as on a full disk, for as long as the result lives.
auto diskFullAfter(rlim_t bytes)
{
    rlimit before{};
    getrlimit(RLIMIT_FSIZE, &before);
    const rlimit limited{bytes, before.rlim_max};
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &limited);
    return qScopeGuard([before] { setrlimit(RLIMIT_FSIZE, &before); });
}

TEST(ReportFileStore, ReplacesAnExportWholeOrNotAtAll)
{
    const QTemporaryDir home;
    ReportFileStoreImpl store{{.documents = home.filePath("Documents")}};

    await(store.save("first", "day.pdf"));
    const QString path = await(store.save("second", "day.pdf"));
    EXPECT_EQ(path, home.filePath("Documents/reports/day.pdf"));

    // The small one fails only when its buffer is flushed.
    for (const qsizetype size : {200, 200'000}) {
        const auto full = diskFullAfter(100);
        EXPECT_THROW(await(store.save(QByteArray(size, 'x'), "day.pdf")), Error);
    }
    EXPECT_EQ(contentOf(path), "second");
    EXPECT_EQ(QFileInfo{path}.dir().entryList(QDir::Files | QDir::Hidden), QStringList{"day.pdf"});
}

} // namespace
} // namespace vantrel::reports
