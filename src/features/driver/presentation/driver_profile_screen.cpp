/*
 * Lays out the signed-in driver's identity, contact details, preferences and sign-out in one
 * scrolling column. The texts are functions over the state of the auth and settings blocs, so the
 * screen keeps no copy of the user. A contact tile hides when its value is empty, and the
 * restaurant's name does the same. Changes go out as a locale event or through the sign-out
 * confirmation.
 */
#include "features/driver/presentation/driver_profile_screen.h"

#include "core/settings/app_settings_bloc.h"
#include "features/auth/presentation/auth_bloc.h"
#include "features/driver/domain/driver_order.h"
#include "features/driver/presentation/driver_actions.h"
#include "features/shell/presentation/logout_confirm_dialog.h"

#include <QTextBoundaryFinder>

namespace vantrel::driver {
namespace {

// An empty onTap makes a plain row, while a set one wraps the same row in a control.
// valueLeftToRight is for values such as phone numbers and email addresses, which must keep their
// direction in an Arabic layout.
Node tile(Icons icon, const Text& label, const Text& value, const Node& trailing, Callback onTap, const QString& name,
          bool valueLeftToRight = false)
{
    const Node content =
        Row{IconTile{{.icon = icon}},
            Column{Label{label, {.size = 12_sp, .color = AppColors::secondaryText, .maxLines = 1}},
                   Label{value, {.size = 15_sp, .weight = 700, .maxLines = 1, .ltr = valueLeftToRight}}}
                .spacing(2)
                .expanded(),
            trailing}
            .spacing(12)
            .padding(14, 10);
    if (!onTap)
        return content.named(name);
    // Heard with its value, as it is seen: "Language: English".
    return Tappable{{.label = tr("labelAndValue").with("label", label).with("value", value),
                     .decoration = {.radius = 14},
                     .onTap = std::move(onTap)},
                    content}
        .named(name);
}

// Falls back to the driver title when nobody is signed in or the username is empty. A username of
// spaces alone is not empty and is returned as it is; avatarText then trims it and shows the
// scooter.
QString displayName()
{
    const auto& user = BlocScope::of<auth::AuthBloc>().state().user;
    return user && !user->username.isEmpty() ? user->username : tr("driverTitle")();
}

} // namespace

QString DriverProfileScreen::avatarText(const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return QString{"🛵"};
    // Cutting by grapheme keeps a letter together with its combining marks, and an emoji of
    // several code units whole, where taking one QChar could split them.
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, trimmed);
    // For "Sara" the boundary is 1 and the result "S". toNextBoundary gives -1 when it finds none,
    // and the whole name is used then.
    const qsizetype end = graphemes.toNextBoundary();
    return trimmed.left(end > 0 ? end : trimmed.size());
}

DriverProfileScreen::DriverProfileScreen()
{
    // The lambdas below capture these references and run long after the constructor returns. That
    // works because they refer to the blocs themselves, which have to outlive the screen.
    auto& auth = BlocScope::of<auth::AuthBloc>();
    auto& settings = BlocScope::of<AppSettingsBloc>();
    const auto phone = [&auth] {
        const auto& user = auth.state().user;
        return user ? normalizeDriverPhone(user->phone) : QString{};
    };
    const auto email = [&auth] { return auth.state().user ? auth.state().user->email : QString{}; };
    // Empty without a restaurant, which hides its label below. Any language other than Arabic
    // shows the English name.
    const Text restaurant = [&auth] {
        const auto& own = auth.state().restaurant;
        return own ? (languageCode() == "ar" ? own->nameAR : own->nameEN) : QString{};
    };
    const Text name = [] { return displayName(); };
    const auto isArabic = [&settings] { return settings.state().isArabic(); };
    const auto switchLanguage = [&settings, isArabic] { settings.add(AppLocaleChanged{isArabic() ? "en" : "ar"}); };

    const Node identity =
        Column{
            Label{[name] { return avatarText(name()); },
                  {.size = 30_sp, .weight = 700, .color = AppColors::accent, .align = Align::center}}
                .size(76_r)
                .decorated({.fill = AppColors::accentBg, .radius = fullyRounded})
                .alignSelf(Align::center)
                .named("avatar")
                // Its letter is the name's first, which is read next.
                .unannounced(),
            Label{name, {.size = 20_sp, .weight = 700, .align = Align::center, .maxLines = 1}}.named("driverName"),
            Pill{tr("driverTitle"), AppColors::accent, AppColors::accentBg}.alignSelf(Align::center),
            Label{restaurant, {.color = AppColors::secondaryText, .align = Align::center}}
                .visible([restaurant] { return !restaurant().isEmpty(); })
                .named("restaurantName"),
        }
            .spacing(10)
            .padding(20)
            .decorated(AppDecor::card());

    // Dials the same number as a tap on the tile it sits in, as a separate and visible control.
    const Node callButton = AppIconButton{
        {.icon = Icons::call,
         .tooltip = tr("call"),
         .tone = AppIconTone::success,
         .style = AppIconButtonStyle::tinted,
         .size = 40_r,
         .onPressed = [phone] {
             dialPhone(phone());
         }}}.named("callSelf");
    // Each tile hides on its own, and the card only when both values are empty: with an email and
    // no phone, the card stays with one tile. The number is wrapped by leftToRight for display
    // only, and dialPhone gets it without that.
    const Node contact =
        Column{
            tile(
                Icons::phone, tr("phone"), Text{[phone] { return leftToRight(phone()); }}, callButton,
                [phone] { dialPhone(phone()); }, "phoneTile", true)
                .visible([phone] { return !phone().isEmpty(); }),
            tile(Icons::email, tr("email"), Text{email}, {}, {}, "emailTile", true).visible([email] {
                return !email().isEmpty();
            }),
        }
            .decorated(AppDecor::card())
            .visible([phone, email] { return !phone().isEmpty() || !email().isEmpty(); })
            .named("contactSection");

    // The tile names the language in use, and a tap switches to the other one.
    const Node preferences =
        Column{
            tile(Icons::language, tr("language"), Text{[isArabic] { return isArabic() ? "العربية" : "English"; }},
                 Icon{Icons::chevronRight, 22_sp, AppColors::mutedText}, switchLanguage, "languageTile"),
            Divider{},
            driverSoundToggleTile(),
        }
            .decorated(AppDecor::card());

    const Node signOut = AppButton{
        {.label = tr("logout"), .icon = Icons::logout, .backgroundColor = AppColors::danger, .onPressed = [this] {
             shell::confirmAndSignOut(this);
         }}}.named("driverLogout");

    Column{
        AppScreenBar{{.title = tr("profile")}},
        Scroll{Column{identity, contact, preferences, signOut}.spacing(14).padding(14).upTo(560)}.expanded(),
    }
        .attachTo(this);
}

} // namespace vantrel::driver
