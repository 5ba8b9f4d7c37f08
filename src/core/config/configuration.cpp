/*
 * Turns `KEY=value` text into a hash: `load` reads the file, `parse` takes it line by line, and
 * `valueIn` strips quotes or a comment from each value. When a key occurs twice, the later line
 * wins.
 */
#include "core/config/configuration.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>

namespace vantrel {
namespace {

QString valueIn(const QString& written)
{
    // The value ends at the next quote of the same kind, and the rest is dropped: "a # b" # c
    // gives a # b.
    static const QRegularExpression quoted{R"(^(["'])(.*?)\1)"};
    // Only a # at the start or after white space begins a comment, so a#b # c gives a#b.
    static const QRegularExpression comment{R"((^|\s)#.*)"};
    if (const auto match = quoted.match(written); match.hasMatch())
        return match.captured(2);
    return QString{written}.remove(comment).trimmed();
}

} // namespace

Configuration Configuration::parse(const QByteArray& text)
{
    static const QRegularExpression assignment{R"(^(?:export\s+)?(\w+)\s*=\s*(.*)$)"};
    Configuration configuration;
    for (const QString& line : QString::fromUtf8(text).remove(QChar::ByteOrderMark).split('\n')) {
        if (const auto match = assignment.match(line.trimmed()); match.hasMatch())
            configuration.values_.insert(match.captured(1), valueIn(match.captured(2)));
    }
    return configuration;
}

Configuration Configuration::load(const QString& path)
{
    QFile file{path};
    return file.open(QIODevice::ReadOnly) ? parse(file.readAll()) : Configuration{};
}

Configuration Configuration::loadInstalled()
{
    return load(QCoreApplication::applicationDirPath() + "/data/.env");
}

} // namespace vantrel
