/*
 * Builds a text field as an outline around one Qt editor, a line edit for a single line and a
 * plain-text area for more, and keeps it in step with a `Var<QString>` the caller holds. Typed
 * text passes through the filter, is written back to the editor if the filter changed it, and then
 * goes into the variable and to `onChanged`. Text set from outside travels the other way, through
 * the editor's binding. Both ways compare before they write, so a change does not circle back. The
 * focus, seen through an event filter, drives the outline and the icon's colour.
 */
#include "shared/kit/text_field.h"

#include "shared/kit/canvas.h"
#include "shared/kit/label.h"
#include "shared/kit/painting.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace vantrel {
namespace {

// One handler for the whole program, made on first use, so it does not depend on the order in
// which statics are set up.
FieldMenu& fieldMenu()
{
    static FieldMenu open;
    return open;
}

/// Sets its hint like its text; Qt's own placeholder stays on the left in Arabic.
class TextArea : public QPlainTextEdit {
public:
    void setHint(const QString& hint)
    {
        hint_ = hint;
        viewport()->update();
    }

private:
    void paintEvent(QPaintEvent* event) override
    {
        // Text still being composed by an input method is not in the document yet, and the hint
        // would show beneath it.
        if (document()->isEmpty() && textCursor().block().layout()->preeditAreaText().isEmpty()) {
            // This painter ends with the block, before the base class opens its own on the same
            // viewport.
            QPainter painter{viewport()};
            painter.setPen(palette().color(QPalette::PlaceholderText));
            painter.drawText(viewport()->rect(), hint_, document()->defaultTextOption());
        }
        QPlainTextEdit::paintEvent(event);
    }

    QString hint_;
};

/// The outline, and everything that a line edit and a text area have in common.
class FieldFrame : public View {
public:
    FieldFrame(Var<QString>& text, TextField::Options options) : text_(text), options_(std::move(options))
    {
        const bool single = mostLines() <= 1;
        editor_ = single ? makeLine() : makeArea();
        editor_->setObjectName(options_.name);
        editor_->setInputMethodHints(options_.keyboard);
        // For a text area Qt gives the point in the viewport's coordinates.
        if (fieldMenu()) {
            editor_->setContextMenuPolicy(Qt::CustomContextMenu);
            connect(editor_, &QWidget::customContextMenuRequested, this,
                    [this](QPoint at) { invoke([&] { fieldMenu()(editor_, at); }); });
        }
        editor_->installEventFilter(this);
        setCursor(Qt::IBeamCursor);
        bind(this, [this] { restyle(); });
        if (options_.autofocus)
            focusWhenShown(editor_);

        const auto iconColor = [this] { return focused_() ? AppColors::accent : AppColors::mutedText; };
        // Read before the row below takes `trailing` out of the options and leaves it empty.
        const Length endPadding = options_.trailing ? 6 : 12;
        Row{Icon{options_.icon, 20_sp, iconColor}.padding(0, single ? 0 : 2).visible([this] {
                return options_.icon() != Icons::none;
            }),
            std::exchange(options_.leading, {}), Node{editor_}.expanded().alignSelf(Align::stretch),
            std::exchange(options_.trailing, {})}
            .spacing(8)
            .align(single ? Align::center : Align::start)
            .paddingBy([=, this] {
                const Length above = single ? 0 : areaPadding();
                return Insets{.start = 12, .top = above, .end = endPadding, .bottom = above};
            })
            .height([this, single] { return single ? options_.height() : areaHeight(); })
            .attachTo(this);
    }

    QWidget* editor() const { return editor_; }

private:
    int mostLines() const { return std::max(options_.lines, options_.growsTo); }
    int textHeight(int lines) const { return QFontMetrics{options_.style.font()}.lineSpacing() * lines + 2; }
    // Centres the fewest lines within the field's height, but leaves at least 10 above and below.
    // With a line spacing of 20 and a height of 48, one line is 22 high and gets 13; three lines
    // are 62 high, which would give -7, and get 10.
    int areaPadding() const { return std::max((options_.height().rounded() - textHeight(options_.lines)) / 2, 10); }

