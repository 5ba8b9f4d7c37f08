/*
 * Keeps the menu state in step with the repository, the selected branch, sales and the menu hours.
 * The sources it listens to are turned into events, and the handlers copy the state, change the
 * copy and emit it. Reads go through the use cases, after which emitFromRepository copies the
 * result into the state and sets the hours timer. Reads may overlap: readSeq_ tells which is the
 * latest, and visibleReads_ how many still show as loading.
 */
#include "features/menu/presentation/menu_bloc.h"

#include "core/events/app_event_bus.h"
#include "runtime/best_effort.h"

#include <algorithm>

namespace vantrel::menu {
namespace {

constexpr Duration refreshAfterSale = 2s;
/// Asking a little late makes sure that the server has passed the change too.
constexpr Duration hoursChangeMargin = 1s;
// Serves both as the least distance between two timed reads and as the wait before a failed one is
// tried again.
constexpr Duration timedReadGap = 30s;

bool changesStock(const AppEvent& event)
{
    return std::holds_alternative<CashierSaleCompleted>(event) || std::holds_alternative<CashierSaleRefused>(event) ||
           std::holds_alternative<OrderSaleRecorded>(event);
}

// True only for a category that is on the menu but hidden by its hours. An id that is not in the
// list at all gives false, so a selection is not dropped because its category is missing.
bool selectedCategoryIsOutOfHours(const MenuState& state)
{
    const auto isSelected = [&](const CategoryEntity& category) { return category.id == state.selectedCategoryId; };
    if (!state.hoursMarksOn || std::ranges::none_of(state.categories, isSelected))
        return false;
    const QList<CategoryEntity> shown = state.shownCategories();
    return std::ranges::none_of(shown, isSelected);
}

} // namespace

MenuBloc::MenuBloc(BranchRepository& branches, AppEventBus& eventBus, FetchMenuUseCase fetchMenu,
                   FetchMenuSilentlyUseCase fetchMenuSilently, MenuRepository& repository)
    : branches_(branches), fetchMenu_(fetchMenu), fetchMenuSilently_(fetchMenuSilently), repository_(repository)
{
    // The subscriptions are the last members of the class, so they are destroyed before the timers
    // and the state that their callbacks use.
    menuChanges_ = repository.changes().listen([this] { add(MenuRepoChanged{}); });
    branchChanges_ = branches.changes().listen([this] { add(MenuBranchChanged{branches_.selectedBranchId()}); });
    appEvents_ = eventBus.on<AppEvent>().listen([this](const AppEvent& event) {
        if (changesStock(event))
            salesTimer_.start(refreshAfterSale, [this] { refreshSelectedBranch(false); });
    });
}

void MenuBloc::handle(MenuEvent event)
{
    dispatch(std::move(event), [this](auto e) { return on(std::move(e)); });
}

Task<> MenuBloc::on(MenuFetchRequested event)
{
    // Without a branch the server is not asked, so such a read says nothing about `readFailed`.
    const std::optional<quint64> seq = event.branchId ? std::optional{++readSeq_} : std::nullopt;
    // A count, not a flag: when the first of two overlapping reads ends, it goes from 2 to 1 and
    // the menu still shows as loading.
    ++visibleReads_;
    emitWith([&](MenuState& next) {
        next.isLoading = true;
        if (event.branchId)
            next.currentBranchId = event.branchId;
    });

    const bool failed = !co_await bestEffort("Reading the menu", fetchMenu_.call(event.branchId));
    --visibleReads_;
    if (failed && seq)
        retryHoursIfDue();
    // If a later read has started, this one's outcome is out of date, so it passes none and
    // readFailed stays as it is.
    emitFromRepository(seq == readSeq_ ? std::optional{failed} : std::nullopt);
}

Task<> MenuBloc::on(MenuSilentRefreshRequested event)
{
    const quint64 seq = ++readSeq_;
    if (event.timed)
        lastTimedRead_ = monotonicNow();
    // Until products have been loaded there is nothing to keep showing, so even a silent read
    // shows as loading.
    const bool visible = !state().hasLoadedProducts;
    if (visible) {
        ++visibleReads_;
        emitWith([](MenuState& next) { next.isLoading = true; });
    }

    const bool failed = !co_await bestEffort("Refreshing the menu", fetchMenuSilently_.call(event.branchId));
    if (visible)
        --visibleReads_;
    if (failed)
        retryHoursIfDue();
    // An overtaken read leaves the outcome to the later one, but if it was visible it must still
    // emit, or isLoading could stay on after its count was taken back.
    if (seq == readSeq_)
        emitFromRepository(failed);
    else if (visible)
        emitFromRepository();
}

void MenuBloc::on(MenuCategorySelected event)
{
    emitWith([&](MenuState& next) { next.selectedCategoryId = event.categoryId; });
}

void MenuBloc::on(MenuSearchChanged event)
{
    emitWith([&](MenuState& next) { next.searchQuery = event.query; });
}

void MenuBloc::on(MenuBranchChanged event)
{
    MenuState next = state();
    if (event.branchId)
        next.currentBranchId = event.branchId;
    // The hours belong to the branch left behind, so its marks must not hide products here.
    // armedChange_ is kept, so the same object cannot switch the marks on again in armHoursTimer.
    if (armedChange_ && armedChange_->branch != event.branchId) {
        hoursTimer_.stop();
        next.hoursMarksOn = false;
    }
    emit(std::move(next));
}

void MenuBloc::on(MenuAppResumed)
{
    // Timers may have been held back while the window was away.
    if (hoursTimer_.isActive() && hoursChangeIsDue()) {
        hoursTimer_.stop();
        refreshSelectedBranch(true);
    }
}

void MenuBloc::on(MenuRepoChanged)
{
    emitFromRepository();
}

void MenuBloc::emitFromRepository(std::optional<bool> readFailed)
{
    MenuState next = state();
    next.categories = repository_.categories();
    next.allProducts = repository_.products();
    next.searchTexts = repository_.searchTexts();
    next.taxActivated = repository_.taxActivated();
    next.isLoading = visibleReads_ > 0;
    // Once set, this stays set, even if a later menu is empty.
    next.hasLoadedProducts = next.hasLoadedProducts || !next.allProducts.isEmpty();
    next.readFailed = readFailed.value_or(next.readFailed);
    // The hours come before the category check, which reads hoursMarksOn from the new state.
    next.hoursMarksOn = armHoursTimer();
    if (selectedCategoryIsOutOfHours(next))
        next.selectedCategoryId.reset();
    emit(std::move(next));
}

void MenuBloc::refreshSelectedBranch(bool timed)
{
    if (const auto branchId = branches_.selectedBranchId())
        add(MenuSilentRefreshRequested{.branchId = branchId, .timed = timed});
}

// The comparison is by pointer: the same object means the timer was already dealt with, and
// starting it again at each emit would upset a pending retry.
bool MenuBloc::armHoursTimer()
{
    if (repository_.hoursChange() == armedChange_)
        return state().hoursMarksOn;

    armedChange_ = repository_.hoursChange();
    hoursTimer_.stop();
    if (!armedChange_)
        return false;

    // If the change is due in 5 s, the wait is 6 s; with a timed read 10 s ago, 20 s of the gap
    // remain and win. A change long past gives a negative wait, raised to zero below.
    Duration wait = Duration{now().msecsTo(armedChange_->due())} + hoursChangeMargin;
    if (lastTimedRead_)
        wait = std::max(wait, *lastTimedRead_ + timedReadGap - monotonicNow());
    startHoursTimer(std::max(wait, Duration::zero()));
    return true;
}

void MenuBloc::startHoursTimer(Duration after)
{
    hoursTimer_.start(after, [this] { refreshSelectedBranch(true); });
}

bool MenuBloc::hoursChangeIsDue() const
{
    return armedChange_ && armedChange_->due() <= now();
}

// A failed read may bring no new hours object, and then armHoursTimer starts nothing. Without this
// retry, a change that is due would wait for some other read.
void MenuBloc::retryHoursIfDue()
{
    if (!hoursTimer_.isActive() && hoursChangeIsDue())
        startHoursTimer(timedReadGap);
}

} // namespace vantrel::menu
