#pragma once

#include "back_office/back_office.h"
#include "back_office/server/router.h"

namespace vantrel::back_office {

void addSessionRoutes(Router& router);
void addBranchRoutes(Router& router);
void addMenuRoutes(Router& router);
void addCustomerRoutes(Router& router);
void addSaleRoutes(Router& router);
void addHistoryRoutes(Router& router);
void addTableRoutes(Router& router);
void addDrawerRoutes(Router& router);
void addKitchenRoutes(Router& router);
void addDriverRoutes(Router& router);
void addOnlineOrderRoutes(Router& router);
void addPictureRoutes(Router& router);
/// Draws every dish picture that the menu names, which are otherwise drawn when first asked for.
void drawDishPictures(const State& state);
void addReportRoutes(Router& router);
void addControlRoutes(Router& router, BackOffice& office, QObject& guard);

/// Moves an online order that is under way to that stage, as its board does; a hand-over makes it paid.
void advanceOnlineOrder(const Call& call, Json& order, const std::string& progress);

/// Prices and stores an online order.
Json addOnlineOrder(State& state, const OnlineOrder& placed, std::int64_t now);

} // namespace vantrel::back_office
