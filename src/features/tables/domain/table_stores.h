#pragma once

#include "core/settings/stored_keys.h"
#include "features/tables/domain/floors.h"

namespace vantrel::tables {

/// A text for each table, in the order they were added, kept as one JSON object under a preferences key. When the
/// preferences fail it goes on working from memory.
class StoredTableMap {
public:
    struct Entry {
        QString tableId;
        QString value;
    };

    StoredTableMap(Preferences& preferences, keys::Preference<QString> key);

    const QList<Entry>& entries() const { return entries_; }
    std::optional<QString> find(const QString& tableId) const;
    /// Does nothing when either is empty.
    void put(const QString& tableId, const QString& value);
    void remove(const QStringList& tableIds);

private:
    void save();

    Preferences& preferences_;
    keys::Preference<QString> key_;
    QList<Entry> entries_;
};

/// The tables freed on this device while the server was out of reach.
class PendingTableFrees {
public:
    struct Free {
        QString floorId;
        QString tableId;
    };

    explicit PendingTableFrees(Preferences& preferences) : floorIds_(preferences, keys::pendingTableFrees) {}

    void add(const QString& floorId, const QString& tableId) { floorIds_.put(tableId, floorId); }
    void remove(const QString& tableId) { floorIds_.remove({tableId}); }
    bool contains(const std::optional<QString>& tableId) const { return tableId && floorIds_.find(*tableId); }
    bool isEmpty() const { return floorIds_.entries().isEmpty(); }
    /// In the order they were queued.
    QList<Free> all() const;

    /// Drops the frees of the tables that the server shows free already.
    void settleWith(const Floors& serverFloors);
    /// The floors with every queued table shown free.
    Floors applyTo(Floors floors) const;

private:
    StoredTableMap floorIds_;
};

/// The coupon code that waits for each table's payment.
class TableCoupons {
public:
    explicit TableCoupons(Preferences& preferences) : codes_(preferences, keys::tableCoupons) {}

    void remember(const QString& tableId, const QString& code) { codes_.put(tableId, code.trimmed()); }
    void forget(const QString& tableId) { codes_.remove({tableId}); }
    std::optional<QString> codeFor(const QString& tableId) const { return codes_.find(tableId); }

private:
    StoredTableMap codes_;
};

} // namespace vantrel::tables
