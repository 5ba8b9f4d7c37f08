#pragma once

#include "back_office/sample.h"
#include "features/auth/presentation/auth_bloc.h"

#include <string>

namespace vantrel::test {

/// Signs a sample user in on the started till, through the real `AuthBloc`, and returns once the refresh that follows
/// a sign-in has been applied. Takes a role ("cashier", "owner", ...) or an e-mail (`sample::blindCashier`).
/// It fetches no branches: that is the landing's work.
auth::AuthState signIn(const std::string& roleOrEmail = "cashier");

/// What the landing does next: fetches the signed-in user's branches and picks `branch`.
void enterBranch(const QString& branch = back_office::sample::mainBranch);

void signOut();

/// What the splash screen does after a restart: looks for the saved session, and gives the first state that says
/// whether there is one. The check that confirms a cached session may still be under way.
auth::AuthState restoreSession();

} // namespace vantrel::test
