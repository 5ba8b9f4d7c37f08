/*
 * Lays out one sticker: customer and time on the first line, then a rule, the product and the
 * notes. The content is arranged like any other block, but the result reports `labelSize` whatever
 * space is offered.
 */
#include "features/printer/layouts/sticker_label.h"

#include "features/printer/layouts/blocks.h"
#include "features/printer/layouts/capture.h"

#include <QLocale>

namespace vantrel::printer {

using namespace blocks;

PrintBlock buildStickerLabel(const StickerLabel& label)
{
    // The C locale keeps the digits and the form the same in every app language: 3 July 2025, 9:05
    // becomes "3/7/2025 09:05".
    const PrintBlock time = text(QLocale::c().toString(label.time, "d/M/yyyy HH:mm"), {16, ReceiptStyles::tiny.weight},
                                 {.direction = Qt::LeftToRight});
    // The line limits bound the height of the texts, as the label cannot grow with them.
    const PrintBlock content = padded(
        column(
            {
                row({expanded(freeText(label.customerName, {24, ReceiptStyles::small.weight}, {.maxLines = 1})), time},
                    {.spacing = 8}),
                padded(rule(2), {0, 4}),
                freeText(label.productName, {.size = 34, .lineHeight = 1.15}, {.maxLines = 2}),
                padded(freeText(label.notes, ReceiptStyles::tiny, {.maxLines = 2}), {0, 6, 0}),
            },
            {.spacing = 6}),
        {14, 14});

    const auto layOut = [content](PrintSpace space) {
        space.width = labelSize.width();
        // Only the painting is taken from the content; its own height is dropped in favour of the
        // fixed size.
        return LaidBlock{labelSize, content.layOut(space).paint};
    };
    return PrintBlock{layOut, content.texts()};
}

} // namespace vantrel::printer
