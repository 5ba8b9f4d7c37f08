/*
 * Turns a printer diagnosis into a headline, an explanation and advice in English or Arabic. Both
 * text functions wrap the diagnosis in a Sentence, choose by its fault kind and write the two
 * languages side by side. One serves the diagnosis itself, the other explains an empty scan;
 * verdictColor gives the color that goes with the kind.
 */
#include "features/settings/presentation/printers/diagnosis_texts.h"

namespace vantrel::settings {
namespace {

using namespace printer;

/// Picks the window's language and fills in the two addresses.
struct Sentence {
    // A copy, so the sentence does not depend on how long the caller keeps its diagnosis.
    PrinterDiagnosis diagnosis;

    // Both languages must spell the placeholders alike, as the same replacements apply to
    // whichever is chosen.
    Text operator()(const QString& english, const QString& arabic) const
    {
        // The language is asked when the text is evaluated, so one VerdictTexts can serve before
        // and after a switch. Every language code other than "ar" gets English.
        const Text sentence = [english, arabic] { return languageCode() == u"ar" ? arabic : english; };
        // With A saved and B found, "The printer is at {new}, not {saved}." becomes "The printer
        // is at B, not A." A missing new address is filled in as an empty string, which would
        // leave a hole in the sentence; {new} therefore appears just under movedAddress.
        return sentence.with("saved", diagnosis.savedAddress).with("new", diagnosis.newAddress.value_or(QString{}));
    }
};

} // namespace

VerdictTexts diagnosisTexts(const PrinterDiagnosis& diagnosis)
{
    const Sentence say{diagnosis};
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // out a kind added later.
    switch (diagnosis.kind) {
    // An open print port rules out the network, which is why the advice turns to paper and cover.
    case PrinterFaultKind::none:
        return {
            .headline = say("The printer answers", "الطابعة تستجيب"),
            .detail = say("The print port is open and accepting connections on {saved}.",
                          "منفذ الطباعة مفتوح ويقبل الاتصال على {saved}."),
            .advice = say("If it still does not print, check the paper and the cover — not the network.",
                          "إن لم تطبع رغم ذلك، فالمشكلة في الورق أو الغطاء وليست في الشبكة."),
        };
    // The detail makes two claims: the saved device is on the network, and no unsaved printer
    // answers. The kind fits just when both hold.
    case PrinterFaultKind::portClosed:
        // The languages are not word for word the same: the Arabic advice names the power button
        // and adds that the cable need not be pulled. A change in meaning has to be made in both.
        return {
            .headline = say("Connected, but refusing connections", "الطابعة موصولة لكنها لا تقبل الاتصال"),
            .detail = say("The device is on the network, but the print port on {saved} does not answer — and no "
                          "unsaved printer answers either.",
                          "الجهاز موجود على الشبكة، لكن منفذ الطباعة على {saved} لا يردّ — ولا تردّ على الشبكة أي طابعة "
                          "غير المحفوظة."),
            .advice = say("These printers accept ONE connection, and it stays held when an earlier one was dropped "
                          "without closing. Power-cycle the printer; the cable is fine.",
                          "هذه الطابعات تقبل اتصالًا واحدًا فقط، ويبقى محجوزًا إذا انقطع اتصال سابق دون إغلاق. أطفئ "
                          "الطابعة من زر الطاقة ثم أعد تشغيلها — الكابل سليم ولا داعي لنزعه."),
        };
    // The one kind whose texts name a new address, so a diagnosis of this kind should carry one.
    case PrinterFaultKind::movedAddress:
        return {
            .headline = say("The printer moved", "تغيّر عنوان الطابعة"),
            .detail = say("Nothing on {saved}, but a printer answers on {new}.",
                          "لا شيء على {saved}، لكن هناك طابعة تردّ على {new}."),
            .advice = say("Remove the saved printer and add it at the new address. A static IP on the network stops "
                          "this recurring.",
                          "احذف الطابعة المحفوظة وأضفها على العنوان الجديد. ولتفادي تكرار ذلك، اطلب من الشبكة تثبيت "
                          "عنوان ثابت لها."),
        };
    // Several candidates answer, so the texts name none of them and send the user to manual entry.
    case PrinterFaultKind::ambiguous:
        return {
            .headline = say("More than one printer answers", "أكثر من طابعة تردّ"),
            .detail = say("Nothing on {saved}, and several devices accept print jobs.",
                          "لا شيء على {saved}، وعدة أجهزة على الشبكة تقبل الطباعة."),
            .advice = say(
                "Guessing would print on the wrong one. Add it manually at its correct address.",
                "لا يمكن تحديد أيّها طابعتك دون تخمين، والتخمين يطبع على جهاز غير صحيح. أضفها يدويًا بعنوانها الصحيح."),
        };
    }
    // Every case returns, so this is reached just by a value outside the enumeration, and that is
    // undefined behavior. A new case must return too, not break.
    Q_UNREACHABLE();
}

// Leaves detail unset in every case; the headline takes over the facts, and the advice explains
// what the scan could see.
VerdictTexts emptyScanTexts(const PrinterDiagnosis& diagnosis)
{
    const Sentence say{diagnosis};
    switch (diagnosis.kind) {
    // An empty list is no fault here: the printer responds and was left out because it is already
    // added.
    case PrinterFaultKind::none:
        return {
            .headline = say("Your printer at {saved} is responding.", "طابعتك على {saved} تستجيب."),
            .advice =
                say("The scan did not list it because it is already added. If it will not print, check the paper and "
                    "cover — not the network.",
                    "لم يُدرجها البحث لأنها مضافة بالفعل. إن لم تطبع، فالمشكلة في الورق أو الغطاء وليست في الشبكة."),
        };
    // The advice explains how the scan works, because a printer that is on the network but accepts
    // no connection would otherwise seem to contradict the empty list.
    case PrinterFaultKind::portClosed:
        return {
            .headline = say("Your saved printer at {saved} did not answer the scan.",
                            "طابعتك المحفوظة على {saved} لم تردّ على البحث."),
            .advice =
                say("The scan finds printers only by opening a connection on the print port. Yours answers on the "
                    "network but accepts no connection — these controllers allow ONE, and it stays held when an "
                    "earlier one dropped without closing. Power-cycle the printer and scan again. The cable is fine.",
                    "البحث يعثر على الطابعة بفتح اتصال على منفذ الطباعة فقط. وطابعتك تردّ على الشبكة لكنها لا تقبل "
                    "الاتصال — وهذه المتحكّمات تقبل اتصالًا واحدًا يبقى محجوزًا إذا انقطع سابقه دون إغلاق. أطفئ الطابعة من "
                    "زر الطاقة ثم شغّلها وأعد البحث. الكابل سليم."),
        };
    case PrinterFaultKind::movedAddress:
        return {
            .headline = say("The printer is at {new}, not {saved}.", "الطابعة موجودة على {new} لا على {saved}."),
            .advice = say("Remove the saved printer and add it at the new address. A static IP stops this recurring.",
                          "احذف الطابعة المحفوظة وأضفها على العنوان الجديد. ولتفادي تكرار ذلك اطلب من الشبكة تثبيت "
                          "عنوان ثابت لها."),
        };
    // The saved address is not mentioned, unlike in the same case of diagnosisTexts.
    case PrinterFaultKind::ambiguous:
        return {
            .headline = say("Several devices on the network accept print jobs.", "عدّة أجهزة على الشبكة تقبل الطباعة."),
            .advice = say("Guessing would print on the wrong one. Add it manually at its address.",
                          "لا يمكن تحديد أيّها طابعتك دون تخمين، والتخمين يطبع على جهاز خاطئ. أضفها يدويًا بعنوانها."),
        };
    }
    Q_UNREACHABLE();
}

// Anything but none is a warning, including a kind added later.
Color verdictColor(PrinterFaultKind kind)
{
    return kind == PrinterFaultKind::none ? AppColors::success : AppColors::warning;
}

} // namespace vantrel::settings
