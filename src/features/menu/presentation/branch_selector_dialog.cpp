/*
 * Shows the branch picker as a dialog and carries out the choice made in it. A tap is checked
 * against the repository's branches, then the user is asked if a filled cart would be lost, and
 * only then do the selection, the cart and the menu change and the dialog close. The forced
 * variant leaves out the ways to close it without a pick. A listener on the repository opens that
 * variant when a pick becomes necessary, with shared state that keeps it from opening twice.
 */
#include "features/menu/presentation/branch_selector_dialog.h"

#include "features/cart/domain/cart_parking.h"
#include "features/menu/presentation/branch_bloc.h"
#include "features/menu/presentation/branch_entry.h"
#include "features/menu/presentation/menu_bloc.h"
#include "shared/ui.h"

#include <QScopeGuard>

namespace vantrel::menu {
namespace {

class BranchSelectorDialog : public View {
public:
    BranchSelectorDialog(Closer<> close, bool forced, bool showAll) : close_(std::move(close))
    {
        const auto hasBranches = [this] { return !branchBloc_.state().branches.isEmpty(); };
        // The condition is a function, so the list can take the place of the empty notice when
        // branches arrive while the dialog is open.
        const Node body = When{hasBranches, [=, this] { return entries(showAll); }, noBranches};
        Column{header(forced), Divider{}, Scroll{body}.expanded()}.attachTo(this);
        // The missing close button and dismissible = false do not cover going back, so a forced
        // picker also refuses that here.
        if (forced)
            onceShown([this] { Navigator::guardBack(this, [] { return false; }); });
    }

private:
    Node header(bool forced) const
    {
        const Node title = Label{tr("selectBranch"), {.role = TextRole::heading, .maxLines = 1}};
        Node closeButton;
        if (!forced)
            closeButton =
                AppIconButton{{.icon = Icons::close, .tooltip = tr("close"), .onPressed = close_}}.named("close");
        return Row{title.expanded(), closeButton}.minHeight(44_r).padding(20, 14);
    }

    static Node noBranches()
    {
        const Text title = []() -> QString { return languageCode() == u"ar" ? "لا توجد فروع" : "No branches"; };
        return EmptyState{{.icon = Icons::storefrontOutlined, .title = title}};
    }

    // Rows are keyed by branch id, and each gets its branch as a property, so new data for a known
    // id can reach the row already there. Without showAll an empty node stands in for the first
    // row.
    Node entries(bool showAll)
    {
        return Column{showAll ? allBranchesEntry() : Node{}}
            .each(select(branchBloc_, &BranchState::branches), &BranchEntity::id,
                  [this](Prop<BranchEntity> branch) { return entryOf(std::move(branch)); })
            .spacing(8)
            .padding(16);
    }

    Node allBranchesEntry()
    {
        return branchEntry({.name = tr("allBranches"),
                            .icon = Icons::domain,
                            .highlighted = select(branchBloc_, &BranchState::allBranches),
                            .onTap = [this] { selectAll(); }})
            .named("allBranches");
    }

    // The id is copied once, as it is the row's key and stays the same. The name is read through
    // the property, and the two flags come from the raw record in the repository, so they must be
    // looked up by id each time.
    Node entryOf(Prop<BranchEntity> branch)
    {
        const QString id = branch().id;
        return branchEntry({.name = [branch] { return branch().getName(languageCode()); },
                            .isMain = [=, this] { return branchIsMain(rawBranch(id)); },
                            .isNotWorking = [=, this] { return branchIsNotWorking(rawBranch(id)); },
                            .highlighted = [=, this] { return isHighlighted(id); },
                            .onTap = [=, this] { selectBranch(id); }})
            .named("branch:" + id);
    }

    Json rawBranch(const QString& id) const
    {
        // Reading the raw list does not by itself tie the reader to later changes; tracking the
        // change stream does, so the row's flags are worked out again.
        branches_.changes().track();
        return rawBranchById(branches_.rawBranches(), id);
    }

    /// A selection that is only a default does not pass for the user's pick.
    bool isHighlighted(const QString& id) const
    {
        branches_.changes().track();
        const BranchState& state = branchBloc_.state();
        return state.selectedBranchId == id && !state.allBranches && !branches_.needsBranchPick();
    }

