/*
 * Edits what the customer display shows: promotion mode, texts and image, the item layout and the
 * accent colour. The views start from the stored settings, keep their own variables for display,
 * and on a change set the variable first and then spawn the store, so the screen does not wait for
 * it. The image is kept as base64 text and decoded separately for the preview. File reading,
 * encoding and decoding run on a worker.
 */
#include "features/settings/presentation/device/customer_display_picker.h"

#include "features/settings/presentation/building_blocks.h"
#include "platform/image_picker.h"
#include "runtime/worker.h"
#include "shared/kit/painting.h"

#include <QFile>
#include <QImage>

namespace vantrel::settings {
namespace {

constexpr int swatchMs = 180;

// Drops the first character and reads the rest as hexadecimal: "#0A84FF" becomes "FF0A84FF", then
// 0xFF0A84FF. Text that is not hexadecimal would give 0, which is fully transparent.
Color paletteColor(const char* hex)
{
    // "FF" before the digits: always opaque.
    return Color{static_cast<QRgb>(("FF" + QString{hex}.mid(1)).toUInt(nullptr, 16))};
}

/// What a reader hears for each accent, in the palette's order: a colour's name, not its digits.
constexpr std::array<const char*, cdPalette.size()> accentNames{
    "colorTeal",   "colorBlue",    "colorNavy", "colorSky",    "colorGreen", "colorEmerald",
    "colorViolet", "colorFuchsia", "colorRed",  "colorOrange", "colorAmber", "colorSlate"};

// A round colour button painted by hand. One animated number from 0 to 1 drives the ring, the size
// of the disc and the tick, so they cannot drift apart.
struct Swatch : Node {
    Swatch(const char* hex, const char* name, Prop<bool> selected, Callback onTap)
    {
        const Color color = paletteColor(hex);
        const Prop<double> shown = Motion::follow([selected] { return selected() ? 1.0 : 0.0; }, swatchMs);
        const Canvas circle{[color, shown](QPainter& painter, const QRectF& area) {
            painter.setRenderHint(QPainter::Antialiasing);
            const double ring = shown();
            const QRectF disc = area.adjusted(4, 4, -4, -4);
            if (ring > 0) {
                QColor edge = color.resolve();
                // The ring fades in with the animation rather than appearing at once.
                edge.setAlphaF(static_cast<float>(ring));
                painter.setPen(QPen{edge, 2.5});
                painter.setBrush(Qt::NoBrush);
                // Inset by half the pen's width of 2.5, so the stroke stays inside the area and is
                // not cut off.
                painter.drawEllipse(area.adjusted(1.25, 1.25, -1.25, -1.25));
            }
            painter.setPen(Qt::NoPen);
            painter.setBrush(color.resolve());
            // A selected disc shrinks by 3 on each side to leave a gap to the ring: in an area of
            // 56 it goes from 48 to 42 across.
            painter.drawEllipse(disc.adjusted(ring * 3, ring * 3, -ring * 3, -ring * 3));
            // The tick comes in halfway through the animation, in a colour chosen to suit the
            // fill.
            if (ring > 0.5)
                paintIcon(painter, disc, Icons::check, 22, AppColors::onFill(color));
        }};
        Node::operator=(Tappable{{.label = tr(name),
                                  .selected = selected,
                                  .decoration = {.radius = fullyRounded},
                                  .onTap = std::move(onTap)},
                                 circle.size(56)}
                            .named(QString{"swatch_"} + QString{hex}.mid(1)));
    }
};

/// Read and encoded on a worker: an image may be megabytes.
Task<QString> encodedFile(QString path)
{
    return runOnWorker([path]() -> QString {
        QFile file{path};
        // Thrown rather than returned as empty text, because empty text stands for "no image" in
        // the settings.
        if (!file.open(QIODevice::ReadOnly))
            throw Error("The image could not be read");
        return QString::fromLatin1(file.readAll().toBase64());
    });
}

Task<std::shared_ptr<const QImage>> decodedImage(QString base64)
{
    return runOnWorker([base64]() -> std::shared_ptr<const QImage> {
        const QImage image = QImage::fromData(QByteArray::fromBase64(base64.toLatin1()));
        // Data that is no image gives a null pointer, which the preview paints as a plain surface.
        return image.isNull() ? nullptr : std::make_shared<const QImage>(image);
    });
}

} // namespace

// Holds the image twice: `image_` is the stored text and decides which part shows, `decoded_` is
// the picture and may arrive later. Starting from the stored text, it shows either the drop zone
// or the preview with its remove button.
SettingsPromoImage::SettingsPromoImage(AppSettingsRepository& settings, ImagePicker& picker)
    : settings_(settings), picker_(picker), image_(settings.values().cdPromoImage)
{
    // While a pick is under way the zone is disabled and shows an hourglass.
    const Node dropZone =
        Tappable{
            {.label = tr("cdPromoUpload"),
             .enabled = [this] { return !busy_(); },
             .decoration = {.fill = AppColors::accentBg, .border = AppColors::accent.withAlpha(0.35), .radius = 14},
             .onTap = [this] { pick(); }},
            Column{Icon{[this] { return busy_() ? Icons::hourglassTop : Icons::cloudUploadOutlined; }, 32_sp,
                        AppColors::accent}
                       .named("dropZoneIcon"),
                   // The zone's name already.
                   Label{tr("cdPromoUpload"), {.role = TextRole::label, .align = Align::center}}.unannounced(),
                   Label{tr("cdPromoUploadHint"),
                         {.role = TextRole::caption, .color = AppColors::mutedText, .align = Align::center}}}
                .spacing(6)
                .align(Align::center)
                .padding(20)}
            .named("promoDropZone");

    const Canvas picture{[this](QPainter& painter, const QRectF& area) {
        const std::shared_ptr<const QImage> image = decoded_();
        const QPainterPath clip = roundedPath(area, 14);
        painter.setRenderHint(QPainter::Antialiasing);
        // True while the image is still being decoded and also when it could not be, so the box
        // keeps its place in both cases.
        if (!image) {
            painter.fillPath(clip, AppColors::subtleBg.resolve());
            return;
        }
        // Scales to the device's pixels to stay sharp on dense screens. An area of 300 by 150 at
        // ratio 2 asks for 600 by 300; a square image then becomes 600 by 600, since it must cover
        // the area.
        const QSize device = (area.size() * painter.device()->devicePixelRatioF()).toSize();
        const QImage scaled = image->scaled(device, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        painter.setClipPath(clip);
        // Back to logical units for drawing: the 600 by 600 image is shown as 300 by 300, centred,
        // and the clip cuts 75 off the top and the bottom.
        const QSizeF shown = QSizeF{scaled.size()} / painter.device()->devicePixelRatioF();
        painter.drawImage(QRectF{area.center().x() - shown.width() / 2, area.center().y() - shown.height() / 2,
                                 shown.width(), shown.height()},
                          scaled);
    }};
    const Node removeButton = Tappable{{.label = tr("delete"),
                                        .decoration = {.fill = Color{0xB3000000}, .radius = fullyRounded},
                                        .onTap = [this] { remove(); }},
                                       Icon{Icons::close, 18_sp, AppColors::white}.padding(6)}
                                  .named("removePromoImage");
    const Node previewBox =
        Stack{picture.height(150), Row{removeButton}.justify(Align::end).padding(8)}.named("promoPreview");

    // Both conditions ask for the text, not the decoded picture, so the preview takes the drop
    // zone's place before decoding ends.
    Column{When{[this] { return image_().isEmpty(); }, dropZone},
           When{[this] { return !image_().isEmpty(); }, previewBox}}
        .attachTo(this);
    // An image stored earlier has to be decoded too, or its box would stay plain.
    if (!image_().isEmpty())
        preview(image_());
}

// Lets the user choose an image, encodes it, then shows and stores it. Cancelling gives no path
// and leaves everything as it was.
Action SettingsPromoImage::pick()
{
    // The flag is set before the first wait, so a second call made meanwhile returns here.
    if (busy_())
        co_return;
    busy_.set(true);
    try {
        const std::optional<QString> path = co_await picker_.pickImage({.maxWidth = 1000, .quality = 80});
        if (path) {
            const QString encoded = co_await encodedFile(*path);
            // Must come before the preview, which drops its result unless `image_` holds the same
            // text.
            image_.set(encoded);
            spawn(settings_.setCdPromoImage(encoded));
            preview(encoded);
        }
    } catch (const std::exception& error) {
        // Nothing is said: the drop zone stays as it was.
        debugPrint(QString{"The promotion image was not taken: "} + error.what());
    }
    // Stands after the try block, so the zone is freed after a success, a cancelled pick and a
    // caught error alike.
    busy_.set(false);
}

// Takes the text by value because the coroutine goes on after its caller has returned.
Action SettingsPromoImage::preview(QString base64)
{
    std::shared_ptr<const QImage> image = co_await decodedImage(base64);
    // The image may have been removed or replaced during decoding. If A is removed meanwhile,
    // `image_` is empty, the texts differ and A's picture is dropped.
    if (image_() == base64)
        decoded_.set(std::move(image));
}

void SettingsPromoImage::remove()
{
    image_.set({});
    // Without this the next image would show the old picture until its own is decoded.
    decoded_.set(nullptr);
    spawn(settings_.setCdPromoImage({}));
}

// Edits the promotion's mode, title and subtitle, and hosts the image picker. The variables start
// as copies of the stored values and drive the fields and the selection from then on.
SettingsCdPromo::SettingsCdPromo(AppSettingsRepository& settings, ImagePicker& picker)
    : settings_(settings),
      mode_(settings.values().cdPromoMode),
      title_(settings.values().cdPromoTitle),
      subtitle_(settings.values().cdPromoSubtitle)
{
    const auto modeButton = [this](CdPromoMode mode, Text label, Icons icon) {
        return SettingsModeButton{{.label = std::move(label),
                                   .icon = icon,
                                   .selected = [this, mode] { return mode_() == mode; },
                                   .onTap = [this, mode] { choose(mode); }}}
            .named("promo_" + nameOf(mode));
    };
    // Stores on each change of the text, so there is no save step. The label is given twice: once
    // to be seen above the field and once to the field itself.
    const auto field = [](Var<QString>& text, const QString& name, Text label, std::function<void(QString)> store) {
        return Column{
            Label{label, {.role = TextRole::label, .color = AppColors::labelColor}},
            TextField{text,
                      {.name = name, .label = label, .onChanged = [store](const QString& typed) { store(typed); }}}}
            .spacing(6);
    };
    // The mode decides what can be edited: `image` hides the texts, `textOnly` hides the image,
    // and `textImage` shows both. Each text field hands over its own part and `nullopt` for the
    // other.
    Column{
        SettingsSubheading{tr("cdPromoContent")},
        ChoiceGroup{
            tr("cdPromoContent"),
            SettingsModeRow{modeButton(CdPromoMode::image, tr("cdPromoImageOnly"), Icons::imageOutlined),
                            modeButton(CdPromoMode::textImage, tr("cdPromoTextImage"), Icons::viewAgendaOutlined),
                            modeButton(CdPromoMode::textOnly, tr("cdPromoTextOnly"), Icons::title)}},
        When{[this] { return mode_() != CdPromoMode::textOnly; }, new SettingsPromoImage(settings, picker)},
        When{[this] { return mode_() != CdPromoMode::image; },
             Column{field(title_, "promoTitle", tr("cdPromoTitle"),
                          [this](QString typed) { spawn(settings_.setCdPromoText(std::move(typed), std::nullopt)); }),
                    field(subtitle_, "promoSubtitle", tr("cdPromoSubtitle"),
                          [this](QString typed) { spawn(settings_.setCdPromoText(std::nullopt, std::move(typed))); })}
                 .spacing(12)},
    }
        .spacing(14)
        .attachTo(this);
}

// A tap on the mode already chosen stores it again, as nothing here compares the two.
void SettingsCdPromo::choose(CdPromoMode mode)
{
    mode_.set(mode);
    spawn(settings_.setCdPromoMode(mode));
}

// Puts the promotion, the item layout and the accent on one page. It keeps variables for the
// layout and accent; the promotion part looks after its own.
SettingsCustomerDisplayPicker::SettingsCustomerDisplayPicker(AppSettingsRepository& settings, ImagePicker& picker)
    : settings_(settings), layout_(settings.values().cdItemLayout), accent_(settings.values().cdAccentColor)
{
    const auto layoutButton = [this](CdItemLayout layout, Text label, Icons icon) {
        return SettingsModeButton{{.label = std::move(label),
                                   .icon = icon,
                                   .selected = [this, layout] { return layout_() == layout; },
                                   .onTap = [this, layout] { chooseLayout(layout); }}}
            .named("cdLayout_" + nameOf(layout));
    };
    Wrap swatches;
    // Colours and names are paired by index, so a change in the palette's order needs the same
    // change in `accentNames`. Too many names do not compile, but too few would leave null
    // pointers at the end.
    for (std::size_t i = 0; i < cdPalette.size(); ++i) {
        const char* hex = cdPalette[i];
        // Case is ignored, so a stored "#0a84ff" still marks the swatch of "#0A84FF". A stored
        // colour outside the palette marks none.
        swatches.add(Swatch{hex, accentNames[i],
                            [this, hex] { return accent_().compare(QString{hex}, Qt::CaseInsensitive) == 0; },
                            [this, hex] { chooseAccent(hex); }});
    }
    Column{
        new SettingsCdPromo(settings, picker),
        Divider{},
        SettingsSubheading{tr("cdSettingsLayout")},
        ChoiceGroup{
            tr("cdSettingsLayout"),
            SettingsModeRow{layoutButton(CdItemLayout::twoColumn, tr("cdLayoutTwoColumn"), Icons::viewColumnOutlined),
                            layoutButton(CdItemLayout::adaptive, tr("cdLayoutAdaptive"), Icons::autoAwesomeOutlined),
                            layoutButton(CdItemLayout::autoScroll, tr("cdLayoutAutoScroll"), Icons::swapVert)}},
        Divider{},
        SettingsSubheading{tr("cdSettingsColorDesc")},
        ChoiceGroup{tr("cdSettingsColorDesc"), swatches.spacing(10, 10)},
    }
        .spacing(14)
        .named("customerDisplaySettings")
        .attachTo(this);
}

void SettingsCustomerDisplayPicker::chooseLayout(CdItemLayout layout)
{
    // The buttons also report a tap while selected; this return keeps such a tap from writing the
    // setting again.
    if (layout == layout_())
        return;
    layout_.set(layout);
    spawn(settings_.setCdItemLayout(layout));
}

void SettingsCustomerDisplayPicker::chooseAccent(const QString& accent)
{
    // Compares as the swatches do, so a tap on the marked one stores nothing, even if the stored
    // colour differs in case.
    if (accent.compare(accent_(), Qt::CaseInsensitive) == 0)
        return;
    accent_.set(accent);
    spawn(settings_.setCdAccent(accent));
}

} // namespace vantrel::settings
