#include "features/customer_display/presentation/customer_display_app.h"

#include "platform/second_display.h"
#include "runtime/worker.h"
#include "shared/kit/motion.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>

#include <cstring>

namespace vantrel::customer_display {
namespace {

constexpr auto scrollPause = 2200ms;
constexpr auto scrollFrame = 16ms;
constexpr auto scrollBack = 1000ms;
constexpr int themeFadeMs = 200;
/// The live dot's strength moves by 0.65 / 24 of full at a time.
constexpr int badgeSteps = 24;

QVariantAnimation* loop(QWidget* owner, int periodMs, bool backAndForth, std::function<void()> changed)
{
    auto* animation = new QVariantAnimation(owner);
    animation->setDuration(backAndForth ? 2 * periodMs : periodMs);
    animation->setStartValue(0.0);
    if (backAndForth) {
        animation->setKeyValueAt(0.5, 1.0);
        animation->setEndValue(0.0);
        animation->setEasingCurve(QEasingCurve::Linear);
    } else {
        animation->setEndValue(1.0);
    }
    animation->setLoopCount(-1);
    QObject::connect(animation, &QVariantAnimation::valueChanged, owner, [changed = std::move(changed)] { changed(); });
    return animation;
}

double valueOf(const QVariantAnimation* animation, double still)
{
    return animation->state() == QAbstractAnimation::Running ? animation->currentValue().toDouble() : still;
}

/// What the window's view is painted on. Opaque from the start, as all that is painted on it leaves it, so that the
/// window copies it rather than blending it.
QImage opaqueImage(QSize size)
{
    QImage image{size, QImage::Format_ARGB32_Premultiplied};
    image.fill(Qt::black);
    return image;
}

/// A cart with every kind of text the cart view shows, in both scripts.
CdCart sampleCart()
{
    const CdLine line{.name = "شاورما دجاج Chicken shawarma 0123456789",
                      .qty = 2,
                      .unitPrice = 14.5,
                      .lineTotal = 29,
                      .modifiers = {"ثوم Garlic"},
                      .notes = "بدون بصل No onion"};
    CdCart cart{.lines = {line, line}, .subtotal = 58, .discount = 1, .vat = 7.57, .grandTotal = 57};
    cart.nameAr = "مطعم Restaurant";
    cart.promo = {.mode = "textOnly", .title = "عرض Offer 0123456789", .subtitle = "عرض Offer 0123456789"};
    return cart;
}

QString keyOf(const std::optional<CdImage>& image)
{
    return image ? QString::number(image->image.cacheKey()) : QString{};
}

/// What the promotion panel's backdrop shows, `device` pixels large.
QString promoBackdropKey(const CdCart& cart, const CdAccent& accent, QSize device, double textHeight)
{
    return QStringList{cart.promo.mode,
                       QString::number(textHeight, 'g', 17),
                       keyOf(cart.promo.image),
                       cart.displayName(),
                       keyOf(cart.logo),
                       accent.color().name(QColor::HexArgb),
                       cart.look.locale,
                       QString::number(device.width()),
                       QString::number(device.height())}
        .join(QChar{0});
}

/// Paints `paint` onto `image`, which stands for `area` of the canvas.
template <typename Paint>
void paintPanel(QImage& image, const QRectF& area, const CdFrame& frame, const Paint& paint)
{
    QPainter painter{&image};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const double ratio = image.width() / area.width();
    painter.scale(ratio, ratio);
    painter.translate(-area.topLeft());
    paint(CdFrame{.painter = painter, .accent = frame.accent, .dark = frame.dark, .rightToLeft = frame.rightToLeft});
}

} // namespace

CustomerDisplayApp::CustomerDisplayApp(SecondDisplay& display)
{
    setObjectName("customerDisplay");
    setWindowTitle("Customer Display");
    setAccessibleName("Customer Display");
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
    resize(1366, 768);

    badge_ = loop(this, 1400, true, [this] {
        // Painted in steps too small to see, rather than with each of the animation's frames: the pulse was most of
        // what the window did while nothing else moved.
        if (const int step = badgeStep(); cartLayout_ && step != std::exchange(badgeStep_, step)) {
            const QRectF dot = QTransform{}
                                   .translate(canvasRect().left(), canvasRect().top())
                                   .scale(scale(), scale())
                                   .mapRect(cartLayout_->liveDot);
            update(dot.toAlignedRect().adjusted(-2, -2, 2, 2));
        }
    });
    ring_ = loop(this, 2200, false, [this] { update(); });

    prepareText();
    states_ = cubit_.stream().listen([this](const CustomerDisplayViewState& state) { showState(state); });
    display.receive(this, [this](const QString& text) { cubit_.onData(text); });
    showState(cubit_.state());
    // The idle view is the window's first frame.
    renderBase();
}

CustomerDisplayApp::~CustomerDisplayApp() = default;

std::optional<CdListForm> CustomerDisplayApp::listForm() const
{
    return cartLayout_ ? std::optional{form_} : std::nullopt;
}

int CustomerDisplayApp::badgeStep() const
{
    return qRound(valueOf(badge_, 1.0) * badgeSteps);
}

double CustomerDisplayApp::scale() const
{
    return std::min(width() / cdCanvas.width(), height() / cdCanvas.height());
}

QRectF CustomerDisplayApp::canvasRect() const
{
    const QSizeF size = cdCanvas * scale();
    return {(width() - size.width()) / 2, (height() - size.height()) / 2, size.width(), size.height()};
}

std::optional<CustomerDisplayApp::PromoCover> CustomerDisplayApp::promoCover(const CdCart& cart) const
{
    if (!cart.promo.image)
        return std::nullopt;
    const Look::Scope scope{look_};
    QPainter none;
    const CdFrame frame{.painter = none, .accent = accent_, .rightToLeft = cart.look.rightToLeft()};
    const QRectF area = cartLayout(frame, cart).promo;
    const double textHeight = cdPromoTextHeight(area, cart.promo);
    // Where the image lies within the panel moves with the title, its size does not.
    const std::optional<QRectF> image = cdPromoImageArea(area, cart.promo, 0);
    if (!image)
        return std::nullopt;
    // As paintPromo places the panel's backdrop and paints it.
    const QTransform onCanvas = QTransform{}.translate(canvasRect().left(), canvasRect().top()).scale(scale(), scale());
    const QSize device = onCanvas.mapRect(area).size().toSize();
    const double ratio = device.width() / area.width();
    const QTransform onPanel = QTransform{}.scale(ratio, ratio).translate(-area.left(), -area.top());
    const CdAccent accent = CdAccent::fromHex(cart.look.accent);
    return PromoCover{.source = cart.promo.image->image,
                      .size = onPanel.mapRect(*image).size().toSize().expandedTo({1, 1}),
                      .panel = area,
                      .device = device,
                      .textHeight = textHeight,
                      .backdropKey = promoBackdropKey(cart, accent, device, textHeight),
                      .cart = cart,
                      .accent = accent};
}

Action CustomerDisplayApp::scaleCover(PromoCover cover)
{
    const QString key = cover.backdropKey;
    scaling_.append(key);
    // The panel's backdrop waits for the same image, and needs no font: it is painted there too.
    std::pair<QImage, QImage> scaled;
    try {
        scaled = co_await runOnWorker([cover] {
            QImage image = cover.scaled.isNull() ? CdImageCache::scale(cover.source, cover.size, true) : cover.scaled;
            CdImageCache cache;
            cache.keepCovering(cover.source, cover.size, image);
            QImage backdrop{cover.device, QImage::Format_ARGB32_Premultiplied};
            backdrop.fill(Qt::transparent);
            QPainter none;
            const CdFrame look{.painter = none,
                               .accent = cover.accent,
                               .dark = cover.cart.look.dark(),
                               .rightToLeft = cover.cart.look.rightToLeft()};
            paintPanel(backdrop, cover.panel, look, [&](const CdFrame& panel) {
                paintPromoBackdrop(panel, cache, cover.panel, cover.cart.displayName(), cover.cart.logo,
                                   cover.cart.promo, cover.textHeight);
            });
            return std::pair{std::move(image), std::move(backdrop)};
        });
    } catch (const std::exception&) {
        // The next paint scales it here.
    }
    scaling_.removeOne(key);
    if (scaled.first.isNull()) {
        unscalable_ = key;
    } else {
        images_.keepCovering(cover.source, cover.size, std::move(scaled.first));
        promoBackdrop_ = std::move(scaled.second);
        promoBackdropKey_ = cover.backdropKey;
    }
    if (pending_)
        showState(*std::exchange(pending_, std::nullopt));
}

void CustomerDisplayApp::showState(const CustomerDisplayViewState& state)
{
    // A new promotion image is scaled on a worker first, which took a frame's time many times over here, and so is
    // the panel's backdrop when a title of another height moves the image and its shade (the image drawn again took
    // 2-3 ms here). Until then the window goes on showing the message before, and the latest message waiting is the
    // one shown.
    if (const auto* cart = std::get_if<CdCart>(&state)) {
        if (auto cover = promoCover(*cart);
            cover && cover->backdropKey != promoBackdropKey_ && cover->backdropKey != unscalable_) {
            pending_ = state;
            if (!scaling_.contains(cover->backdropKey)) {
                if (images_.holdsCovering(cover->source, cover->size))
                    cover->scaled = images_.covering(cover->source, cover->size);
                scaleCover(std::move(*cover));
            }
            return;
        }
    }
    pending_.reset();
    const CdLook& look = lookOf(state);
    // A new theme, language or accent fades in; the picture of the old one is still in the cache.
    if (shownLook_ && (shownLook_->dark() != look.dark() || shownLook_->rightToLeft() != look.rightToLeft() ||
                       CdAccent::fromHex(shownLook_->accent) != CdAccent::fromHex(look.accent)))
        Motion::crossFade(this, themeFadeMs);
    shownLook_ = look;
    look_.setDark(look.dark());
    // Right to left for any language but English; the texts are Arabic then.
    look_.setLanguage(look.rightToLeft() ? "ar" : "en");
    setLayoutDirection(look.rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    accent_ = CdAccent::fromHex(look.accent);

    const auto* cart = std::get_if<CdCart>(&state);
    if (cart) {
        const Look::Scope scope{look_};
        QPainter none;
        const CdFrame frame{.painter = none, .accent = accent_, .dark = look.dark(), .rightToLeft = look.rightToLeft()};
        const bool wasCart = cartLayout_.has_value();
        cartLayout_ = cartLayout(frame, *cart);
        const CdListForm before = form_;
        form_ = chooseListForm(cart->lines, cart->itemLayout, cartLayout_->list.height());
        const bool newList = !wasCart || before != form_;
        if (newList) {
            ++listNumber_;
            scrolling_ = false;
            scroll_ = 0;
        }
        if (form_ == CdListForm::autoScroll && (newList || cart->lines.size() > listedLines_))
            startScrolling();
        listedLines_ = cart->lines.size();
        if (Motion::isEnabled() && badge_->state() != QAbstractAnimation::Running)
            badge_->start();
    } else {
        if (cartLayout_)
            ++listNumber_;
        cartLayout_.reset();
        scrolling_ = false;
        scroll_ = 0;
        listedLines_ = 0;
        badge_->stop();
    }
    if (std::holds_alternative<CdPaid>(state)) {
        if (Motion::isEnabled() && ring_->state() != QAbstractAnimation::Running)
            ring_->start();
    } else {
        ring_->stop();
    }
    baseValid_ = false;
    update();
}

void CustomerDisplayApp::prepareText()
{
    // Otherwise the first cart pays for loading each of the views' fonts, drawing their glyphs and taking the memory of
    // its pictures: tens of milliseconds between the customer's first item and its picture. Painted as a frame is,
    // on the pictures a frame paints, and then forgotten but for the boxes that any cart's rows and totals share.
    const double ratio = devicePixelRatioF();
    base_ = opaqueImage((QSizeF{size()} * ratio).toSize());
    base_.setDevicePixelRatio(ratio);
    const Look::Scope scope{look_};
    QPainter painter{&base_};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.translate(canvasRect().topLeft());
    painter.scale(scale(), scale());
    const CdFrame frame = frameOn(painter);
    const CdCart cart = sampleCart();
    cartLayout_ = cartLayout(frame, cart);
    // Each form of list the order side holds, and each number of rows its totals can have.
    CdCart twoTotals = cart;
    twoTotals.discount = 0;
    CdCart oneTotal = twoTotals;
    oneTotal.vat = 0;
    for (const auto& [form, sample] : {std::pair{CdListForm::cards, cart}, std::pair{CdListForm::compact, twoTotals},
                                       std::pair{CdListForm::autoScroll, oneTotal}}) {
        cartLayout_ = cartLayout(frame, sample);
        form_ = form;
        paintOrderSideInPlace(frame, sample);
    }
    cartLayout_ = cartLayout(frame, cart);
    paintPromo(frame, cart);
    paintScrollingList(frame, cartLayout_->list, cart.lines, 0, rowPictures_);
    paintPaidView(frame, CdPaid{.total = cart.grandTotal}, 0);
    // Qt keeps a glyph's picture for each quarter of a pixel it starts at: the figures of an amount land on any.
    const QString figures = cdMoney(1234567890.5) + "×−";
    for (const auto& [size, weight] : {std::pair{20, 700}, {21, 600}, {22, 700}, {30, 700}, {34, 700}, {48, 700}})
        for (int quarter = 0; quarter < 4; ++quarter)
            cdText(frame, {quarter / 4.0 / scale(), 0, 1000, 100}, figures,
                   {.size = double(size), .weight = weight, .leftToRight = true});
    cartLayout_.reset();
    form_ = CdListForm::cards;
    shownSide_.reset();
    shownPromo_.clear();
    // The rows' boxes stay: a cart's rows share them. So does memory for as many rows as the tallest list shows.
    const double tallest = cartLayout(frame, oneTotal).list.height();
    rowPictures_.clearRows(qCeil(tallest / cdCompactHeight(false)) + 1 - rowPictures_.size());
}

CdFrame CustomerDisplayApp::frameOn(QPainter& painter) const
{
    const CdLook& look = lookOf(cubit_.state());
    return {.painter = painter, .accent = accent_, .dark = look.dark(), .rightToLeft = look.rightToLeft()};
}

void CustomerDisplayApp::renderBase()
{
    const double ratio = devicePixelRatioF();
    const QSize device = (QSizeF{size()} * ratio).toSize();
    if (base_.size() != device) {
        base_ = opaqueImage(device);
        shownSide_.reset();
        shownPromo_.clear();
    }
    base_.setDevicePixelRatio(ratio);
    const Look::Scope scope{look_};
    QPainter painter{&base_};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    const CdFrame frame = frameOn(painter);
    const CustomerDisplayViewState& state = cubit_.state();
    const bool isCart = std::holds_alternative<CdCart>(state);
    const QColor stage = isCart ? (frame.dark ? QColor{0x0B, 0x0F, 0x13} : QColor{0xE6, 0xEA, 0xEE}) : accent_.deep();
    const QRectF canvas = canvasRect();
    // On whole pixels, only the margins: the canvas paints every pixel inside it. Otherwise the pictures of its parts
    // only partly cover the pixels where they meet, which would keep something of the last frame: all is filled.
    const QRect inside = canvas.toAlignedRect();
    const bool onWholePixels = QRectF{inside} == canvas && ratio == std::floor(ratio);
    const QRegion margins = QRegion{rect()} - QRegion{onWholePixels ? inside : QRect{}};
    for (const QRect& margin : margins)
        painter.fillRect(margin, stage);
    painter.translate(canvas.topLeft());
    painter.scale(scale(), scale());
    painter.setClipRect(QRectF{{0, 0}, cdCanvas});
    const auto* cart = std::get_if<CdCart>(&state);
    const auto onDevicePixels = [&](const QRectF& area) {
        const QRectF onDevice = painter.deviceTransform().mapRect(area);
        return onDevice == QRectF{onDevice.toRect()};
    };
    // At another pixel ratio the parts are pictures at the canvas' own scale, laid over the view scaled.
    const bool inPlace = cart && onWholePixels && ratio == 1 && onDevicePixels(cartLayout_->orderSide) &&
                         onDevicePixels(cartLayout_->promo);
    if (!inPlace) {
        shownSide_.reset();
        shownPromo_.clear();
    }
    if (const auto* idle = std::get_if<CdIdle>(&state))
        paintIdleView(frame, images_, *idle);
    else if (inPlace) {
        paintOrderSideInPlace(frame, *cart);
        paintPromo(frame, *cart, true);
    } else if (cart) {
        // Opaque where it falls on whole pixels: copied then, not blended.
        const QImage& side = orderSide(frame, *cart);
        const QRectF onDevice = painter.deviceTransform().mapRect(cartLayout_->orderSide);
        const bool copied = onDevice == QRectF{onDevice.toRect()} && onDevice.size().toSize() == side.size();
        if (copied)
            painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(cartLayout_->orderSide, side);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        paintPromo(frame, *cart);
    }
    baseValid_ = true;
}

CustomerDisplayApp::OrderSideKey CustomerDisplayApp::orderSideKey(const CdFrame& frame, const CdCart& cart) const
{
    // The self-scrolling list is painted with each frame, so its lines are not in the order side.
    return {.lines = form_ == CdListForm::autoScroll ? QList<CdLine>{} : cart.lines,
            .totals = {cart.subtotal, cart.discount, cart.vat, cart.grandTotal},
            .name = cart.displayName(),
            .logo = cart.logo ? cart.logo->image.cacheKey() : 0,
            .look = cart.look,
            .form = form_,
            .size = frame.painter.worldTransform().mapRect(cartLayout_->orderSide).size().toSize()};
}

void CustomerDisplayApp::paintOrderSideInPlace(const CdFrame& frame, const CdCart& cart)
{
    OrderSideKey key = orderSideKey(frame, cart);
    if (key == shownSide_)
        return;
    shownSide_ = std::move(key);
    // Its backdrop covers every pixel of it, and what would reach past it stays out as it would of a picture.
    QPainter& painter = frame.painter;
    painter.save();
    painter.setClipRect(cartLayout_->orderSide, Qt::IntersectClip);
    // The self-scrolling list is painted over its area with each frame.
    const bool scrolls = form_ == CdListForm::autoScroll;
    paintOrderSide(frame, images_, boxes_, cart, *cartLayout_, form_, scrolls ? -1e9 : 0, scrolls);
    painter.restore();
}

const QImage& CustomerDisplayApp::orderSide(const CdFrame& frame, const CdCart& cart)
{
    const QRectF area = cartLayout_->orderSide;
    OrderSideKey key = orderSideKey(frame, cart);
    const QSize device = key.size;
    if (key == orderSideKey_ && !orderSide_.isNull())
        return orderSide_;
    orderSideKey_ = std::move(key);
    // The same memory again: taking it anew costs its pages each time.
    if (orderSide_.size() != device)
        orderSide_ = QImage{device, QImage::Format_ARGB32_Premultiplied};
    const double ratio = device.width() / area.width();
    // Where the side fills the picture to whole pixels, its backdrop covers every pixel and leaves nothing of the last.
    if (QSizeF{device} != area.size() * ratio)
        orderSide_.fill(Qt::transparent);
    QPainter painter{&orderSide_};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.scale(ratio, ratio);
    painter.translate(-area.topLeft());
    const CdFrame side{
        .painter = painter, .accent = frame.accent, .dark = frame.dark, .rightToLeft = frame.rightToLeft};
    paintOrderSide(side, images_, boxes_, cart, *cartLayout_, form_, form_ == CdListForm::autoScroll ? -1e9 : 0);
    return orderSide_;
}

void CustomerDisplayApp::paintPromo(const CdFrame& frame, const CdCart& cart, bool inPlace)
{
    QPainter& painter = frame.painter;
    const QRectF area = cartLayout_->promo;
    const QSize device = painter.worldTransform().mapRect(area).size().toSize();
    const double textHeight = cdPromoTextHeight(area, cart.promo);
    const QString key = promoBackdropKey(cart, accent_, device, textHeight);
    // Whether the view holds this backdrop already, the last texts over it within their band.
    bool backdropShown = false;
    if (inPlace) {
        const QString shown =
            QStringList{key, cart.promo.title, cart.promo.subtitle, frame.dark ? "dark" : "light"}.join(QChar{0});
        if (shown == shownPromo_)
            return;
        backdropShown = shownPromo_.startsWith(key + QChar{0});
        shownPromo_ = shown;
    }
    // The texts' height places the image and the shade; a new title changes only the texts.
    if (key != promoBackdropKey_ || promoBackdrop_.size() != device) {
        promoBackdropKey_ = key;
        if (promoBackdrop_.size() != device)
            promoBackdrop_ = QImage{device, QImage::Format_ARGB32_Premultiplied};
        promoBackdrop_.fill(Qt::transparent);
        paintPanel(promoBackdrop_, area, frame, [&](const CdFrame& panel) {
            paintPromoBackdrop(panel, images_, area, cart.displayName(), cart.logo, cart.promo, textHeight);
        });
    }
    const QRectF onDevice = painter.deviceTransform().mapRect(area);
    if (onDevice == QRectF{onDevice.toRect()} && onDevice.size().toSize() == device &&
        painter.deviceTransform() == painter.worldTransform()) {
        // Laid down pixel for pixel, so the texts painted over it here fall on the pixels they would in the picture.
        const double ratio = device.width() / area.width();
        const QTransform onPixels = QTransform::fromScale(ratio, ratio).translate(-area.left(), -area.top()) *
                                    QTransform::fromTranslate(onDevice.left(), onDevice.top());
        painter.save();
        // A new title of the same height leaves the rest of the panel as the view holds it: only the texts' band is
        // laid down again, not a panel's worth of pixels with each keystroke.
        const std::optional<QRectF> band = cdPromoTextBounds(area, cart.promo, textHeight);
        if (backdropShown && band) {
            const QTransform world = painter.worldTransform();
            painter.setWorldTransform({});
            painter.setClipRect(onPixels.mapRect(*band).toAlignedRect(), Qt::IntersectClip);
            painter.setWorldTransform(world);
        }
        painter.drawImage(area, promoBackdrop_);
        painter.setClipRect(area, Qt::IntersectClip);
        painter.setWorldTransform(onPixels);
        paintPromoTexts(frame, area, cart.promo, textHeight);
        painter.restore();
        return;
    }
    // Otherwise the panel is scaled as one picture.
    if (promo_.size() != device)
        promo_ = QImage{device, QImage::Format_ARGB32_Premultiplied};
    std::memcpy(promo_.bits(), promoBackdrop_.constBits(), promo_.sizeInBytes());
    paintPanel(promo_, area, frame,
               [&](const CdFrame& panel) { paintPromoTexts(panel, area, cart.promo, textHeight); });
    painter.drawImage(area, promo_);
}

void CustomerDisplayApp::paintEvent(QPaintEvent*)
{
    if (!baseValid_ || base_.size() != (QSizeF{size()} * devicePixelRatioF()).toSize())
        renderBase();
    QPainter painter{this};
    const CustomerDisplayViewState& state = cubit_.state();
    if (const auto* paid = std::get_if<CdPaid>(&state)) {
        // Four seconds on show, so it is painted whole each frame.
        const Look::Scope scope{look_};
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), accent_.deep());
        painter.translate(canvasRect().topLeft());
        painter.scale(scale(), scale());
        paintPaidView(frameOn(painter), *paid, valueOf(ring_, 0.35));
        return;
    }
    // Opaque throughout: copied, not blended.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF{0, 0}, base_);
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!cartLayout_)
        return;
    const Look::Scope scope{look_};
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(canvasRect().topLeft());
    painter.scale(scale(), scale());
    const CdFrame frame = frameOn(painter);
    if (form_ == CdListForm::autoScroll)
        paintList(painter, frame);
    badgeStep_ = badgeStep();
    paintLiveDot(frame, cartLayout_->liveDot, 0.35 + 0.65 * badgeStep_ / double(badgeSteps));
}

