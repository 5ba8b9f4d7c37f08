#pragma once

#include "core/network/api_exception.h"
#include "core/network/http_message.h"
#include "runtime/json.h"
#include "runtime/task.h"

namespace vantrel {

/// The JSON object of a 200 or 201 answer; every other answer throws `ApiException`, and one that is not a JSON object,
/// whatever its status, `UnreadableAnswerException`. A large body is read on a worker; answers of up to 50,000 bytes
/// reach their callers in the order in which they came.
Task<Json> handleResponse(HttpAnswer answer);
/// Reads `answer` as `handleResponse` does, all but the smallest on a worker, and gives the refusal that a 200 or 201
/// carries, if any; the object itself is freed where it was read.
Task<std::optional<ApiException>> refusalOf(HttpAnswer answer);

} // namespace vantrel
