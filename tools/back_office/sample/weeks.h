#pragma once

#include "back_office/back_office.h"

namespace vantrel::back_office::sample {

/// What the reports read: a cost for every dish, raw materials in stock, three weeks of till sales in both branches
/// and both shifts, and two paid online orders of today that nobody has marked. Then puts `clock` back.
void addWeeks(BackOffice& office, const std::function<QDateTime()>& clock);

} // namespace vantrel::back_office::sample
