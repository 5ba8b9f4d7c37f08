#include "features/dine_in/presentation/floor_plan/table_card.h"

#include "core/auth/access.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/dine_in/presentation/floor_plan/floor_plan_look.h"
#include "features/dine_in/presentation/session/table_session_screen.h"
#include "features/menu/domain/branch_repository.h"
#include "features/tables/presentation/table_operations.h"
#include "features/tables/presentation/tables_bloc.h"
#include "runtime/per_thread.h"
#include "shared/kit/painting.h"

#include <QAccessible>
#include <QApplication>
#include <QCache>
#include <QStyle>

namespace vantrel::dine_in {
namespace {

constexpr int switchMs = 180;

/// "Table 4": what the card shows and what its controls act on.
Text tableName(Prop<QString> number)
{
    return [number, table = tr("table")] { return table() + " " + number(); };
}

/// What screen readers call a table's switch: what it says while on, "Table 4 available" on the desktop card, whose
/// switch is on while the table is free, and "Table 4 occupied" on the phone's, on while it is taken.
Text switchName(Text whileOn, Prop<QString> number)
{
    return std::move(whileOn).with("table", tableName(std::move(number)));
}

/// A track with a round knob that slides to the end while `atEnd`, dimmed while disabled: a switch painted by the
/// control itself, one widget on a card that may come a hundred times.
Node slidingSwitch(Tappable::Options options, Prop<bool> atEnd, Prop<Color> track, Prop<Color> knob, Length width,
                   Length height)
{
    const Prop<double> position = Motion::follow([atEnd] { return atEnd() ? 1.0 : 0.0; }, switchMs);
    const Prop<bool> enabled = options.enabled;
    return Tappable{std::move(options),
                    [=](QPainter& painter, const QRectF& area) {
                        painter.setOpacity(enabled() ? 1 : 0.45);
                        paintDecoration(painter, area, {.fill = track, .radius = fullyRounded});
                        const double inset = 2.5;
                        const double side = area.height() - 2 * inset;
                        const QRectF thumb{area.left() + inset + (area.width() - side - 2 * inset) * position(),
                                           area.top() + inset, side, side};
                        paintDecoration(painter, mirrored(thumb, area), {.fill = knob, .radius = fullyRounded});
                    }}
        .width(width)
        .height(height);
}

// The desktop card's layout, in logical pixels.
constexpr double desktopInset = 12;
constexpr double desktopHeaderHeight = 20;
constexpr double desktopSwitchWidth = 36;
constexpr double desktopFooterHeight = 44;
constexpr double desktopFooterPill = 24;
constexpr int cancelPadding = 7;
constexpr int cancelGap = 3;

TextStyle cancelStyle()
{
    return {.role = TextRole::caption, .weight = 700, .color = AppColors::danger, .maxLines = 1};
}

/// The cancel control's icon and word, laid out as a row of the two between its paddings would place them.
void paintCancel(QPainter& painter, const QRectF& area, const TextBlock& word)
{
    const int icon = (14_sp).rounded();
    const int height = static_cast<int>(area.height());
    paintIcon(
        painter,
        mirrored({area.left() + cancelPadding, area.top() + (height - icon) / 2, double(icon), double(icon)}, area),
        Icons::deleteSweepOutlined, 14_sp, AppColors::danger);
    const int wordWidth = word.naturalWidth();
    const int wordHeight = std::min(word.heightAt(wordWidth), height);
    word.paint(painter,
               mirrored({area.left() + cancelPadding + icon + cancelGap, area.top() + (height - wordHeight) / 2,
                         double(wordWidth), double(wordHeight)},
                        area),
               AppColors::danger.resolve());
}

/// Keeps the desktop card's two controls at their places: the switch at the start of the header, the cancel control at
/// the end of the footer. Nothing else in the card is a widget, so showing a control places nothing but itself.
class ControlPlaces : public QObject {
public:
    ControlPlaces(QWidget* card, QWidget* toggle, QWidget* cancel)
        : QObject(card), card_(card), toggle_(toggle), cancel_(cancel)
    {
        card->installEventFilter(this);
        // The cancel control is as wide as its word, in the language and scale of the moment.
        bind(this, [this] {
            cancelWidth_ = 2 * cancelPadding + (14_sp).rounded() + cancelGap +
                           TextBlock{vantrel::tr("cancel")(), cancelStyle()}.naturalWidth();
            place();
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutDirectionChange)
            place();
        return false;
    }

private:
    void place()
    {
        const QRect card = card_->rect();
        const auto at = [&](QWidget* control, const QRect& place) {
            control->setGeometry(QStyle::visualRect(card_->layoutDirection(), card, place));
        };
        const int inset = static_cast<int>(desktopInset);
        at(toggle_, {inset, inset, static_cast<int>(desktopSwitchWidth), static_cast<int>(desktopHeaderHeight)});
        const int pill = static_cast<int>(desktopFooterPill);
        const int width = std::clamp(cancelWidth_, 0, std::max(card.width() - 2 * inset, 0));
        at(cancel_, {card.width() - inset - width,
                     card.height() - (static_cast<int>(desktopFooterHeight) - pill) / 2 - pill, width, pill});
    }

    QWidget* card_;
    QWidget* toggle_;
    QWidget* cancel_;
    int cancelWidth_ = 0;
};

/// The cards' texts as last shaped, one store for each place on a card and shared by all the cards, so that a floor or
/// a filter that brings other tables to the cards on screen shapes only the texts that no card showed before. Per
/// thread, as a card may also be painted away from the window.
enum class CardText { number, caption, status, chairs, footer, pill, elapsed, cancel, count };

const TextBlock& keptText(CardText place, const QString& text, const TextStyle& style)
{
    auto& kept = perThread<std::array<KeptTexts, static_cast<std::size_t>(CardText::count)>, struct TableCardTexts>();
    return kept.at(static_cast<std::size_t>(place)).at(text, style);
}

/// What the desktop card paints.
struct DesktopFace {
    QString number;
    int chairs = 0;
    bool occupied = false;
    bool hasOpenBill = false;
    std::optional<QString> elapsed;

