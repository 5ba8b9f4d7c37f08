/*
 * Runs card charges through the data source and keeps the state that observers of the terminal
 * see. A charge reports its outcome in its result and leaves status_ alone, whereas fetching
 * terminals and logging out put their failure into status_. Those two run between setBusy(true)
 * and setBusy(false), which also tell the observers.
 */
#include "features/checkout/data/nearpay_repository_impl.h"

#include "core/config/feature_flags.h"
#include "core/network/error_mapper.h"
#include "core/settings/stored_keys.h"
#include "features/checkout/domain/nearpay_logger.h"

#include <cmath>

namespace vantrel::checkout {

bool NearpayRepositoryImpl::isReady() const
{
    // Both must hold; with the flag off, the terminal is not asked.
    return FeatureFlags::nearpayEnabled() && source_.isConnected();
}

Task<NearpayChargeResult> NearpayRepositoryImpl::chargeNearpay(double amount, QString logTag)
{
    using Kind = NearpayChargeResult::Kind;
    // Rounds to the nearest halala, where a cast would cut: 19.99 * 100 is a little under 1999 as
    // a double and would be charged as 1998.
    const qint64 halalas = std::llround(amount * 100);
    terminalLog(logTag, ": NearPay start amount=", halalas, " halala");
    try {
        const Json result = co_await source_.purchase(halalas);
        const QString status = json::textOf(json::at(result, "transactionStatus")).value_or(QString{});
        // Case does not matter here. A missing status has become an empty string by now and ends
        // as declined.
        if (status.toUpper() != "APPROVED") {
            terminalError(logTag, ": NOT APPROVED (", status.toUpper(), ")");
            co_return NearpayChargeResult{.kind = Kind::declined, .errorMessage = "الدفع مرفوض: " + status};
        }
        const std::optional<QString> transactionId = json::textOf(json::at(result, "transactionId"));
        terminalLog(logTag, ": APPROVED ✓ | transactionId=", transactionId);
        co_return NearpayChargeResult{
            .kind = Kind::approved, .transactionId = transactionId, .rrn = json::textOf(json::at(result, "rrn"))};
    } catch (const std::exception& error) {
        // The pointer is null for exceptions of other types, such as the data source's "No
        // terminal connected", and those end as failed. Only the terminal's own cancel code counts
        // as canceled.
        const auto* reported = dynamic_cast<const CardTerminalException*>(&error);
        if (reported && reported->code() == "PURCHASE_CANCELED") {
            terminalLog(logTag, ": purchase CANCELED");
            co_return NearpayChargeResult{.kind = Kind::canceled, .errorMessage = "تم إلغاء عملية الدفع"};
        }
        terminalError(logTag, ": purchase FAILED: ", error);
        co_return NearpayChargeResult{.kind = Kind::failed,
                                      .errorMessage = "فشل الدفع: " + QString::fromUtf8(error.what())};
    }
}

Task<> NearpayRepositoryImpl::fetchTerminals()
{
    setBusy(true);
    terminalLog("SDK: جلب قائمة التيرمنالات...");
    try {
        // If the call throws, nothing is assigned and the earlier list stays.
        status_.terminals = co_await source_.getTerminals();
        terminalLog("SDK: تم جلب ", status_.terminals.size(), " تيرمنال ✓");
    } catch (const std::exception& error) {
        terminalError("SDK: فشل جلب التيرمنالات: ", error);
        status_.error = ErrorMapper::nearpay(error);
    }
    setBusy(false);
}

Task<> NearpayRepositoryImpl::fullLogout()
{
    setBusy(true);
    terminalLog("🔴 FULL LOGOUT: بدء تسجيل الخروج الكامل...");
    try {
        // A failed sign-out is swallowed in the data source, so the stored keys below are cleared
        // even then.
        co_await source_.logoutAllUsers();
        terminalLog("🔴 FULL LOGOUT: SDK logout SUCCESS ✓");
        source_.resetState();
        terminalLog("🔴 FULL LOGOUT: static state reset ✓");
        std::vector<std::pair<QString, Json>> removals;
        for (const char* key : {keys::nearpayLoggedIn.name, keys::nearpayTerminalId.name,
                                keys::nearpayTerminalUuid.name, keys::nearpayUserUuid.name, keys::nearpayMobile.name})
            removals.emplace_back(key, nullptr);
        // Awaited before the list is emptied: if the write throws, the terminals stay and the
        // error is kept in status_.
        co_await preferences_.setAll(std::move(removals));
        terminalLog("🔴 FULL LOGOUT: preferences cleared ✓");
        status_.terminals.clear();
        terminalLog("🔴 FULL LOGOUT: provider state reset ✓");
        terminalLog("🔴 FULL LOGOUT: تم تسجيل الخروج الكامل بنجاح ✓");
    } catch (const std::exception& error) {
        terminalError("🔴 FULL LOGOUT: ERROR=", error);
        status_.error = ErrorMapper::nearpay(error);
    }
    setBusy(false);
}

void NearpayRepositoryImpl::clearError()
{
    status_.error.reset();
    changes_.emit();
}

void NearpayRepositoryImpl::setBusy(bool busy)
{
    status_.isBusy = busy;
    // Starting a step drops the last failure, and ending one keeps it. Callers therefore set the
    // error before setBusy(false), whose single emit publishes both.
    if (busy)
        status_.error.reset();
    changes_.emit();
}

} // namespace vantrel::checkout
