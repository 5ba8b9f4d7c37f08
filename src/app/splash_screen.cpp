#include "app/splash_screen.h"

#include "features/auth/presentation/auth_bloc.h"
#include "features/auth/presentation/landing.h"
#include "features/menu/domain/branch_repository.h"
#include "features/menu/domain/menu_repository.h"
#include "shared/kit/painting.h"
#include "shared/ui.h"

#include <cmath>

namespace vantrel {
namespace {

constexpr Color page{0xFF263238};
constexpr int introMs = 700;
constexpr int pulseMs = 1200;

Node productName()
{
    const Prop<double> fade = Motion::intro(introMs, QEasingCurve::Linear);
    const Prop<double> growth = Motion::intro(introMs, QEasingCurve::OutBack);
    return Canvas{[=](QPainter& painter, const QRectF& area) {
               const double scale = 0.85 + 0.15 * growth();
               painter.setOpacity(fade());
               painter.translate(area.center());
               painter.scale(scale, scale);
               paintText(painter, area.translated(-area.center()), "Vantrel POS",
                         {.size = 30_sp,
                          .weight = 800,
                          .color = AppColors::white,
                          .align = Align::center,
                          .ltr = true,
                          .letterSpacing = 0.5_sp});
           }}
        .height(48_sp);
}

Node pulsingDots()
{
    return Canvas::looping(pulseMs,
                           [](QPainter& painter, const QRectF& area, double t) {
                               painter.setPen(Qt::NoPen);
                               painter.setBrush(Qt::white);
                               for (int dot = 0; dot < 3; ++dot) {
                                   const double swell = 1 - std::abs(std::fmod(t - 0.18 * dot + 1, 1) * 2 - 1);
                                   const double radius = (13_r).px() / 2 * (0.65 + 0.45 * swell);
                                   painter.setOpacity(0.35 + 0.65 * swell);
                                   painter.drawEllipse(area.center() + QPointF{(dot - 1) * (25_r).px(), 0}, radius,
                                                       radius);
                               }
                           })
        .width(80_r)
        .height(16_r);
}

} // namespace

SplashScreen::SplashScreen()
{
    Column{productName(), Gap{32}, pulsingDots()}.justify(Align::center).decorated({.fill = page}).attachTo(this);
    onceShown([this] { restoreSession(); });
}

Action SplashScreen::restoreSession()
{
    auto& authBloc = BlocScope::of<auth::AuthBloc>();
    authBloc.add(auth::AuthAppStarted{});
    const auth::AuthState session = co_await authBloc.firstWhere([](const auth::AuthState& state) {
        return state.isAuthenticated() || state.status == auth::AuthStatus::unauthenticated;
    });

    QString route = Routes::login;
    // The menu read ahead at start is for the selling screen alone.
    if (!session.isAuthenticated() || AppRouter::homeFor(session.role()) != Routes::pos)
        BlocScope::of<menu::MenuRepository>().cancelWarmUp();
    if (session.isAuthenticated())
        route = co_await auth::routeOnColdStart(&BlocScope::of<menu::BranchRepository>(), session.role());
    // A session refused meanwhile has already led to the login screen. The first page is not faded in over the splash:
    // a cashier's menu is then in sight in the frame that first paints it, and the start does not wait for a picture
    // of the splash to be taken.
    if (Navigator::isCurrent(this))
        Navigator::of(this).replaceAtOnce(route);
}

} // namespace vantrel
