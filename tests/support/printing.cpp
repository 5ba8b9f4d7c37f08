/*
 * Connects virtual printers to the running till through its own repository, and carries tests
 * through the waits of printing. Arrivals are awaited on the event loop, while pauses are skipped
 * by moving the fake clock.
 */
#include "support/printing.h"

#include "features/printer/domain/printer_logger.h"
#include "runtime/service_locator.h"

namespace vantrel::test {

SavedPrinter::SavedPrinter(const QString& role, const QString& id)
{
    const QString name = id.isEmpty() ? role : id;
    entry_ = {.id = name,
              .name = name,
              .type = printer::PrinterType::tcp,
              .address = address(),
              .port = port(),
              .role = role};
    if (!await(sl.get<printer::PrinterRepository>().connectDevice(entry_)))
        throw Error{"The virtual printer did not connect"};
    // Both halves matter: before the ping arrives no connection is open either, so the second
    // alone could pass too early.
    waitUntil([this] { return connections() > 0 && openConnections() == 0; }, "the ping to end");
}

PrintJob SavedPrinter::awaitJob(qsizetype number) const
{
    waitUntil([&] { return jobs().size() >= number; }, "a print job");
    // Counted from one: `awaitJob(2)` gives the second job, even if a third has arrived.
    return jobs().at(number - 1);
}

void skipPrinterPausesUntil(FakeClock& clock, const std::function<bool()>& condition)
{
    // `hasTimerIn` matches exactly, so a pause of any other length is not seen here.
    static constexpr Duration pauses[] = {300ms, 700ms, 1000ms, 1500ms};
    const auto dueNext = [&] { return std::ranges::find_if(pauses, [&](Duration d) { return clock.hasTimerIn(d); }); };

    while (true) {
        waitUntil([&] { return condition() || dueNext() != std::end(pauses); }, "printing to end or to pause");
        // Tested before the clock moves, so no time passes once the condition holds.
        if (condition())
            return;
        clock.advance(*dueNext());
    }
}

bool printerLogHas(const QString& text)
{
    return printer::PrinterLogger::instance().logsAsText().contains(text);
}

} // namespace vantrel::test
