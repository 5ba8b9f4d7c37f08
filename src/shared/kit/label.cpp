/*
 * Shows a changing text in a label that measures and paints it through a `TextBlock`, while
 * `QLabel` holds the plain string. A new block that looks different replaces the old one, layout
 * and painting are then asked for again, and the nearest control named by its labels hears of a
 * changed string.
 */
#include "shared/kit/label.h"

#include <QLabel>

namespace vantrel {
namespace {

/// A `QLabel` for the sake of screen readers; it sets and paints its own lines, which `QLabel` cannot cut.
class LabelWidget : public Styled<QLabel>, public Measurable {
public:
    LabelWidget(Text text, TextStyle style) : style_(std::move(style))
    {
        setTextFormat(Qt::PlainText);
        bind(this, [this, text = std::move(text)] { present(text()); });
    }

    int naturalWidth() const override { return block_.naturalWidth(); }
    int narrowestWidth() const override { return 0; }
    int heightAt(int width) const override { return block_.heightAt(width); }

private:
    void present(const QString& text)
    {
        TextBlock block{text, style_};
        if (block.looksLike(block_))
            return;
        block_ = std::move(block);
        // Compared before `setText`, after which both would be equal. A block that differs only in
        // style is laid out and painted anew, but no control is told.
        const bool changed = text != this->text();
        setText(text);
        updateGeometry();
        update();
        if (changed)
            tellControl();
    }

    void tellControl() const
    {
        for (QWidget* around = parentWidget(); around; around = around->parentWidget()) {
            if (auto* control = dynamic_cast<NamedByLabels*>(around)) {
                control->labelsChanged();
                return;
            }
        }
    }

    void paintEvent(QPaintEvent*) override
    {
        tracked([this] {
            QPainter painter{this};
            block_.paint(painter, rect(), style_.color().resolve());
        });
    }

    TextStyle style_;
    TextBlock block_;
};

} // namespace

Label::Label(Text text, TextStyle style) : Node(new LabelWidget(std::move(text), std::move(style))) {}

} // namespace vantrel
