/*
 * Shows the phone history as one growing list painted row by row, with days as headers. Each new
 * state passes through absorb(), which merges the loaded page into history_ and turns the orders
 * into items_, a flat list of headers and rows. An order row holds only an index into
 * history_.orders(), so both must change together. rows() measures, paints and describes the items
 * through shared caches, and the next page is fetched when scrolling nears the end or when too
 * little is left to scroll. Small copies of state values keep bindings from running on every
 * request.
 */
#include "features/order_history/presentation/history/orders_phone_tab.h"

#include "core/utils/dates.h"
#include "core/utils/delivery_apps.h"
#include "features/order_history/presentation/details/order_details_screen.h"
#include "features/order_history/presentation/filters/history_filter_bar.h"
#include "features/order_history/presentation/history/order_rows.h"
#include "features/order_history/presentation/history/orders_list_tab.h"
#include "features/order_history/presentation/history/painted_rows.h"
#include "features/order_history/presentation/rows/order_row_labels.h"
#include "features/orders/presentation/order_labels.h"
#include "shared/kit/item_list.h"
#include "shared/ui.h"
#include "shared/widgets/delivery_app_logo.h"
#include "shared/widgets/phone_segmented.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTimer>

#include <array>

namespace vantrel::order_history {
namespace {

using orders::OrderModel;

// The next page is asked for once less than this is left to scroll: with a maximum of 2000, from a
// value of 1401 on.
constexpr int loadAheadPixels = 600;

OrdersRepository& repository()
{
    return BlocScope::of<OrdersRepository>();
}

const OrdersState& state()
{
    return BlocScope::of<OrdersBloc>().state();
}

QString dayTitle(QDate day)
{
    const QString date = dayMonth(day, now(), languageCode());
    const auto label = dayLabelKey(day, now());
    return label ? tr(*label)() + " · " + date : date;
}

} // namespace

// Adds the orders from `from` on, with a header wherever the day differs from that of the header
// before. Two orders on one day and one on the next give: header (count 2), row (first), row
// (last), header (count 1), row (first and last). Only the latest header is compared, so orders of
// one day must come one after another to share it.
void appendPhoneItems(QList<PhoneItem>& items, const QList<OrderModel>& orders, qsizetype from)
{
    // Walks back over the order rows to the latest header, so that a new page can continue the day
    // the previous one ended in. Ends at -1 for an empty list.
    qsizetype header = items.size() - 1;
    while (header >= 0 && items[header].order)
        --header;
    for (qsizetype at = from; at < orders.size(); ++at) {
        const OrderModel& order = orders[at];
        const QDate day = AppDateUtils::fromUnix(order.time).date();
        if (header < 0 || items[header].day != day) {
            // Only a header put into an empty list is the first day; one added with a later page
            // is not.
            items.append({.day = day, .firstDay = items.isEmpty()});
            header = items.size() - 1;
        } else {
            // The day goes on, so the row before is no longer its last. That item is always an
            // order here, because a header is followed at once by the order it was made for.
            items.last().place.last = false;
        }
        // Compares the count before the increase, so only the order that raises it from 0 to 1 is
        // first. Each row is added as last until another of its day follows.
        const bool first = items[header].count++ == 0;
        items.append({.order = at, .place = {.first = first, .last = true}});
    }
}

OrdersListPhoneTab::OrdersListPhoneTab() : statusFilter_(state().statusFilter)
{
    setObjectName("ordersPhoneTab");
    Column{header(), body().expanded()}.attachTo(this);
    // Reading the bloc's state is what makes this run again. The reads inside absorb() are
    // untracked, so the members it both reads and sets don't trigger it in turn.
    bind(this, [this] {
        BlocScope::of<OrdersBloc>().state();
        const Untracked untracked;
        absorb();
    });
}

void OrdersListPhoneTab::absorb()
{
    // Must come first: the revision, the kept count and the page being loaded, all read below, are
    // results of this merge.
    history_.absorb(state());
    showsBranch_.set(historyShowsBranch());
    statusFilter_.set(state().statusFilter);
    // Told by the merge's count rather than by keeping a copy of the orders: appending to a list that a copy shares
    // would copy every order loaded for each page.
    if (history_.revision() != shownRevision_) {
        // The number of earlier orders the merge left in place. If it equals the number shown,
        // only the tail is new: with 20 shown, 20 kept and 40 now loaded, orders 20 to 39 are
        // appended. Anything else, such as 15 kept or none, rebuilds the items.
        const qsizetype kept = history_.keptOrders();
        if (kept > 0 && kept == shownCount_) {
            items_.update([this, kept](QList<PhoneItem>& items) { appendPhoneItems(items, history_.orders(), kept); });
        } else {
            QList<PhoneItem> items;
            appendPhoneItems(items, history_.orders());
            // Descriptions are matched by order id, which wouldn't reveal that an order with the
            // same id has changed, so all of them are dropped.
            described_ = {};
            // The orders changed, even where their places did not.
            items_.update([&items](QList<PhoneItem>& shown) { shown = std::move(items); });
        }
        shownRevision_ = history_.revision();
        shownCount_ = history_.orders().size();
        hasOrders_.set(shownCount_ > 0);
    }
    loading_.set(history_.pageBeingLoaded());
    // Waits for the next turn of the event loop, so that the list can take in the new items before
    // its scroll range is read. With `this` as context, the call is dropped if the tab is
    // destroyed first.
    if (!history_.orders().isEmpty())
        QTimer::singleShot(0, this, [this] { loadIfShort(); });
}

OrdersListPhoneTab::DescribedOrder OrdersListPhoneTab::describedOrder(qsizetype index, SpokenOrders& spoken,
                                                                      const AnsweredOrders& answered)
{
    DescribedRows& rows = described_;
    const int answers = answered.revision();
    const QString language = languageCode();
    const bool branch = showsBranch_();
    // Each of these three can change the words of any row, so a change in one empties the whole
    // cache, not just one entry.
    if (rows.answers != answers || rows.language != language || rows.branch != branch)
        rows = {.answers = answers, .language = language, .branch = branch};
    const PhoneItem& item = items_()[index];
    // Grows to the highest index asked for. The three lists are read with the same index and must
    // keep the same length.
    if (index >= rows.ids.size()) {
        rows.ids.resize(index + 1);
        rows.spoken.resize(index + 1);
        rows.places.resize(index + 1);
    }
    bool changed = false;
    const OrderModel& order = orderOf(item);
    // Another order has taken this place, or the slot is new: its words are fetched and kept until
    // the id changes or the cache is emptied.
    if (rows.ids[index] != order.id) {
        rows.ids[index] = order.id;
        rows.spoken[index] = spoken.of(shownOrder(order), branch);
        changed = true;
    }
    // The exchange has to stand left of the ||: on the right it would be skipped whenever the id
    // had changed, and the old place would stay stored. This also catches a row that stops being
    // its day's last because a page was appended.
    changed = std::exchange(rows.places[index], item.place) != item.place || changed;
    return {rows.spoken[index], item.place, changed};
}

const PhoneItem& OrdersListPhoneTab::itemAt(qsizetype index) const
{
    // Measuring and painting go through here, so that they don't subscribe whoever calls them to
    // the items. The reference is good only until items_ changes.
    const Untracked untracked;
    return items_()[index];
}

void OrdersListPhoneTab::loadMore(bool manual)
{
    // nextPage() decides whether there is a page to fetch; without one nothing happens. `manual`
    // tells it that the button was pressed and not that scrolling asked.
    if (const auto page = history_.nextPage(state(), manual)) {
        // Set before the request starts, so the spinner shows and the button hides without waiting
        // for the next state.
        loading_.set(page);
        spawn(repository().fetchOrders(*page));
    }
}

void OrdersListPhoneTab::loadIfShort()
{
    auto* area = qobject_cast<QAbstractScrollArea*>(scroll_.data());
    if (!area)
        return;
    const QScrollBar* bar = area->verticalScrollBar();
    // A list that fits the screen has a maximum of 0 and can't be scrolled to its end, so 0 < 600
    // loads here instead. As absorb() checks again after each state with orders, pages follow
    // until enough is left to scroll or nextPage() gives none.
    if (std::max(0, bar->maximum() - bar->value()) < loadAheadPixels)
        loadMore(false);
}

Node OrdersListPhoneTab::header()
{
    const Node search = search_.field(44_pd, AppColors::subtleBg);
    return Column{When{[] { return mayManage(); }, search},
                  PhoneSegmented<std::optional<QString>>{
                      // The list's own copy: the whole state changes with every request, and each segment would be
                      // painted again.
                      [this] { return statusFilter_(); },
                      {{.value = std::nullopt, .label = tr("allCategories"), .name = "statusAll"},
                       {.value = QString{"accepted"}, .label = tr("accepted"), .name = "statusAccepted"},
                       {.value = QString{"refunded"}, .label = tr("returned"), .name = "statusReturned"}},
                      [](std::optional<QString> status) { repository().setStatusFilter(status); },
                      tr("invoiceStatusFilter")},
                  OrdersHistoryFilterBar{true},
                  Label{[] { return tr("ordersTotalCount").with("count", state().totalItems)(); },
                        {.size = 13_psp, .weight = 600, .color = AppColors::secondaryText}}
                      .visible([] { return state().totalItems > 0; })
                      .named("ordersTotal"),
                  staleListStrip(true),
                  // Shown and hidden by its colour: a faded widget that changes its fading repaints all of its parent.
                  Box{{.fill =
                           [this] {
                               // Only for a reload of what is listed: a first load has the
                               // skeleton, and fetching an older page has its own spinner below
                               // the rows.
                               const bool shown = state().isLoading && hasOrders_() && !loading_();
                               return shown ? AppColors::iconColor : AppColors::iconColor.withAlpha(0);
                           },
                       .radius = fullyRounded}}
                      .height(3_pd)}
        .spacing(10_pd)
        .padding(16_pd, 12_pd);
}

Node OrdersListPhoneTab::rows()
{
    // The callbacks need the list and the list needs the callbacks, so they share this pointer,
    // which is empty until the ItemList exists and is filled at the end.
    const auto list = std::make_shared<QPointer<QAbstractItemView>>();
    // Read from the list's own copy: the whole history state changes with every request, the branch column seldom.
    const auto showBranch = [this] { return showsBranch_(); };
    // Goes through shownOrder() each time, so a tap, a reprint or a new look works with what the
    // server has answered since the order was listed.
    const auto orderAt = [this](qsizetype index) { return shownOrder(orderOf(items_()[index])); };
    const auto looks = std::make_shared<RowLooks<PhoneRowLook>>();
    const auto spoken = std::make_shared<SpokenOrders>();
    const auto lookOf = [this, orderAt, showBranch, looks, spoken](qsizetype index,
                                                                   double width) -> const PhoneRowLook& {
        const PhoneItem& item = itemAt(index);
        // One look per order and width; the lambda runs only if the cache has none to give.
        // Height, painting and the status cell all ask here and so agree on the layout.
        return looks->of(orderOf(item).id, width, [&] {
            const OrderModel order = orderAt(index);
            return PhoneRowLook{order, spoken->wordsOf(order, showBranch()), showBranch(), item.place, width};
        });
    };
    // Takes the cell from the look that is painted, so a tap meets the status where it is drawn.
    const StatusRows statusRows{list, orderAt, [lookOf](qsizetype index, const QRectF& area) {
                                    return lookOf(index, area.width()).statusCell(area);
                                }};
    // Not cached: the header is laid out afresh each time, with the count its day has reached by
    // then.
    const auto header = [this](qsizetype index, double width) {
        const PhoneItem& item = itemAt(index);
        return DayHeaderLook{dayTitle(item.day), tr("ordersCountLabel").with("count", item.count)(), item.firstDay,
                             width};
    };
    const Node rows =
        ItemList{{.label = tr("orders"),
                  .count = [this] { return items_().size(); },
                  .describe =
                      [this, looks, spoken, answered = &BlocScope::of<AnsweredOrders>()](qsizetype index) {
                          const PhoneItem& item = items_()[index];
                          // A header has no order. Its id comes from the day alone and stays the
                          // same while its count grows with further pages.
                          if (!item.order) {
                              return ItemList::Row{"day_" + item.day.toString(Qt::ISODate),
                                                   dayTitle(item.day) + " · " +
                                                       tr("ordersCountLabel").with("count", item.count)(),
                                                   true};
                          }
                          const auto [line, place, changed] = describedOrder(index, *spoken, *answered);
                          // Where the row lies in its day's card changes its corners, not what it says.
                          static const std::array<QString, 4> cornerKeys{"", "^", "$", "^$"};
                          // First adds 1 and last adds 2: a middle row gives 0, and the only order
                          // of a day gives 3, "^$".
                          const QString& corners = cornerKeys[(place.first ? 1 : 0) + (place.last ? 2 : 0)];
                          const QString& id = orderOf(item).id;
                          // The key joins words and corners, so the look cache also hears of a row
                          // whose corners alone have changed.
                          if (changed)
                              looks->describe(id, line + corners);
                          return ItemList::Row{id, line, false, corners};
                      },
                  .heightOf =
                      [this, header, lookOf](qsizetype index, int width) {
                          return itemAt(index).order ? lookOf(index, width).height() : header(index, width).height();
                      },
                  .paint =
                      [this, header, lookOf](QPainter& painter, const QRectF& area, qsizetype index) {
                          if (itemAt(index).order)
                              lookOf(index, area.width()).paint(painter, area);
                          else
                              header(index, area.width()).paint(painter, area);
                      },
                  .onTapAt = statusRowTap(statusRows),
                  .parts = statusRowParts(statusRows),
                  .onKey = statusRowKeys(statusRows),
                  .onLongPress = [list, orderAt](qsizetype index) { reprintOrder(*list, orderAt(index)); },
                  .fitsContent = true,
                  .radius = 14_pd,
                  .bareSides = [] { return PhoneRowLook::bareSides(); }}}
            .named("phoneOrderRows");
    *list = qobject_cast<QAbstractItemView*>(rows.widget());
    return rows;
}

Node OrdersListPhoneTab::body()
{
    // Built once and only hidden in the other phases, not placed in the Keyed below, so the rows,
    // their caches and the widget kept in scroll_ outlast a change of phase.
    const Node list =
        Scroll{{.onRefresh = [] { return repository().fetchOrders(); }, .onNearEnd = [this] { loadMore(false); }},
               Column{rows(),
                      Row{Spinner{18, AppColors::iconColor, 2},
                          Label{tr("loadingOlderOrders"), {.size = 13_psp, .color = AppColors::mutedText}}}
                          .spacing(8_pd)
                          .justify(Align::center)
                          .visible([this] { return loading_().has_value(); })
                          .named("loadingOlder"),
                      AppButton{{.label = tr("loadMore"),
                                 .icon = Icons::expandMore,
                                 .height = 44_pd,
                                 .backgroundColor = AppColors::accentBg,
                                 .foregroundColor = AppColors::iconColor,
                                 .onPressed = [this] { loadMore(true); }}}
                          .named("loadMore")
                          .padding(16_pd, 0)
                          .visible([this] {
                              // Offers the next page by hand while pages remain, such as 2 loaded
                              // of 3, and gives way to the spinner during a load.
                              return !loading_() && history_.loadedPage() < state().totalPages && hasOrders_();
                          })}
                   .spacing(14_pd)
                   .padding({.top = 4_pd, .bottom = 16_pd})}
            .named("phoneOrdersScroll");
    scroll_ = list.widget();
    const auto phase = [this] {
        // Orders go before loading, so a reload never swaps the list for the skeleton.
        if (hasOrders_())
            return 1;
        return state().isLoading ? 0 : 2;
    };
    return Column{
        list.visible([phase] { return phase() == 1; }).expanded(),
        Keyed{phase, [](int phase) -> Node {
                  // The list above fills the room in this phase.
                  if (phase == 1)
                      return Node{};
                  if (phase == 0) {
                      const Group cards = Column{}.spacing(14_pd);
                      for (int card = 0; card < 2; ++card) {
                          const Group rows = Column{}.spacing(12_pd);
                          for (int row = 0; row < 4; ++row) {
                              rows.add(Row{
                                  Shimmer{12}.size(46_pd),
                                  Column{Shimmer{6}.height(12_pd), Shimmer{6}.height(10_pd).width(90_pd)}
                                      .spacing(6_pd)
                                      .expanded(),
                                  Column{Shimmer{6}.height(12_pd).width(50_pd), Shimmer{6}.height(10_pd).width(40_pd)}
                                      .spacing(6_pd)}
                                           .spacing(12_pd));
                          }
                          cards.add(rows.padding(14_pd).decorated(AppDecor::card(14_pd)));
                      }
                      return cards.padding(16_pd, 0).named("phoneSkeleton");
                  }
                  // Keyed apart from the phase, because the reason can change while the list stays
                  // empty: a failed fetch turns 4 into 1 or 2 within phase 2. An error is checked
                  // before a search, as in the wide tab.
                  return Keyed{[] {
                                   if (state().error)
                                       return cashierAppUsable() ? 1 : 2;
                                   return state().search ? 3 : 4;
                               },
                               [](int kind) -> Node {
                                   if (kind == 1)
                                       return EmptyState{{.icon = Icons::cloudOff,
                                                          .title = tr("error"),
                                                          .message = tr("failedToLoadOrders")}};
                                   if (kind == 2)
                                       return EmptyState{{.icon = Icons::extensionOff,
                                                          .title = tr("cashierModuleNotInstalledTitle")}};
                                   if (kind == 3)
                                       return EmptyState{{.icon = Icons::searchOff, .title = tr("noResults")}};
                                   return EmptyState{{.icon = Icons::receiptLong, .title = tr("noOrders")}};
                               }};
              }}};
}

} // namespace vantrel::order_history
