#pragma once

#include "runtime/stream.h"
#include "runtime/task.h"

class QWidget;

namespace vantrel::menu {

class BranchRepository;

/// Lets the user change the branch, or look at all branches. Switching empties the cart, after asking.
void showBranchSelectorDialog(QWidget* context);

/// The same picker, which only a pick closes.
Task<> showForcedBranchPick(QWidget* context, bool showAll);

/// Opens the forced picker now if a branch must be picked, and again each time that comes about.
Subscription promptBranchPickWhenNeeded(QWidget* context, bool showAll, const BranchRepository& branches);

} // namespace vantrel::menu
