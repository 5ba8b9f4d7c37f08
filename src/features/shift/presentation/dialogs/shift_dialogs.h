#pragma once

#include "runtime/task.h"

#include <QStringList>

#include <optional>

class QWidget;

namespace vantrel::shift {

/// Opens a shift for the signed-in user on the selected branch. True once it is open; false from its close button.
Task<std::optional<bool>> showOpenShiftDialog(QWidget* context);
/// True once the expense is stored on the active shift.
Task<std::optional<bool>> showAddExpenseDialog(QWidget* context);
/// True once the cash in or out is stored on the active shift.
Task<std::optional<bool>> showCashMovementDialog(QWidget* context, bool isCashIn);

/// The keys that an expense stores, in the order offered.
const QStringList& expenseCategoryKeys();
/// A category's name in that language; an unknown key is its own name.
QString expenseCategoryLabel(const QString& key, const QString& languageCode);
/// The translation keys of the reasons offered to management, "reasonOther" last.
const QStringList& cashMovementReasonKeys(bool isCashIn);
/// What a movement stores as its description. Nothing when a required reason, or the note that "reasonOther" needs,
/// is missing.
std::optional<std::optional<QString>> cashMovementDescription(bool reasonRequired,
                                                              const std::optional<QString>& reasonKey,
                                                              const QString& reasonText, const QString& note);

} // namespace vantrel::shift
