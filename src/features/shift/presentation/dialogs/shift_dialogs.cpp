/*
 * Builds the dialogs that open a shift, record an expense and move cash in or out. Each keeps its
 * input in members, lays out the shared pieces with frame and has one submit coroutine, which
 * checks the input, raises the busy flag, sends a request to ShiftBloc and waits for the answer.
 * It closes with true only after success; otherwise it shows an error and keeps what was typed.
 * The lists of categories and reasons, and the rule that joins a reason with a note, are plain
 * functions at the end that need no dialog.
 */
#include "features/shift/presentation/dialogs/shift_dialogs.h"

#include "core/auth/roles.h"
#include "core/utils/text.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/menu/presentation/branch_bloc.h"
#include "features/shift/presentation/shift_bloc.h"
#include "features/shift/presentation/shift_colors.h"
#include "shared/ui.h"
#include "shared/widgets/choice_chip.h"

namespace vantrel::shift {
namespace {

const DialogOptions shiftDialogFrame{.name = "shiftDialog", .width = 440_w, .maxHeightShare = 0.94};

// Turns a busy flag into an enabled flag. The flag is copied into the result, which may outlive
// the reference passed in.
Prop<bool> unless(const Prop<bool>& busy)
{
    return [busy] { return !busy(); };
}

/// The icon in its colour, the title and the close button.
Node heading(Icons icon, Color color, Text title, const Prop<bool>& busy, Callback onClose)
{
    return Row{IconTile{{.icon = icon, .size = 42_r, .iconSize = 24_sp, .color = color, .fill = color.withAlpha(0.12)}},
               Label{std::move(title), {.role = TextRole::heading, .maxLines = 1}}.expanded(),
               AppIconButton{{.icon = Icons::close,
                              .tooltip = tr("close"),
                              .enabled = unless(busy),
                              .size = 40_r,
                              .onPressed = std::move(onClose)}}
                   .named("close")}
        .spacing(12);
}

Node amountField(Var<QString>& text, Text label, const Prop<bool>& busy, Callback onSubmitted, bool selectAll)
{
    // Braced initialisers are evaluated in order, so the label is copied first and only then moved
    // into the hint. Swapping the two would leave the label with a moved-from text.
    return TextField{
        text,
        {.name = "amount",
         .label = label,
         .hint = std::move(label),
         .trailing = Label{currencySymbol(), {.weight = 600, .color = AppColors::secondaryText}}.padding({.end = 8}),
         .style = {.role = TextRole::title, .ltr = true},
         .height = 54_h,
         .enabled = unless(busy),
         .keyboard = Qt::ImhFormattedNumbersOnly,
         .filter = digitsAndPoints,
         .autofocus = true,
         .selectAllOnFocus = selectAll,
         .onSubmitted = std::move(onSubmitted)}};
}

// Two lines of free text, locked while busy. The change handler is optional, and only the cash
// movement dialog passes one.
Node notesField(Var<QString>& text, Text label, const Prop<bool>& busy,
                std::function<void(const QString&)> onChanged = {})
{
    return TextField{text,
                     {.name = "notes",
                      .label = label,
                      .hint = std::move(label),
                      .lines = 2,
                      .fill = AppColors::subtleBg,
                      .enabled = unless(busy),
                      .onChanged = std::move(onChanged)}};
}

Node errorText(const Var<QString>& error)
{
    // Holds a reference to the error, so the text must live as long as the box; the dialogs keep
    // it as a member.
    return NoticeBox{{.message = [&error] { return error(); }}}.named("dialogError");
}

Node confirmButton(Text label, Icons icon, Color color, const Prop<bool>& busy, Callback onConfirm)
{
    // Enter in the amount field reaches submit without this button, so the button's loading state
    // alone does not stop a second request; each submit checks the flag itself.
    return AppButton{{.label = std::move(label),
                      .icon = icon,
                      .isLoading = busy,
                      .backgroundColor = color,
                      .foregroundColor = AppColors::white,
                      .onPressed = std::move(onConfirm)}}
        .named("submit");
}

Node frame(const Node& head, const Group& body, const Node& footer)
{
    // Only the body is inside the scroll area, so the heading and the confirm button stay in view
    // when the dialog is short of height.
    return Column{head.padding(20_w, 14_h), Divider{}, Scroll{body.spacing(14_h).padding(20_w, 16_h)}.expanded(),
                  footer.padding({20_w, 0, 20_w, 18_h})};
}

Node chipCaption(Text caption)
{
    return Label{std::move(caption), {.role = TextRole::label, .color = AppColors::labelColor}};
}

/// An amount above 0 as typed, or nothing.
std::optional<double> positiveAmount(const QString& typed)
{
    const auto amount = tryParseNumber(typed.trimmed());
    // 0 is refused here, as an expense or a movement of nothing has no meaning. The opening amount
    // may be 0 and is therefore checked separately.
    return amount && *amount > 0 ? amount : std::nullopt;
}

// Turns blank text into nothing, so that "  " is not sent on as a note. Other text is returned
// trimmed.
std::optional<QString> unlessEmpty(const QString& text)
{
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional{trimmed};
}

// Asks for the opening cash and notes. The amount starts as "0" and is selected on focus, so
// typing replaces it.
class OpenShiftDialog : public View {
public:
    explicit OpenShiftDialog(Closer<bool> close) : close_(std::move(close))
    {
        const Prop<bool> busy = [this] { return busy_(); };
        // The heading's close button answers false here, while the other two dialogs pass their
        // closer on without a value.
        frame(heading(Icons::lockOpen, AppColors::iconColor, tr("openShift"), busy, close_.with(false)),
              Column{Label{tr("openShiftConfirm"), {.color = AppColors::secondaryText}},
                     amountField(
                         amount_, tr("openingCash"), busy, [this] { submit(); }, true),
                     notesField(notes_, tr("openingNotes") + " " + tr("optional"), busy), errorText(error_)},
              confirmButton(tr("openShift"), Icons::lockOpen, AppColors::teal, busy, [this] { submit(); }))
            .attachTo(this);
    }

private:
    // Runs up to the request in one go, then resumes when the bloc has answered. Everything sent
    // is read before the wait.
    Action submit()
    {
        // Enter and the button both lead here. Without this check a second press during the wait
        // would send a second opening.
        if (busy_())
            co_return;
        const QString typed = amount_().trimmed();
        // An empty field means an opening with no cash. Text that is not a number gives no amount
        // and is refused below, as is a negative one.
        const std::optional<double> amount = typed.isEmpty() ? 0.0 : tryParseNumber(typed);
        if (!amount || *amount < 0) {
            error_.set(tr("invalidAmount"));
            co_return;
        }
        // Set before the wait, because the check at the top and the disabled fields both depend on
        // it.
        busy_.set(true);
        error_.set({});

        // A shift can be opened without a signed-in user; it then carries the id "unknown" and no
        // name.
        const auto user = BlocScope::of<auth::AuthBloc>().state().user;
        const menu::BranchState branches = BlocScope::of<menu::BranchBloc>().state();
        // The id is sent only when the selected branch was found, so the id and the name are
        // either both present or both missing.
        const auto branch = branches.selectedBranch();
        const ShiftOpenRequested opening{
            .userId = user ? user->id : QString{"unknown"},
            .userName = user ? std::optional{user->username} : std::nullopt,
            .branchId = branch ? branches.selectedBranchId : std::nullopt,
            .branchName =
                branch ? std::optional{pickName(languageCode(), branch->nameAR, branch->nameEN)} : std::nullopt,
            .openingCash = *amount,
            .openingNotes = unlessEmpty(notes_()),
        };
        ShiftBloc& shifts = BlocScope::of<ShiftBloc>();
        const bool opened = co_await shifts.request(opening);
        busy_.set(false);
        // The request must have succeeded and an active shift must be there; one without the other
        // is shown as an error. The flag is already down, so the user can try again.
        if (!opened || !shifts.state().activeShift) {
            error_.set(tr("error"));
            co_return;
        }
        // Shown before closing, while this dialog is still there to serve as the toast's context.
        AppToast::success(this, tr("shiftOpenedSuccess"));
        close_(true);
    }

