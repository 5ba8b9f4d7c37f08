/*
 * Collects name, address and port of a network printer and hands them to the role dialog. The
 * address field refuses impossible characters while typing, but only `confirm` decides whether the
 * address is complete. An invalid address keeps the dialog open with a message, whereas an empty
 * name or an unusable port is replaced by a default. A cancelled dialog ends the flow.
 */
#include "features/settings/presentation/printers/dialogs/tcp_dialog.h"

#include "core/utils/text.h"
#include "features/settings/presentation/printers/dialogs/add_printer_flow.h"
#include "features/settings/presentation/printers/dialogs/printer_dialog.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace vantrel::settings {
namespace {

using namespace printer;

// Put in the address field from the start, so that often only the last two parts need typing.
constexpr auto addressPrefix = "192.168.";

/// Refuses an edit that could not be part of an address; the values of its parts are checked on confirming.
class Ipv4Formatter : public QValidator {
public:
    using QValidator::QValidator;

    // Half-typed text counts as acceptable too: "", "192." and "999" pass, while a letter or a
    // fourth dot is refused.
    State validate(QString& input, int&) const override
    {
        // Four parts of three digits and three dots: 4 * 3 + 3 = 15.
        constexpr int longestAddress = 15;
        static const QRegularExpression shape{QRegularExpression::anchoredPattern(R"([0-9]*(\.[0-9]*){0,3})")};
        // The digits are converted for the match only; `input` itself stays as typed.
        return input.size() <= longestAddress && shape.match(toAsciiDigits(input)).hasMatch() ? Acceptable : Invalid;
    }
};

int portOrDefault(const QString& typed)
{
    constexpr int highestPort = 65535;
    // `toInt` gives 0 for empty or non-numeric text, so that falls to the default just as "0" and
    // "70000" do, while "8080" is kept.
    const int port = typed.toInt();
    return port >= 1 && port <= highestPort ? port : defaultPrinterPort;
}

Node labelled(Text label, const Node& field)
{
    return Column{Label{std::move(label), {.role = TextRole::label, .color = AppColors::secondaryText}}, field}.spacing(
        6);
}

class TcpDialog : public View {
public:
    explicit TcpDialog(Closer<NewPrinter> close) : close_(std::move(close))
    {
        const TextField name{
            name_,
            {.name = "printerName", .label = tr("printerNameLabel"), .icon = Icons::printOutlined, .autofocus = true}};
        const TextField port{port_, numberOptions("printerPort", "Port", {}, Icons::settingsEthernet)};
        PrinterDialog{
            {.icon = Icons::lan, .text = tr("printerTcpTitle")},
            Column{labelled(tr("printerNameLabel"), name), labelled("IP Address", addressField()),
                   labelled("Port", port)}
                .spacing(12),
            {CancelButton{close_}, PrinterDialogButton{tr("confirm"), [this] { confirm(); }}.named("confirm")}}
            .attachTo(this);
    }

private:
    // Shared by the address and port fields: left to right in every language, digits filtered to
    // ASCII, and submitting either field confirms the dialog.
    TextField::Options numberOptions(const QString& name, Text label, Text hint, Icons icon)
    {
        return {.name = name,
                .label = std::move(label),
                .hint = std::move(hint),
                .icon = icon,
                .style = {.size = 15_sp, .ltr = true},
                .keyboard = Qt::ImhFormattedNumbersOnly,
                .filter = toAsciiDigits,
                .onSubmitted = [this] { confirm(); }};
    }

    Node addressField()
    {
        TextField::Options options = numberOptions("printerAddress", "IP Address", "192.168.1.100", Icons::wifi);
        // Arriving by keyboard selects the text, and the first digit would replace the prefix.
        options.onFocusChanged = [this](bool focused) {
            // Only the untouched prefix is treated this way; `end(false)` moves the cursor behind
            // it and drops the selection. An address already typed stays selected and can be
            // replaced at once.
            if (focused && address_() == addressPrefix)
                addressEditor_->end(false);
        };
        const TextField field{address_, std::move(options)};
        // The cast is unchecked and relies on the text field using a `QLineEdit` as its editor.
        addressEditor_ = static_cast<QLineEdit*>(field.editor());
        // The editor is the validator's parent and deletes it.
        addressEditor_->setValidator(new Ipv4Formatter(addressEditor_));
        return field;
    }

    void confirm()
    {
        const QString address = address_().trimmed();
        // Catches what the formatter lets through, such as the bare prefix or a part above 255.
        // Returning here leaves the typed values in place for correction.
        if (!isValidIPv4(address)) {
            AppToast::error(this, tr("printerInvalidIp"));
            return;
        }
        close_({.name = name_().isEmpty() ? "TCP Printer" : name_(),
                .type = PrinterType::tcp,
                .address = address,
                .port = portOrDefault(port_())});
    }

    Closer<NewPrinter> close_;
    Var<QString> name_;
    Var<QString> address_{addressPrefix};
    Var<QString> port_{QString::number(defaultPrinterPort)};
    // Not owned. It is null until `addressField` has built the field.
    QLineEdit* addressEditor_ = nullptr;
};

} // namespace

Action showTcpDialog(QWidget* context, PrinterRoles allowedRoles)
{
    // `context` is used again after the wait, so it must outlive the dialog. The roles are taken
    // by value and thus live on in the coroutine.
    const auto typed = co_await showDialog<NewPrinter>(
        context, {.name = "tcpDialog"}, [](const Closer<NewPrinter>& close) { return new TcpDialog(close); });
    if (typed)
        showRoleDialog(context, *typed, allowedRoles);
}

} // namespace vantrel::settings