void CustomerDisplayApp::paintList(QPainter& painter, const CdFrame& frame) const
{
    const QRectF list = cartLayout_->list;
    painter.save();
    painter.fillRect(list, frame.dark ? QColor{0x12, 0x16, 0x1B} : QColor{0xF3, 0xF5, 0xF7});
    paintScrollingList(frame, list, std::get<CdCart>(cubit_.state()).lines, std::clamp(scroll_, 0.0, extent()),
                       rowPictures_);
    painter.restore();
}

void CustomerDisplayApp::resizeEvent(QResizeEvent*)
{
    // The first resize event of a window not shown yet comes at its first paint, for the size it already has.
    if (base_.size() == (QSizeF{size()} * devicePixelRatioF()).toSize())
        return;
    baseValid_ = false;
    images_.clear();
    boxes_.clear();
    rowPictures_.clear();
}

double CustomerDisplayApp::extent() const
{
    const auto* cart = std::get_if<CdCart>(&cubit_.state());
    if (!cart || !cartLayout_ || form_ != CdListForm::autoScroll)
        return 0;
    const Look::Scope scope{look_};
    return autoScrollExtent(cart->lines.size(), cartLayout_->list.height());
}

void CustomerDisplayApp::startScrolling()
{
    // After the list's first frame.
    QTimer::singleShot(0, this, [this, list = listNumber_] {
        if (!scrolling_ && list == listNumber_)
            spawn(scrollLoop(list));
    });
}