    const Closer<bool> close_;
    Var<QString> amount_{"0"};
    Var<QString> notes_;
    Var<bool> busy_;
    Var<QString> error_;
};

// Records an expense with an amount above 0. Category and description are optional: with no chip
// chosen the expense is sent without a category.
class AddExpenseDialog : public View {
public:
    explicit AddExpenseDialog(Closer<bool> close) : close_(std::move(close))
    {
        const Prop<bool> busy = [this] { return submitting_(); };
        // One chip per category key. Each handler copies its key, and the label is a function, so
        // its language is looked up when it is read.
        const Group chips = Wrap{}.spacing(8);
        for (const QString& key : expenseCategoryKeys())
            chips.add(ChoiceChip{{.label = [key] { return expenseCategoryLabel(key, languageCode()); },
                                  .selected = [this, key] { return category_() == key; },
                                  .accent = ShiftColors::expense,
                                  .look = ChoiceChipLook::tinted,
                                  .enabled = unless(busy),
                                  .onTap = [this, key] { category_.set(key); }}}
                          .named("category_" + key));
        frame(heading(Icons::removeCircleOutline, ShiftColors::expense, tr("addExpense"), busy, close_),
              Column{amountField(
                         amount_, tr("amount"), busy, [this] { submit(); }, false),
                     Column{chipCaption(tr("expenseCategory")), ChoiceGroup{tr("expenseCategory"), chips}}.spacing(8),
                     notesField(description_, tr("expenseDescription"), busy), errorText(error_)},
              confirmButton(tr("confirm"), Icons::save, ShiftColors::expenseFill, busy, [this] { submit(); }))
            .attachTo(this);
    }

private:
    Action submit()
    {
        // Stops a second Enter or press from recording the same expense twice while the first is
        // on its way.
        if (submitting_())
            co_return;
        // Checked before the flag is raised, so a refused amount leaves the fields enabled for
        // correction.
        const auto amount = positiveAmount(amount_());
        if (!amount) {
            error_.set(tr("invalidAmount"));
            co_return;
        }
        submitting_.set(true);
        error_.set({});
        const bool stored = co_await BlocScope::of<ShiftBloc>().request(
            ShiftExpenseAdded{.amount = *amount, .description = unlessEmpty(description_()), .category = category_()});
        if (!stored) {
            // The dialog stays with what was typed, so that it can be tried again.
            submitting_.set(false);
            error_.set(tr("error"));
            co_return;
        }
        // The flag stays up on success, so nothing more can be submitted while the dialog goes
        // away.
        close_(true);
    }

