#pragma once

#include "platform/preferences.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <type_traits>

/// Every key of the preferences file and of the database's `sync_meta` table, with the type of its value and what
/// reading it gives while it is absent. Tills in use hold these names and values: never change one.
namespace vantrel::keys {

namespace detail {

/// An empty list, the only default a list has.
struct NoItems {
    explicit operator QStringList() const { return {}; }
};

template <typename T>
struct Literal {
    using type = T;
};
template <>
struct Literal<QString> {
    using type = const char*;
};
template <>
struct Literal<QStringList> {
    using type = NoItems;
};

} // namespace detail

/// A key of the preferences file whose value is a `T`: bool, int, QString or QStringList. Reading it gives `fallback`
/// while it is absent or holds a value of another type.
template <typename T>
struct Preference {
    const char* name;
    typename detail::Literal<T>::type fallback{};

    T defaultValue() const { return T(fallback); }
};

/// The stored value of `key`, or its default. A `prefix` reads the key of that family, such as management's.
template <typename T>
T read(const Preferences& preferences, const Preference<T>& key, const QString& prefix = {})
{
    const QString name = prefix + key.name;
    if constexpr (std::is_same_v<T, bool>)
        return preferences.getBool(name).value_or(key.fallback);
    else if constexpr (std::is_same_v<T, int>)
        return preferences.getInt(name).value_or(key.fallback);
    else if constexpr (std::is_same_v<T, QString>)
        return preferences.getString(name).value_or(key.defaultValue());
    else
        return preferences.getStringList(name).value_or(key.defaultValue());
}

/// A row of `sync_meta`, whose values are all text, read as a `T`. Absent until it is first written.
template <typename T>
struct SyncMeta {
    const char* name;
};

/// A `sync_meta` row that counts: it holds the last number given, and `first` is given while it holds none.
struct Counter {
    const char* name;
    qint64 first;
};

// The till's own settings.
inline constexpr Preference<bool> darkMode{"darkMode", false};
/// "ar" or "en".
inline constexpr Preference<QString> locale{"locale", "ar"};
/// An `AppCurrency` by name.
inline constexpr Preference<QString> currency{"app_currency", "sar"};
/// A `MenuLayoutStyle` by name.
inline constexpr Preference<QString> menuLayout{"menu_layout_style", "classic"};
inline constexpr Preference<bool> localPrint{"local_print_enabled", false};
inline constexpr Preference<bool> autoPrintOnAccept{"auto_print_on_accept", false};
inline constexpr Preference<bool> autoAcceptMenuOrders{"auto_accept_menu_orders", false};
inline constexpr Preference<bool> kdsPrintOnArrival{"kds_print_on_arrival", false};
/// "kds" or "pos"; any other text is "pos".
inline constexpr Preference<QString> kitchenPrintSource{"kitchen_print_source", "pos"};
/// JSON text: how each kitchen printer prints, and which categories, by printer id.
inline constexpr Preference<QString> kitchenPrinters{"kitchen_printer_settings", "{}"};
inline constexpr Preference<QString> receiptFooter{"receipt_footer_text", ""};
inline constexpr Preference<bool> onboardingCompleted{"onboarding_completed_v1", false};

// Sounds. The till's chime for a new order follows the kitchen's switch until it is set itself.
inline constexpr Preference<bool> kitchenSound{"kitchen_sound_on", true};
inline constexpr Preference<bool> newOrderSound{"pos_new_order_sound_on", true};
inline constexpr Preference<bool> cartSound{"cart_add_sound_on", true};
inline constexpr Preference<bool> driverSound{"driver_alert_sound_on", true};

// The customer display.
/// "#RRGGBB".
inline constexpr Preference<QString> displayAccent{"cd_accent_color", "#0E8A94"};
/// A `CdItemLayout` by name.
inline constexpr Preference<QString> displayItemLayout{"cd_item_layout", "adaptive"};
/// A `CdPromoMode` by name.
inline constexpr Preference<QString> displayPromoMode{"cd_promo_mode", "textImage"};
inline constexpr Preference<QString> displayPromoTitle{"cd_promo_title", ""};
inline constexpr Preference<QString> displayPromoSubtitle{"cd_promo_subtitle", ""};
/// Base64 of the picture; empty for none.
inline constexpr Preference<QString> displayPromoImage{"cd_promo_image", ""};

// The kitchen board. A chef's are stored under these names, management's under `managementPrefix` and the name.
inline constexpr const char* managementPrefix = "mgmt_";
inline constexpr Preference<int> kitchenAmberMinutes{"kitchen_amber_mins", 4};
inline constexpr Preference<int> kitchenRedMinutes{"kitchen_red_mins", 8};
/// 0 leaves a finished order on the board until it is cleared by hand.
inline constexpr Preference<int> kitchenAutoClearSeconds{"kitchen_auto_clear_secs", 0};
/// "grid", "list" or "columns".
inline constexpr Preference<QString> kitchenLayout{"kitchen_layout", "grid"};
/// "all", "dinein" or "online".
inline constexpr Preference<QString> kitchenTypeFilter{"kitchen_type_filter", "all"};

// Support's switches: "on" or "off" under this prefix and a `FeatureFlag`'s key; absent, the flag's own default.
inline constexpr const char* featureFlagPrefix = "ff_";

// Printers.
/// JSON text: the list of saved printers. Absent until the first printer is saved.
inline constexpr Preference<QString> savedPrinters{"saved_printers", ""};
/// The subnets that a printer search goes through, as "192.168.1".
inline constexpr Preference<QStringList> printerScanSubnets{"printer_scan_subnets"};
/// The online orders that were printed when accepted, so that none is printed twice.
inline constexpr Preference<QStringList> autoPrintedOrders{"auto_printed_order_ids"};
/// The online orders that this till asked the server to accept and has not printed yet, so that one whose acceptance
/// was booked as the till died still prints after the restart.
inline constexpr Preference<QStringList> acceptingOrders{"accepting_order_ids"};

// Sales that wait.
/// JSON text: the held carts.
inline constexpr Preference<QString> heldOrders{"held_orders_v1", ""};
/// The number of the last held cart.
inline constexpr Preference<int> heldOrdersNumber{"held_orders_seq_v1", 0};
/// JSON text: the floor of each table freed while the server was out of reach, by table id.
inline constexpr Preference<QString> pendingTableFrees{"pending_table_frees_v1", ""};
/// JSON text: the coupon code that waits for each table's payment, by table id.
inline constexpr Preference<QString> tableCoupons{"table_coupons_v1", ""};

// The branch.
/// The id of the branch that the user picked; absent for none.
inline constexpr Preference<QString> branchPick{"selected_branch_pick_v2", ""};
/// An older form of the pick, removed whenever the pick changes.
inline constexpr Preference<QString> legacyBranchPick{"selected_branch_id", ""};

// Kept by earlier versions and only removed now.
/// The access token, which earlier versions kept here in plain text. It is kept in secure storage under this name, and
/// moved there from here when found.
inline constexpr Preference<QString> accessToken{"access_token", ""};
/// The card terminal's sign-in, cleared by its full sign-out.
inline constexpr Preference<bool> nearpayLoggedIn{"nearpay_logged_in", false};
inline constexpr Preference<QString> nearpayTerminalId{"nearpay_tid", ""};
inline constexpr Preference<QString> nearpayTerminalUuid{"nearpay_terminal_uuid", ""};
inline constexpr Preference<QString> nearpayUserUuid{"nearpay_user_uuid", ""};
inline constexpr Preference<QString> nearpayMobile{"nearpay_mobile", ""};

// The rows of `sync_meta`.
/// The last offline receipt number.
inline constexpr Counter offlineOrderNumber{"offline_order_counter", 1000};
/// The last local shift number.
inline constexpr Counter shiftNumber{"shift_counter", 1};
/// When the offline queue last sent a sale, as ISO-8601 local time with milliseconds.
inline constexpr SyncMeta<QDateTime> lastOrderSync{"last_order_sync"};
/// When the menu was last cached, as ISO-8601 with milliseconds.
inline constexpr SyncMeta<QDateTime> menuLastSync{"menu_last_sync"};
/// JSON text: which products are out of their hours, and for which branch.
inline constexpr SyncMeta<QString> menuHoursMarks{"menu_hours_marks"};
/// The id of the user whose branches are cached.
inline constexpr SyncMeta<QString> branchesOwner{"branches_owner"};

} // namespace vantrel::keys
