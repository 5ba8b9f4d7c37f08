#pragma once

#include "back_office/json.h"

#include <QByteArray>

#include <vector>

namespace vantrel::back_office {

/// An .xlsx file of one sheet. Each row is a list of texts and numbers.
QByteArray spreadsheetOf(const std::vector<Json>& rows);

} // namespace vantrel::back_office
