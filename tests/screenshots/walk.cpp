/*
 * Runs each walk once per variant and turns its screens into checked pictures. Setup applies the
 * variant's language and theme, the walk opens a window of its size, and each shot checks the
 * visible texts and control names before saving. One environment variable decides both how many
 * variants run and whether files are written.
 */
#include "screenshots/walk.h"

#include "shared/widgets/image_cache.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace vantrel::test {
namespace {

QString folder()
{
    return qEnvironmentVariable("VANTREL_SCREENSHOTS");
}

QString suffixOf(const Variant& variant, QChar separator)
{
    return QStringList{variant.language, variant.dark ? "dark" : "light", variant.form}.join(separator);
}

std::vector<Variant> variants()
{
    // The two short variants still cover both languages and both themes; the full set is 2 × 2 × 3
    // = 12.
    if (folder().isEmpty())
        return {{"ar", false, "phone"}, {"en", true, "desktop"}};
    std::vector<Variant> all;
    for (const char* language : {"ar", "en"}) {
        for (const bool dark : {false, true}) {
            for (const char* form : {"desktop", "tablet", "phone"})
                all.push_back({language, dark, form});
        }
    }
    return all;
}

} // namespace

void Walk::SetUp()
{
    QCoreApplication::setApplicationVersion("1.0.0");
    Journey::SetUp();
    setLanguage(GetParam().language);
    setDark(GetParam().dark);
}

void Walk::open()
{
    openWindow(onPhone() ? phoneWindow : GetParam().form == "tablet" ? tabletWindow : desktopWindow);
}

void Walk::shot(const QString& screen)
{
    // Painting is what asks for the pictures.
    settle();
    window().grab();
    waitUntil([] { return !sl.get<ImageCache>().isLoading(); }, "the pictures");
    settle();

    // Matches a whole text in camel case, such as "openShift", or a placeholder such as "{amount}"
    // anywhere in a text. A plain word such as "cash" passes.
    static const QRegularExpression key{R"(^[a-z]+([A-Z][a-z]+)+$|\{[a-z]+\})"};
    EXPECT_THAT(visibleTexts().filter(key), testing::IsEmpty()) << qPrintable(screen);
    EXPECT_THAT(unnamedControls(), testing::IsEmpty()) << qPrintable(screen);
    save(screen, window().grab().toImage());
}

void Walk::save(const QString& screen, const QImage& picture)
{
    if (!folder().isEmpty())
        EXPECT_TRUE(picture.save(QString{"%1/%2-%3.png"}.arg(folder(), screen, suffixOf(GetParam(), '-'))));
}

// Test names may hold only letters, digits and underscores, so the parts are joined as in
// "ar_light_phone" and not with the hyphens of the file names.
INSTANTIATE_TEST_SUITE_P(, Walk, testing::ValuesIn(variants()),
                         [](const auto& info) { return suffixOf(info.param, '_').toStdString(); });

} // namespace vantrel::test