    // The id is taken by value because the coroutine can pause at the question, and a reference
    // might not last that long.
    Action selectBranch(QString id)
    {
        if (!branchIsPickable(branches_.rawBranches(), id))
            co_return;
        // The question comes before any change, so a refusal leaves the selection, the cart and
        // the open dialog as they were.
        if (branchBloc_.state().selectedBranchId != id) {
            if (!co_await cartMayBeEmptied())
                co_return;
            branchBloc_.add(BranchSelected{id});
            // This branch is already the selected one, but only as a default or behind the view of
            // all branches. The event makes it the user's pick, and the cart stays because the
            // selling branch does not change.
            startSellingAt(id);
        } else if (branchBloc_.state().allBranches || branches_.needsBranchPick()) {
            branchBloc_.add(BranchSelected{id});
        }
        close_();
    }

    // Looking at all branches still sells at one, the default. With B1 selected and B2 the
    // default, this is a switch and the cart is at stake; with B1 as the default too, or with no
    // default, nothing is asked and the cart stays.
    Action selectAll()
    {
        if (!branches_.allBranches()) {
            const auto target = defaultBranchIdOf(branches_.rawBranches());
            // Worked out before selectAllBranches is started, since the comparison needs the
            // selection as it stood at the tap.
            const bool switching = target && target != branches_.selectedBranchId();
            if (switching && !co_await cartMayBeEmptied())
                co_return;
            spawn(branches_.selectAllBranches());
            if (switching)
                startSellingAt(branches_.selectedBranchId());
        }
        close_();
    }

    Task<bool> cartMayBeEmptied()
    {
        if (cart_.items().isEmpty())
            co_return true;
        // Only an explicit yes counts; any other answer is taken as a refusal.
        co_return co_await AppDialog::confirm(this, {.title = tr("switchBranchTitle"),
                                                     .message = tr("switchBranchClearsCart"),
                                                     .icon = Icons::swapHoriz,
                                                     .isDestructive = true}) == true;
    }

    void startSellingAt(const std::optional<QString>& branchId)
    {
        parking_.abandonCart();
        menuBloc_.add(MenuFetchRequested{branchId});
    }

    Closer<> close_;
    // These references are looked up while the dialog is being built, so the scope must hold all
    // of them by then, and they must outlive the dialog.
    BranchBloc& branchBloc_ = BlocScope::of<BranchBloc>();
    BranchRepository& branches_ = BlocScope::of<BranchRepository>();
    MenuBloc& menuBloc_ = BlocScope::of<MenuBloc>();
    const cart::CartRepository& cart_ = BlocScope::of<cart::CartRepository>();
    cart::CartParking& parking_ = BlocScope::of<cart::CartParking>();
};

Task<> showPicker(QWidget* context, bool forced, bool showAll)
{
    const DialogOptions frame{
        .name = "branchSelector",
        .width = []() -> Length { return screenWidth() * (isTabletUp() ? 0.44 : 1); },
        .maxHeightShare = 0.7,
        .dismissible = !forced,
    };
    // The options are captured by value, since the closure may be run after this function has
    // returned.
    return withoutResult(showDialog(
        context, frame, [=](const Closer<>& close) { return new BranchSelectorDialog(close, forced, showAll); }));
}

// Shared by the change listener and each check it starts, so it lasts as long as either needs it.
// The context turns null when its widget is destroyed, but the repository is a plain reference and
// must outlive all checks.
struct PickPrompt {
    QPointer<QWidget> context;
    bool showAll;
    const BranchRepository& branches;
    bool wasNeeded = false;
    bool showing = false;
};

Task<> promptIfNewlyNeeded(std::shared_ptr<PickPrompt> prompt)
{
    // Stores the present need and takes out the previous one, so only a step from not needed to
    // needed opens the picker. Needs of false, true, true over three checks open it once, at the
    // second.
    const bool wasNeeded = std::exchange(prompt->wasNeeded, prompt->branches.needsBranchPick());
    if (wasNeeded || !prompt->wasNeeded || prompt->showing || !prompt->context)
        co_return;
    prompt->showing = true;
    // The guard clears the flag however the coroutine ends, an exception included; otherwise one
    // failed dialog would block all later prompts.
    const auto closed = qScopeGuard([&] { prompt->showing = false; });
    co_await showForcedBranchPick(prompt->context, prompt->showAll);
}

} // namespace

void showBranchSelectorDialog(QWidget* context)
{
    spawn(showPicker(context, false, true));
}

Task<> showForcedBranchPick(QWidget* context, bool showAll)
{
    return showPicker(context, true, showAll);
}

Subscription promptBranchPickWhenNeeded(QWidget* context, bool showAll, const BranchRepository& branches)
{
    const auto check = [prompt = std::make_shared<PickPrompt>(context, showAll, branches)] {
        spawn(promptIfNewlyNeeded(prompt));
    };
    // A need that already stands may bring no change to listen for, so the first check is made by
    // hand.
    check();
    return branches.changes().listen(check);
}

} // namespace vantrel::menu
