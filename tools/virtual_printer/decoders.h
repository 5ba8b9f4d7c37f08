#pragma once

#include "virtual_printer/print_job.h"

#include <stdexcept>

namespace virtual_printer {

class DecodeError : public std::runtime_error {
public:
    explicit DecodeError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// Hands out a job's bytes in order, and throws when they end in the middle of a command.
class ByteReader {
public:
    explicit ByteReader(QByteArray bytes) : bytes_(std::move(bytes)) {}

    bool atEnd() const { return position_ == bytes_.size(); }
    qsizetype position() const { return position_; }

    QByteArray take(qsizetype count)
    {
        if (count < 0 || count > bytes_.size() - position_)
            throw DecodeError{"the job ends in the middle of a command"};
        position_ += count;
        return bytes_.mid(position_ - count, count);
    }

    /// The bytes before `end`, which is consumed too.
    QByteArray takeUntil(const QByteArray& end)
    {
        const QByteArray taken = take(bytes_.indexOf(end, position_) - position_);
        position_ += end.size();
        return taken;
    }

    bool skip(const QByteArray& expected)
    {
        const bool found = bytes_.mid(position_, expected.size()) == expected;
        position_ += found ? expected.size() : 0;
        return found;
    }

    int byte() { return static_cast<unsigned char>(take(1).front()); }

    int littleEndian16()
    {
        const int low = byte();
        return low + 256 * byte();
    }

private:
    QByteArray bytes_;
    qsizetype position_ = 0;
};

/// Both fill in `job` from its bytes, and keep what was printed before they throw `DecodeError`.
void decodeEscPos(PrintJob& job);
void decodeTspl(PrintJob& job);

QImage blankPaper(int width, int height);
/// Rows of `widthBytes` bytes, the leftmost dot in the top bit.
QImage unpackBits(const QByteArray& bits, int widthBytes, int height, bool setBitIsBlack);
/// Copies `dots` onto `paper`, as far as they fit.
void stamp(QImage& paper, const QImage& dots, QPoint topLeft);

} // namespace virtual_printer
