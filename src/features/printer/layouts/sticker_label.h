/*
 * Holds the texts and the time of one sticker and declares the function that turns them into a
 * block.
 */
#pragma once

#include "features/printer/layouts/print_block.h"

#include <QDateTime>

namespace vantrel::printer {

struct StickerLabel {
    QString customerName;
    QString productName;
    QString notes;
    QDateTime time;
};

/// A label of `labelSize`.
PrintBlock buildStickerLabel(const StickerLabel& label);

} // namespace vantrel::printer