    const Closer<bool> close_;
    Var<QString> amount_;
    Var<QString> description_;
    Var<std::optional<QString>> category_;
    Var<bool> submitting_;
    Var<QString> error_;
};

// Serves both directions: isCashIn, fixed for the life of the dialog, picks the colours, the title
// and the reasons. The reason chips appear only for users who must give one.
class CashMovementDialog : public View {
public:
    CashMovementDialog(Closer<bool> close, bool isCashIn) : close_(std::move(close)), isCashIn_(isCashIn)
    {
        const Color color = isCashIn ? ShiftColors::cashIn : ShiftColors::cashOut;
        const Prop<bool> busy = [this] { return submitting_(); };
        const Group chips = Wrap{}.spacing(8);
        for (const QString& key : cashMovementReasonKeys(isCashIn))
            chips.add(ChoiceChip{
                {.label = tr(key),
                 .selected = [this, key] { return reason_() == key; },
                 .accent = color,
                 .look = ChoiceChipLook::tinted,
                 .tint = 0.18,
                 .enabled = unless(busy),
                 .onTap =
                     [this, key] {
                         // Choosing a reason may be just what the error asked for, so the error is
                         // cleared at once.
                         reason_.set(key);
                         error_.set({});
                     }}}.named(key));
        // A function, because the label depends on the chosen reason: the description is marked
        // optional except when "reasonOther" is chosen and a reason is required.
        const auto descriptionLabel = [this] {
            const QString label = vantrel::tr("expenseDescription");
            return reasonRequired() && reason_() == "reasonOther" ? label : label + " " + vantrel::tr("optional")();
        };
        frame(heading(isCashIn ? Icons::addCircleOutline : Icons::removeCircleOutline, color,
                      tr(isCashIn ? "addCashIn" : "addCashOut"), busy, close_),
              Column{amountField(
                         amount_, tr("amount"), busy, [this] { submit(); }, false),
                     When{[] { return reasonRequired(); },
                          Column{chipCaption(tr("reason")), ChoiceGroup{tr("reason"), chips}}.spacing(8)},
                     notesField(description_, descriptionLabel, busy,
                                [this](const QString&) {
                                    // Typing clears an old error, and the check avoids setting an
                                    // already empty text at each keystroke.
                                    if (!error_().isEmpty())
                                        error_.set({});
                                }),
                     errorText(error_)},
              confirmButton(tr("confirm"), Icons::save, isCashIn ? ShiftColors::cashInFill : ShiftColors::cashOutFill,
                            busy, [this] { submit(); }))
            .attachTo(this);
    }

private:
    /// Management answers for what it takes out or puts in; a user without a role counts as management.
    static bool reasonRequired() { return Roles::isManagement(BlocScope::of<auth::AuthBloc>().state().role()); }

