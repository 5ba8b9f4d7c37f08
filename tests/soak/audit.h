#pragma once

#include "back_office/back_office.h"
#include "soak/diary.h"

namespace vantrel::soak {

struct Findings {
    QStringList breaches;
    int ordersOnServer = 0;
    int rowsInQueue = 0;
};

/// Compares the diary with the back office's books and with the files of the dead till in `dataFolder`, which it reads
/// with none of the till's code.
Findings audit(const Diary& diary, back_office::BackOffice& office, const QString& dataFolder);

} // namespace vantrel::soak
