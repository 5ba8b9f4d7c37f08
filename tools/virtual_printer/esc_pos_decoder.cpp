/*
 * Decodes an ESC/POS byte stream into page images, drawer pulses and cuts. run() reads one command
 * at a time; feeds and pictures move `fed_`, the distance from the top of the current page in
 * dots. Pictures are only collected at first, because the paper's height is not known until
 * endPage() draws them. decodeEscPos() ends the last page itself, since a job need not finish with
 * a cut.
 */
#include "virtual_printer/decoders.h"

namespace virtual_printer {
namespace {

constexpr int headDots = 576;
constexpr int lineDots = 30;
constexpr int lineFeed = 0x0A;
constexpr int esc = 0x1B;
constexpr int gs = 0x1D;

/// An 80 mm printer that knows pictures, feeds, cuts and the drawer, and no text.
class EscPosPrinter {
public:
    explicit EscPosPrinter(PrintJob& job) : job_(job), reader_(job.bytes) {}

    void run()
    {
        while (!reader_.atEnd()) {
            switch (reader_.byte()) {
            case lineFeed: fed_ += lineDots; break;
            case esc: escapeCommand(); break;
            case gs: groupCommand(); break;
            default: unknownCommand();
            }
        }
    }

    // Paper that was fed without a picture gives no page, though a cut still counts in the job.
    // Both the pictures and the feed are reset, so the next page starts at the top.
    void endPage(bool cut)
    {
        if (!pictures_.isEmpty()) {
            QImage paper = blankPaper(headDots, fed_);
            for (const auto& [topLeft, dots] : pictures_)
                stamp(paper, dots, topLeft);
            job_.pages.append({paper, cut});
        }
        pictures_.clear();
        fed_ = 0;
    }

private:
    void escapeCommand()
    {
        switch (reader_.byte()) {
        case '@': justification_ = 0; break;
        // The value may come as a number or as a digit character: 1 and '1' (49) both leave 1
        // after the remainder by '0' (48).
        case 'a': justification_ = reader_.byte() % '0'; break;
        case 'd': fed_ += lineDots * reader_.byte(); break;
        case 'p':
            reader_.take(3);
            ++job_.drawerPulses;
            break;
        default: unknownCommand();
        }
    }

    void groupCommand()
    {
        switch (reader_.byte()) {
        case 'v': raster(); break;
        // The extra feed is added before endPage(), so it lengthens the page being cut and not the
        // next one.
        case 'V':
            // From mode 65 on, a cut also names a distance to feed.
            if (reader_.byte() >= 65)
                fed_ += reader_.byte();
            ++job_.cuts;
            endPage(true);
            break;
        default: unknownCommand();
        }
    }

    void raster()
    {
        // The two reads run left to right: first the command's second letter, then the mode, which
        // may be 0 or '0'.
        if (reader_.byte() != '0' || reader_.byte() % '0' != 0)
            unknownCommand();
        const int widthBytes = reader_.littleEndian16();
        const int height = reader_.littleEndian16();
        // 576 dots are 72 bytes, so a row of 73 bytes is refused. This also keeps the left margin
        // below from going negative.
        if (widthBytes * 8 > headDots)
            throw DecodeError{"a picture is wider than the print head"};
        const QImage dots = unpackBits(reader_.take(qsizetype{widthBytes} * height), widthBytes, height, true);
        // A picture 384 dots wide leaves 192 free: it starts at 0, 96 or 192 for left, centre or
        // right.
        pictures_.append({QPoint{(headDots - dots.width()) * justification_ / 2, fed_}, dots});
        fed_ += height;
    }

    // Names the byte read last, counted from 0. In a command of several bytes that is the one that
    // did not fit, not the start of the command.
    [[noreturn]] void unknownCommand() const
    {
        throw DecodeError{QString{"unknown command at byte %1"}.arg(reader_.position() - 1)};
    }

    PrintJob& job_;
    ByteReader reader_;
    QList<std::pair<QPoint, QImage>> pictures_;
    int fed_ = 0;
    /// 0 left, 1 centre, 2 right.
    int justification_ = 0;
};

} // namespace

// The unfinished page is stored before the error goes on, so the job keeps the pictures that were
// read completely.
void decodeEscPos(PrintJob& job)
{
    EscPosPrinter printer{job};
    try {
        printer.run();
    } catch (const DecodeError&) {
        printer.endPage(false);
        throw;
    }
    printer.endPage(false);
}

} // namespace virtual_printer
