#pragma once

#include "back_office/state.h"

#include <cstddef>

namespace vantrel::back_office::sample {

/// The invented restaurant, its pictures served under `baseUrl`.
State restaurant(const std::string& baseUrl, int menuSize);

/// The sample menu; cut or filled up to `size` products unless that is 0.
void addMenu(State& state, const std::string& baseUrl, int size);

/// One of a few typical lists of order items, all of unlimited stock.
Json basket(std::size_t turn);

} // namespace vantrel::back_office::sample
