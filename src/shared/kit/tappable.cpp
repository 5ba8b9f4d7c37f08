#include "shared/kit/tappable.h"

#include "runtime/clock.h"
#include "shared/kit/accessibility.h"
#include "shared/kit/flex_layout.h"
#include "shared/kit/label.h"
#include "shared/kit/painting.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QLabel>

namespace vantrel {
namespace {

constexpr auto longPressTime = 500ms;

class TapButton : public Styled<QAbstractButton>, public Decorated, public NamedByLabels {
public:
    using Paint = std::function<void(QPainter&, const QRectF&)>;

    TapButton(Tappable::Options options, const Node& content) : TapButton(std::move(options), Paint{})
    {
        auto* column = new ColumnLayout;
        setLayout(column);
        column->append(content.widget(), {.flex = 1, .cross = content.placement().cross});
    }

    TapButton(Tappable::Options options, Paint paint) : options_(std::move(options)), paint_(std::move(paint))
    {
        [[maybe_unused]] static const bool announced = installAnnouncing();
        decoration = options_.decoration;
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::TabFocus);
        setCheckable(options_.selected.has_value());
        setCursor(Qt::PointingHandCursor);

        bind(this, [this] {
            setAccessibleName(options_.label());
            nameFromLabels();
            setEnabled(options_.enabled());
            if (options_.selected)
                setChecked((*options_.selected)());
        });
        connect(this, &QAbstractButton::clicked, this, [this] { invoke(options_.onTap); });
        if (options_.onLongPress) {
            connect(this, &QAbstractButton::pressed, this, [this] { hold_.start(longPressTime, [this] { held(); }); });
            connect(this, &QAbstractButton::released, this, [this] { hold_.stop(); });
        }
    }

    Tappable::Role role() const { return options_.role; }
    const Tappable::Parts& parts() const { return options_.parts; }
    bool current() const { return options_.current && (*options_.current)(); }

private:
    static bool installAnnouncing();

    /// The owner decides what is selected.
    void nextCheckState() override {}

    /// Without a name of its own, it is known by the texts inside it, as they read now.
    void nameFromLabels()
    {
        if (!accessibleName().isEmpty())
            return;
        QStringList texts;
        for (const QLabel* label : findChildren<QLabel*>())
            texts.append(label->text());
        const QString text = texts.join(' ').replace('&', "&&");
        if (text != this->text())
            setText(text);
    }

    void labelsChanged() override { nameFromLabels(); }

    bool showsFocus() const { return hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange); }

    void held()
    {
        setDown(false);
        invoke(options_.onLongPress);
    }

    bool event(QEvent* event) override
    {
        refreshShadow(*this, *event);
        if (event->type() == QEvent::ContextMenu && options_.onLongPress && isEnabled()) {
            held();
            return true;
        }
        return QAbstractButton::event(event);
    }

    void showEvent(QShowEvent*) override { nameFromLabels(); }

    // Qt paints a button at once when it is pressed and again when it is let go, before the tap is answered: each a
    // frame that shows the button alone, and not what the tap changes. Here they ask for a paint as any change does.
    void mousePressEvent(QMouseEvent* event) override
    {
        paintedLater([&] { QAbstractButton::mousePressEvent(event); });
    }
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        paintedLater([&] { QAbstractButton::mouseReleaseEvent(event); });
    }

    void paintedLater(const Callback& handle)
    {
        const QPointer self{this};
        setUpdatesEnabled(false);
        handle();
        if (!self)
            return;
        setUpdatesEnabled(true);
        update();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Focus that only fell here, as when a field was disabled, must not let a stray key press the button.
        if (!showsFocus())
            event->ignore();
        else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            click();
        else if (event->key() == Qt::Key_Space)
            QAbstractButton::keyPressEvent(event);
        else
            event->ignore();
    }

    void paintEvent(QPaintEvent*) override
    {
        tracked([this] {
            QPainter painter{this};
            const double feedback = !isEnabled() ? 0 : isDown() ? 0.14 : underMouse() ? 0.05 : 0;
            const bool focusShown = showsFocus();
            // With nothing between the surface and the content, the two may come from one picture.
            if (paint_ && options_.paintWhole && feedback == 0 && !focusShown) {
                painter.save();
                const bool painted = options_.paintWhole(painter, rect());
                painter.restore();
                if (painted)
                    return;
            }
            if (paint_)
                painter.save();
            paintSurface(painter, *this);
            paintDecoration(painter, rect(),
                            {.fill = options_.ink().withAlpha(feedback),
                             .border = focusShown ? options_.ink().withAlpha(0.7) : AppColors::transparent,
                             .borderWidth = 2,
                             .radius = decoration->radius,
                             .corners = decoration->corners});
            if (!paint_)
                return;
            // On a painter as fresh as a content widget's.
            painter.restore();
            painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
            paint_(painter, rect());
        });
    }

    Tappable::Options options_;
    Paint paint_;
    Timer hold_;
};

