/*
 * Turns the diagnosis of a scan that found nothing into a tinted box with an icon, a fixed first
 * line, a headline and advice. The kind of fault sets the colour of icon, first line and box
 * alike, and the texts come from the variant written for empty scans.
 */
#include "features/settings/presentation/printers/empty_scan_explanation.h"

#include "features/settings/presentation/printers/diagnosis_texts.h"
#include "features/settings/presentation/printers/printer_parts.h"

namespace vantrel::settings {

EmptyScanExplanation::EmptyScanExplanation(const printer::PrinterDiagnosis& diagnosis)
{
    const Color color = verdictColor(diagnosis.kind);
    const VerdictTexts texts = emptyScanTexts(diagnosis);
    // Without a fault the scan itself went well and there was just nothing to find, hence the
    // check mark.
    const Icons icon = diagnosis.kind == printer::PrinterFaultKind::none ? Icons::checkCircle : Icons::infoOutlined;
    const Column explanation{
        Label{tr("printerScanFoundNothing"), {.weight = 700, .color = color}},
        Label{texts.headline, {.weight = 600}}.named("headline"),
        Label{texts.advice, {.size = 13_sp, .color = AppColors::secondaryText, .lineHeight = 1.55}},
    };
    Node::operator=(Row{Icon{icon, 22_sp, color}, explanation.spacing(4).expanded()}
                        .spacing(10)
                        .align(Align::start)
                        .padding(14)
                        .decorated(tintedBox(color))
                        .named("emptyScan"));
}

} // namespace vantrel::settings
