#pragma once

#include "core/theme/look.h"
#include "features/customer_display/presentation/cart_view.h"
#include "features/customer_display/presentation/customer_display_cubit.h"
#include "runtime/action.h"
#include "runtime/clock.h"
#include "runtime/stream.h"

#include <QWidget>

class QVariantAnimation;

namespace vantrel {
class SecondDisplay;
}

namespace vantrel::customer_display {

/// The customer's window: it shows what the till's messages describe, and takes no input. Its language, theme and
/// accent come from the messages, not from the till. Every view is painted on a 1366 × 768 canvas scaled by one
/// factor to the window and centred on the stage colour.
class CustomerDisplayApp : public QWidget {
public:
    /// Registers with `display` as the receiver of every text the till sends.
    explicit CustomerDisplayApp(SecondDisplay& display);
    ~CustomerDisplayApp() override;

    const CustomerDisplayCubit& cubit() const { return cubit_; }
    /// The form of the order list in the cart view.
    std::optional<CdListForm> listForm() const;
    /// The order list's height on the canvas, in the cart view.
    double listHeight() const { return cartLayout_ ? cartLayout_->list.height() : 0; }
    double scrollOffset() const { return scroll_; }
    bool isScrolling() const { return scrolling_; }
    /// The canvas' scale on this window.
    double scale() const;
    /// The live dot's strength now, from 0 to `badgeSteps`.
    int badgeStep() const;

private:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    void showState(const CustomerDisplayViewState& state);
    /// The promotion image, the size the cart view covers with it on this window, and the panel it lies in.
    struct PromoCover {
        QImage source;
        QSize size;
        QRectF panel;
        QSize device;
        double textHeight = 0;
        QString backdropKey;
        CdCart cart;
        CdAccent accent;
        /// The image scaled already, when only the backdrop around it changes.
        QImage scaled;
    };
    /// None if the cart shows no image.
    std::optional<PromoCover> promoCover(const CdCart& cart) const;
    Action scaleCover(PromoCover cover);
    /// Paints a sample of every view once, out of sight.
    void prepareText();
    CdFrame frameOn(QPainter& painter) const;
    void renderBase();
    /// The promotion panel onto the frame's painter, from its kept backdrop. Left as it is where the view already shows
    /// it and `inPlace`.
    void paintPromo(const CdFrame& frame, const CdCart& cart, bool inPlace = false);
    struct OrderSideKey;
    OrderSideKey orderSideKey(const CdFrame& frame, const CdCart& cart) const;
    const QImage& orderSide(const CdFrame& frame, const CdCart& cart);
    /// The order side straight onto the frame's painter, where it falls on whole pixels; left as it is where the view
    /// already shows it.
    void paintOrderSideInPlace(const CdFrame& frame, const CdCart& cart);
    void paintList(QPainter& painter, const CdFrame& frame) const;
    double extent() const;
    void startScrolling();
    Task<> scrollLoop(int list);
    Task<> scrollTo(int list, double target, Duration duration, bool eased);
    QRectF canvasRect() const;

    mutable Look look_;
    std::optional<CdLook> shownLook_;
    CdAccent accent_;
    CustomerDisplayCubit cubit_;
    Subscription states_;
    CdImageCache images_;
    CdBoxPictures boxes_;
    mutable CdRowPictures rowPictures_;
    /// The latest message, held while its promotion image is scaled or the panel's backdrop painted on a worker.
    std::optional<CustomerDisplayViewState> pending_;
    /// The backdrops being made, by their keys, and the last that could not be: the next paint makes that one here.
    QStringList scaling_;
    QString unscalable_;
    /// The view without what moves, at device pixels; opaque in every pixel.
    QImage base_;
    /// What the promotion panel shows under its texts, painted again only when what it shows changes, but for a new
    /// title of the same height.
    QImage promoBackdrop_;
    QString promoBackdropKey_;
    /// The panel with its texts, where its backdrop does not fall on whole pixels of the window.
    QImage promo_;
    /// What the order side shows: a new promotion title leaves it as it was.
    struct OrderSideKey {
        QList<CdLine> lines;
        std::array<double, 4> totals{};
        QString name;
        qint64 logo = 0;
        CdLook look;
        CdListForm form = CdListForm::cards;
        QSize size;
        bool operator==(const OrderSideKey&) const = default;
    };
    /// The order side where it does not fall on whole pixels of the window.
    QImage orderSide_;
    std::optional<OrderSideKey> orderSideKey_;
    /// What the view holds of the cart where its canvas falls on whole pixels: each part is painted again only when
    /// what it shows changes, as the promotion's title with each keystroke, or the order side with each line.
    std::optional<OrderSideKey> shownSide_;
    QString shownPromo_;
    bool baseValid_ = false;
    std::optional<CdCartLayout> cartLayout_;
    CdListForm form_ = CdListForm::cards;
    qsizetype listedLines_ = 0;
    /// A new self-scrolling list gets a new number; a loop of an earlier one ends.
    int listNumber_ = 0;
    bool scrolling_ = false;
    double scroll_ = 0;
    QVariantAnimation* badge_;
    /// The live dot's strength as last painted, in the steps it is painted in.
    int badgeStep_ = -1;
    QVariantAnimation* ring_;
};

} // namespace vantrel::customer_display
