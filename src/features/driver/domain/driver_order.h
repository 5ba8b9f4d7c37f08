#pragma once

#include "features/orders/domain/order_model.h"

namespace vantrel::driver {

/// Where a delivery goes. Texts are trimmed; a blank one is absent.
struct DriverAddress {
    std::optional<double> lat;
    std::optional<double> lng;
    std::optional<QString> description;
    std::optional<QString> street;
    std::optional<QString> city;
    std::optional<QString> buildingNumber;
    std::optional<QString> floorNumber;
    std::optional<QString> apartmentNumber;
    std::optional<QString> additionalInfo;

    static DriverAddress fromJson(const Json& json);

    bool hasCoordinates() const { return lat && lng; }
    /// The description, else street and city; nothing when neither is known.
    std::optional<QString> place() const;

    bool operator==(const DriverAddress&) const = default;
};

/// The board's view of an order's progress.
enum class DeliveryStage { pending, ready, delivering, delivered };

/// An order as the delivery board sees it. Read-only: only `copyWith` changes it.
struct DriverOrder {
    QString id;
    std::optional<QString> orderId;
    std::optional<QString> restaurantId;
    std::optional<QString> customerId;
    QList<orders::OrderItemModel> items;
    std::optional<orders::OrderBranch> branch;
    std::optional<orders::OrderCustomer> customer;
    double subtotal = 0;
    double total = 0;
    std::optional<double> totalPaid;
    QString currency = "SAR";
    bool hasTaxes = false;
    double taxesAmount = 0;
    /// Unix seconds.
    qint64 time = 0;
    QString status = "accepted";
    std::optional<QString> progress;
    std::optional<DriverAddress> address;
    QString paymentMethod = "cash";
    bool paid = false;
    QString deliveryType = "delivery";
    double deliveryPrice = 0;
    std::optional<QString> assignedDriver;
    /// Sent back with every stage change.
    QString orderType = "order";

    /// Strict about kinds: throws `JsonError` for a number given as text, a non-list "items", and the like.
    static DriverOrder fromJson(const Json& json);

    /// An absent argument keeps the field.
    DriverOrder copyWith(std::optional<QString> newStatus, std::optional<QString> newProgress = {}) const;

    DeliveryStage stage() const;
    bool isDelivering() const { return stage() == DeliveryStage::delivering; }
    bool isDelivered() const { return stage() == DeliveryStage::delivered; }
    /// Neither delivered nor ended.
    bool isActive() const;
    /// Active, brought to the door, and ready or on its way.
    bool isOnDeliveryBoard() const;
    bool isCash() const;
    /// The driver collects the amount at the door.
    bool needsCashCollection() const { return isCash() && !paid; }
    bool hasCoordinates() const { return address && address->hasCoordinates(); }
    /// The number people read: the order number, else the id.
    QString number() const { return orderId.value_or(id); }

    bool operator==(const DriverOrder&) const = default;
};

/// One page of delivered orders.
struct DriverHistoryPage {
    QList<DriverOrder> orders;
    int totalPages = 1;

    bool operator==(const DriverHistoryPage&) const = default;
};

/// The number given to the dialler: trimmed, with a "0" before a local number stored without its trunk digit.
QString normalizeDriverPhone(const std::optional<QString>& phone);

} // namespace vantrel::driver
