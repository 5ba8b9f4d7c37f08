#pragma once

#include "back_office/back_office.h"

namespace vantrel::back_office::sample {

/// Plays yesterday's sales and today's online orders through the ordinary routes, then puts `clock` back.
void addDay(BackOffice& office, const std::function<QDateTime()>& clock);

/// Today's till orders in the kitchen's every lane and age, and those handed over; yesterday's count as handed over.
void addKitchenDay(BackOffice& office, const std::function<QDateTime()>& clock);
/// The delivery orders of `driver`: a board in every state, and a history of 23 delivered ones.
void addDriverDay(BackOffice& office);
/// Seats tables of the main branch as of now: a round with a customer's phone, three rounds over two hours, guests
/// without a bill, a bill whose only round was cancelled, and a round on the second floor. Then puts `clock` back.
void seatTables(BackOffice& office, const std::function<QDateTime()>& clock);

} // namespace vantrel::back_office::sample
