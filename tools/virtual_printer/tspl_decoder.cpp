/*
 * Decodes a TSPL program into label images. Commands are text lines ending in CR LF, except
 * BITMAP, whose raw bytes follow its arguments directly. decodeTspl() keeps one label as a canvas:
 * SIZE replaces it, CLS whitens it, BITMAP draws on it and PRINT adds copies of it to the job.
 */
#include "virtual_printer/decoders.h"

#include <QRegularExpression>

namespace virtual_printer {
namespace {

constexpr int dotsPerMillimetre = 8;
constexpr int maxCopies = 1000;

int wholeNumber(const QByteArray& digits)
{
    bool valid = false;
    const int number = digits.toInt(&valid);
    // Empty text is refused too, so a missing argument ends the decoding. The message quotes at
    // most 20 bytes, since the text may be a long stretch of picture data.
    if (!valid || number < 0)
        throw DecodeError{"not a number: " + QString::fromLatin1(digits.left(20))};
    return number;
}

// "SIZE 50 mm,30.5 mm" gives 400 by 244 dots. At most three digits before the point keep each side
// below 8001 dots.
QImage labelOfSize(const QString& line)
{
    static const QRegularExpression size{R"(^SIZE (\d{1,3}(?:\.\d+)?) mm, ?(\d{1,3}(?:\.\d+)?) mm$)"};
    const auto match = size.match(line);
    if (!match.hasMatch())
        throw DecodeError{"unreadable label size: " + line};
    return blankPaper(qRound(match.captured(1).toDouble() * dotsPerMillimetre),
                      qRound(match.captured(2).toDouble() * dotsPerMillimetre));
}

void drawBitmap(ByteReader& reader, QImage& label)
{
    const auto argument = [&] { return wholeNumber(reader.takeUntil(",")); };
    // The braces matter: they guarantee that x is read before y, which parentheses would not.
    const QPoint topLeft{argument(), argument()};
    const int widthBytes = argument();
    const int height = argument();
    if (argument() != 0)
        throw DecodeError{"only the overwriting bitmap mode is known"};
    // The picture starts right after the mode's comma. A set bit is white here, the reverse of
    // ESC/POS.
    stamp(label, unpackBits(reader.take(qsizetype{widthBytes} * height), widthBytes, height, false), topLeft);
}

/// "PRINT sets[,copies]".
int labelCount(const QByteArray& arguments)
{
    qint64 count = 1;
    // "2,3" gives 6 labels and "5000" is cut to 1000. Limiting after each factor keeps the product
    // from overflowing, however many factors follow.
    for (const QByteArray& factor : arguments.split(','))
        count = std::min<qint64>(count * wholeNumber(factor), maxCopies);
    return static_cast<int>(count);
}

// Such lines are skipped. The empty line matters after a BITMAP, where the line break behind the
// picture data is read as a line of its own.
bool onlyMovesPaper(const QByteArray& line)
{
    return line.isEmpty() || line.startsWith("GAP ") || line.startsWith("DIRECTION ") || line.startsWith("REFERENCE ");
}

} // namespace

void decodeTspl(PrintJob& job)
{
    ByteReader reader{job.bytes};
    QImage label;
    while (!reader.atEnd()) {
        // Must be tried before reading a line, because picture data may itself contain CR LF.
        if (reader.skip("BITMAP ")) {
            drawBitmap(reader, label);
            continue;
        }
        const QByteArray line = reader.takeUntil("\r\n");
        if (line.startsWith("SIZE "))
            label = labelOfSize(QString::fromLatin1(line));
        else if (line == "CLS")
            label.fill(Qt::white);
        else if (line.startsWith("PRINT "))
            job.pages.append(QList<Page>(labelCount(line.mid(6)), Page{label}));
        else if (!onlyMovesPaper(line))
            throw DecodeError{"unknown command: " + QString::fromLatin1(line.left(20))};
    }
}

} // namespace virtual_printer
