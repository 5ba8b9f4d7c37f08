/*
 * Answers whether amounts are hidden by asking a replaceable function, which is kept in one static
 * variable for the whole program.
 */
#include "features/shift/domain/blind_cash_count.h"

namespace vantrel::shift {
namespace {

std::function<bool()>& source()
{
    static std::function<bool()> read;
    return read;
}

} // namespace

bool blindCashCountOn()
{
    // Calling an empty std::function throws, so until a source is set the answer is false.
    return source() && source()();
}

void setBlindCashCountSource(std::function<bool()> read)
{
    source() = std::move(read);
}

} // namespace vantrel::shift
