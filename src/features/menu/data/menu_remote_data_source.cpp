/*
 * Asks the server for the menu, of one branch if one is given, and returns the reply's body with
 * the delay that a response header announces.
 */
#include "features/menu/data/menu_remote_data_source.h"

#include <QRegularExpression>

namespace vantrel::menu {

std::optional<Duration> parseNextChangeIn(const std::optional<QString>& header)
{
    static const QRegularExpression digits{"^[0-9]{1,15}$"};
    const QString text = header.value_or("").trimmed();
    // A missing header becomes an empty text, which fails here just as `12s` does. Fifteen digits
    // fit in 64 bits, so the conversion can't overflow.
    if (!digits.match(text).hasMatch())
        return std::nullopt;
    return Duration{text.toLongLong()};
}

Task<MenuAnswer> MenuRemoteDataSource::fetchMenu(std::optional<QString> branchId)
{
    const auto hint = std::make_shared<std::optional<QString>>();
    GetOptions options{
        .conditional = true,
        .onHeaders = [hint](const HttpHeaders& headers) { *hint = headers.value("x-next-change-in"); },
    };
    if (branchId)
        options.queryParams = {{"branch", *branchId}};

    Json body = co_await api_.get("/dashboard/menu", options);
    co_return MenuAnswer{.body = std::move(body), .nextChangeIn = parseNextChangeIn(*hint)};
}

} // namespace vantrel::menu
