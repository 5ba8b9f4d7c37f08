#include "features/dine_in/presentation/floor_plan/table_card.h"

#include "core/auth/access.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/dine_in/presentation/floor_plan/floor_plan_look.h"
#include "features/dine_in/presentation/session/table_session_screen.h"
#include "features/menu/domain/branch_repository.h"
#include "features/tables/presentation/table_operations.h"
#include "features/tables/presentation/tables_bloc.h"
#include "shared/kit/painting.h"

namespace vantrel::dine_in {
namespace {

constexpr int switchMs = 180;

/// What screen readers call a table's switch: "Table 4".
Text tableName(Prop<QString> number)
{
    return [number] { return tr("table")() + " " + number(); };
}

/// A track with a round knob that slides to the end while `atEnd`, dimmed while disabled.
Node slidingSwitch(Prop<bool> atEnd, Prop<bool> enabled, Prop<Color> track, Prop<Color> knob, Length width,
                   Length height)
{
    const Prop<double> position = Motion::follow([atEnd] { return atEnd() ? 1.0 : 0.0; }, switchMs);
    return Canvas{[=](QPainter& painter, const QRectF& area) {
               painter.setOpacity(enabled() ? 1 : 0.45);
               paintDecoration(painter, area, {.fill = track, .radius = fullyRounded});
               const double inset = 2.5;
               const double side = area.height() - 2 * inset;
               const QRectF thumb{area.left() + inset + (area.width() - side - 2 * inset) * position(),
                                  area.top() + inset, side, side};
               paintDecoration(painter, mirrored(thumb, area), {.fill = knob, .radius = fullyRounded});
           }}
        .width(width)
        .height(height);
}

} // namespace

QString formatDuration(qint64 occupiedAt, const QDateTime& now)
{
    const qint64 minutes = (now.toSecsSinceEpoch() - occupiedAt) / 60;
    if (minutes < 1)
        return QStringLiteral("<1m");
    if (minutes < 60)
        return QString::number(minutes) + "m";
    return QString::number(minutes / 60) + "h " + QString::number(minutes % 60) + "m";
}

TableFace TableFace::of(const tables::Table& table, const tables::TablesState& state, const QDateTime& now)
{
    return {.id = table.id,
            .number = table.number.isEmpty() ? QStringLiteral("?") : table.number,
            .chairs = table.chairsCount,
            .occupiedAt = table.occupiedAt,
            .hasOpenBill = table.hasOpenBill(),
            .occupied = state.occupiedTableIds.contains(table.id),
            .elapsed = table.occupiedAt ? std::optional{formatDuration(*table.occupiedAt, now)} : std::nullopt,
            .mayAct = !state.isActing};
}

TableCard::TableCard(Prop<TableFace> table) : table_(std::move(table))
{
    // Each part follows only the field it shows, so a new table in this place redraws only what differs.
    bind(this, [this] {
        const TableFace table = table_();
        setObjectName("table_" + table.id);
        number_.set(table.number);
        chairs_.set(table.chairs);
        occupied_.set(table.occupied);
        hasOpenBill_.set(table.hasOpenBill);
        elapsed_.set(table.elapsed);
        mayAct_.set(table.mayAct);
    });
    When{[] { return isMobile(); }, [this] { return phoneTile(); }, [this] { return desktopCard(); }}.attachTo(this);
}

QString TableCard::floorId() const
{
    return BlocScope::of<tables::TablesBloc>().state().selectedFloorId.value_or(QString{});
}

Node TableCard::desktopCard()
{
    const auto occupied = [this] { return occupied_(); };
    const auto free = [this] { return !occupied_(); };
    const auto hasOpenBill = [this] { return hasOpenBill_(); };
    const auto number = [this] { return number_(); };

    const Node occupancySwitch =
        Tappable{{.label = tableName(number),
                  .enabled = [this] { return mayAct(); },
                  .selected = free,
                  .decoration = {.radius = fullyRounded},
                  .onTap = [this] { toggleOccupancy(); },
                  .role = Tappable::Role::toggleSwitch},
                 slidingSwitch(
                     free, [this] { return mayAct(); },
                     [free] { return free() ? AppColors::success : AppColors::placeholder; }, AppColors::white, 36, 20)}
            .named("tableSwitch");
    const Node statusLabel =
        Row{Box{{.fill = [occupied] { return occupied() ? AppColors::warning : AppColors::success; },
                 .radius = fullyRounded}}
                .size(8),
            Label{[occupied] { return tr(occupied() ? "occupied" : "available")(); },
                  {.role = TextRole::caption,
                   .weight = 700,
                   .color = [occupied] { return occupied() ? AppColors::warning : AppColors::success; },
                   .maxLines = 1}}
                .expanded()}
            .spacing(5)
            .named("tableStatus");
    const Node chairs =
        Row{Icon{Icons::eventSeatOutlined, 14_sp, AppColors::secondaryText},
            Label{[this] { return QString::number(chairs_()); },
                  {.role = TextRole::caption, .weight = 600, .color = AppColors::secondaryText, .ltr = true}}}
            .spacing(3)
            .padding(6, 2)
            .decorated({.fill = [occupied] { return occupied() ? AppColors::cardColor : AppColors::subtleBg; },
                        .border = AppColors::borderColor,
                        .radius = fullyRounded})
            .named("tableChairs");

    const auto billPill = [hasOpenBill] {
        if (hasOpenBill()) {
            return Row{Icon{Icons::receiptLongOutlined, 14_sp, AppColors::info},
                       Label{tr("tableOpenBill"),
                             {.role = TextRole::caption, .weight = 600, .color = AppColors::info, .maxLines = 1}}}
                .spacing(4)
                .padding(10, 4)
                .decorated({.fill = laidOver(AppColors::infoBg, AppColors::cardColor), .radius = fullyRounded});
        }
        return Row{Icon{Icons::panToolOutlined, 14_sp, AppColors::warning},
                   Label{tr("tableNoBill"),
                         {.role = TextRole::caption, .weight = 600, .color = AppColors::warning, .maxLines = 1}}}
            .spacing(4)
            .padding(10, 4)
            .decorated({.fill = AppColors::cardColor, .border = AppColors::warning, .radius = fullyRounded});
    };
    const Node centre =
        Column{
            Label{number,
                  {.role = TextRole::display,
                   .size = 40_sp,
                   .weight = 800,
                   .align = Align::center,
                   .ltr = true,
                   .shrinkToFit = true}}
                .named("tableNumber"),
            Label{tr("table"), {.role = TextRole::caption, .color = AppColors::mutedText, .align = Align::center}},
            Gap{6},
            Keyed{[occupied, hasOpenBill] { return std::pair{occupied(), hasOpenBill()}; },
                  [billPill](std::pair<bool, bool> shown) { return shown.first ? billPill() : Node{}; }}
                .alignSelf(Align::center)
                .named("tablePill"),
        }
            .justify(Align::center);

    const Node elapsedPill =
        Row{Icon{Icons::schedule, 14_sp, AppColors::warning},
            Label{[this] { return elapsed_().value_or(QString{}); },
                  {.role = TextRole::caption, .weight = 700, .color = AppColors::warning, .maxLines = 1}}}
            .spacing(3)
            .leftToRight()
            .padding(7, 3)
            .decorated({.border = AppColors::warning, .radius = fullyRounded})
            .visible([this] { return elapsed_().has_value(); })
            .named("tableElapsed");
    const Node cancelButton =
        Tappable{{.label = tr("cancel"),
                  .enabled = [this] { return mayAct(); },
                  .decoration = {.border = AppColors::danger, .radius = 10},
                  .ink = AppColors::danger,
                  .onTap = [this] { cancelOrders(); }},
                 Row{Icon{Icons::deleteSweepOutlined, 14_sp, AppColors::danger},
                     Label{tr("cancel"),
                           {.role = TextRole::caption, .weight = 700, .color = AppColors::danger, .maxLines = 1}}}
                     .spacing(3)
                     .padding(7, 4)}
            .named("tableCancel");
    const Node takenFooter = Row{elapsedPill, Spacer{}, cancelButton}.spacing(6).visible(occupied);
    const Node freeFooter =
        Row{Label{tr("tapToOpen"),
                  {.role = TextRole::caption, .weight = 600, .color = AppColors::accent, .maxLines = 1}}
                .expanded(),
            Icon{Icons::arrowForward, 16_sp, AppColors::accent}}
            .spacing(6)
            .visible(free);
    const Node footer =
        Stack{takenFooter, freeFooter}
            .padding({12, 10, 12, 12})
            .decorated(
                {.border = [occupied] { return occupied() ? AppColors::warning.withAlpha(0.35) : AppColors::divider; },
                 .borderSides = Sides::top});

    const Text label = [occupied, number] {
        return tr("table")() + " " + number() + ", " + tr(occupied() ? "occupied" : "available")();
    };
    return Tappable{
        {.label = label,
         .decoration = {.fill = [occupied] { return tableFill(occupied()); },
                        .border = [occupied, hasOpenBill] { return tableOutline(occupied(), hasOpenBill()); },
                        .borderWidth = [occupied] { return Length(occupied() ? 1.5 : 1); },
                        .radius = 16,
                        .shadow = AppColors::cardShadow},
         .onTap = [this] { open(); }},
        Column{Row{occupancySwitch, statusLabel.expanded(), chairs}.spacing(6).padding({12, 12, 12, 0}),
               centre.padding(12, 4).expanded(), footer}}
        .named("tableOpen");
}

Node TableCard::phoneTile()
{
    return PhoneTableTile{{.number = [this] { return number_(); },
                           .chairs = [this] { return chairs_(); },
                           .occupied = [this] { return occupied_(); },
                           .hasOpenBill = [this] { return hasOpenBill_(); },
                           .elapsed = [this] { return elapsed_(); },
                           .actionsEnabled = [this] { return mayAct(); },
                           .onOpen = [this] { open(); },
                           .onToggle = [this] { toggleOccupancy(); },
                           .onCancel = [this] { cancelOrders(); }}};
}

void TableCard::open()
{
    const TableFace table = table_();
    const QString number = table.number;
    auto& operations = BlocScope::of<tables::TableOperations>();
    if (!operations.openTable(this, floorId(), table.id, number))
        return;
    const tables::Floor* floor = BlocScope::of<tables::TablesBloc>().state().selectedFloor();
    std::optional<QString> floorNumber;
    if (floor && !floor->number.isEmpty())
        floorNumber = floor->number;
    openSession(floorId(), table.id, number, floorNumber);
}

Action TableCard::openSession(QString floorId, QString tableId, QString number, std::optional<QString> floorNumber)
{
    co_await openTableSession(
        this, {.floorId = floorId, .tableId = tableId, .tableNumber = number, .floorNumber = floorNumber});
    // The plan shows what was done at the table.
    spawn(BlocScope::of<tables::TablesRepository>().fetchFloors(
        BlocScope::of<menu::BranchRepository>().selectedBranchId()));
}

void TableCard::toggleOccupancy()
{
    if (!mayAct())
        return;
    const TableFace table = table_();
    spawn(BlocScope::of<tables::TableOperations>().toggleTableOccupancy(this, floorId(), table.id, table.number,
                                                                        table.occupied));
}

void TableCard::cancelOrders()
{
    if (!mayAct())
        return;
    if (!Access::canCancelTableOrders(BlocScope::of<auth::AuthBloc>().state().user)) {
        showNoPermissionToChangeStatus(this);
        return;
    }
    const TableFace table = table_();
    spawn(BlocScope::of<tables::TableOperations>().confirmCancelTableOrders(this, floorId(), table.id, table.number));
}

PhoneTableTile::PhoneTableTile(Options options)
{
    const Prop<bool> occupied = options.occupied;
    const Prop<bool> enabled = options.actionsEnabled;
    const Prop<std::optional<QString>> elapsed = options.elapsed;
    const Prop<bool> hasBill = options.hasOpenBill;
    const Text number = options.number;

    const Node chairs =
        Row{Icon{Icons::peopleOutline, 14_psp, AppColors::secondaryText},
            Label{[chairs = options.chairs] { return QString::number(chairs()); },
                  {.role = TextRole::caption, .weight = 700, .color = AppColors::secondaryText, .ltr = true}}}
            .spacing(3)
            .padding(7_pd, 2_pd)
            .decorated({.fill = [occupied] { return occupied() ? AppColors::cardColor : AppColors::scaffoldBg; },
                        .radius = fullyRounded})
            .named("tableChairs");
    const Node smallSwitch =
        Tappable{{.label = tableName([number] { return number(); }),
                  .enabled = enabled,
                  .selected = occupied,
                  .decoration = {.radius = fullyRounded},
                  .onTap = options.onToggle,
                  .role = Tappable::Role::toggleSwitch},
                 slidingSwitch(
                     occupied, enabled, [occupied] { return occupied() ? AppColors::warning : AppColors::inputBorder; },
                     AppColors::cardColor, 34_pd, 20_pd)}
            .named("tableSwitch");
    const Node status =
        Row{Box{{.fill = [occupied] { return occupied() ? AppColors::warning : AppColors::success; },
                 .radius = fullyRounded}}
                .size(6_pd),
            Label{[occupied] { return tr(occupied() ? "occupied" : "available")(); },
                  {.role = TextRole::caption,
                   .weight = 700,
                   .color = [occupied] { return occupied() ? AppColors::warning : AppColors::success; },
                   .maxLines = 1}}}
            .spacing(4)
            .padding(8_pd, 2_pd)
            .decorated({.fill = [occupied] { return occupied() ? AppColors::cardColor : AppColors::successBg; },
                        .radius = fullyRounded})
            .alignSelf(Align::center)
            .named("tableStatus");
    const Node billMark = Icon{
        [hasBill] { return hasBill() ? Icons::receiptLongOutlined : Icons::panToolOutlined; }, 16_psp,
        [hasBill] {
            return hasBill() ? AppColors::info : AppColors::warning;
        }}.tooltip([hasBill] {
              return tr(hasBill() ? "tableOpenBill" : "tableNoBill")();
          }).named("tableBillMark");
    const Node cancel = Tappable{{.label = tr("cancel"),
                                  .enabled = enabled,
                                  .decoration = {.border = AppColors::danger, .radius = 8_pd},
                                  .ink = AppColors::danger,
                                  .onTap = options.onCancel},
                                 Center{Icon{Icons::deleteSweepOutlined, 16_psp, AppColors::danger}}.size(28_pd)}
                            .tooltip(tr("cancel"))
                            .named("tableCancel");
    const Node takenLine = Row{billMark,
                               Label{[elapsed] { return elapsed().value_or(QString{}); },
                                     {.role = TextRole::caption,
                                      .weight = 700,
                                      .color = AppColors::warning,
                                      .ltr = true,
                                      .shrinkToFit = true}}
                                   .expanded()
                                   .named("tableElapsed"),
                               cancel}
                               .spacing(4)
                               .visible(occupied);

    Node::operator=(
        Tappable{{.label =
                      [number, occupied] {
                          return tr("table")() + " " + number() + ", " + tr(occupied() ? "occupied" : "available")();
                      },
                  .decoration = {.fill = [occupied] { return tableFill(occupied()); },
                                 .border = [occupied, hasBill] { return tableOutline(occupied(), hasBill()); },
                                 .borderWidth = [occupied] { return Length(occupied() ? 1.5 : 1); },
                                 .radius = 14_pd},
                  .onTap = options.onOpen},
                 Column{Row{chairs, Spacer{}, smallSwitch}.spacing(4),
                        Label{number,
                              {.role = TextRole::display,
                               .size = 30_psp,
                               .weight = 800,
                               .align = Align::center,
                               .ltr = true,
                               .shrinkToFit = true}}
                            .named("tableNumber")
                            .expanded(),
                        status, takenLine}
                     .spacing(6_pd)
                     .padding(9_pd)}
            .named("tableOpen"));
}

int PhoneTableTile::columnsFor(double available, double spacing)
{
    const double cell = (available - 2 * spacing) / 3;
    return cell >= (100_pd).px() ? 3 : 2;
}

Length PhoneTableTile::extent(bool anyOccupied)
{
    return Length((anyOccupied ? 176_pd : 134_pd).px());
}

} // namespace vantrel::dine_in
