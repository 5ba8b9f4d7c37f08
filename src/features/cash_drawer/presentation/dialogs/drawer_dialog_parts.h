/*
 * Declares the frame and the building blocks that the drawer dialogs are put together from. A
 * dialog hands DrawerDialogShell its options, a body group and a footer node, and gives the fields
 * its own Vars by reference, so what the user enters is held by the dialog and not by the parts.
 */
#pragma once

#include "shared/kit/icons.h"
#include "shared/navigation/overlays.h"

/// The parts that the drawer's three amount dialogs share.
namespace vantrel::cash_drawer {

inline const DialogOptions drawerDialogFrame{.name = "drawerDialog", .width = 460_w};

struct DrawerDialogShell : Node {
    struct Options {
        Icons icon;
        Text title;
        Text subtitle;
        Prop<bool> busy;
        Callback onClose;
    };
    DrawerDialogShell(Options options, const Group& body, const Node& footer);
};

struct DrawerAmountField : Node {
    // The dialogs pass the same callback here as onSubmitted and to the footer as onConfirm, so a
    // submit can start from either place.
    DrawerAmountField(Var<QString>& text, Prop<Color> accent, Prop<bool> busy, Callback onSubmitted,
                      bool autofocus = false);
};

struct DrawerNotesField : Node {
    DrawerNotesField(Var<QString>& text, Text label, Prop<bool> busy);
};

/// Hidden while the message is empty.
struct DrawerErrorCallout : Node {
    explicit DrawerErrorCallout(Text message, Prop<bool> outcomeUnknown = false);
};

struct DrawerDialogFooter : Node {
    DrawerDialogFooter(Text confirmLabel, Prop<Color> accent, Prop<bool> busy, Callback onCancel, Callback onConfirm);
};

struct DrawerDirectionPicker : Node {
    DrawerDirectionPicker(Var<bool>& isDeposit, Prop<bool> busy);
};

} // namespace vantrel::cash_drawer
