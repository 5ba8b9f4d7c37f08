/*
 * Shows management a setup sheet with two steps, picking a branch and connecting a printer, until
 * a stored flag says it is done. maybeShow() tests role, flag and saved printers in turn, waits
 * for the sheet to close, then sets the flag. The steps keep no state of their own: hasBranch and
 * hasPrinter read the repositories, and each row's look follows what they return.
 */
#include "features/shell/presentation/onboarding_wizard.h"

#include "core/auth/roles.h"
#include "core/settings/stored_keys.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/presentation/branch_selector_dialog.h"
#include "features/printer/domain/printer_repository.h"
#include "shared/ui.h"

namespace vantrel::shell {
namespace {

// Calls track() before reading, so that a step given this function as its Prop can turn done while
// the sheet is still open.
bool hasBranch()
{
    const auto& branches = BlocScope::of<menu::BranchRepository>();
    branches.changes().track();
    return branches.selectedBranchId().has_value();
}

bool hasPrinter()
{
    const auto& printers = BlocScope::of<printer::PrinterRepository>();
    printers.changes().track();
    return !printers.savedPrinters().isEmpty();
}

// isDone drives the whole row: while false it shows the number and the configure button, once true
// the check mark and the success border replace them. With number 2 the row is named "step_2".
Node stepRow(int number, Prop<bool> isDone, Text title, Text description, Callback onConfigure)
{
    // Copies isDone, because the closure is evaluated after this function has returned.
    const auto isOpen = [isDone] { return !isDone(); };
    const Node badge =
        Center{Column{Label{QString::number(number), {.weight = 700, .color = AppColors::iconColor}}.visible(isOpen),
                      Icon{Icons::check, 18_sp, AppColors::success}.visible(isDone).named("done")}}
            .decorated({.fill = [isDone] { return isDone() ? AppColors::successBg : AppColors::iconBg; },
                        .radius = fullyRounded})
            .size(34_r);
    const AppTextButton configure{{.label = tr("configure"), .onPressed = std::move(onConfigure)}};
    return Row{badge, TitledText{std::move(title), std::move(description), 14_sp}.expanded(),
               configure.visible(isOpen).named("configure")}
        .spacing(12)
        .padding(12)
        .decorated({.fill = AppColors::subtleBg,
                    .border = [isDone] { return isDone() ? AppColors::success : AppColors::borderColor; },
                    .radius = 12})
        .named("step_" + QString::number(number));
}

class OnboardingSheet : public View {
public:
    // Both closing buttons run the same close, so skipping and finishing look alike to
    // maybeShow(), and neither waits for the steps to be done.
    explicit OnboardingSheet(const Closer<>& close)
    {
        const IconTile rocket{{.icon = Icons::rocketLaunch, .size = 64_r, .iconSize = 32_sp, .radius = 18_r}};
        const Column content{
            rocket.alignSelf(Align::center),
            Gap{16},
            Label{tr("welcomeSetupTitle"), {.role = TextRole::title, .align = Align::center}},
            Gap{4},
            Label{tr("onboardingSubtitle"), {.size = 13_sp, .color = AppColors::labelColor, .align = Align::center}},
            Gap{20},
            stepRow(1, hasBranch, tr("stepSelectBranch"), tr("stepSelectBranchDesc"),
                    [this] { menu::showBranchSelectorDialog(this); }),
            Gap{10},
            stepRow(2, hasPrinter, tr("stepConnectPrinter"), tr("stepConnectPrinterDesc"),
                    [this] { Navigator::of(this).pushNamed(Routes::printerSettings); }),
            Gap{20},
            AppButton{{.label = tr("getStarted"), .backgroundColor = AppColors::teal, .onPressed = close}}.named(
                "getStarted"),
            Gap{6},
            AppTextButton{{.label = tr("skip"), .color = AppColors::labelColor, .onPressed = close}}.named("skip"),
        };
        Scroll{content.padding({24, 24, 24, 14})}.attachTo(this);
    }
};

} // namespace

// Other roles leave before the flag is written, so they do not use up the manager's welcome. A
// device that already has a printer gets the flag without the sheet, so deleting that printer
// later does not bring it up.
Action OnboardingWizard::maybeShow(QWidget* context)
{
    auto& preferences = BlocScope::of<Preferences>();
    if (!Roles::isManagement(BlocScope::of<auth::AuthBloc>().state().role()) ||
        keys::read(preferences, keys::onboardingCompleted))
        co_return;
    // Right after a start the saved printers may not have been read yet.
    if (!hasPrinter())
        co_await BlocScope::of<printer::PrinterRepository>().loadSavedPrinters();
    // Tested again because the load above may have found a printer.
    if (!hasPrinter()) {
        co_await showDialog(context, {.name = "onboarding", .width = 420, .dismissible = false},
                            [](const Closer<>& close) { return new OnboardingSheet(close); });
    }
    // Written after the dialog has closed: if the app quits while the sheet is up, the flag is
    // still unset at the next start.
    co_await preferences.setBool(keys::onboardingCompleted.name, true);
}

} // namespace vantrel::shell
