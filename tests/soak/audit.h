#pragma once

#include "back_office/back_office.h"
#include "soak/diary.h"
#include "virtual_printer/virtual_printer.h"

namespace vantrel::soak {

struct Findings {
    QStringList breaches;
    int ordersOnServer = 0;
    int rowsInQueue = 0;
    int roundsOnServer = 0;
    int billsPaid = 0;
    int onlineAccepted = 0;
    int locationReports = 0;
};

/// Compares the diary with the back office's books, with what the kitchen's printer printed and with the files of the
/// dead till in `dataFolder`, which it reads with none of the till's code.
Findings audit(const Diary& diary, back_office::BackOffice& office, const virtual_printer::VirtualPrinter& kitchen,
               const virtual_printer::VirtualPrinter& chefs, const virtual_printer::VirtualPrinter& counters,
               const QString& dataFolder);

} // namespace vantrel::soak
