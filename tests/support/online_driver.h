#pragma once

#include "back_office/back_office.h"

/// The board of online orders.
namespace vantrel::test::online {

/// Places an order as a customer does, and gives the name of its card.
QString place(back_office::BackOffice& office, const back_office::OnlineOrder& order = {});
/// Over whatever page is shown; returns once its first page is read and the feed is live.
void openBoard();
/// 0 is new, 1 current, 2 completed and 3 cancelled. Returns once the tab is read.
void showTab(int index);

} // namespace vantrel::test::online
