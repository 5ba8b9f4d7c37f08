#pragma once

#include "back_office/back_office.h"
#include "soak/diary.h"
#include "virtual_printer/virtual_printer.h"

namespace vantrel::soak {

struct Findings {
    QStringList breaches;
    int ordersOnServer = 0;
    int rowsInQueue = 0;
    /// Queued sales held for the manager because the server had booked another version under their key.
    int heldAsBookedOtherwise = 0;
    int roundsOnServer = 0;
    int billsPaid = 0;
    int onlineAccepted = 0;
    int locationReports = 0;
    int ordersEnded = 0;
    int managerPages = 0;
    int shiftsClosed = 0;
};

/// Compares the diary with the back office's books, with what the kitchen's printer printed and with the files of the
/// dead till in `dataFolder`, which it reads with none of the till's code.
Findings audit(const Diary& diary, back_office::BackOffice& office, const virtual_printer::VirtualPrinter& kitchen,
               const virtual_printer::VirtualPrinter& chefs, const virtual_printer::VirtualPrinter& counters,
               const QString& dataFolder);

/// Compares what the manager did and was told with the server's books, the manager's printer and the files of the
/// manager's dead till in `folder`, and adds what it finds.
void auditTheManager(const Diary& diary, back_office::BackOffice& office,
                     const virtual_printer::VirtualPrinter& printer, const QString& folder, Findings& findings);

} // namespace vantrel::soak
