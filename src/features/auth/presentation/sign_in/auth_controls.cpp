/*
 * Composes the shared pieces of the sign-in pages from kit nodes.
 */
#include "features/auth/presentation/sign_in/auth_controls.h"

#include "shared/ui.h"

namespace vantrel::auth {

// Padding and width limit are given as functions of the screen. On a phone 400 wide the limit is
// 400 * 0.88 = 352.
AuthCard::AuthCard(const Node& child)
    : Node(child.paddingBy([] { return Insets::all(isPhone() ? 22 : 36_r); }).decorated(AppDecor::card()).upTo([] {
          return isPhone() ? Length(screenWidth() * 0.88) : 448_w;
      }))
{}

AuthTextField::AuthTextField(Var<QString>& text, TextField::Options options)
{
    // Overrides the caller's direction, and the next line its height, before the field is built
    // from the options.
    options.style.ltr = true;
    options.height = 52_h;
    Node::operator=(Column{Label{options.label, {.weight = 600}}, TextField{text, options}}.spacing(8_h));
}

AuthErrorBanner::AuthErrorBanner(Text message) : Node(NoticeBox{{.message = std::move(message)}}.named("authError")) {}

Node centredPage(const Node& content)
{
    return Scroll{Column{content}.justify(Align::center).padding(0, 24)};
}

} // namespace vantrel::auth
