#include "shared/kit/tappable.h"

#include "runtime/clock.h"
#include "shared/kit/flex_layout.h"
#include "shared/kit/painting.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>

namespace vantrel {
namespace {

constexpr auto longPressTime = 500ms;

class TapButton : public Styled<QAbstractButton>, public Decorated {
public:
    TapButton(Tappable::Options options, const Node& content) : options_(std::move(options))
    {
        auto* column = new ColumnLayout;
        setLayout(column);
        column->append(content.widget(), {.flex = 1, .cross = content.placement().cross});
        decoration = options_.decoration;
        setAttribute(Qt::WA_Hover);
        setFocusPolicy(Qt::TabFocus);
        setCheckable(options_.selected.has_value());
        setCursor(Qt::PointingHandCursor);

        bind(this, [this] {
            setAccessibleName(options_.label());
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

private:
    /// The owner decides what is selected.
    void nextCheckState() override {}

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

    void showEvent(QShowEvent*) override
    {
        if (!accessibleName().isEmpty())
            return;
        QStringList texts;
        for (const QLabel* label : findChildren<QLabel*>())
            texts.append(label->text());
        setText(texts.join(' ').replace('&', "&&"));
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
            paintSurface(painter, *this);
            const double feedback = !isEnabled() ? 0 : isDown() ? 0.14 : underMouse() ? 0.05 : 0;
            paintDecoration(painter, rect(),
                            {.fill = options_.ink().withAlpha(feedback),
                             .border = showsFocus() ? options_.ink().withAlpha(0.7) : AppColors::transparent,
                             .borderWidth = 2,
                             .radius = decoration->radius,
                             .corners = decoration->corners});
        });
    }

    Tappable::Options options_;
    Timer hold_;
};

} // namespace

Tappable::Tappable(Options options, const Node& content) : Node(new TapButton(std::move(options), content)) {}

} // namespace vantrel
