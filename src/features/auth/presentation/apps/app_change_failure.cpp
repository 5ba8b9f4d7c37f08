/*
 * Picks the sentence for a failed app change by testing the exception's dynamic type in a fixed
 * order, ending in the caller's fallback.
 */
#include "features/auth/presentation/apps/app_change_failure.h"

#include "core/network/api_exception.h"
#include "core/network/error_mapper.h"
#include "features/auth/domain/auth_repository.h"
#include "runtime/clock.h"

namespace vantrel::auth {

QString appChangeFailureMessage(const std::exception& error, const QString& fallback)
{
    if (const auto* refusal = dynamic_cast<const AppInstallRefused*>(&error))
        return refusal->message().value_or(fallback);
    // Tested before ApiException, so the message of an unauthorized answer is not looked at.
    if (dynamic_cast<const UnauthorizedException*>(&error))
        return fallback;
    if (const auto* answer = dynamic_cast<const ApiException*>(&error))
        return answer->message().startsWith(u"Unknown error") ? fallback : ErrorMapper::friendly(error);

    const auto* network = dynamic_cast<const NetworkException*>(&error);
    // Only a socket error or a timeout gets the mapper's sentence here; other network errors give
    // the fallback.
    const bool unanswered = (network && network->isSocketError()) || dynamic_cast<const TimeoutException*>(&error);
    return unanswered ? ErrorMapper::friendly(error) : fallback;
}

} // namespace vantrel::auth
