/*
 * Edits the receipt footer with a length limit, a counter and a save button that appears after the
 * first change. The field works on text_, a local copy of the bloc's text, and edited_ drives the
 * button. Saving sends the text to the bloc as an event, waits for its outcome and reports it in a
 * toast.
 */
#include "features/settings/presentation/device/receipt_footer_section.h"

#include "core/utils/text.h"

namespace vantrel::settings {
namespace {

constexpr int limit = SettingsRepository::longestFooter;
constexpr int buttonFadeMs = 250;

/// Drops what does not fit of the text that was just entered, and keeps what stood behind it.
QString withinLimit(const QString& before, const QString& typed)
{
    // Text within the limit passes untouched; the rest handles typing or pasting too much, also in
    // the middle.
    if (typed.size() <= limit)
        return typed;
    // Compares both texts from their ends to find the unchanged tail. With a limit of 8, "abcdef"
    // becoming "abcWXYZdef" shares "def"; 5 places remain for the front, "abcWX", and the result
    // is "abcWXdef". Cutting at the end instead would have lost old text.
    const auto firstChanged = std::mismatch(before.rbegin(), before.rend(), typed.rbegin(), typed.rend()).first;
    // Capped at the limit, so that the room left for the front cannot become negative.
    QString behind = before.right(std::min<qsizetype>(firstChanged - before.rbegin(), limit));
    // A tail that begins with the second half of a surrogate pair would put a broken character
    // into the text, so that half is dropped.
    if (!behind.isEmpty() && behind.front().isLowSurrogate())
        behind.remove(0, 1);
    return leftWhole(typed, limit - behind.size()) + behind;
}

/// Tells how the write went, also when the screen has been left meanwhile.
Task<bool> storeFooter(SettingsBloc& bloc, QString text)
{
    // Kept in a variable because its stored is awaited after the event has been handed to the
    // bloc.
    const ReceiptFooterChanged change{text};
    bloc.add(change);
    try {
        // A failed write arrives here as an exception and becomes the result false, on which save
        // brings the button back.
        co_await change.stored.future();
    } catch (const std::exception&) {
        AppToast::error(rootNavigatorKey, tr("settingsFooterSaveFailed"));
        co_return false;
    }
    AppToast::success(rootNavigatorKey, tr("settingsFooterSaved"));
    co_return true;
}

} // namespace

ReceiptFooterSection::ReceiptFooterSection()
{
    // The filter compares with text_ as the state before the edit, so text_ must still hold the
    // old text when it runs.
    const TextField field{text_,
                          {.name = "footer",
                           .label = tr("settingsReceiptFooter"),
                           .hint = tr("settingsFooterHint"),
                           .lines = 2,
                           .filter = [this](const QString& typed) { return withinLimit(text_(), typed); },
                           .onChanged = [this](const QString&) { edited_.set(true); }}};
    // Counts UTF-16 units, the same measure that withinLimit uses; an emoji may therefore count as
    // 2.
    const Label counter{[this] { return QString{"%1/%2"}.arg(text_().size()).arg(limit); },
                        {.role = TextRole::caption, .color = AppColors::mutedText, .ltr = true}};
    const AppButton saveButton{{.label = tr("save"),
                                .icon = Icons::saveOutlined,
                                .fullWidth = false,
                                .height = 44_h,
                                .backgroundColor = AppColors::accent,
                                .onPressed = [this] { save(); }}};
    // Fades over the same time as the Reveal that holds it, so both end together.
    const Node saveLine = Row{saveButton.named("saveFooter")}
                              .justify(Align::end)
                              .padding({.top = 8})
                              .opacity(Motion::follow([this] { return edited_() ? 1.0 : 0.0; }, buttonFadeMs));
    Column{field, Gap{4}, counter.alignSelf(Align::end).named("footerCounter"), Reveal{edited_, saveLine, buttonFadeMs}}
        .attachTo(this);
}

Action ReceiptFooterSection::save()
{
    // Cleared before the write and not after it: an edit made while the write runs sets the flag
    // again, and a success then leaves it set for the newer text. After a failure it is set here,
    // so the user can try again.
    edited_.set(false);
    if (!co_await storeFooter(bloc_, text_()))
        edited_.set(true);
}

} // namespace vantrel::settings
