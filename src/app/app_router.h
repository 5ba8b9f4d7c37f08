#pragma once

#include "shared/navigation/navigator.h"

namespace vantrel::AppRouter {

/// An unknown name gives a page that says so.
Node generateRoute(const QString& name, const RouteArguments& arguments);
bool hasRoute(const QString& name);

} // namespace vantrel::AppRouter
