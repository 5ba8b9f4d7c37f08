#include "back_office/pictures/pictures.h"
#include "back_office/routes/routes.h"

#include <QBuffer>

#include <memory>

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

} // namespace

void addPictureRoutes(Router& router)
{
    router.add("GET /images/logo.png", Access::Open, [](Call&) { return pngOf(pictures::logo()); });

    const auto drawn = std::make_shared<std::map<QString, Reply>>();
    router.add("GET /images/dishes/*/*", Access::Open, [drawn](Call& call) {
        if (!drawn->contains(call.request.path)) {
            const QColor colour("#" + QString::fromStdString(call.ids.at(1)).section('.', 0, 0));
            drawn->emplace(call.request.path, pngOf(pictures::dish(call.ids.at(0), colour)));
        }
        return drawn->at(call.request.path);
    });
}

} // namespace vantrel::back_office