/// A button says what it is and what it acts on. A choice is a button with its selected state, and its action does what
/// a tap does (Qt's own would flip the check mark and leave the choice unmade); a check box or a switch says whether it
/// is on (Qt has no role of a switch's own). Parts painted on it that act are its children.
class TapAccessible : public QAccessibleWidget {
public:
    explicit TapAccessible(TapButton* button)
        : QAccessibleWidget(button, roleOf(*button)),
          parts_(this, [button = QPointer{button}]() -> std::pair<PaintedParts, QRect> {
              if (!button || !button->parts())
                  return {};
              return {button->parts()(QRectF{button->rect()}), QRect{button->mapToGlobal(QPoint{}), button->size()}};
          })
    {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (button()->isCheckable()) {
            state.checkable = true;
            state.checked = button()->isChecked();
        }
        if (button()->current()) {
            state.selectable = true;
            state.selected = true;
        }
        return state;
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return QString{button()->text()}.replace("&&", "&");
        // What the name says already is not read again.
        if (kind == QAccessible::Description && text == this->text(QAccessible::Name))
            return {};
        if (kind == QAccessible::Description && button()->current())
            return text.isEmpty() ? tr("currentPage") : text;
        return text;
    }

    QStringList actionNames() const override
    {
        if (!button()->isEnabled())
            return {};
        if (role() == QAccessible::CheckBox)
            return {toggleAction(), pressAction()};
        return {pressAction()};
    }

    void doAction(const QString& action) override
    {
        if ((action == toggleAction() || action == pressAction()) && button()->isEnabled())
            button()->click();
    }

    int childCount() const override { return int(shownChildren().size()) + parts_.count(); }

    QAccessibleInterface* child(int index) const override
    {
        const QWidgetList shown = shownChildren();
        if (index < shown.size())
            return index < 0 ? nullptr : QAccessible::queryAccessibleInterface(shown[index]);
        return parts_.child(index - int(shown.size()));
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const QWidgetList shown = shownChildren();
        if (const qsizetype at = shown.indexOf(qobject_cast<QWidget*>(child->object())); at >= 0)
            return int(at);
        const int part = parts_.indexOf(child);
        return part < 0 ? -1 : int(shown.size()) + part;
    }

private:
    static QAccessible::Role roleOf(const TapButton& button)
    {
        return button.role() == Tappable::Role::button ? QAccessible::Button : QAccessible::CheckBox;
    }

    /// The labels it is named by are not read again as children of their own.
    QWidgetList shownChildren() const
    {
        QWidgetList shown;
        const QString name = text(QAccessible::Name);
        for (QWidget* child : widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (!child->isWindow() && !(labelsOnly(child) && saidBy(name, *child)))
                shown.append(child);
        }
        return shown;
    }

    static bool saidBy(const QString& name, const QWidget& labels)
    {
        const QList<QLabel*> inside = labels.findChildren<QLabel*>();
        // A label hidden from readers, such as a count beside the name, is not read at all.
        const auto said = [&](const QLabel* label) {
            return name.contains(label->text()) || accessibility::isHidden(label);
        };
        const auto* label = qobject_cast<const QLabel*>(&labels);
        return label ? said(label) : std::ranges::all_of(inside, said);
    }

    static bool labelsOnly(const QWidget* widget)
    {
        if (qobject_cast<const QLabel*>(widget))
            return true;
        if (widget->focusPolicy() != Qt::NoFocus || !widget->accessibleName().isEmpty())
            return false;
        const QWidgetList children = widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        return std::ranges::all_of(children, [](const QWidget* child) { return labelsOnly(child); });
    }

    TapButton* button() const { return static_cast<TapButton*>(widget()); }

    accessibility::PaintedChildren parts_;
};

bool TapButton::installAnnouncing()
{
    QAccessible::installFactory([](const QString&, QObject* object) -> QAccessibleInterface* {
        auto* button = dynamic_cast<TapButton*>(object);
        return button ? new TapAccessible(button) : nullptr;
    });
    return true;
}

} // namespace

Tappable::Tappable(Options options, const Node& content) : Node(new TapButton(std::move(options), content)) {}

Tappable::Tappable(Options options, std::function<void(QPainter& painter, const QRectF& area)> paint)
    : Node(new TapButton(std::move(options), std::move(paint)))
{}

} // namespace vantrel
