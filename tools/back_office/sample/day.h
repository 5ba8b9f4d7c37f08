#pragma once

#include "back_office/back_office.h"

namespace vantrel::back_office::sample {

/// Plays yesterday's sales and today's online orders through the ordinary routes, then puts `clock` back.
void addDay(BackOffice& office, const std::function<QDateTime()>& clock);

/// Today's till orders in the kitchen's every lane and age, and those handed over; yesterday's count as handed over.
void addKitchenDay(BackOffice& office, const std::function<QDateTime()>& clock);

} // namespace vantrel::back_office::sample
