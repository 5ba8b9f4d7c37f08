/*
 * Runs a diagnosis of one printer and shows the verdict, with a button to run it again. The whole
 * dialog hangs on `verdict_`: while it is empty there is a spinner and retrying is disabled, and
 * once it is set, title icon, colours and body are taken from it. `run` empties it, awaits the
 * repository and stores the answer, both for the first run on showing and for each retry.
 */
#include "features/settings/presentation/printers/dialogs/diagnosis_dialog.h"

#include "features/printer/domain/printer_repository.h"
#include "features/settings/presentation/printers/diagnosis_texts.h"
#include "features/settings/presentation/printers/dialogs/printer_dialog.h"
#include "features/settings/presentation/printers/printer_parts.h"

namespace vantrel::settings {
namespace {

using namespace printer;

// Stands for "no verdict yet" in both the title and the spinner; the verdict's own colour takes
// its place.
constexpr Color runningBlueGrey{0xFF546E7A, 0xFF90A4AE};

Node runningLine()
{
    return Row{Spinner{20, runningBlueGrey}, Label{tr("printerDiagnosisRunning")}.expanded()}.spacing(12).padding(0,
                                                                                                                  12);
}

// One colour, chosen by the kind of fault, ties the headline to the box around the advice.
Node verdictBody(const PrinterDiagnosis& verdict)
{
    const Color color = verdictColor(verdict.kind);
    const VerdictTexts texts = diagnosisTexts(verdict);
    return Column{
        Label{texts.headline, {.role = TextRole::section, .color = color}}.named("headline"),
        Label{texts.detail, {.lineHeight = 1.55}}.named("detail"),
        Label{texts.advice, {.size = 13.5_sp, .lineHeight = 1.55}}.padding(12).decorated(tintedBox(color)),
    }
        .spacing(10);
}

class DiagnosisDialog : public View {
public:
    DiagnosisDialog(PrinterDeviceEntity device, const Closer<>& close) : device_(std::move(device))
    {
        // The body is built anew from the verdict, so each retry passes through the running line
        // again.
        const Keyed body{[this] { return verdict_(); },
                         [](const std::optional<PrinterDiagnosis>& verdict) {
                             return verdict ? verdictBody(*verdict) : runningLine();
                         }};
        // Enabled only while there is a verdict, which keeps a second run from starting before the
        // first has answered.
        const CancelButton retry{[this] { run(); }, [this] { return verdict_().has_value(); }, tr("retry")};
        PrinterDialog{{.icon = [this] { return icon(); },
                       .text = tr("printerDiagnosis"),
                       .color = [this] { return verdict_() ? verdictColor(verdict_()->kind) : runningBlueGrey; }},
                      body,
                      {retry.named("retry"), PrinterDialogButton{tr("close"), close}.named("close")}}
            .attachTo(this);
        onceShown([this] { run(); });
    }

private:
    Icons icon() const
    {
        if (!verdict_())
            return Icons::wifiFind;
        // `none` means that the diagnosis found no fault, which is a verdict too and differs from
        // having none yet.
        return verdict_()->kind == PrinterFaultKind::none ? Icons::checkCircle : Icons::warningAmberRounded;
    }

    Action run()
    {
        // Emptied before the wait: this brings back the spinner and disables the retry button.
        // Without it, the old verdict would stay on screen as if it were the new one.
        verdict_.set(std::nullopt);
        verdict_.set(co_await BlocScope::of<PrinterRepository>().diagnose(device_));
    }

    // A copy of its own, so that every retry examines the same printer even if the saved one is
    // edited meanwhile.
    const PrinterDeviceEntity device_;
    /// Absent while a run is under way.
    Var<std::optional<PrinterDiagnosis>> verdict_;
};

} // namespace

Task<> showPrinterDiagnosisDialog(QWidget* context, const PrinterDeviceEntity& device)
{
    return withoutResult(showDialog(context, {.name = "diagnosisDialog", .width = 460_w},
                                    [device](const Closer<>& close) { return new DiagnosisDialog(device, close); }));
}

} // namespace vantrel::settings