    bool operator==(const DesktopFace&) const = default;
};

/// A pill of an icon and a text, `height` high, from `at` (given for left to right) or centred across the card.
void paintPill(QPainter& painter, const QRectF& card, QPointF at, double height, Icons icon, const TextBlock& words,
               Color color, const Decoration& look, bool centred = false, bool leftToRight = false)
{
    const double iconSide = (14_sp).px();
    const double padding = 8;
    const double gap = 4;
    const double width = std::min(padding * 2 + iconSide + gap + words.naturalWidth(), card.width() - 2 * desktopInset);
    const double left = centred ? card.center().x() - width / 2 : at.x();
    const QRectF pill{left, at.y(), width, height};
    const QRectF shown = mirrored(pill, card);
    paintDecoration(painter, shown, look);
    // The icon leads in the reading direction.
    const QRectF iconArea{pill.left() + padding, pill.top(), iconSide, height};
    const QRectF textArea{iconArea.right() + gap, pill.top(), pill.right() - padding - iconArea.right() - gap, height};
    // A time reads left to right in Arabic too, its clock first.
    const auto inside = [&](const QRectF& part) {
        if (!leftToRight)
            return mirrored(part, card);
        return part.translated(shown.left() - pill.left(), 0);
    };
    paintIcon(painter, inside(iconArea), icon, 14_sp, color);
    words.paint(painter, inside(textArea), color.resolve());
}

TextStyle pillStyle(Color color)
{
    return {.role = TextRole::caption, .weight = 700, .color = color, .maxLines = 1, .ltr = true};
}

void paintDesktopCard(QPainter& painter, const QRectF& card, const DesktopFace& face)
{
    painter.setRenderHint(QPainter::Antialiasing);
    const Color status = face.occupied ? AppColors::warning : AppColors::success;

    // Header: the switch (a widget) at the start, then the status, and the chairs at the end.
    const double headerTop = card.top() + desktopInset;
    const QString chairs = QString::number(face.chairs);
    const TextStyle chairsStyle{
        .role = TextRole::caption, .weight = 600, .color = AppColors::secondaryText, .maxLines = 1, .ltr = true};
    const TextBlock& chairsText = keptText(CardText::chairs, chairs, chairsStyle);
    const double chairsWidth = 6 * 2 + (14_sp).px() + 3 + chairsText.naturalWidth();
    const QRectF chairsPill{card.right() - desktopInset - chairsWidth, headerTop, chairsWidth, desktopHeaderHeight};
    paintDecoration(painter, mirrored(chairsPill, card),
                    {.fill = face.occupied ? AppColors::cardColor : AppColors::subtleBg,
                     .border = AppColors::borderColor,
                     .radius = fullyRounded});
    const QRectF seat{chairsPill.left() + 6, headerTop, (14_sp).px(), desktopHeaderHeight};
    paintIcon(painter, mirrored(seat, card), Icons::eventSeatOutlined, 14_sp, AppColors::secondaryText);
    chairsText.paint(
        painter,
        mirrored(QRectF{seat.right() + 3, headerTop, chairsText.naturalWidth() + 1.0, desktopHeaderHeight}, card),
        AppColors::secondaryText.resolve());

    const double dotLeft = card.left() + desktopInset + desktopSwitchWidth + 6;
    const QRectF dot{dotLeft, headerTop + desktopHeaderHeight / 2 - 4, 8, 8};
    paintDecoration(painter, mirrored(dot, card), {.fill = status, .radius = fullyRounded});
    const QRectF statusArea{dot.right() + 5, headerTop, chairsPill.left() - 6 - dot.right() - 5, desktopHeaderHeight};
    keptText(CardText::status, tr(face.occupied ? "occupied" : "available")(),
             {.role = TextRole::caption, .weight = 700, .color = status, .maxLines = 1})
        .paint(painter, mirrored(statusArea, card), status.resolve());

    // Footer, under its border.
    const double footerTop = card.bottom() - desktopFooterHeight;
    painter.fillRect(QRectF{card.left(), footerTop, card.width(), 1},
                     (face.occupied ? AppColors::warning.withAlpha(0.35) : AppColors::divider).resolve());
    const double footerPillTop = footerTop + (desktopFooterHeight - desktopFooterPill) / 2;
    if (face.occupied) {
        if (face.elapsed) {
            paintPill(painter, card, {card.left() + desktopInset, footerPillTop}, desktopFooterPill, Icons::schedule,
                      keptText(CardText::elapsed, *face.elapsed, pillStyle(AppColors::warning)), AppColors::warning,
                      {.border = AppColors::warning, .radius = fullyRounded}, false, true);
        }
    } else {
        const double arrow = (16_sp).px();
        const QRectF words{card.left() + desktopInset, footerTop, card.width() - 2 * desktopInset - arrow - 6,
                           desktopFooterHeight};
        keptText(CardText::footer, tr("tapToOpen")(),
                 {.role = TextRole::caption, .weight = 600, .color = AppColors::accent, .maxLines = 1})
            .paint(painter, mirrored(words, card), AppColors::accent.resolve());
        paintIcon(painter,
                  mirrored(QRectF{card.right() - desktopInset - arrow, footerTop, arrow, desktopFooterHeight}, card),
                  Icons::arrowForward, 16_sp, AppColors::accent);
    }

    // The centre: the number, the word "table" and, on a taken table, whether it has a bill.
    const TextStyle numberStyle{
        .role = TextRole::display, .size = 40_sp, .weight = 800, .align = Align::center, .maxLines = 1, .ltr = true};
    const TextStyle captionStyle{
        .role = TextRole::caption, .color = AppColors::mutedText, .align = Align::center, .maxLines = 1};
    const double inner = card.width() - 2 * desktopInset;
    const TextBlock& numberText = keptText(CardText::number, face.number, numberStyle);
    const TextBlock& caption = keptText(CardText::caption, tr("table")(), captionStyle);
    const double numberHeight = numberText.heightAt(static_cast<int>(inner));
    const double captionHeight = caption.heightAt(static_cast<int>(inner));
    const double pillHeight = face.occupied ? desktopFooterPill + 6 : 0;
    const double top = headerTop + desktopHeaderHeight;
    const double room = footerTop - top;
    double y = top + std::max(0.0, (room - numberHeight - captionHeight - pillHeight) / 2);
    numberText.paint(painter, {card.left() + desktopInset, y, inner, numberHeight}, AppColors::titleColor.resolve());
    y += numberHeight;
    caption.paint(painter, {card.left() + desktopInset, y, inner, captionHeight}, AppColors::mutedText.resolve());
    y += captionHeight + 6;
    if (!face.occupied)
        return;
    if (face.hasOpenBill) {
        paintPill(painter, card, {0, y}, desktopFooterPill, Icons::receiptLongOutlined,
                  keptText(CardText::pill, tr("tableOpenBill")(), pillStyle(AppColors::info)), AppColors::info,
                  {.fill = laidOver(AppColors::infoBg, AppColors::cardColor), .radius = fullyRounded}, true);
    } else {
        paintPill(painter, card, {0, y}, desktopFooterPill, Icons::panToolOutlined,
                  keptText(CardText::pill, tr("tableNoBill")(), pillStyle(AppColors::warning)), AppColors::warning,
                  {.fill = AppColors::cardColor, .border = AppColors::warning, .radius = fullyRounded}, true);
    }
}

/// What a desktop card's picture hangs on: what it shows, which also sets its surface, its size, and the look it was
/// painted in. Read while the card paints, the look repaints it when it changes.
struct PictureKey {
    DesktopFace face;
    QSize size;
    QString language;
    bool dark = false;
    double widthFactor = 1;
    double heightFactor = 1;
    Qt::LayoutDirection direction = Qt::LeftToRight;

