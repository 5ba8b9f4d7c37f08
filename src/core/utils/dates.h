#pragma once

#include <QDateTime>

namespace vantrel {

/// The server's Unix seconds in local time. The texts are the same in both languages.
class AppDateUtils {
public:
    static QDateTime fromUnix(qint64 seconds);
    /// "05/03/2024"
    static QString formatDate(qint64 seconds);
    /// "05/03/2024 12:07"
    static QString formatDateTime(qint64 seconds);
};

/// Never negative, and 0 when the creation time is unknown.
qint64 orderAgeSeconds(qint64 createdAt, const QDateTime& now);

/// Whether an order belongs on today's kitchen or driver board: made today, or within the last six hours.
bool isOnBoardWindow(qint64 createdAt, const QDateTime& now);

/// The board window at one moment, for many orders: finding its start costs far more than a comparison.
class BoardWindow {
public:
    explicit BoardWindow(const QDateTime& now);
    /// As `isOnBoardWindow` at that moment.
    bool contains(qint64 createdAt) const;

private:
    qint64 startMs_;
};

/// Day and month as "01/03", for a range of days shown in little room.
QString shortDayMonth(QDate date);

} // namespace vantrel
