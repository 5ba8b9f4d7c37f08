/*
 * Shows delivered orders and fetches further pages on request. The constructor asks for page 1;
 * `loadPage` puts what arrives into reactive variables, and the views that read them follow.
 * Received pages are appended to one list that this screen does not clear. Tapping a row opens the
 * invoice sheet for its order.
 */
#include "features/driver/presentation/driver_history_screen.h"

#include "core/utils/currency.h"
#include "core/utils/dates.h"
#include "features/driver/domain/driver_repository.h"
#include "features/driver/presentation/driver_invoice_sheet.h"

namespace vantrel::driver {
namespace {

enum class Phase { loading, failed, empty, listed };

Node placeholderRow()
{
    return Row{Shimmer{10}.size(40_r),
               Column{Shimmer{6}.width(140).height(14), Shimmer{6}.width(90).height(12)}.spacing(8).expanded(),
               Shimmer{6}.width(70).height(16)}
        .spacing(12)
        .padding(14)
        .decorated(AppDecor::card());
}

} // namespace

DriverHistoryScreen::DriverHistoryScreen()
{
    loadPage(1);
    // Rows already received win over loading and failure, so the full-screen states belong to the
    // time before any row has come. If page 2 fails after ten rows, the phase stays `listed` and
    // those rows remain. With no rows, a running fetch is `loading`, and a finished one is
    // `failed` or `empty`.
    const auto phase = [this] {
        if (!orders_().isEmpty())
            return Phase::listed;
        if (loading_())
            return Phase::loading;
        return failed_() ? Phase::failed : Phase::empty;
    };
    Column{
        AppScreenBar{{.title = tr("driverHistory")}},
        Keyed{phase,
              [this](Phase now) -> Node {
                  switch (now) {
                  case Phase::loading: {
                      Column rows;
                      for (int i = 0; i < 8; ++i)
                          rows.add(placeholderRow());
                      return Scroll{rows.spacing(8).padding(14)}.named("historyLoading");
                  }
                  case Phase::failed:
                      return EmptyState{{.icon = Icons::cloudOff, .title = tr("failedToLoadOrders")}}.named(
                          "historyFailed");
                  case Phase::empty:
                      return EmptyState{{.icon = Icons::history, .title = tr("noHistory")}}.named("historyEmpty");
                  case Phase::listed: break;
                  }
                  // Reached only by `listed`; the other phases have returned their own view.
                  return body();
              }}
            .expanded(),
    }
        .attachTo(this);
}

Node DriverHistoryScreen::body()
{
    // With 3 pages this is true while `page_` is 1 or 2 and false at 3. The placeholder and the
    // button divide that case by `loading_`, so one stands in for the other. After a failed page
    // `loading_` is false again, which brings the button back.
    const auto more = [this] { return page_() < pageCount_(); };
    return Scroll{Column{
        Column{}
            .each([this] { return orders_(); }, &DriverOrder::id,
                  [this](const Prop<DriverOrder>& order) { return row(order); })
            .spacing(8),
        placeholderRow().visible([this, more] { return more() && loading_(); }),
        AppButton{{.label = tr("loadMore"),
                   .backgroundColor = AppColors::accent,
                   .isOutlined = true,
                   .onPressed = [this] { loadMore(); }}}
            .visible([this, more] { return more() && !loading_(); })
            .named("loadMore"),
    }
                      .spacing(8)
                      .padding(14)
                      .upTo(720)};
}

Node DriverHistoryScreen::row(const Prop<DriverOrder>& order)
{
    const Text number = [order] { return tr("orderNumber")() + " #" + order().number(); };
    // The customer's name is preferred, then the address. A name that is present but empty is not
    // replaced by the address; the text is then empty and its label hidden.
    const Text who = [order] {
        const auto customer = order().customer;
        if (customer && customer->name)
            return *customer->name;
        return order().address ? order().address->place().value_or(QString{}) : QString{};
    };
    // An order that came without a time holds 0, so this gives no text, and hides the label,
    // instead of showing a date in 1970.
    const Text when = [order] { return order().time > 0 ? AppDateUtils::formatDateTime(order().time) : QString{}; };
    return Tappable{
        {.label = number,
         .decoration = {.radius = 14},
         .onTap = [this, order] { spawn(DriverInvoiceSheet::show(this, order())); }},
        Row{IconTile{{.icon = Icons::check, .color = AppColors::success, .fill = AppColors::successBg}},
            Column{Label{number, {.weight = 700, .maxLines = 1}},
                   Label{who, {.size = 13_sp, .color = AppColors::secondaryText, .maxLines = 1}}.visible(
                       [who] { return !who().isEmpty(); }),
                   Label{when, {.size = 12_sp, .color = AppColors::mutedText, .maxLines = 1, .ltr = true}}.visible(
                       [when] { return !when().isEmpty(); })}
                .spacing(2)
                .expanded(),
            Column{
                Label{[order] { return money(order().total)(); }, {.weight = 700, .align = Align::end, .maxLines = 1}},
                Label{[order] { return tr(order().isCash() ? "paymentCash" : "paymentNetwork")(); },
                      {.size = 12_sp, .color = AppColors::secondaryText, .align = Align::end}}}
                .spacing(2)}
            .spacing(12)
            .padding(14)
            .decorated(AppDecor::card())}
        .named("historyRow_" + order().number());
}

void DriverHistoryScreen::loadMore()
{
    if (!loading_() && page_() < pageCount_())
        loadPage(page_() + 1);
}

Action DriverHistoryScreen::loadPage(int page)
{
    // `loading_` doubles as a lock: it is set before the first wait, so a second call during a
    // fetch ends here and the same page is not appended twice.
    if (loading_())
        co_return;
    loading_.set(true);
    failed_.set(false);
    try {
        const DriverHistoryPage received = co_await repository_.fetchHistory(pageLength, page);
        // The rows are stored while `loading_` is still true. If it were cleared first, `phase`
        // would read `empty` for a first page until they were in.
        orders_.set(orders_() + received.orders);
        page_.set(page);
        pageCount_.set(received.totalPages);
        loading_.set(false);
    } catch (const std::exception& error) {
        debugPrint("A page of deliveries did not come: " + QString::fromUtf8(error.what()));
        loading_.set(false);
        failed_.set(true);
    }
}

} // namespace vantrel::driver
