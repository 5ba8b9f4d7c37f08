#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>

namespace virtual_printer {

/// One piece of paper: everything up to a cut, or one label. Black dots on white, `Format_Grayscale8`.
struct Page {
    QImage image;
    bool cut = false;
};

/// What a printer makes of the bytes of one connection.
struct PrintJob {
    enum class Language { escPos, tspl };

    QByteArray bytes;
    Language language = Language::escPos;
    QList<Page> pages;
    int drawerPulses = 0;
    int cuts = 0;
    /// Why decoding stopped early; empty when every byte was understood.
    QString error;

    /// All pages below each other, with a grey band at each cut.
    QImage picture() const;
    /// "ESC/POS, 1 page, 1 cut, 2 drawer pulses".
    QString summary() const;
};

/// Reads ESC/POS raster commands or a TSPL program, whichever the bytes are.
PrintJob decode(const QByteArray& bytes);

} // namespace virtual_printer
