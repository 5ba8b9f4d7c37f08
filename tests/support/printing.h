#pragma once

#include "features/printer/domain/printer_repository.h"
#include "support/async.h"
#include "support/fake_clock.h"
#include "virtual_printer/virtual_printer.h"

namespace vantrel::test {

using virtual_printer::PrintJob;
using virtual_printer::VirtualPrinter;

/// A virtual printer that is saved and connected in the running till, as if the user had added it.
///
///     SavedPrinter receipts{printer::PrinterRole::cashier};
///     ...sell...
///     EXPECT_EQ(receipts.awaitJob().drawerPulses, 2);
///
/// `setMode(Mode::refuse)` switches it off. After a restart it is connected again by `connectSavedOnce`.
class SavedPrinter : public VirtualPrinter {
public:
    /// The id and the name are the role unless given.
    explicit SavedPrinter(const QString& role, const QString& id = {});

    const printer::PrinterDeviceEntity& entry() const { return entry_; }

    /// Runs the event loop until that many jobs have arrived, and gives the last of them.
    PrintJob awaitJob(qsizetype number = 1) const;

private:
    printer::PrinterDeviceEntity entry_;
};

/// Runs the event loop until `condition` holds, and moves the clock over each pause that printing makes before it
/// tries a printer again or prints the next queued job. Throws when it never holds.
void skipPrinterPausesUntil(FakeClock& clock, const std::function<bool()>& condition);

/// `await` for a print or a connection that meets a printer which is off.
template <typename T>
T awaitThroughPauses(FakeClock& clock, Task<T> task)
{
    skipPrinterPausesUntil(clock, [&] { return task.isReady(); });
    return await(std::move(task));
}

/// Whether a line of the printer log contains `text`.
bool printerLogHas(const QString& text);

} // namespace vantrel::test
