/*
 * Lets a signed-in user choose the branch to work in, or all branches, and then replaces itself
 * with the landing page. phase() reduces the bloc state, loading_ and the held list to one of
 * three bodies: a loading sign, a message with a retry button, or the list of tiles. fetch() only
 * flips loading_ around the request, and the body follows from that. A tap on a tile runs pick(),
 * which waits for the selection to finish before it works out the route.
 */
#include "features/auth/presentation/sign_in/branch_selection_screen.h"

#include "core/auth/roles.h"
#include "features/auth/presentation/landing.h"
#include "features/auth/presentation/sign_in/auth_controls.h"
#include "shared/ui.h"

namespace vantrel::auth {
namespace {

constexpr Color currentTeal{0xFF4DD0E1};

// The lambdas hold copies of `current` and `resting`, since they are called after this function
// has returned. `resting` shows only while the tile is not current; a current tile gets the teal
// tint instead, even where a disabled fill was passed.
Decoration tileSurface(const Prop<bool>& current, Color resting = AppColors::transparent)
{
    return {.fill = [=] { return current() ? currentTeal.withAlpha(0.05) : resting; },
            .border = [=] { return current() ? currentTeal : AppColors::borderColor; },
            .borderWidth = [=] { return current() ? 2 : 1; },
            .radius = 12};
}

TextStyle tileText(const Prop<bool>& current, bool pickable = true)
{
    // The fading to 60% applies at rest only: a current tile takes the title colour whether or not
    // it can be picked.
    const Color resting = pickable ? AppColors::labelColor : AppColors::labelColor.withAlpha(0.6);
    return {.size = 16_sp,
            .weight = 600,
            .color = [=] { return current() ? AppColors::titleColor : resting; },
            .align = Align::center};
}

Node mainBranchPill()
{
    return Label{tr("mainBranch"), {.size = 11_sp, .weight = 600, .color = AppColors::iconColor, .maxLines = 1}}
        .padding(8, 2)
        .decorated({.fill = AppColors::iconBg, .radius = fullyRounded});
}

} // namespace

BranchSelectionScreen::BranchSelectionScreen()
{
    centredPage(AuthCard{Column{
                    IconTile{{.icon = Icons::storefrontRounded,
                              .size = 64_r,
                              .iconSize = 32_sp,
                              .color = AppColors::white,
                              .fill = AppColors::slateButton,
                              .radius = 18_r}},
                    Gap{14_h},
                    Label{tr("selectBranch"), {.size = 22_sp, .weight = 700, .align = Align::center}},
                    Gap{24_h},
                    Keyed{[this] { return phase(); }, [this](Phase phase) { return bodyFor(phase); }},
                }})
        .attachTo(this);
    // loading_ starts as true only when the repository's sign-in list is not fresh, so a fresh
    // list is shown without another request.
    if (loading_())
        fetch();
}

BranchSelectionScreen::Phase BranchSelectionScreen::phase() const
{
    // Tested before the list, because the list may still be empty while a request runs, and the
    // page would then show the failure message too early.
    if (branchBloc_.state().isLoading || loading_())
        return Phase::loading;
    // Any empty list gets the retry body, whatever the reason it is empty.
    return branches_.rawBranches().isEmpty() ? Phase::failed : Phase::listed;
}

Node BranchSelectionScreen::bodyFor(Phase phase)
{
    if (phase == Phase::loading)
        return AppLoading{}.padding(24);
    if (phase == Phase::failed) {
        return Column{
            Label{tr("branchesLoadFailed"), {.color = AppColors::labelColor, .align = Align::center}},
            AppButton{{.label = tr("retry"),
                       .icon = Icons::refresh,
                       .fullWidth = false,
                       .backgroundColor = AppColors::accent,
                       .isOutlined = true,
                       .onPressed = [this] { fetch(); }}}
                .named("retry"),
        }
            .spacing(16);
    }

    // track() comes with the read so that a change in the repository makes the list be read again.
    const auto records = [this] {
        branches_.changes().track();
        return branches_.rawBranches();
    };
    // Rows are told apart by their whole encoded record, so a record with any changed field counts
    // as another row. That is why branchTile() can take the record's value once instead of
    // following it.
    return ChoiceGroup{
        tr("selectBranch"),
        Column{}
            .spacing(12_h)
            .add(Column{}.spacing(12_h).each(records, json::encode,
                                             [this](const Prop<Json>& branch) { return branchTile(branch()); }))
            .add(Roles::isManagement(auth_.state().role()) ? allBranchesTile() : Node{})};
}

Node BranchSelectionScreen::branchTile(const Json& branch)
{
    const std::optional<QString> id = menu::branchIdOf(branch);
    const bool notWorking = menu::branchIsNotWorking(branch);
    // A record without a readable id, or one marked as not working, is still listed but cannot be
    // tapped.
    const bool pickable = id && !notWorking;
    const auto current = [this, id] {
        branches_.changes().track();
        // Two empty optionals compare equal, so without the test of `id` a record that has no id
        // would look selected whenever nothing is selected.
        return id && !branches_.needsBranchPick() && !branches_.allBranches() && id == branches_.selectedBranchId();
    };
    // The record is copied into the lambda, which outlives the reference passed in. The language
    // is looked up on each call, and a missing name gives an empty label.
    const auto name = [branch = Json(branch)] {
        return json::textOf(json::at(branch, languageCode() == u"ar" ? "nameAR" : "nameEN")).value_or(QString{});
    };

    // `enabled` must stay false for a record without an id: pick() takes an empty id to mean all
    // branches, so a tap on such a tile would select them all.
    return Tappable{
        {.enabled = pickable,
         .selected = current,
         .decoration = tileSurface(current, notWorking ? AppColors::disabledBg : AppColors::transparent),
         .onTap = [this, id] { pick(id); }},
        Column{
            Row{Label{name, tileText(current, pickable)}, menu::branchIsMain(branch) ? mainBranchPill() : Node{}}
                .spacing(8)
                .justify(Align::center),
            notWorking ? Label{tr("branchNotWorking"),
                               {.role = TextRole::caption, .color = AppColors::danger, .align = Align::center}}
                       : Node{},
        }
            .padding(16, 16_h)}
        .named("branch_" + id.value_or(QString{}));
}

Node BranchSelectionScreen::allBranchesTile()
{
    const auto current = select(branchBloc_, &menu::BranchState::allBranches);
    return Tappable{{.selected = current, .decoration = tileSurface(current), .onTap = [this] { pick(std::nullopt); }},
                    iconAndLabel(Icons::storeMallDirectoryOutlined, 20_sp, 8, tr("allBranches"), tileText(current))
                        .padding(16, 16_h)}
        .named("allBranches");
}

Action BranchSelectionScreen::fetch()
{
    // While this is set, phase() gives the loading body, which has no retry button, so the user
    // cannot start a second request from there.
    loading_.set(true);
    co_await branches_.fetchBranches(false);
    loading_.set(false);
}

Action BranchSelectionScreen::pick(std::optional<QString> id)
{
    // Tests and sets the flag in one step: the first tap sees false and goes on, and a second tap
    // during the waits below sees true and ends here.
    if (std::exchange(busy_, true))
        co_return;
    co_await (id ? branches_.selectBranch(*id) : branches_.selectAllBranches());
    // The id is read back only after the selection has been awaited, so the route rests on the new
    // choice and not on the one before it.
    const QString route = co_await landingRouteAfterSignIn(branches_.selectedBranchId(),
                                                           &BlocScope::of<ActiveDrawerCheck>(), auth_.state().role());
    busy_ = false;
    // Another page may have come on top during the waits, and it must not be replaced. Replacing
    // this page, rather than pushing over it, keeps the back step from returning here.
    if (Navigator::isCurrent(this))
        Navigator::of(this).pushReplacementNamed(route);
}

} // namespace vantrel::auth
