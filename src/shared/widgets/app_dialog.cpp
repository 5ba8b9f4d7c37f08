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

/// `color` at `alpha`, a constant when `color` is one.
Prop<Color> faded(const Prop<Color>& color, double alpha)
{
    if (color.isConstant())
        return color().withAlpha(alpha);
    return [color, alpha] { return color().withAlpha(alpha); };
}

/// White, except on the pale accents of the dark theme; a constant when `accent` is one.
Prop<Color> inkOn(const Prop<Color>& accent)
{
    const auto ink = [](Color fill) { return fill.light == fill.dark ? AppColors::white : AppColors::onFill(fill); };
    if (accent.isConstant())
        return ink(accent());
    return [accent, ink] { return ink(accent()); };
}

Node card(const Prop<Icons>& icon, const Prop<Color>& accent, const Text& title, const Text& message,
          const Node& buttons, const Text& note = QString{})
{
    const Group content = Column{
        IconTile{{.icon = icon,
                  .size = 64_w,
                  .iconSize = 30_sp,
                  .color = accent,
                  .fill = faded(accent, 0.12),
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

Node filledButton(const Text& label, const Prop<Icons>& icon, const Prop<Color>& accent, Callback onPressed)
{
    return AppButton{{.label = label,
                      .icon = icon,
                      .height = 50_h,
                      .backgroundColor = accent,
                      .foregroundColor = inkOn(accent),
                      .onPressed = std::move(onPressed)}}
        .named("dialogConfirm");
}

/// What a question asks, and what its buttons answer.
struct QuestionParts {
    Prop<Icons> icon;
    Prop<Color> accent;
    Text title;
    Text message;
    Text note;
    Text confirmLabel;
    Prop<Icons> confirmIcon;
    Text cancelLabel;
    Callback onConfirm;
    Callback onCancel;
};

Node questionCard(const QuestionParts& parts)
{
    const Node cancel = AppButton{{.label = parts.cancelLabel,
                                   .height = 50_h,
                                   .backgroundColor = AppColors::borderColor,
                                   .foregroundColor = AppColors::titleColor,
                                   .isOutlined = true,
                                   .onPressed = parts.onCancel}};
    const Node confirm = filledButton(parts.confirmLabel, parts.confirmIcon, parts.accent, parts.onConfirm);
    return card(parts.icon, parts.accent, parts.title, parts.message,
                Column{confirm, cancel.named("dialogCancel")}.spacing(10_h), parts.note);
}

Color accentOf(const AppDialog::Question& question)
{
    return question.accentColor.value_or(question.isDestructive ? destructiveRed : AppColors::teal);
}

/// A question's card built while nothing waits, its texts, icons and colours read from what is asked of it: asking a
/// question then fills it in, where building one was a third of the tap that asks. It waits, kept by its window but
/// out of it and without the names of a question's parts, for the next question asked there under the look it was
/// built under, and goes with that question's layer; another is built once that question is answered.
class SpareQuestion : public QObject {
public:
    struct Asked {
        AppDialog::Question question;
        std::function<void(bool)> answer;
    };

    SpareQuestion(QWidget& window, Look& look) : QObject(&window), look_(look)
    {
        const auto asked = asked_;
        const auto now = [asked] { return asked->get(); };
        const auto answer = [asked](bool yes) {
            // Held while it answers: the answer may close the question.
            const std::shared_ptr<const Asked> shown = asked->get();
            if (shown->answer)
                shown->answer(yes);
        };
        card_ = questionCard({
            .icon = [now] { return now()->question.icon; },
            .accent = [now] { return accentOf(now()->question); },
            .title = [now] { return now()->question.title(); },
            .message = [now] { return now()->question.message(); },
            .note = [now] { return now()->question.note(); },
            .confirmLabel = [now] { return now()->question.confirmLabel(); },
            .confirmIcon = [now] { return now()->question.confirmIcon; },
            .cancelLabel = [now] { return now()->question.cancelLabel(); },
            .onConfirm = [answer] { answer(true); },
            .onCancel = [answer] { answer(false); },
        });
        for (const QString name : {"dialogTitle", "dialogMessage", "dialogConfirm", "dialogCancel"}) {
            if (QWidget* part = card_.widget()->findChild<QWidget*>(name)) {
                names_.emplace_back(part, name);
                part->setObjectName({});
            }
        }
        // Out of the window, which counts it nowhere, yet laid out in its direction already: taken into the window,
        // it changes nothing that its parts would follow.
        card_.widget()->setLayoutDirection(window.layoutDirection());
        card_.widget()->ensurePolished();
    }

    /// The spare that waits in `window` for questions asked under `look`, if one does.
    static SpareQuestion* in(const QWidget& window, const Look& look)
    {
        SpareQuestion* spare = of(window);
        return spare && spare->card_.widget() && &spare->look_ == &look ? spare : nullptr;
    }

    /// Built in `window` under the look now, unless one waits there already.
    static void prepare(QWidget& window)
    {
        if (SpareQuestion* spare = of(window)) {
            if (spare->card_.widget())
                return;
            delete spare;
        }
        new SpareQuestion(window, Look::current());
    }

    /// The card, showing `asked`; the spare is spent.
    Node take(Asked asked)
    {
        asked_->set(std::make_shared<const Asked>(std::move(asked)));
        for (const auto& [part, name] : names_) {
            if (part)
                part->setObjectName(name);
        }
        // It takes the direction of the dialog it goes into, as any part does.
        card_.widget()->setAttribute(Qt::WA_SetLayoutDirection, false);
        const Node card = card_;
        setParent(nullptr);
        deleteLater();
        return card;
    }

private:
    static SpareQuestion* of(const QWidget& window)
    {
        for (QObject* child : window.children()) {
            if (auto* spare = dynamic_cast<SpareQuestion*>(child))
                return spare;
        }
        return nullptr;
    }

    Look& look_;
    std::shared_ptr<Var<std::shared_ptr<const Asked>>> asked_ =
        std::make_shared<Var<std::shared_ptr<const Asked>>>(std::make_shared<const Asked>());
    Node card_;
    std::vector<std::pair<QPointer<QWidget>, QString>> names_;
};

} // namespace

bool AppDialog::prepare(const QWidget& window, int step)
{
    const std::array styles{titleStyle(), messageStyle(), noteStyle(), buttonStyle()};
    // A glyph is kept for each quarter of a pixel that it may start at.
    constexpr std::array offsets{0.0, 0.25, 0.5, 0.75};
    const int glyphSteps = static_cast<int>(std::ssize(styles) * std::ssize(offsets));
    if (step < 0 || step > glyphSteps)
        return false;
    if (step == glyphSteps) {
        // The window is the caller's own: only a hidden child is added to it.
        SpareQuestion::prepare(const_cast<QWidget&>(window));
        return true;
    }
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
    const QPointer<QWidget> window = context ? context->window() : nullptr;
    Look& look = Look::current();
    SpareQuestion* const spare = window ? SpareQuestion::in(*window, look) : nullptr;
    // Built here only when none waits: the first question of a window, or one asked while another is open.
    const auto build = [spare, question](const Closer<bool>& close) {
        if (spare)
            return spare->take({.question = question, .answer = [close](bool yes) { close(yes); }});
        const Color accent = accentOf(question);
        return questionCard({.icon = question.icon,
                             .accent = accent,
                             .title = question.title,
                             .message = question.message,
                             .note = question.note,
                             .confirmLabel = question.confirmLabel,
                             .confirmIcon = question.confirmIcon,
                             .cancelLabel = question.cancelLabel,
                             .onConfirm = close.with(true),
                             .onCancel = close.with(false)});
    };
    const std::optional<bool> answer = co_await showDialog<bool>(context, frame, build);
    // The next question asked in the window finds its card built.
    if (window) {
        whenLoopIdle([window, look = &look] {
            if (window) {
                const Look::Scope scope{*look};
                SpareQuestion::prepare(*window);
            }
        });
    }
    co_return answer;
}

Task<> AppDialog::info(QWidget* context, Notice notice)
{
    return withoutResult(showDialog(context, frame, [=](const Closer<>& close) {
        return card(notice.icon, notice.accentColor, notice.title, notice.message,
                    filledButton(notice.buttonLabel, Icons::none, notice.accentColor, close));
    }));
}

} // namespace vantrel