    bool operator==(const PictureKey&) const = default;
};

size_t qHash(const PictureKey& key, size_t seed = 0)
{
    return qHashMulti(seed, key.face.number, key.face.chairs, key.face.occupied, key.face.hasOpenBill,
                      key.face.elapsed.value_or(QString{}), key.size.width(), key.size.height(), key.language,
                      key.dark);
}

/// A card's surface and content, painted once.
struct CardPicture {
    /// The parts whose every pixel is opaque, each at its place and without an alpha channel: laid over anything they
    /// are themselves, so they are copied row by row, where blending even a part of the picture costs a pass over
    /// each of its pixels.
    std::vector<std::pair<QPoint, QImage>> opaque;
    /// The rest, blended: the four rounded corners, or the whole card where it has no opaque bands.
    std::vector<std::pair<QPoint, QImage>> blended;

    /// Cut from `image`, whose rounding stays within the corners of side `corner`.
    static CardPicture of(const QImage& image, int corner)
    {
        CardPicture picture;
        const int width = image.width();
        const int height = image.height();
        const QRect across{0, corner, width, height - 2 * corner};
        const QRect above{corner, 0, width - 2 * corner, corner};
        const QRect below{corner, height - corner, width - 2 * corner, corner};
        // Every pixel's alpha is 255 exactly when all of them together, joined bit by bit, have it: a pass that the
        // compiler runs over many pixels at once, where testing each and stopping at the first had it take one by one.
        const auto opaque = [&image](const QRect& part) {
            QRgb joined = ~QRgb{0};
            for (int y = part.top(); y <= part.bottom(); ++y) {
                const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
                for (int x = part.left(); x <= part.right(); ++x)
                    joined &= row[x];
            }
            return qAlpha(joined) == 255;
        };
        if (across.height() < 1 || above.width() < 1 || !opaque(across) || !opaque(above) || !opaque(below)) {
            picture.blended.emplace_back(QPoint{}, image);
            return picture;
        }
        // Premultiplied pixels that are all opaque are already what the format without alpha holds.
        for (const QRect& part : {across, above, below}) {
            QImage band = image.copy(part);
            band.reinterpretAsFormat(QImage::Format_RGB32);
            picture.opaque.emplace_back(part.topLeft(), std::move(band));
        }
        for (const QPoint at : {QPoint{0, 0}, QPoint{width - corner, 0}, QPoint{0, height - corner},
                                QPoint{width - corner, height - corner}})
            picture.blended.emplace_back(at, image.copy(QRect{at, QSize{corner, corner}}));
        return picture;
    }

