#include "features/dine_in/presentation/floor_plan/tables_screen.h"

#include "features/dine_in/presentation/floor_plan/table_card.h"
#include "features/menu/domain/branch_repository.h"

#include <QScrollArea>
#include <QTimer>

namespace vantrel::dine_in {
namespace {

using tables::Table;

constexpr int gridSpacing = 16;

/// A card's place in the grid. Cards are kept by place, so a floor or filter switch refills the cards on screen
/// instead of building new ones.
struct Slot {
    int index = 0;
    TableFace table;

    QString key() const { return QString::number(index); }
    bool operator==(const Slot&) const = default;
};

/// The grids count their columns by the window's width, not their own: lay them out again when it changes.
void followWindowWidth(const Group& grid)
{
    QWidget* widget = grid.widget();
    bind(widget, [widget] {
        (void)screenWidth();
        if (widget->layout())
            widget->layout()->invalidate();
    });
}

/// Shows the grid's first `count` cards and hides the others. Qt lays out every layout around a widget it shows, at
/// once: a filter's tap back to all the tables laid the floor out once for each card it showed again. The cards are
/// shown with those layouts paused and laid out once after. A hidden card's place is the one it had, since hidden cards
/// are always the last.
void showFirst(const Group& grid, qsizetype count)
{
    QWidget* const view = grid.widget();
    const QLayout& items = *view->layout();
    std::vector<QWidget*> showing;
    for (int i = 0; i < items.count(); ++i) {
        QWidget* card = items.itemAt(i)->widget();
        if (i >= count)
            showInLayout(card, false);
        else if (card->isHidden())
            showing.push_back(card);
    }
    if (showing.empty() || !view->isVisible()) {
        for (QWidget* card : showing)
            showInLayout(card, true);
        return;
    }
    std::vector<QLayout*> paused;
    for (QWidget* up = view; up && up->isVisible() && up->layout();
         up = up->isWindow() ? nullptr : up->parentWidget()) {
        if (up->layout()->isEnabled()) {
            up->layout()->setEnabled(false);
            paused.push_back(up->layout());
        }
    }
    for (QWidget* card : showing)
        card->setVisible(true);
    for (QLayout* layout : paused) {
        layout->setEnabled(true);
        layout->activate();
    }
}

/// Hands the cards of the grid that scrolling or a larger area brought into sight the tables they held back.
class SightWatch : public QObject {
public:
    SightWatch(QScrollArea* area, const QPointer<QWidget>& grid) : QObject(area), grid_(grid)
    {
        area->viewport()->installEventFilter(this);
        if (QWidget* sheet = area->widget())
            sheet->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (grid_ && grid_->layout() && (event->type() == QEvent::Move || event->type() == QEvent::Resize)) {
            const QLayout& items = *grid_->layout();
            for (int i = 0; i < items.count(); ++i) {
                if (auto* card = dynamic_cast<TableCard*>(items.itemAt(i)->widget()))
                    card->catchUp();
            }
        }
        return false;
    }

private:
    QPointer<QWidget> grid_;
};

/// The scrolling area around the cards.
Node watchingSight(const Node& scroll, const QPointer<QWidget>& grid)
{
    if (auto* area = qobject_cast<QScrollArea*>(scroll.widget()))
        new SightWatch{area, grid};
    return scroll;
}

/// A thin bar that runs while the floors are read.
Node loadingBar()
{
    return Canvas::looping(1400,
                           [](QPainter& painter, const QRectF& area, double phase) {
                               painter.setPen(Qt::NoPen);
                               painter.setBrush(AppColors::accentBg.resolve());
                               painter.drawRect(area);
                               const double width = area.width() * 0.3;
                               const QRectF run{area.left() - width + (area.width() + width) * phase, area.top(), width,
                                                area.height()};
                               painter.setBrush(AppColors::accent.resolve());
                               painter.drawRect(run.intersected(area));
                           })
        .height(3)
        .named("tablesLoading");
}

} // namespace

TablesScreen::TablesScreen() : branches_(BlocScope::of<menu::BranchRepository>())
{
    Column{
        topBar(),
        Keyed{[this] { return body(); }, [this](Body shown) { return bodyFor(shown); }}.expanded(),
    }
        .attachTo(this);
    onceShown([this] { spawn(refreshFloors()); });
}

Task<> TablesScreen::refreshFloors()
{
    return repository_.fetchFloors(branches_.selectedBranchId());
}

Node TablesScreen::topBar()
{
    // Read from the whole state: kept apart, the button and the bar under it are painted again only when a fetch
    // starts or ends, not on every floor or table that changes.
    const Prop<bool> idle = distinct<bool>(this, [this] { return !bloc_.state().isLoading; });
    const Node refresh = AppIconButton{{.icon = Icons::refresh,
                                        .tooltip = tr("refresh"),
                                        .enabled = idle,
                                        .tone = AppIconTone::accent,
                                        .style = AppIconButtonStyle::outlined,
                                        .onPressed = [this] { spawn(refreshFloors()); }}};
    return AppScreenBar{{.title = tr("tables"), .actions = {refresh.named("refresh")}}};
}

TablesScreen::Body TablesScreen::body() const
{
    const tables::TablesState& state = bloc_.state();
    if (state.floors.isEmpty()) {
        if (state.isLoading)
            return Body::skeleton;
        return state.error ? Body::failed : Body::noFloors;
    }
    return isMobile() ? Body::phone : Body::grid;
}

Node TablesScreen::bodyFor(Body body)
{
    switch (body) {
    case Body::skeleton: return tablesSkeleton();
    case Body::failed: return errorState();
    case Body::noFloors:
        return EmptyState{{.icon = Icons::tableRestaurantOutlined, .title = tr("noFloors")}}.named("noFloors");
    case Body::phone: return phoneBody();
    case Body::grid: break;
    }
    return gridBody();
}

Node TablesScreen::statusStrip()
{
    return When{[this] { return bloc_.state().error.has_value(); },
                [this] { return notUpToDateStrip([this] { spawn(refreshFloors()); }); },
                [this] {
                    return When{[this] { return bloc_.state().isLoading; }, [] { return loadingBar(); },
                                [] { return Gap{3}; }};
                }};
}

Node TablesScreen::gridBody()
{
    const auto changed = [this](TablesFilter filter) { setFilter(filter); };
    return Column{
        statusStrip(),
        TablesStatsBar{filter_, changed}.padding({24, 16, 24, 0}),
        Gap{16},
        Row{Node{FloorTabs{}}.expanded(), Gap{16}, tablesLegend()}.padding(24, 0),
        Gap{16},
        watchingSight(Scroll{{.onRefresh = [this] { return refreshFloors(); }, .fillsRoom = true}, tablesGrid()}, grid_)
            .named("tablesScroll")
            .expanded(),
    }
        .named("tablesGridBody");
}

QList<TableFace> TablesScreen::listedTables() const
{
    const tables::TablesState& state = bloc_.state();
    const TablesFilter filter = filter_();
    QList<TableFace> listed;
    const tables::Floor* floor = state.selectedFloor();
    if (!floor)
        return listed;
    // Elapsed times move when the plan is drawn again: a new state, a filter, a resize, the language.
    (void)screenWidth();
    const QDateTime shownAt = now();
    for (const Table& table : floor->tables) {
        // The filters count a table taken by its own flag; the cards also by a free queued here.
        const bool occupied = state.isTableOccupied(table);
        if (filter == TablesFilter::all || (filter == TablesFilter::occupied) == occupied)
            listed.append(TableFace::of(table, state, shownAt));
    }
    return listed;
}

bool TablesScreen::anyListedOccupied() const
{
    const tables::TablesState& state = bloc_.state();
    const TablesFilter filter = filter_();
    const tables::Floor* floor = state.selectedFloor();
    if (!floor || filter == TablesFilter::available)
        return false;
    return std::ranges::any_of(floor->tables, [&state](const Table& table) { return state.isTableOccupied(table); });
}

Node TablesScreen::cards(const Group& grid, Prop<Length> height)
{
    // A card once built stays, hidden while its place is empty, so that switching back builds nothing. A hidden card
    // keeps the table it showed last: a filter that hides it and shows it again for the same table changes nothing in
    // it, where an empty table in between had each hidden card bind and paint twice.
    const auto slots = [this, held = QList<TableFace>{}]() mutable {
        const QList<TableFace> faces = listed_();
        for (qsizetype index = 0; index < faces.size(); ++index) {
            if (index < held.size())
                held[index] = faces[index];
            else
                held.append(faces[index]);
        }
        QList<Slot> listed;
        for (qsizetype index = 0; index < held.size(); ++index)
            listed.append({static_cast<int>(index), held[index]});
        return listed;
    };
    grid_ = grid.widget();
    grid.each(slots, &Slot::key, [height](const Prop<Slot>& slot) {
        return Node{new TableCard{[slot] { return slot().table; }}}.height(height);
    });
    bind(grid.widget(), [this, grid] { showFirst(grid, listed_().size()); });
    // Once the frame is out, the pictures of the listed tables that no card in sight shows yet are painted, and then
    // those of the other floors: a filter's tap or a floor's brings them into sight, and painting them there made the
    // first such tap on each floor the slowest.
    bind(grid.widget(), [this, grid, look = &Look::current()] {
        (void)listed_();
        (void)bloc_.state().floors;
        prepareWhenIdle(grid.widget(), *look);
    });
    return grid;
}

void TablesScreen::prepareWhenIdle(QWidget* grid, Look& look)
{
    if (!std::exchange(preparing_, true))
        whenLoopIdle([this, grid = QPointer{grid}, look = &look] { prepareCards(grid, *look); });
}

void TablesScreen::prepareCards(const QPointer<QWidget>& grid, Look& look)
{
    // The grid ends with the screen.
    if (!grid)
        return;
    preparing_ = false;
    if (!grid->isVisible() || isMobile())
        return;
    const Look::Scope scope{look};
    const Untracked untracked;
    const auto* card = grid->findChild<const QWidget*>("tableOpen");
    if (!card)
        return;
    // Each look of a table once, in this language, light or dark, and at this size. Elapsed times make new looks all
    // day: a long shift forgets them now and then.
    if (prepared_.size() > 2'000)
        prepared_.clear();
    const QString at = QString{"%1 %2 %3x%4 "}
                           .arg(languageCode())
                           .arg(look.isDark() ? "dark" : "light")
                           .arg(card->width())
                           .arg(card->height());
    const tables::TablesState& state = bloc_.state();
    QList<TableFace> faces = listed_();
    const QDateTime shownAt = now();
    for (const tables::Floor& floor : state.floors) {
        if (floor.id == state.selectedFloorId)
            continue;
        for (const Table& table : floor.tables)
            faces.append(TableFace::of(table, state, shownAt));
    }
    // A few at a time, so that a tap in between waits for no more than a few cards' painting. The next few wait for
    // the loop's next turn rather than only its next idle moment, which may not come until a timer or a message wakes
    // it.
    constexpr int cardsAtATime = 8;
    QList<TableFace> fresh;
    for (const TableFace& face : faces) {
        const QString shown = at + QStringList{face.number, QString::number(face.chairs), face.occupied ? "1" : "0",
                                               face.hasOpenBill ? "1" : "0", face.elapsed.value_or(QString{})}
                                       .join('\x1f');
        if (prepared_.contains(shown))
            continue;
        if (fresh.size() == cardsAtATime) {
            QTimer::singleShot(0, this, [this, grid, look = &look] {
                if (grid)
                    prepareWhenIdle(grid.data(), *look);
            });
            break;
        }
        prepared_.insert(shown);
        fresh.append(face);
    }
    prepareTableCards(fresh, *card);
}

Node TablesScreen::emptyFilter()
{
    const auto showAll = [this] {
        return AppButton{{.label = tr("showAllTables"),
                          .icon = Icons::gridViewRounded,
                          .fullWidth = false,
                          .backgroundColor = AppColors::accent,
                          .isOutlined = true,
                          .onPressed = [this] { setFilter(TablesFilter::all); }}}
            .named("showAllTables");
    };
    return Keyed{[this] { return filter_(); },
                 [showAll](TablesFilter filter) -> Node {
                     switch (filter) {
                     case TablesFilter::occupied:
                         return EmptyState{
                             {.icon = Icons::eventSeatOutlined, .title = tr("noOccupiedTables"), .action = showAll()}};
                     case TablesFilter::available:
                         return EmptyState{{.icon = Icons::checkCircleOutline,
                                            .title = tr("noAvailableTables"),
                                            .action = showAll()}};
                     case TablesFilter::all: break;
                     }
                     return EmptyState{{.icon = Icons::tableBarOutlined, .title = tr("noTables")}};
                 }}
        .named("tablesEmpty");
}

Node TablesScreen::tablesGrid()
{
    const auto none = [this] { return listed_().isEmpty(); };
    const Group grid = Grid{[](int) { return tablesColumns(screenWidth()); }}.spacing(gridSpacing);
    followWindowWidth(grid);
    return Column{
        Column{cards(grid, 236_h)}.padding({24, 0, 24, 24}).visible([none] { return !none(); }).named("tablesGrid"),
        When{none, [this] { return emptyFilter(); }}.expanded(),
    };
}

Node TablesScreen::phoneGrid()
{
    const auto none = [this] { return listed_().isEmpty(); };
    const auto anyOccupied = [this] { return anyListedOccupied(); };
    const Group grid = Grid{[](int) {
                           return PhoneTableTile::columnsFor(screenWidth() - 2 * (16_pd).px(), (10_pd).px());
                       }}.spacing(10_pd);
    followWindowWidth(grid);
    const Node hint =
        Row{Icon{Icons::infoOutlined, 16_psp, AppColors::placeholder},
            Label{tr("tablesTapHint"), {.size = 12_psp, .color = AppColors::mutedText, .lineHeight = 1.5}}.expanded()}
            .spacing(6_pd)
            .align(Align::start);
    return Column{
        Column{cards(grid, [anyOccupied] { return PhoneTableTile::extent(anyOccupied()); }), hint}
            .spacing(14_pd)
            .visible([none] { return !none(); })
            .named("tablesGrid"),
        When{none, [this] { return emptyFilter(); }},
    };
}

Node TablesScreen::phoneBody()
{
    const auto changed = [this](TablesFilter filter) { setFilter(filter); };
    const Text heading = [this] {
        const tables::Floor* floor = bloc_.state().selectedFloor();
        const QString number = floor && !floor->number.isEmpty() ? floor->number : QStringLiteral("?");
        return tr("floorTablesHeading").with("number", number)();
    };
    const Text count = [this] {
        return tr("tablesCountLabel").with("count", bloc_.state().tablesForSelectedFloor().size())();
    };
    const Node headingLine =
        Row{Label{heading, {.size = 16_psp, .weight = 700, .maxLines = 1}}.named("floorHeading").expanded(),
            Label{count, {.size = 12_psp, .color = AppColors::mutedText, .maxLines = 1}}.named("floorTableCount")}
            .spacing(8_pd)
            .align(Align::end);
    const Node list =
        Column{
            TablesPhoneSummary{filter_, changed},
            PhoneFloorSelector{},
            headingLine,
            phoneGrid(),
        }
            .spacing(14_pd)
            .padding({16_pd, 14_pd, 16_pd, 24_pd});
    return Column{
        statusStrip(),
        watchingSight(Scroll{{.onRefresh = [this] { return refreshFloors(); }}, Column{list, Spacer{}}}, grid_)
            .named("tablesScroll")
            .expanded(),
    }
        .named("tablesPhoneBody");
}

Node TablesScreen::errorState()
{
    return Center{Column{
                      IconTile{{.icon = Icons::errorOutline,
                                .size = 64,
                                .iconSize = 32,
                                .color = AppColors::danger,
                                .fill = AppColors::dangerBg,
                                .radius = fullyRounded}}
                          .alignSelf(Align::center),
                      Label{[this] { return bloc_.state().error.value_or(QString{}); },
                            {.color = AppColors::secondaryText, .align = Align::center}}
                          .named("tablesError"),
                      AppButton{{.label = tr("tryAgain"),
                                 .icon = Icons::refresh,
                                 .fullWidth = false,
                                 .backgroundColor = AppColors::accent,
                                 .onPressed = [this] { spawn(refreshFloors()); }}}
                          .named("tryAgain"),
                  }
                      .spacing(16)
                      .padding(24)
                      .upTo(420)}
        .named("tablesFailed");
}

} // namespace vantrel::dine_in
