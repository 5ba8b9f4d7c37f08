/*
 * Turns Unix seconds into local dates, texts and ages, and decides which orders the boards show.
 */
#include "core/utils/dates.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr qint64 boardLookBackSeconds = qint64{6} * 60 * 60;
// Times 1000 it still fits a qint64, so the clamp also guards the step to milliseconds.
constexpr qint64 farthestSeconds = 8'640'000'000'000;

} // namespace

QDateTime AppDateUtils::fromUnix(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(std::clamp(seconds, -farthestSeconds, farthestSeconds));
}

QString AppDateUtils::formatDate(qint64 seconds)
{
    const QDate date = fromUnix(seconds).date();
    return QString::asprintf("%02d/%02d/%d", date.day(), date.month(), date.year());
}

QString AppDateUtils::formatDateTime(qint64 seconds)
{
    const QTime time = fromUnix(seconds).time();
    return formatDate(seconds) + QString::asprintf(" %02d:%02d", time.hour(), time.minute());
}

qint64 orderAgeSeconds(qint64 createdAt, const QDateTime& now)
{
    // An order stamped 30 seconds ahead of `now` has age 0, not -30.
    return createdAt < 1 ? 0 : std::max<qint64>(0, now.toSecsSinceEpoch() - createdAt);
}

// The earlier of the two starts counts: at 03:00 it is 21:00 the day before, at 15:00 it is
// midnight.
BoardWindow::BoardWindow(const QDateTime& now)
    : startMs_(std::min(now.date().startOfDay(), now.addSecs(-boardLookBackSeconds)).toMSecsSinceEpoch())
{}

// An order without a time stays on the board, and so does one stamped in the future.
bool BoardWindow::contains(qint64 createdAt) const
{
    // As the creation time's local date and time compares with the window's start, to the millisecond.
    return createdAt <= 0 || std::clamp(createdAt, -farthestSeconds, farthestSeconds) * 1000 >= startMs_;
}

bool isOnBoardWindow(qint64 createdAt, const QDateTime& now)
{
    return BoardWindow{now}.contains(createdAt);
}

QString shortDayMonth(QDate date)
{
    return QStringLiteral("%1/%2").arg(date.day(), 2, 10, QChar('0')).arg(date.month(), 2, 10, QChar('0'));
}

} // namespace vantrel
