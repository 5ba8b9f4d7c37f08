/*
 * Converts shifts and their entries between database rows and models. Each fromMap() reads through
 * a StrictRow and each toMap() lists the same columns under the same names, so a row that is read,
 * changed and written back keeps its other values. A new column therefore has to be added to both
 * functions of its type.
 */
#include "features/shift/data/shift_models.h"

#include "core/database/strict_row.h"

namespace vantrel::shift {

// The inner braces initialize the ShiftEntity base, whose designators must stay in the order of
// its declaration. A designator cannot reach from there into the derived struct, so branchId and
// openingNotes are assigned afterwards.
ShiftModel ShiftModel::fromMap(const SqlRow& row)
{
    // Three treatments of a column meet below. The identifying ones, the opening time and the
    // status use the required readers. Totals and the order count fall back to 0, so sums need no
    // test for absence. Closing time, declared and expected cash and variance stay optional,
    // because there an absent value means something else than zero: a variance of 0 is a drawer
    // that matched exactly, an absent one has not been worked out.
    const StrictRow stored{row};
    ShiftModel shift{{
        .id = stored.requiredText("id"),
        .shiftNumber = stored.whole("shift_number"),
        .userId = stored.requiredText("user_id"),
        .userName = stored.text("user_name"),
        .branchName = stored.text("branch_name"),
        .openedAt = stored.requiredWhole("opened_at"),
        .closedAt = stored.whole("closed_at"),
        .openingCash = stored.real("opening_cash").value_or(0),
        .declaredClosingCash = stored.real("declared_closing_cash"),
        .expectedCash = stored.real("expected_cash"),
        .variance = stored.real("variance"),
        .totalCashSales = stored.real("total_cash_sales").value_or(0),
        .totalCardSales = stored.real("total_card_sales").value_or(0),
        .totalExpenses = stored.real("total_expenses").value_or(0),
        .totalCashIn = stored.real("total_cash_in").value_or(0),
        .totalCashOut = stored.real("total_cash_out").value_or(0),
        .totalRefunds = stored.real("total_refunds").value_or(0),
        .ordersCount = stored.whole("orders_count").value_or(0),
        .status = stored.requiredText("status"),
        .closingNotes = stored.text("closing_notes"),
    }};
    shift.branchId = stored.text("branch_id");
    shift.openingNotes = stored.text("opening_notes");
    return shift;
}

// Serves both the insert of a new shift and the full update at closing, so optional fields are
// listed even when they hold nothing. The keys are the column names that fromMap() asks for.
SqlRecord ShiftModel::toMap() const
{
    return {
        {"id", id},
        {"shift_number", shiftNumber},
        {"user_id", userId},
        {"user_name", userName},
        {"branch_id", branchId},
        {"branch_name", branchName},
        {"opened_at", openedAt},
        {"closed_at", closedAt},
        {"opening_cash", openingCash},
        {"declared_closing_cash", declaredClosingCash},
        {"expected_cash", expectedCash},
        {"variance", variance},
        {"total_cash_sales", totalCashSales},
        {"total_card_sales", totalCardSales},
        {"total_expenses", totalExpenses},
        {"total_cash_in", totalCashIn},
        {"total_cash_out", totalCashOut},
        {"total_refunds", totalRefunds},
        {"orders_count", ordersCount},
        {"status", status},
        {"opening_notes", openingNotes},
        {"closing_notes", closingNotes},
    };
}

// Follows the same pattern as the shift: the base is filled in the braces and the model's own
// columns after it. An entry must have its id, shift, type and time, while a missing amount counts
// as 0.
ShiftTransactionModel ShiftTransactionModel::fromMap(const SqlRow& row)
{
    const StrictRow stored{row};
    ShiftTransactionModel entry{{
        .id = stored.requiredText("id"),
        .shiftId = stored.requiredText("shift_id"),
        .type = stored.requiredText("type"),
        .orderRef = stored.text("order_ref"),
        .amount = stored.real("amount").value_or(0),
        .description = stored.text("description"),
        .category = stored.text("category"),
        .createdAt = stored.requiredWhole("created_at"),
    }};
    // These five belong to the model alone, so toEntity() drops them; code that needs them has to
    // work with the model.
    entry.orderId = stored.text("order_id");
    entry.cashAmount = stored.real("cash_amount").value_or(0);
    entry.cardAmount = stored.real("card_amount").value_or(0);
    entry.paymentType = stored.text("payment_type");
    entry.createdBy = stored.text("created_by");
    return entry;
}

// Covers the entity's columns and the model's own. An entry made by the data source's record()
// sets no order or payment type, and those columns are then given as absent values.
SqlRecord ShiftTransactionModel::toMap() const
{
    return {
        {"id", id},
        {"shift_id", shiftId},
        {"type", type},
        {"order_id", orderId},
        {"order_ref", orderRef},
        {"amount", amount},
        {"cash_amount", cashAmount},
        {"card_amount", cardAmount},
        {"payment_type", paymentType},
        {"description", description},
        {"category", category},
        {"created_at", createdAt},
        {"created_by", createdBy},
    };
}

} // namespace vantrel::shift