    // Checks the amount first and the reason second, so with both wrong only the amount is
    // reported. Nothing is sent until both pass.
    Action submit()
    {
        if (submitting_())
            co_return;
        const auto amount = positiveAmount(amount_());
        if (!amount) {
            error_.set(tr("invalidAmount"));
            co_return;
        }
        const auto reason = reason_();
        // Passes the reason's translated text and not its key, so the stored entry keeps the
        // language in use when it was made.
        const auto description = cashMovementDescription(reasonRequired(), reason,
                                                         reason ? vantrel::tr(*reason)() : QString{}, description_());
        // Only the outer optional is tested: empty means that a needed reason or note is missing.
        // A filled one may still hold nothing, which is a valid movement without a description.
        if (!description) {
            error_.set(tr("reasonRequired"));
            co_return;
        }
        submitting_.set(true);
        error_.set({});
        // The amount is above 0 in both directions, and isCashIn alone tells which way the money
        // went.
        const bool stored = co_await BlocScope::of<ShiftBloc>().request(
            ShiftCashMovementAdded{.amount = *amount, .isCashIn = isCashIn_, .description = *description});
        if (!stored) {
            // Lowers the flag so that the amount, reason and note, still in place, can be sent
            // again.
            submitting_.set(false);
            error_.set(tr("error"));
            co_return;
        }
        close_(true);
    }

    const Closer<bool> close_;
    const bool isCashIn_;
    Var<QString> amount_;
    Var<QString> description_;
    Var<std::optional<QString>> reason_;
    Var<bool> submitting_;
    Var<QString> error_;
};

} // namespace

Task<std::optional<bool>> showOpenShiftDialog(QWidget* context)
{
    return showDialog<bool>(context, shiftDialogFrame,
                            [](Closer<bool> close) { return new OpenShiftDialog(std::move(close)); });
}

Task<std::optional<bool>> showAddExpenseDialog(QWidget* context)
{
    return showDialog<bool>(context, shiftDialogFrame,
                            [](Closer<bool> close) { return new AddExpenseDialog(std::move(close)); });
}

Task<std::optional<bool>> showCashMovementDialog(QWidget* context, bool isCashIn)
{
    // Copies the direction into the factory, which then does not depend on this function's
    // parameter.
    return showDialog<bool>(context, shiftDialogFrame, [isCashIn](Closer<bool> close) {
        return new CashMovementDialog(std::move(close), isCashIn);
    });
}

// Sets the order of the chips. These keys, not their labels, are what an expense carries as its
// category, so renaming one would part it from entries already recorded.
const QStringList& expenseCategoryKeys()
{
    static const QStringList keys{"supplies", "utilities", "maintenance", "transport", "other"};
    return keys;
}

// Looks the key up in a small table. Every language code other than "ar" gets the English name:
// "supplies" with "fr" gives "Supplies".
QString expenseCategoryLabel(const QString& key, const QString& languageCode)
{
    struct Label {
        const char* key;
        const char* arabic;
        const char* english;
    };
    static constexpr Label labels[] = {{"supplies", "مشتريات", "Supplies"},
                                       {"utilities", "مرافق", "Utilities"},
                                       {"maintenance", "صيانة", "Maintenance"},
                                       {"transport", "مواصلات", "Transport"},
                                       {"other", "أخرى", "Other"}};
    for (const Label& label : labels) {
        if (key == QLatin1String{label.key})
            return QString::fromUtf8(languageCode == u"ar" ? label.arabic : label.english);
    }
    // A key outside the table is shown as it stands, so an unknown category still has a label.
    return key;
}

// Both lists end with "reasonOther", which cashMovementDescription and the dialog's label compare
// by its exact spelling. The lists are static, so the returned reference stays valid.
const QStringList& cashMovementReasonKeys(bool isCashIn)
{
    static const QStringList in{"reasonFloatTopUp", "reasonOwnerDeposit", "reasonOther"};
    static const QStringList out{"reasonSupplierPayment", "reasonBankDeposit", "reasonOwnerWithdrawal", "reasonOther"};
    return isCashIn ? in : out;
}

// Decides what is stored as a movement's description. The outer optional says whether the input is
// acceptable, the inner one whether there is any text: a blank note is accepted with no text when
// no reason is required, but refused when the reason is "reasonOther".
std::optional<std::optional<QString>> cashMovementDescription(bool reasonRequired,
                                                              const std::optional<QString>& reasonKey,
                                                              const QString& reasonText, const QString& note)
{
    const QString trimmed = note.trimmed();
    // The reason is ignored here even if one was passed; only the note counts.
    if (!reasonRequired)
        return std::optional{unlessEmpty(trimmed)};
    const bool other = reasonKey == "reasonOther";
    // The key is tested before the note matters: no reason is refused whatever was typed, and
    // "reasonOther" says nothing without a note.
    if (!reasonKey || (other && trimmed.isEmpty()))
        return std::nullopt;
    if (other)
        return std::optional{std::optional{trimmed}};
    // With the reason text "Bank deposit", the note "slip 12" gives "Bank deposit — slip 12", and
    // a blank note gives "Bank deposit" without the dash.
    return std::optional{std::optional{trimmed.isEmpty() ? reasonText : reasonText + " — " + trimmed}};
}

} // namespace vantrel::shift