    Length areaHeight() const
    {
        // Grows with the text up to `mostLines()`, beyond which the area scrolls. That is at least
        // `lines`, as the clamp needs its bounds in order. With `lines` 1 and `growsTo` 4, six
        // typed lines count as four.
        return textHeight(std::clamp(typedLines_(), options_.lines, mostLines())) + 2 * areaPadding();
    }

    QWidget* makeLine()
    {
        auto* line = new QLineEdit;
        line->setFrame(false);
        // Setting even the same text would move the caret to the end and clear the undo history,
        // so what was typed here is not set again.
        bind(line, [this, line] {
            if (line->text() != text_())
                line->setText(text_());
        });
        bind(line, [this, line] {
            line->setPlaceholderText(options_.hint());
            line->setEchoMode(options_.obscured() ? QLineEdit::Password : QLineEdit::Normal);
            line->setAlignment(alignment() | Qt::AlignVCenter);
        });
        // A direction of its own keeps the line from taking its parent's in a right-to-left
        // layout.
        if (options_.style.ltr)
            line->setLayoutDirection(Qt::LeftToRight);
        // Qt sends this for the user's edits only, so the `setText` within does not call it again.
        connect(line, &QLineEdit::textEdited, this, [this, line](const QString& typed) {
            const QString kept = filtered(typed);
            if (kept != typed) {
                // The caret keeps its distance from the end, measured before `setText` moves it.
                // If "12a34" with the caret after the "a" becomes "1234", two characters still
                // follow it and it lands at 2.
                const qsizetype afterCaret = typed.size() - line->cursorPosition();
                line->setText(kept);
                line->setCursorPosition(static_cast<int>(std::max<qsizetype>(kept.size() - afterCaret, 0)));
            }
            edited(kept);
        });
        connect(line, &QLineEdit::returnPressed, this, [this] {
            if (options_.onSubmitted)
                invoke(options_.onSubmitted);
            else
                focusNextChild();
        });
        return line;
    }

    QWidget* makeArea()
    {
        auto* area = new TextArea;
        area->setFrameShape(QFrame::NoFrame);
        area->setTabChangesFocus(true);
        area->viewport()->setAutoFillBackground(false);
        // The heights reckoned from `textHeight` leave no room for a margin of the document's.
        area->document()->setDocumentMargin(0);
        // A plain-text document gives its height in lines.
        connect(area->document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
                [this](const QSizeF& size) { typedLines_.set(qRound(size.height())); });
        // `setPlainText` would set off `textChanged` and run its handler within itself, so the
        // area is silenced. The document's layout is not, and the line count still follows.
        // Replaced text leaves the caret at the end.
        const auto replaceText = [area](const QString& text) {
            if (area->toPlainText() == text)
                return;
            const QSignalBlocker quiet{area};
            area->setPlainText(text);
            area->moveCursor(QTextCursor::End);
        };
        bind(area, [this, replaceText] { replaceText(text_()); });
        // The option set here also places the hint, which `TextArea` draws with it.
        bind(area, [this, area] {
            area->setHint(options_.hint());
            QTextOption option = area->document()->defaultTextOption();
            option.setTextDirection(Look::current().direction());
            option.setAlignment(alignment());
            area->document()->setDefaultTextOption(option);
        });
        connect(area, &QPlainTextEdit::textChanged, this, [this, area, replaceText] {
            // The hint can cover more than the line just edited, so the whole viewport is painted
            // as it comes or goes.
            area->viewport()->update();
            const QString kept = filtered(area->toPlainText());
            replaceText(kept);
            edited(kept);
        });
        return area;
    }

    // `AlignAbsolute` stops Qt from mirroring the side chosen here. In Arabic, text aligned to the
    // end goes left unless its style is `ltr`, and other text that is not centred goes right.
    Qt::Alignment alignment() const
    {
        if (options_.style.align == Align::center)
            return Qt::AlignHCenter;
        // Figures that end at the right do so in Arabic too.
        const bool right = options_.style.align == Align::end ? options_.style.ltr || !Look::current().isArabic()
                                                              : Look::current().isArabic();
        return Qt::AlignAbsolute | (right ? Qt::AlignRight : Qt::AlignLeft);
    }

