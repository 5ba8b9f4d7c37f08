#include "back_office/json.h"
#include "back_office/pictures/pictures.h"
#include "back_office/routes/routes.h"

#include <QBuffer>
#include <QUrl>

#include <map>
#include <mutex>

namespace vantrel::back_office {
namespace {

Reply pngOf(const QImage& image)
{
    if (image.isNull())
        throw Refusal{404, "There is no such picture.", "الصورة غير موجودة."};
    Reply reply{.headers = {{"Content-Type", "image/png"}, {"Cache-Control", "max-age=86400"}}};
    QBuffer buffer(&reply.body);
    constexpr int lightCompression = 80;
    image.save(&buffer, "PNG", lightCompression);
    return reply;
}

/// The same kind and colour always give the same picture, so every back office of the process shares them.
Reply dishPicture(const QString& path, const std::string& kind, const std::string& colourFile)
{
    static std::mutex mutex;
    static std::map<QString, Reply> drawn;
    const std::scoped_lock lock{mutex};
    if (const auto found = drawn.find(path); found != drawn.end())
        return found->second;
    const QColor colour("#" + QString::fromStdString(colourFile).section('.', 0, 0));
    return drawn.emplace(path, pngOf(pictures::dish(kind, colour))).first->second;
}

} // namespace

void addPictureRoutes(Router& router)
{
    router.add("GET /images/logo.png", Access::Open, [](Call&) { return pngOf(pictures::logo()); });
    router.add("GET /images/dishes/*/*", Access::Open,
               [](Call& call) { return dishPicture(call.request.path, call.ids.at(0), call.ids.at(1)); });
}

void drawDishPictures(const State& state)
{
    for (const Json& product : state.products) {
        const QString path = QUrl{QString::fromStdString(textAt(product, "image"))}.path(QUrl::FullyEncoded);
        const QStringList parts = path.split('/');
        // "", "images", "dishes", kind, colour
        if (parts.size() == 5 && parts[1] == u"images" && parts[2] == u"dishes") {
            try {
                dishPicture(path, parts[3].toStdString(), parts[4].toStdString());
            } catch (const Refusal&) {
                // A kind it cannot draw is refused when it is asked for, as before.
            }
        }
    }
}

} // namespace vantrel::back_office
