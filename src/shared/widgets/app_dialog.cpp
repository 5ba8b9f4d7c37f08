#include "shared/widgets/app_dialog.h"

#include "shared/kit/flex_layout.h"
#include "shared/ui.h"

#include <QCoreApplication>

namespace vantrel {
namespace {

constexpr Color destructiveRed{0xFFF44336};

const DialogOptions frame{.name = "appDialog", .width = 340_w};

TextStyle titleStyle()
{
    return {.size = 19_sp, .weight = 700, .align = Align::center};
}
TextStyle messageStyle()
{
    return {.color = AppColors::labelColor, .align = Align::center, .lineHeight = 1.5};
}
TextStyle noteStyle()
{
    return {.size = 12_sp, .color = AppColors::labelColor, .align = Align::center};
}
/// As `AppButton` sets its label.
TextStyle buttonStyle()
{
    return {.size = 15_sp, .weight = 600, .maxLines = 1};
}

/// Every letter of the language in each of the shapes that joining gives it, the digits and the marks.
QString sampleLetters(bool arabic)
{
    if (!arabic)
        return "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 ?!.,:;'\"-+/%()#";
    // The tatweel joins a letter on both sides, so that it takes its first, middle and last shapes too.
    constexpr QChar tatweel{0x0640};
    QString letters;
    for (const QChar letter : QStringLiteral(u"ءآأؤإئابةتثجحخدذرزسشصضطظعغفقكلمنهوىي")) {
        letters +=
            QString{letter} + ' ' + tatweel + letter + tatweel + ' ' + letter + tatweel + ' ' + tatweel + letter + ' ';
    }
    return letters + QStringLiteral(u"لا لأ لإ لآ ٠١٢٣٤٥٦٧٨٩ 0123456789 ؟،؛.:-+/%()#");
}

/// A dialog's texts, put in a scrolling area only once the room falls short of them: nearly every question fits, and
/// the area with its bars was a third of what opening one built and showed. Until then it measures, looks and answers
/// as the area does: it has nothing to scroll, no bar shows, and a drag or a wheel passes through it.
class Texts : public View, public Measurable {
public:
    explicit Texts(const Node& texts) : View(new Watched(*this)), texts_(texts.widget()) { texts.attachTo(this); }

    int naturalWidth() const override { return items().naturalWidth(); }
    int narrowestWidth() const override { return 0; }
    int heightAt(int width) const override { return items().heightAt(width); }

private:
    /// Lays the texts out as a column does, and says when they are cut.
    class Watched : public ColumnLayout {
    public:
        explicit Watched(Texts& owner) : owner_(owner) {}

    private:
        std::vector<QRect> arrange(const Children& children, QSize size) const override
        {
            // Not while it lays itself out: the window settles such requests before it paints.
            if (!owner_.scrolls_ && !children.empty() &&
                heightOf(children.front().widget, size.width()) > size.height())
                QCoreApplication::postEvent(&owner_, new QEvent(QEvent::LayoutRequest));
            return ColumnLayout::arrange(children, size);
        }

        Texts& owner_;
    };

    bool event(QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest && !scrolls_ && texts_ && height() < items().heightAt(width())) {
            scrolls_ = true;
            items().removeWidget(texts_);
            Scroll{Node{texts_}}.attachTo(this);
        }
        return View::event(event);
    }

    QPointer<QWidget> texts_;
    bool scrolls_ = false;
};

Node card(Icons icon, Color accent, const Text& title, const Text& message, const Node& buttons,
          const Text& note = QString{})
{
    const Group content = Column{
        IconTile{{.icon = icon,
                  .size = 64_w,
                  .iconSize = 30_sp,
                  .color = accent,
                  .fill = accent.withAlpha(0.12),
                  .radius = fullyRounded}},
        Gap{18_h},
        Label{title, titleStyle()}.named("dialogTitle"),
        Gap{8},
        Label{message, messageStyle()}.named("dialogMessage"),
    };
    // Most questions have no note, and never will.
    if (!note.isConstant() || !note().isEmpty()) {
        content.add(When{[note] { return !note().isEmpty(); },
                         [note] { return Label{note, noteStyle()}.padding({.top = 10_h}).named("dialogNote"); }});
    }
    return Column{Node{new Texts{content}}.expanded(), Gap{24}, buttons}.padding({24, 28_h, 24, 20_h});
}

Node filledButton(const Text& label, Icons icon, Color accent, Callback onPressed)
{
    // White, except on the pale accents of the dark theme.
    const Color ink = accent.light == accent.dark ? AppColors::white : AppColors::onFill(accent);
    return AppButton{{.label = label,
                      .icon = icon,
                      .height = 50_h,
                      .backgroundColor = accent,
                      .foregroundColor = ink,
                      .onPressed = std::move(onPressed)}}
        .named("dialogConfirm");
}

} // namespace

bool AppDialog::prepare(const QWidget& window, int step)
{
    const std::array styles{titleStyle(), messageStyle(), noteStyle(), buttonStyle()};
    // A glyph is kept for each quarter of a pixel that it may start at.
    constexpr std::array offsets{0.0, 0.25, 0.5, 0.75};
    if (step < 0 || step >= std::ssize(styles) * std::ssize(offsets))
        return false;
    // Painted where it cannot be seen: only the glyphs that shaping and painting keep are wanted.
    QImage scratch{1, 1, QImage::Format_ARGB32_Premultiplied};
    scratch.setDevicePixelRatio(window.devicePixelRatioF());
    QPainter painter{&scratch};
    const TextBlock text{sampleLetters(Look::current().isArabic()), styles.at(step / offsets.size())};
    text.paint(painter, {offsets.at(step % offsets.size()), 0, 8000, 100}, Qt::black);
    return true;
}

Task<std::optional<bool>> AppDialog::confirm(QWidget* context, Question question)
{
    const Color accent = question.accentColor.value_or(question.isDestructive ? destructiveRed : AppColors::teal);
    return showDialog<bool>(context, frame, [=](const Closer<bool>& close) {
        const Node cancel = AppButton{{.label = question.cancelLabel,
                                       .height = 50_h,
                                       .backgroundColor = AppColors::borderColor,
                                       .foregroundColor = AppColors::titleColor,
                                       .isOutlined = true,
                                       .onPressed = close.with(false)}};
        const Node confirm = filledButton(question.confirmLabel, question.confirmIcon, accent, close.with(true));
        return card(question.icon, accent, question.title, question.message,
                    Column{confirm, cancel.named("dialogCancel")}.spacing(10_h), question.note);
    });
}

Task<> AppDialog::info(QWidget* context, Notice notice)
{
    return withoutResult(showDialog(context, frame, [=](const Closer<>& close) {
        return card(notice.icon, notice.accentColor, notice.title, notice.message,
                    filledButton(notice.buttonLabel, Icons::none, notice.accentColor, close));
    }));
}

} // namespace vantrel
