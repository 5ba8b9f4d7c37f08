/*
 * Writes and reads the invoice's QR text, in which each record is a tag byte, a length in BER form
 * and a UTF-8 value. For a receipt, a signed text is parsed and its total and VAT compared with
 * the receipt's; a mismatch is reported to the log function, and the text is then built here. That
 * function is a single variable shared by all receipts.
 */
#include "core/utils/zatca_qr.h"

#include "core/utils/text.h"
#include "runtime/decimal.h"

#include <QHash>

#include <cmath>

namespace vantrel {
namespace {

// The values are the tag bytes themselves, counting on from 1, so reordering the names would
// change the data: the total is 4 and the VAT is 5.
enum Tag : quint8 { sellerTag = 1, vatNumberTag, timeTag, totalTag, vatTag };

// From this value on, the first length byte tells how many length bytes follow instead of the
// length itself.
constexpr quint8 longForm = 0x80;
constexpr int mostLengthBytes = 3;

ZatcaQr::Log logHook;

QByteArray berLength(qsizetype length)
{
    // Lengths up to 127 take one byte. 200 becomes 81 C8 and 300 becomes 82 01 2C in hexadecimal,
    // high byte first.
    if (length < longForm)
        return QByteArray(1, static_cast<char>(length));
    QByteArray bytes;
    for (; length > 0; length >>= 8)
        bytes.prepend(static_cast<char>(length & 0xFF));
    return static_cast<char>(longForm | bytes.size()) + bytes;
}

QByteArray record(Tag tag, const QString& text)
{
    // Encoded before it is measured, because the length counts bytes and an Arabic letter takes
    // two in UTF-8.
    const QByteArray value = text.toUtf8();
    return static_cast<char>(tag) + berLength(value.size()) + value;
}

/// Takes `count` bytes off the front; nothing when there are fewer.
std::optional<QByteArray> take(QByteArray& bytes, qsizetype count)
{
    if (count > bytes.size())
        return std::nullopt;
    const QByteArray front = bytes.first(count);
    bytes.remove(0, count);
    return front;
}

std::optional<QByteArray> takeValue(QByteArray& bytes, quint8 firstLengthByte)
{
    if (firstLengthByte < longForm)
        return take(bytes, firstLengthByte);
    const int count = firstLengthByte - longForm;
    // A count of 0, BER's indefinite length, is refused, as are more than three length bytes.
    const auto lengthBytes = count >= 1 && count <= mostLengthBytes ? take(bytes, count) : std::nullopt;
    if (!lengthBytes)
        return std::nullopt;
    qsizetype length = 0;
    // The cast keeps bytes from 0x80 up from widening to negative numbers where char is signed.
    for (const char byte : *lengthBytes)
        length = length << 8 | static_cast<quint8>(byte);
    return take(bytes, length);
}

/// The last value of each tag; none at all when a record is malformed.
QHash<quint8, QByteArray> readRecords(QByteArray bytes)
{
    QHash<quint8, QByteArray> values;
    while (!bytes.isEmpty()) {
        // The tag and the first length byte; a single leftover byte makes the whole data
        // malformed.
        const auto head = take(bytes, 2);
        const auto value = head ? takeValue(bytes, head->back()) : std::nullopt;
        if (!value)
            return {};
        values.insert(head->front(), *value);
    }
    return values;
}

bool statesAmount(const QByteArray& field, double amount)
{
    // A missing tag arrives as an empty field, which is no number and so never agrees.
    const auto stated = tryParseNumber(QString::fromUtf8(field));
    // Compares whole hundredths, so "115" and "115.00" state the same amount.
    return stated && std::round(*stated * 100) == std::round(amount * 100);
}

} // namespace

QString ZatcaQr::build(const QDateTime& time, const QString& sellerName, const QString& vatNumber, double total,
                       double vat)
{
    // In UTC, so the text does not depend on the till's time zone.
    const QByteArray records = record(sellerTag, sellerName) + record(vatNumberTag, vatNumber) +
                               record(timeTag, time.toUTC().toString(Qt::ISODateWithMs)) +
                               record(totalTag, toFixed(total)) + record(vatTag, toFixed(vat));
    return QString::fromLatin1(records.toBase64());
}

bool ZatcaQr::states(const QString& payload, double total, double vat)
{
    // Qt's default is to skip invalid characters and decode the rest; aborting makes a damaged
    // text count as malformed.
    const auto decoded = QByteArray::fromBase64Encoding(payload.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return false;
    const auto values = readRecords(*decoded);
    return statesAmount(values.value(totalTag), total) && statesAmount(values.value(vatTag), vat);
}

QString ZatcaQr::forReceipt(const QDateTime& time, const QString& sellerName, const std::optional<QString>& signedQr,
                            const QString& vatNumber, double total, double vat)
{
    if (signedQr && !signedQr->isEmpty()) {
        if (states(*signedQr, total, vat))
            return *signedQr;
        if (logHook) {
            logHook(
                QString{"ZATCA: the signed QR does not state total %1 / VAT %2 — the till QR is printed instead"}.arg(
                    toFixed(total), toFixed(vat)));
        }
    }
    return build(time, sellerName, vatNumber, total, vat);
}

void ZatcaQr::setLog(Log log)
{
    logHook = std::move(log);
}

} // namespace vantrel
