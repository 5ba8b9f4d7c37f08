#include "features/driver/presentation/driver_history_screen.h"

#include "core/utils/currency.h"
#include "core/utils/dates.h"
#include "features/driver/domain/driver_repository.h"
#include "features/driver/presentation/driver_invoice_sheet.h"
#include "shared/kit/item_list.h"
#include "shared/kit/painting.h"

namespace vantrel::driver {
namespace {

enum class Phase { loading, failed, empty, listed };

constexpr int gap = 8;
constexpr int padding = 14;
constexpr int tile = 40;
constexpr int spacing = 12;

QString numberOf(const DriverOrder& order)
{
    return tr("orderNumber")() + " #" + order.number();
}

QString whoOf(const DriverOrder& order)
{
    if (order.customer && order.customer->name)
        return *order.customer->name;
    return order.address ? order.address->place().value_or(QString{}) : QString{};
}

QString whenOf(const DriverOrder& order)
{
    return order.time > 0 ? AppDateUtils::formatDateTime(order.time) : QString{};
}

Node placeholderRow()
{
    return Row{Shimmer{10}.size(40_r),
               Column{Shimmer{6}.width(140).height(14), Shimmer{6}.width(90).height(12)}.spacing(8).expanded(),
               Shimmer{6}.width(70).height(16)}
        .spacing(12)
        .padding(14)
        .decorated(AppDecor::card());
}

/// A text with its style, measured once.
struct Piece {
    Piece(QString shown, TextStyle look) : text(std::move(shown)), style(std::move(look)), block(text, style) {}

    int width() const { return block.naturalWidth(); }
    int height(int width) const { return block.heightAt(width); }
    void paint(QPainter& painter, const QRectF& area) const { paintText(painter, area, text, style); }

    QString text;
    TextStyle style;
    TextBlock block;
};

/// One delivered order, painted as a card: a check, the number, who and when, and the amount with its method.
struct RowLook {
    explicit RowLook(const DriverOrder& order)
        : number(numberOf(order), {.role = TextRole::figure, .maxLines = 1}),
          who(whoOf(order), {.role = TextRole::label, .color = AppColors::secondaryText, .maxLines = 1}),
          when(whenOf(order), {.role = TextRole::caption, .color = AppColors::mutedText, .maxLines = 1, .ltr = true}),
          amount(money(order.total)(), {.role = TextRole::figure, .align = Align::end, .maxLines = 1}),
          method(tr(order.isCash() ? "paymentCash" : "paymentNetwork")(),
                 {.role = TextRole::caption, .color = AppColors::secondaryText, .align = Align::end, .maxLines = 1})
    {}

    /// The row's height; paints it too when given a painter.
    int setOut(const QRectF& area, QPainter* painter) const
    {
        const int width = qRound(area.width());
        const int trailing = std::max(amount.width(), method.width());
        const int middle = std::max(width - 2 * padding - tile - 2 * spacing - trailing, 0);
        QList<const Piece*> lines{&number};
        for (const Piece* line : {&who, &when}) {
            if (!line->text.isEmpty())
                lines.append(line);
        }
        int middleHeight = 0;
        for (const Piece* line : lines)
            middleHeight += line->height(middle) + 2;
        const int trailingHeight = amount.height(trailing) + method.height(trailing) + 2;
        const int inner = std::max({tile, middleHeight, trailingHeight});
        const int height = 2 * padding + inner + gap;
        if (!painter)
            return height;

        const QRectF card(area.left(), area.top(), area.width(), height - gap);
        paintDecoration(*painter, card, AppDecor::card());
        const double top = card.top() + padding;
        const auto centred = [&](int part) { return top + (inner - part) / 2.0; };
        const QRectF check = mirrored(QRectF(card.left() + padding, centred(tile), tile, tile), card);
        paintDecoration(*painter, check, {.fill = AppColors::successBg, .radius = 10_r});
        paintIcon(*painter, check, Icons::check, 20_sp, AppColors::success);

        double y = centred(middleHeight);
        const double x = card.left() + padding + tile + spacing;
        for (const Piece* line : lines) {
            const int lineHeight = line->height(middle);
            line->paint(*painter, mirrored(QRectF(x, y, middle, lineHeight), card));
            y += lineHeight + 2;
        }
        const double end = card.right() - padding;
        y = centred(trailingHeight);
        amount.paint(*painter, mirrored(QRectF(end - trailing, y, trailing, amount.height(trailing)), card));
        y += amount.height(trailing) + 2;
        method.paint(*painter, mirrored(QRectF(end - trailing, y, trailing, method.height(trailing)), card));
        return height;
    }

    Piece number;
    Piece who;
    Piece when;
    Piece amount;
    Piece method;
};

} // namespace

DriverHistoryScreen::DriverHistoryScreen()
{
    loadPage(1);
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
                  return body();
              }}
            .expanded(),
    }
        .attachTo(this);
}

Node DriverHistoryScreen::body()
{
    return ItemList{{
                        .label = tr("driverHistory"),
                        .count = [this] { return orders_().size(); },
                        .describe =
                            [this](qsizetype index) {
                                const DriverOrder& order = orders_()[index];
                                return ItemList::Row{order.id, dotted({numberOf(order), whoOf(order), whenOf(order),
                                                                       money(order.total)()})};
                            },
                        .heightOf = [this](qsizetype index, int width) { return rowHeight(orders_()[index], width); },
                        .paint = [this](QPainter& painter, const QRectF& area,
                                        qsizetype index) { paintRow(painter, area, orders_()[index]); },
                        .onTap = [this](qsizetype index) { spawn(DriverInvoiceSheet::show(this, orders_()[index])); },
                        .loadMore = {.available = [this] { return page_() < pageCount_(); },
                                     .busy = [this] { return loading_(); },
                                     .onLoad = [this] { loadMore(); }},
                        .radius = 14,
                    }}
        .named("driverHistoryRows")
        .padding({14, 14, 14, 0})
        .upTo(720);
}

int DriverHistoryScreen::rowHeight(const DriverOrder& order, int width)
{
    const RowLook look{order};
    return look.setOut(QRectF(0, 0, width, 0), nullptr);
}

void DriverHistoryScreen::paintRow(QPainter& painter, const QRectF& area, const DriverOrder& order)
{
    RowLook{order}.setOut(area, &painter);
}

void DriverHistoryScreen::loadMore()
{
    if (!loading_() && page_() < pageCount_())
        loadPage(page_() + 1);
}

Action DriverHistoryScreen::loadPage(int page)
{
    if (loading_())
        co_return;
    loading_.set(true);
    failed_.set(false);
    try {
        const DriverHistoryPage received = co_await repository_.fetchHistory(pageLength, page);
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
