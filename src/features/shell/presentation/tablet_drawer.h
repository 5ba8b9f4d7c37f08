/*
 * Declares the tablet drawer, whose constructor stacks header() and navList(), the latter filled
 * through item().
 */
#pragma once

#include "features/shell/presentation/drawer_view.h"
#include "shared/kit/icons.h"

namespace vantrel::shell {

class TabletDrawer : public DrawerView {
public:
    explicit TabletDrawer(Closer<> close);

private:
    Node header();
    Node navList();
    Node item(Destination destination, Icons icon);
};

} // namespace vantrel::shell
