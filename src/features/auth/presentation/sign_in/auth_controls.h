#pragma once

#include "shared/kit/text_field.h"

namespace vantrel::auth {

/// The card of the sign-in pages.
struct AuthCard : Node {
    explicit AuthCard(const Node& child);
};

/// A field with its label above it. Its text always runs left to right.
struct AuthTextField : Node {
    AuthTextField(Var<QString>& text, TextField::Options options);
};

/// Hidden while the message is empty.
struct AuthErrorBanner : Node {
    explicit AuthErrorBanner(Text message);
};

/// Centres `content` on the page, and scrolls it when the window is low.
Node centredPage(const Node& content);

} // namespace vantrel::auth
