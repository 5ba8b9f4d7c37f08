#pragma once

#include "features/menu/domain/use_cases.h"
#include "features/menu/presentation/menu_state.h"
#include "runtime/bloc.h"

namespace vantrel {
class AppEventBus;
}

namespace vantrel::menu {

/// Without a branch, only shows the cached menu.
struct MenuFetchRequested {
    std::optional<QString> branchId;
};
struct MenuSilentRefreshRequested {
    std::optional<QString> branchId;
    /// Asked for by the menu-hours timer.
    bool timed = false;
};
struct MenuCategorySelected {
    std::optional<QString> categoryId;
};
struct MenuSearchChanged {
    QString query;
};
struct MenuBranchChanged {
    std::optional<QString> branchId;
};
struct MenuAppResumed {};
/// Added by the state holder itself.
struct MenuRepoChanged {};

using MenuEvent = std::variant<MenuFetchRequested, MenuSilentRefreshRequested, MenuCategorySelected, MenuSearchChanged,
                               MenuBranchChanged, MenuAppResumed, MenuRepoChanged>;

/// The catalogue for the screens. It re-reads the menu after sales and when the menu hours change.
class MenuBloc : public Bloc<MenuEvent, MenuState> {
public:
    MenuBloc(BranchRepository& branches, AppEventBus& eventBus, FetchMenuUseCase fetchMenu,
             FetchMenuSilentlyUseCase fetchMenuSilently, MenuRepository& repository);

private:
    void handle(MenuEvent event) override;
    Task<> on(MenuFetchRequested event);
    Task<> on(MenuSilentRefreshRequested event);
    void on(MenuCategorySelected event);
    void on(MenuSearchChanged event);
    void on(MenuBranchChanged event);
    void on(MenuAppResumed);
    void on(MenuRepoChanged);

    /// None keeps the current `readFailed`.
    void emitFromRepository(std::optional<bool> readFailed = {});
    void refreshSelectedBranch(bool timed);
    /// Gives the new `hoursMarksOn`.
    bool armHoursTimer();
    void startHoursTimer(Duration after);
    bool hoursChangeIsDue() const;
    void retryHoursIfDue();

    BranchRepository& branches_;
    FetchMenuUseCase fetchMenu_;
    FetchMenuSilentlyUseCase fetchMenuSilently_;
    MenuRepository& repository_;

    quint64 readSeq_ = 0;
    int visibleReads_ = 0;
    Timer salesTimer_;
    Timer hoursTimer_;
    std::shared_ptr<const MenuHoursChange> armedChange_;
    std::optional<Duration> lastTimedRead_;

    Subscription menuChanges_;
    Subscription branchChanges_;
    Subscription appEvents_;
};

} // namespace vantrel::menu