Task<> CustomerDisplayApp::scrollLoop(int list)
{
    const QPointer self{this};
    scrolling_ = true;
    const auto listGone = [&] { return !self || list != listNumber_; };
    while (!listGone()) {
        const double reach = extent();
        if (reach <= 0)
            break;
        co_await delay(scrollPause);
        if (listGone())
            break;
        const auto duration = Duration{std::clamp<qint64>(qRound64(reach * 16), 4000, 22000)};
        co_await scrollTo(list, extent(), duration, false);
        if (listGone())
            break;
        co_await delay(scrollPause);
        if (listGone())
            break;
        co_await scrollTo(list, 0, scrollBack, true);
    }
    if (self && list == listNumber_)
        scrolling_ = false;
}

Task<> CustomerDisplayApp::scrollTo(int list, double target, Duration duration, bool eased)
{
    const QPointer self{this};
    const double from = scroll_;
    const Duration started = monotonicNow();
    const QEasingCurve curve{eased ? QEasingCurve::InOutCubic : QEasingCurve::Linear};
    while (true) {
        co_await delay(scrollFrame);
        if (!self || list != listNumber_)
            co_return;
        const double t = std::min(1.0, double((monotonicNow() - started).count()) / double(duration.count()));
        scroll_ = from + (target - from) * curve.valueForProgress(t);
        if (cartLayout_) {
            const QRectF area = QTransform{}
                                    .translate(canvasRect().left(), canvasRect().top())
                                    .scale(scale(), scale())
                                    .mapRect(cartLayout_->list);
            update(area.toAlignedRect());
        }
        if (t >= 1)
            co_return;
    }
}

} // namespace vantrel::customer_display
