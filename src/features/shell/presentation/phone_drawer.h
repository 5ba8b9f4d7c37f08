/*
 * Declares the phone drawer, whose constructor stacks header() and navGroups(), the latter filled
 * through row().
 */
#pragma once

#include "features/shell/presentation/drawer_view.h"
#include "shared/kit/icons.h"

namespace vantrel::shell {

class PhoneDrawer : public DrawerView {
public:
    explicit PhoneDrawer(Closer<> close);

private:
    Node header();
    Node navGroups();
    Node row(Destination destination, Icons icon);
};

} // namespace vantrel::shell
