/*
 * Chooses the decoder for a job and holds the image helpers that both decoders share. decode()
 * turns a DecodeError into the job's error text, so its caller still gets the pages finished
 * before it. Page images use one byte per dot, which lets stamp() copy whole stretches of a row;
 * picture() uses the same helper to join the pages.
 */
#include "virtual_printer/print_job.h"

#include "virtual_printer/decoders.h"

#include <cstring>

namespace virtual_printer {
namespace {

QString counted(qsizetype count, const QString& noun)
{
    return QString{"%1 %2%3"}.arg(count).arg(noun, count == 1 ? "" : "s");
}

} // namespace

QImage blankPaper(int width, int height)
{
    // A new QImage has undefined contents until it is filled.
    QImage paper{width, height, QImage::Format_Grayscale8};
    paper.fill(Qt::white);
    return paper;
}

// `packed` only borrows the bytes of `bits`; the conversion makes the copy that may outlive them.
// The row length is passed because QImage otherwise expects rows padded to four bytes. With
// `setBitIsBlack`, the byte 0x80 becomes one black dot and seven white ones.
QImage unpackBits(const QByteArray& bits, int widthBytes, int height, bool setBitIsBlack)
{
    QImage packed{reinterpret_cast<const uchar*>(bits.constData()), widthBytes * 8, height, widthBytes,
                  QImage::Format_Mono};
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(255, 255, 255);
    packed.setColorTable({setBitIsBlack ? white : black, setBitIsBlack ? black : white});
    return packed.convertToFormat(QImage::Format_Grayscale8);
}

// Overwrites the paper, white dots included; both images must be `Format_Grayscale8`. Dots past
// the edge are dropped: 32 dots placed at 560 on paper 576 wide keep their first 16. Without any
// overlap the loop does not run.
void stamp(QImage& paper, const QImage& dots, QPoint topLeft)
{
    const QRect target = QRect{topLeft, dots.size()} & paper.rect();
    for (int y = target.top(); y <= target.bottom(); ++y) {
        std::memcpy(paper.scanLine(y) + target.left(),
                    dots.constScanLine(y - topLeft.y()) + target.left() - topLeft.x(), target.width());
    }
}

QImage PrintJob::picture() const
{
    constexpr int bandHeight = 12;
    constexpr int bandGrey = 170;

    QSize size{0, 0};
    for (const Page& page : pages)
        size = {std::max(size.width(), page.image.width()), size.height() + page.image.height() + bandHeight};
    // The loop counts a band after every page, and the last one is taken off here: pages 100 and
    // 50 high give 174 - 12 = 162. Narrower pages leave grey at their right.
    QImage roll{size - QSize{0, bandHeight}, QImage::Format_Grayscale8};
    roll.fill(QColor{bandGrey, bandGrey, bandGrey});

    int top = 0;
    for (const Page& page : pages) {
        stamp(roll, page.image, {0, top});
        top += page.image.height() + bandHeight;
    }
    return roll;
}

QString PrintJob::summary() const
{
    QStringList parts{language == Language::tspl ? "TSPL" : "ESC/POS", counted(pages.size(), "page"),
                      counted(cuts, "cut"), counted(drawerPulses, "drawer pulse")};
    if (!error.isEmpty())
        parts << "error: " + error;
    return parts.join(", ");
}

PrintJob decode(const QByteArray& bytes)
{
    PrintJob job{.bytes = bytes};
    try {
        // The language is set before decoding, so the summary names it even when decoding fails.
        // Everything else, an empty job included, is read as ESC/POS.
        if (bytes.startsWith("SIZE ")) {
            job.language = PrintJob::Language::tspl;
            decodeTspl(job);
        } else {
            decodeEscPos(job);
        }
    } catch (const DecodeError& error) {
        job.error = error.what();
    }
    return job;
}

} // namespace virtual_printer