    qsizetype bytes() const
    {
        qsizetype total = 0;
        for (const auto& parts : {&opaque, &blended}) {
            for (const auto& [at, part] : *parts)
                total += part.sizeInBytes();
        }
        return total;
    }

    /// At `at`, on a painter that moves it by whole pixels only, as the picture drawn whole would lie.
    void paint(QPainter& painter, QPointF at) const
    {
        for (const auto& [corner, part] : blended)
            painter.drawImage(at + corner, part);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        for (const auto& [corner, part] : opaque)
            painter.drawImage(at + corner, part);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
};

/// In kilobytes: a card takes about 170, so the store holds the cards of several floors.
constexpr int pictureBudget = 32 << 10;

/// What of a card's painter a picture is painted with.
struct PainterSetup {
    QPainter::RenderHints hints;
    QFont font;
    QPen pen;
    QBrush brush;
    Qt::LayoutDirection direction = Qt::LeftToRight;

    static PainterSetup of(const QPainter& painter)
    {
        return {.hints = painter.renderHints(),
                .font = painter.font(),
                .pen = painter.pen(),
                .brush = painter.brush(),
                .direction = painter.layoutDirection()};
    }

    /// What a painter begun on `widget` for its paint starts with: the widget's font and its palette's pen, and the
    /// application's direction, on a fresh painter's hints.
    static PainterSetup beginningOn(const QWidget& widget, const QPainter& fresh)
    {
        return {.hints = fresh.renderHints(),
                .font = widget.font(),
                .pen = QPen{widget.palette().color(widget.foregroundRole())},
                .brush = fresh.brush(),
                .direction = QGuiApplication::layoutDirection()};
    }
};

/// The desktop cards' pictures, shared by all the cards: a floor or a filter that brings back a table as a card showed
/// it before copies its picture. A card shows the same table on every switch to its floor, and a filter's tap and the
/// tap back show tables the cards have shown.
struct CardPictures {
    QCache<PictureKey, CardPicture> kept{pictureBudget};
};

QCache<PictureKey, CardPicture>& cardPictures()
{
    return perThread<CardPictures, CardPictures>().kept;
}

/// Paints the surface as the card's button paints it, then the content on a painter as fresh as the button's.
void paintCardAt(QPainter& painter, const QRectF& area, const Decoration& surface, const DesktopFace& face)
{
    painter.save();
    paintDecoration(painter, area, surface);
    painter.restore();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    paintDesktopCard(painter, area, face);
}

/// The card's surface, which follows what it shows.
Decoration cardSurface(Prop<bool> occupied, Prop<bool> hasOpenBill)
{
    return {.fill = [occupied] { return tableFill(occupied()); },
            .border = [occupied, hasOpenBill] { return tableOutline(occupied(), hasOpenBill()); },
            .borderWidth = [occupied] { return Length(occupied() ? 1.5 : 1); },
            .radius = 16};
}

DesktopFace desktopFaceOf(const TableFace& table)
{
    return {.number = table.number,
            .chairs = table.chairs,
            .occupied = table.occupied,
            .hasOpenBill = table.hasOpenBill,
            .elapsed = table.elapsed};
}

/// Whether `painter` lays a picture pixel for pixel where it paints: only then is a kept picture what it would paint.
bool copiesPixelForPixel(const QPainter& painter)
{
    return painter.device()->devicePixelRatioF() == 1 && painter.deviceTransform().type() <= QTransform::TxTranslate &&
           painter.opacity() >= 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

PictureKey pictureKeyOf(const DesktopFace& face, QSize size, Qt::LayoutDirection direction)
{
    const Look& look = Look::current();
    return {.face = face,
            .size = size,
            .language = look.language(),
            .dark = look.isDark(),
            .widthFactor = look.widthFactor(),
            .heightFactor = look.heightFactor(),
            .direction = direction};
}

/// The picture kept for `key`, painted first on a painter set up as `setup` if no card showed this before. None if it
/// cannot be kept.
const CardPicture* keptPicture(const PictureKey& key, const Decoration& surface, const PainterSetup& setup)
{
    auto& kept = cardPictures();
    if (const CardPicture* picture = kept.object(key))
        return picture;
    if (key.size.isEmpty())
        return nullptr;
    QImage pixels{key.size, QImage::Format_ARGB32_Premultiplied};
    pixels.fill(Qt::transparent);
    {
        QPainter onto{&pixels};
        onto.setRenderHints(~setup.hints, false);
        onto.setRenderHints(setup.hints, true);
        onto.setFont(setup.font);
        onto.setPen(setup.pen);
        onto.setBrush(setup.brush);
        onto.setLayoutDirection(setup.direction);
        paintCardAt(onto, QRectF{QPointF{}, QSizeF{key.size}}, surface, key.face);
    }
    const int corner = qCeil(std::max(surface.radius().px(), surface.borderWidth().px()));
    auto made = std::make_unique<CardPicture>(CardPicture::of(pixels, corner));
    const int cost = std::max(1, static_cast<int>(made->bytes() >> 10));
    if (!kept.insert(key, made.release(), cost))
        return nullptr;
    return kept.object(key);
}

/// The card's surface and content from its picture, painted first if no card showed this before. A painter that
/// scales, fades or composes otherwise, as on a screen of another pixel ratio, has them painted afresh.
bool paintWholeCard(QPainter& painter, const QRectF& area, const Decoration& surface, const DesktopFace& face)
{
    if (!copiesPixelForPixel(painter))
        return false;
    const CardPicture* picture = keptPicture(pictureKeyOf(face, area.size().toSize(), painter.layoutDirection()),
                                             surface, PainterSetup::of(painter));
    if (!picture)
        return false;
    picture->paint(painter, area.topLeft());
    return true;
}

/// Cards out of sight hold their tables back only while no screen reader listens; when one starts, each shows its own.
class ReaderStart : public QAccessible::ActivationObserver {
public:
    ReaderStart() { QAccessible::installActivationObserver(this); }

    void accessibilityActiveChanged(bool active) override
    {
        if (!active)
            return;
        for (QWidget* widget : QApplication::allWidgets()) {
            if (auto* card = dynamic_cast<TableCard*>(widget))
                card->showHeldBack();
        }
    }
};

} // namespace

void forgetTableCardPictures()
{
    cardPictures().clear();
}

void prepareTableCards(const QList<TableFace>& faces, const QWidget& card)
{
    const QSize size = card.size();
    if (size.isEmpty())
        return;
    // One pixel is enough for the texts: what is kept is the shaped texts, whatever the painter clips.
    QImage scratch{1, 1, QImage::Format_ARGB32_Premultiplied};
    QPainter painter{&scratch};
    const PainterSetup setup = PainterSetup::beginningOn(card, painter);
    auto& kept = cardPictures();
    // A picture is made only while the store has room for it: a floor larger than the store would push out the
    // pictures of the cards on screen.
    const int cost = std::max(1, static_cast<int>((qsizetype{size.width()} * size.height() * 4) >> 10));
    for (const TableFace& table : faces) {
        const DesktopFace face = desktopFaceOf(table);
        const PictureKey key = pictureKeyOf(face, size, setup.direction);
        if (kept.contains(key))
            continue;
        if (kept.totalCost() + cost <= kept.maxCost() &&
            keptPicture(key, cardSurface(face.occupied, face.hasOpenBill), setup))
            continue;
        paintDesktopCard(painter, QRectF{QPointF{}, QSizeF{size}}, face);
    }
}

QString formatDuration(qint64 occupiedAt, const QDateTime& now)
{
    const qint64 minutes = (now.toSecsSinceEpoch() - occupiedAt) / 60;
    if (minutes < 1)
        return QStringLiteral("<1m");
    if (minutes < 60)
        return QString::number(minutes) + "m";
    return QString::number(minutes / 60) + "h " + QString::number(minutes % 60) + "m";
}

TableFace TableFace::of(const tables::Table& table, const tables::TablesState& state, const QDateTime& now)
{
    return {.id = table.id,
            .number = table.number.isEmpty() ? QStringLiteral("?") : table.number,
            .chairs = table.chairsCount,
            .occupiedAt = table.occupiedAt,
            .hasOpenBill = table.hasOpenBill(),
            .occupied = state.occupiedTableIds.contains(table.id),
            .elapsed = table.occupiedAt ? std::optional{formatDuration(*table.occupiedAt, now)} : std::nullopt,
            .mayAct = !state.isActing};
}

TableCard::TableCard(Prop<TableFace> table) : table_(std::move(table))
{
    static const ReaderStart readerStart;
    bind(this, [this] {
        TableFace table = table_();
        setObjectName("table_" + table.id);
        if (showsAtOnce()) {
            heldBack_.reset();
            showTable(table);
        } else {
            heldBack_ = std::move(table);
        }
    });
    // The card itself, built again only when the window crosses the phone width: a slot around it would be one more
    // widget to paint, show and hide for every table.
    bind(this, [this, phone = std::optional<bool>{}]() mutable {
        if (phone == isMobile())
            return;
        phone = isMobile();
        const Untracked untracked;
        if (const QLayoutItem* old = items().itemAt(0))
            dispose(old->widget());
        (*phone ? phoneTile() : desktopCard()).attachTo(this);
    });
}

bool TableCard::showsAtOnce() const
{
    return !shownAny_ || QAccessible::isActive() || (isVisible() && !partInSight(*this).isEmpty());
}

void TableCard::showTable(const TableFace& table)
{
    // Each part follows only the field it shows, so a new table in this place redraws only what differs.
    shownAny_ = true;
    number_.set(table.number);
    chairs_.set(table.chairs);
    occupied_.set(table.occupied);
    hasOpenBill_.set(table.hasOpenBill);
    elapsed_.set(table.elapsed);
    mayAct_.set(table.mayAct);
}

void TableCard::catchUp()
{
    if (showsAtOnce())
        showHeldBack();
}

void TableCard::showHeldBack()
{
    if (!heldBack_)
        return;
    const Untracked untracked;
    showTable(*std::exchange(heldBack_, std::nullopt));
}

bool TableCard::event(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize: catchUp(); break;
    default: break;
    }
    return View::event(event);
}

QString TableCard::floorId() const
{
    return BlocScope::of<tables::TablesBloc>().state().selectedFloorId.value_or(QString{});
}

Node TableCard::desktopCard()
{
    const auto occupied = [this] { return occupied_(); };
    const auto free = [this] { return !occupied_(); };
    const auto hasOpenBill = [this] { return hasOpenBill_(); };
    const auto number = [this] { return number_(); };
    const auto mayAct = [this] { return this->mayAct(); };

    // The card and its two controls are painted by themselves: three widgets, so a new table in this place costs a
    // repaint, and a card shown again by a filter little more.
    const Node occupancySwitch = slidingSwitch(
                                     {.label = switchName(tr("tableSwitchFree"), number),
                                      .enabled = mayAct,
                                      .selected = free,
                                      .decoration = {.radius = fullyRounded},
                                      .onTap = [this] { toggleOccupancy(); },
                                      .role = Tappable::Role::toggleSwitch},
                                     free, [free] { return free() ? AppColors::success : AppColors::placeholder; },
                                     AppColors::white, desktopSwitchWidth, desktopHeaderHeight)
                                     .named("tableSwitch");
    const Node cancelButton = Tappable{
        {.label = actingOn(tr("cancel"), tableName(number)),
         .enabled = mayAct,
         .decoration = {.border = AppColors::danger, .radius = 10},
         .ink = AppColors::danger,
         .onTap = [this] { cancelOrders(); }},
        [](QPainter& painter, const QRectF& area) {
            paintCancel(painter, area, keptText(CardText::cancel, tr("cancel")(), cancelStyle()));
        }}.named("tableCancel");

    // Its words are made once for the card: the name is put together again on every change of the table, and a floor
    // switch changes the table of every card.
    const Text label = [occupied, hasOpenBill, number, this, table = tr("table"), taken = tr("occupied"),
                        available = tr("available"), openBill = tr("tableOpenBill"), noBill = tr("tableNoBill"),
                        chairs = tr("tableChairsCount")] {
        QStringList parts{table() + " " + number(), (occupied() ? taken : available)()};
        if (occupied())
            parts.append((hasOpenBill() ? openBill : noBill)());
        if (occupied() && elapsed_())
            parts.append(*elapsed_());
        parts.append(chairs.with("count", chairs_())());
        return parts.join(", ");
    };
    const Decoration surface = cardSurface(occupied, hasOpenBill);
    const auto face = [this] {
        return DesktopFace{.number = number_(),
                           .chairs = chairs_(),
                           .occupied = occupied_(),
                           .hasOpenBill = hasOpenBill_(),
                           .elapsed = elapsed_()};
    };
    const Node card = Tappable{
        {.label = label,
         .decoration = surface,
         .onTap = [this] { open(); },
         .paintWhole = [surface, face](QPainter& painter,
                                       const QRectF& area) { return paintWholeCard(painter, area, surface, face()); }},
        [face](QPainter& painter, const QRectF& area) {
            paintDesktopCard(painter, area, face());
        }}.named("tableOpen");
    QWidget* const cancel = cancelButton.widget();
    occupancySwitch.widget()->setParent(card.widget());
    cancel->setParent(card.widget());
    new ControlPlaces{card.widget(), occupancySwitch.widget(), cancel};
    bind(cancel, [cancel, occupied] { showInLayout(cancel, occupied()); });
    return card;
}

Node TableCard::phoneTile()
{
    return PhoneTableTile{{.number = [this] { return number_(); },
                           .chairs = [this] { return chairs_(); },
                           .occupied = [this] { return occupied_(); },
                           .hasOpenBill = [this] { return hasOpenBill_(); },
                           .elapsed = [this] { return elapsed_(); },
                           .actionsEnabled = [this] { return mayAct(); },
                           .onOpen = [this] { open(); },
                           .onToggle = [this] { toggleOccupancy(); },
                           .onCancel = [this] { cancelOrders(); }}};
}

void TableCard::open()
{
    const TableFace table = table_();
    const QString number = table.number;
    auto& operations = BlocScope::of<tables::TableOperations>();
    if (!operations.openTable(this, floorId(), table.id, number))
        return;
    const tables::Floor* floor = BlocScope::of<tables::TablesBloc>().state().selectedFloor();
    std::optional<QString> floorNumber;
    if (floor && !floor->number.isEmpty())
        floorNumber = floor->number;
    openSession(floorId(), table.id, number, floorNumber);
}

Action TableCard::openSession(QString floorId, QString tableId, QString number, std::optional<QString> floorNumber)
{
    co_await openTableSession(
        this, {.floorId = floorId, .tableId = tableId, .tableNumber = number, .floorNumber = floorNumber});
    // The plan shows what was done at the table.
    spawn(BlocScope::of<tables::TablesRepository>().fetchFloors(
        BlocScope::of<menu::BranchRepository>().selectedBranchId()));
}

void TableCard::toggleOccupancy()
{
    if (!mayAct())
        return;
    const TableFace table = table_();
    spawn(BlocScope::of<tables::TableOperations>().toggleTableOccupancy(this, floorId(), table.id, table.number,
                                                                        table.occupied));
}

void TableCard::cancelOrders()
{
    if (!mayAct())
        return;
    if (!Access::canCancelTableOrders(BlocScope::of<auth::AuthBloc>().state().user)) {
        showNoPermissionToChangeStatus(this);
        return;
    }
    const TableFace table = table_();
    spawn(BlocScope::of<tables::TableOperations>().confirmCancelTableOrders(this, floorId(), table.id, table.number));
}

PhoneTableTile::PhoneTableTile(Options options)
{
    const Prop<bool> occupied = options.occupied;
    const Prop<bool> enabled = options.actionsEnabled;
    const Prop<std::optional<QString>> elapsed = options.elapsed;
    const Prop<bool> hasBill = options.hasOpenBill;
    const Text number = options.number;

    const Node chairs =
        Row{Icon{Icons::peopleOutline, 14_psp, AppColors::secondaryText},
            Label{[chairs = options.chairs] { return QString::number(chairs()); },
                  {.role = TextRole::caption, .weight = 700, .color = AppColors::secondaryText, .ltr = true}}}
            .spacing(3)
            .padding(7_pd, 2_pd)
            .decorated({.fill = [occupied] { return occupied() ? AppColors::cardColor : AppColors::scaffoldBg; },
                        .radius = fullyRounded})
            .named("tableChairs");
    const Node smallSwitch =
        slidingSwitch(
            {.label = switchName(tr("tableSwitchTaken"), [number] { return number(); }),
             .enabled = enabled,
             .selected = occupied,
             .decoration = {.radius = fullyRounded},
             .onTap = options.onToggle,
             .role = Tappable::Role::toggleSwitch},
            occupied, [occupied] { return occupied() ? AppColors::warning : AppColors::inputBorder; },
            AppColors::cardColor, 34_pd, 20_pd)
            .named("tableSwitch");
    const Node status =
        Row{Box{{.fill = [occupied] { return occupied() ? AppColors::warning : AppColors::success; },
                 .radius = fullyRounded}}
                .size(6_pd),
            Label{[occupied] { return tr(occupied() ? "occupied" : "available")(); },
                  {.role = TextRole::caption,
                   .weight = 700,
                   .color = [occupied] { return occupied() ? AppColors::warning : AppColors::success; },
                   .maxLines = 1}}}
            .spacing(4)
            .padding(8_pd, 2_pd)
            .decorated({.fill = [occupied] { return occupied() ? AppColors::cardColor : AppColors::successBg; },
                        .radius = fullyRounded})
            .alignSelf(Align::center)
            .named("tableStatus");
    const Node billMark = Icon{
        [hasBill] { return hasBill() ? Icons::receiptLongOutlined : Icons::panToolOutlined; }, 16_psp,
        [hasBill] {
            return hasBill() ? AppColors::info : AppColors::warning;
        }}.tooltip([hasBill] {
              return tr(hasBill() ? "tableOpenBill" : "tableNoBill")();
          }).named("tableBillMark");
    const Node cancel = Tappable{{.label = actingOn(tr("cancel"), tableName([number] { return number(); })),
                                  .enabled = enabled,
                                  .decoration = {.border = AppColors::danger, .radius = 8_pd},
                                  .ink = AppColors::danger,
                                  .onTap = options.onCancel},
                                 Center{Icon{Icons::deleteSweepOutlined, 16_psp, AppColors::danger}}.size(28_pd)}
                            .tooltip(tr("cancel"))
                            .named("tableCancel");
    const Node takenLine = Row{billMark,
                               Label{[elapsed] { return elapsed().value_or(QString{}); },
                                     {.role = TextRole::caption,
                                      .weight = 700,
                                      .color = AppColors::warning,
                                      .ltr = true,
                                      .shrinkToFit = true}}
                                   .expanded()
                                   .named("tableElapsed"),
                               cancel}
                               .spacing(4)
                               .visible(occupied);

    Node::operator=(
        Tappable{{.label =
                      [number, occupied] {
                          return tr("table")() + " " + number() + ", " + tr(occupied() ? "occupied" : "available")();
                      },
                  .decoration = {.fill = [occupied] { return tableFill(occupied()); },
                                 .border = [occupied, hasBill] { return tableOutline(occupied(), hasBill()); },
                                 .borderWidth = [occupied] { return Length(occupied() ? 1.5 : 1); },
                                 .radius = 14_pd},
                  .onTap = options.onOpen},
                 Column{Row{chairs, Spacer{}, smallSwitch}.spacing(4),
                        Label{number,
                              {.role = TextRole::display,
                               .size = 30_psp,
                               .weight = 800,
                               .align = Align::center,
                               .ltr = true,
                               .shrinkToFit = true}}
                            .named("tableNumber")
                            .expanded(),
                        status, takenLine}
                     .spacing(6_pd)
                     .padding(9_pd)}
            .named("tableOpen"));
}

int PhoneTableTile::columnsFor(double available, double spacing)
{
    const double cell = (available - 2 * spacing) / 3;
    return cell >= (100_pd).px() ? 3 : 2;
}

Length PhoneTableTile::extent(bool anyOccupied)
{
    return Length((anyOccupied ? 176_pd : 134_pd).px());
}

} // namespace vantrel::dine_in