    QString filtered(const QString& typed) const { return options_.filter ? options_.filter(typed) : typed; }

    // `onChanged` hears only of edits that alter the variable: a typed character that the filter
    // drops leaves it as it was. Text set from outside does not pass here.
    void edited(const QString& text)
    {
        if (text_.set(text) && options_.onChanged)
            invoke([&] { options_.onChanged(text); });
    }

    void restyle()
    {
        // Starts from an empty palette, so the roles not set here still come from the parent.
        QPalette palette;
        palette.setColor(QPalette::Text,
                         (options_.enabled() ? options_.style.color() : AppColors::mutedText).resolve());
        palette.setColor(QPalette::PlaceholderText, AppColors::placeholder.resolve());
        editor_->setPalette(palette);
        editor_->setFont(options_.style.font());
        editor_->setEnabled(options_.enabled());
        editor_->setAccessibleName(options_.label().isEmpty() ? options_.hint() : options_.label());
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)
            return false;
        const bool focused = event->type() == QEvent::FocusIn;
        // A click gives focus before it places the caret, which would undo a selection made at
        // once.
        if (auto* line = qobject_cast<QLineEdit*>(editor_); line && focused && options_.selectAllOnFocus)
            onceShown([line] { line->selectAll(); });
        // Queued: the focus also leaves while the field's page is being destroyed.
        if (focused_.set(focused) && options_.onFocusChanged)
            onceShown([this, focused] { options_.onFocusChanged(focused); });
        return false;
    }

    // Presses on the padding around the editor land here, and count as presses on the field.
    void mousePressEvent(QMouseEvent*) override { editor_->setFocus(Qt::MouseFocusReason); }

    void paintEvent(QPaintEvent*) override
    {
        // Painted from the bottom up: the fill, a wide faint ring while focused, then the outline.
        // An error colours the outline even without focus, and the ring too when there is one.
        tracked([this] {
            const bool failed = !options_.error().isEmpty();
            const Color tone = failed ? AppColors::danger : AppColors::accent;
            const Color resting = options_.enabled() ? options_.border() : AppColors::borderColor;
            QPainter painter{this};
            paintDecoration(painter, rect(), {.fill = options_.fill, .radius = options_.radius});
            if (focused_())
                paintDecoration(painter, rect(),
                                {.border = tone.withAlpha(0.16), .borderWidth = 4, .radius = options_.radius});
            paintDecoration(painter, rect(),
                            {.border = failed || focused_() ? tone : resting, .radius = options_.radius});
        });
    }

    // Held by reference, so the variable must outlive the field.
    Var<QString>& text_;
    TextField::Options options_;
    Var<bool> focused_;
    // Lines as laid out, so a long paragraph that wraps counts as several. Only a text area sets
    // it.
    Var<int> typedLines_;
    QWidget* editor_;
};

} // namespace

TextField::TextField(Var<QString>& text, Options options)
{
    // Copied first, since the options are moved into the frame, while the label below it needs the
    // error too.
    const Text error = options.error;
    auto* frame = new FieldFrame(text, std::move(options));
    editor_ = frame->editor();
    Node::operator=(Column{frame, Label{error, {.role = TextRole::caption, .color = AppColors::danger, .maxLines = 2}}
                                      .padding({.start = 4, .top = 4})
                                      .visible([error] { return !error().isEmpty(); })});
}

// To be called before fields are built: each decides in its constructor whether to replace Qt's
// own menu.
void setFieldMenu(FieldMenu open)
{
    fieldMenu() = std::move(open);
}

void focusWhenShown(QWidget* widget)
{
    // Put off, as a field asks for this in its constructor, before it has a place in a window. By
    // then the widget may be gone, or lie in something hidden, and the focus stays where it is.
    post([widget = QPointer{widget}] {
        if (widget && widget->isVisibleTo(widget->window()))
            widget->setFocus();
    });
}

} // namespace vantrel
