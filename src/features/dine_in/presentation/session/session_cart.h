#pragma once

#include "features/dine_in/presentation/session/session_parts.h"
#include "shared/kit/node.h"

namespace vantrel::dine_in {

/// The round's lines, each with its stepper and delete key.
class SessionCartList : public View {
public:
    /// `saysEmpty`: under the empty cart's icon, "the cart is empty" rather than only "cart".
    SessionCartList(RoundDraft draft, bool saysEmpty);

private:
    struct Entry {
        QString key;
        cart::CartItemEntity line;
        int index = 0;
        int maxQuantity = 0;

        bool operator==(const Entry&) const = default;
    };

    QList<Entry> entries() const;
    Node lineFor(const Prop<Entry>& entry);

    const RoundDraft draft_;
};

/// The phone of the first round's customer; nothing else is taken for it.
class SessionCustomerCouponSection : public View {
public:
    explicit SessionCustomerCouponSection(RoundDraft draft);

private:
    const RoundDraft draft_;
    Var<QString> phone_;
};

/// The side panel of a wide table's screen: the round, its sending, and the bill's total with cancel and pay.
class SessionCartPanel : public View {
public:
    SessionCartPanel(RoundDraft draft, QString tableId, SessionActions actions);

private:
    Node header();
    Node footer();
    Node roundFooter();
    Node billFooter();

    const RoundDraft draft_;
    const QString tableId_;
    const SessionActions actions_;
};

/// The label of the send button, with a spinner in place of its icon while a table action runs.
Node addToOrderButton(Callback onPressed, Length height);

} // namespace vantrel::dine_in
