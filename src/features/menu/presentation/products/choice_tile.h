#pragma once

#include "features/menu/domain/menu_entities.h"
#include "shared/kit/node.h"

namespace vantrel::menu {

/// An option or an add-on with its mark and its surcharge.
struct ChoiceTile : Node {
    struct Options {
        MenuChoice choice;
        /// A round mark in place of the square one.
        bool isOneOfMany = false;
        Prop<bool> picked;
        Prop<bool> enabled;
        Callback onTap;
    };

    explicit ChoiceTile(const Options& options);
};

} // namespace vantrel::menu
