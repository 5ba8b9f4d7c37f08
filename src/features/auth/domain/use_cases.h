/*
 * Wraps single repository operations in small types, so that a consumer can ask for just the
 * actions it needs. Each one forwards its arguments and returns the repository's task as it is,
 * adding no state, checks or error handling. Exceptions therefore reach the caller unchanged.
 */
#pragma once

#include "features/auth/domain/auth_repository.h"

namespace vantrel::auth {

// Holds a reference and owns nothing, so the repository must outlive every use case. The inherited
// constructor gives all of them the single-argument form that registerUseCases relies on.
class AuthUseCase {
public:
    explicit AuthUseCase(AuthRepository& repository) : repository_(repository) {}

protected:
    AuthRepository& repository_;
};

struct LoginUseCase : AuthUseCase {
    using AuthUseCase::AuthUseCase;
    // The references need to live only for this call: the repository takes its strings by value,
    // so the running task has its own copies.
    Task<LoginResult> call(const QString& email, const QString& password) const
    {
        return repository_.login(email, password);
    }
};

struct VerifyOtpUseCase : AuthUseCase {
    using AuthUseCase::AuthUseCase;
    Task<bool> call(const QString& activateToken, const QString& otp) const
    {
        return repository_.verifyOtp(activateToken, otp);
    }
};

struct ResendOtpUseCase : AuthUseCase {
    using AuthUseCase::AuthUseCase;
    Task<> call(const QString& activateToken) const { return repository_.resendOtp(activateToken); }
};

struct CheckAuthUseCase : AuthUseCase {
    using AuthUseCase::AuthUseCase;
    Task<AuthSession> call() const { return repository_.checkAuth(); }
};

struct RefreshUserUseCase : AuthUseCase {
    using AuthUseCase::AuthUseCase;
    // A 401 that reaches this read goes to the caller without the logout that CheckAuthUseCase
    // brings.
    Task<UserRefresh> call() const { return repository_.refreshUser(); }
};

struct LogoutUseCase : AuthUseCase {
    using AuthUseCase::AuthUseCase;
    Task<> call() const { return repository_.logout(); }
};

struct LoadSavedSessionUseCase : AuthUseCase {
    using AuthUseCase::AuthUseCase;
    Task<SavedSessionResult> call() const { return repository_.loadSavedSession(); }
};

struct FetchAppsUseCase : AuthUseCase {
    using AuthUseCase::AuthUseCase;
    Task<QList<AppListing>> call(const QString& locale) const { return repository_.fetchApps(locale); }
};

struct InstallAppUseCase : AuthUseCase {
    using AuthUseCase::AuthUseCase;
    // An empty result is still a success, one for which the server sent no message. A refusal
    // arrives as an exception from the task.
    Task<std::optional<QString>> call(const QString& name, const QString& locale) const
    {
        return repository_.installApp(name, locale);
    }
};

struct UninstallAppUseCase : AuthUseCase {
    using AuthUseCase::AuthUseCase;
    Task<std::optional<QString>> call(const QString& name, const QString& locale) const
    {
        return repository_.uninstallApp(name, locale);
    }
};

} // namespace vantrel::auth
