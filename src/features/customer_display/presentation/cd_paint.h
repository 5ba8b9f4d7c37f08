#pragma once

#include "features/customer_display/presentation/cd_accent.h"
#include "features/customer_display/presentation/view_state.h"
#include "shared/kit/icons.h"

#include <QPainter>

/// The pieces that every view of the customer's window paints. All lengths are units of the 1366 × 768 canvas.
namespace vantrel::customer_display {

inline constexpr QSizeF cdCanvas{1366, 768};
inline constexpr double cdPromoWidth = 470;
inline constexpr double cdCreditHeight = 44;

/// What a view needs to paint: the painter, already on the canvas, and the state's look.
struct CdFrame {
    QPainter& painter;
    CdAccent accent;
    bool dark = false;
    bool rightToLeft = true;

    /// `area`, given for left to right, as it lies in `within` in the window's direction.
    QRectF mirrored(const QRectF& area, const QRectF& within) const;
};

/// Scaled images, kept while their source and size stay the same, so a frame never scales a large image again.
class CdImageCache {
public:
    const QImage& covering(const QImage& source, QSize size);
    const QImage& fitting(const QImage& source, QSize size);
    void clear() { entries_.clear(); }

    /// What `covering` and `fitting` give, worked out anew. Safe on any thread.
    static QImage scale(const QImage& source, QSize size, bool cover);
    bool holdsCovering(const QImage& source, QSize size) const;
    /// Keeps what `scale` gave elsewhere for `covering`.
    void keepCovering(const QImage& source, QSize size, QImage scaled);

private:
    struct Entry {
        qint64 source = 0;
        QSize size;
        bool cover = false;
        QImage scaled;
    };
    const QImage& scaled(const QImage& source, QSize size, bool cover);
    const QImage& keep(Entry entry);
    std::vector<Entry> entries_;
};

/// Rounded boxes with a border of their own colour, laid over a plain colour from pictures kept while the box's size,
/// place within a device pixel, scale and colours stay the same: Qt takes long over an antialiased border one pixel
/// wide.
class CdBoxPictures {
public:
    /// `box` as `painter` draws it with `pen` and `fill` where the plain `backdrop` lies under it and around it.
    void paint(QPainter& painter, const QRectF& box, double radius, const QPen& pen, QColor fill, QColor backdrop);
    void clear() { kept_.clear(); }

private:
    struct Key {
        QSizeF size;
        /// The box's place within a pixel, and the picture's size.
        QRectF pixels;
        double scaleX = 0;
        double scaleY = 0;
        double radius = 0;
        double penWidth = 0;
        QRgb pen = 0;
        QRgb fill = 0;
        QRgb backdrop = 0;
        bool antialiased = false;
        bool operator==(const Key&) const = default;
    };
    std::vector<std::pair<Key, QImage>> kept_;
};

struct CdTextStyle {
    double size = 20;
    int weight = 400;
    QColor color = Qt::white;
    Qt::Alignment align = Qt::AlignLeading | Qt::AlignVCenter;
    int maxLines = 1;
    /// A multiple of the size; 0 is the font's own.
    double lineHeight = 0;
    bool italic = false;
    bool leftToRight = false;
};

QFont cdFont(double size, int weight, bool italic = false);
/// The height of one line of text in this size and weight (Qt has no text scaling of its own).
double cdLineHeight(double size, int weight, double lineHeight = 0, bool italic = false);
/// Plain text, cut with an ellipsis after `maxLines`; returns the height it took.
double cdText(const CdFrame& frame, const QRectF& area, const QString& text, const CdTextStyle& style);
double cdTextHeight(const QString& text, double width, const CdTextStyle& style);
double cdTextWidth(const QString& text, const CdTextStyle& style);

void cdIcon(const CdFrame& frame, const QRectF& area, Icons icon, double size, QColor color);
void cdCover(QPainter& painter, CdImageCache& cache, const QRectF& area, const QImage& image, double radius = 0);

/// The white ring with the logo, or a storefront when there is none.
void cdLogoRing(const CdFrame& frame, CdImageCache& cache, QPointF centre, double diameter,
                const std::optional<CdImage>& logo);
/// A soft warm light in the top corner on the end side.
void cdGlow(const CdFrame& frame, const QRectF& area);
/// "Powered by", the maker's mark and name, left to right in every language.
void cdPoweredBy(const CdFrame& frame, const QRectF& strip, bool onGradient);
void cdMakerMark(QPainter& painter, const QRectF& area);

/// The welcome arrangement: ring, name and welcome, centred in `area`.
void cdBrand(const CdFrame& frame, CdImageCache& cache, const QRectF& area, const QString& name,
             const std::optional<CdImage>& logo, double ringDiameter, int nameLines);

void paintIdleView(const CdFrame& frame, CdImageCache& cache, const CdIdle& idle);
/// `ring` runs from 0 to 1 every 2.2 s.
void paintPaidView(const CdFrame& frame, const CdPaid& paid, double ring);
/// The promotion panel over `area` is its backdrop (colours, image and shade, or the brand whole), then its title and
/// subtitle, `textHeight` high together as `cdPromoTextHeight` measures them: a new title changes only the texts.
double cdPromoTextHeight(const QRectF& area, const CdPromo& promo);
void paintPromoBackdrop(const CdFrame& frame, CdImageCache& cache, const QRectF& area, const QString& name,
                        const std::optional<CdImage>& logo, const CdPromo& promo, double textHeight);
void paintPromoTexts(const CdFrame& frame, const QRectF& area, const CdPromo& promo, double textHeight);
/// The band of the panel over `area` that its title and subtitle may reach, and they are kept within; none where it
/// shows none. A new title of the same height changes the panel only there.
std::optional<QRectF> cdPromoTextBounds(const QRectF& area, const CdPromo& promo, double textHeight);

/// What the promotion panel shows.
enum class CdPromoContent { fullImage, captionOnly, captionWithImage, brand };
CdPromoContent promoContentOf(const CdPromo& promo);
/// Where the panel over `area` covers with the promotion's image, none where it shows none; `textHeight` is that of
/// the title and subtitle with it.
std::optional<QRectF> cdPromoImageArea(const QRectF& area, const CdPromo& promo, double textHeight);

} // namespace vantrel::customer_display
