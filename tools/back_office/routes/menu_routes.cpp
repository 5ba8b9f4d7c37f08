/*
 * Sends the whole menu, each category with its products, by joining JSON text instead of building
 * one tree.
 */
#include "back_office/routes/routes.h"
#include "back_office/rules/pricing.h"

namespace vantrel::back_office {
namespace {

/// Joined as text: a tree of 20,000 products is slow to copy.
Reply menu(Call& call)
{
    const std::string branchId = call.param("branch");
    std::map<std::string, std::string> productsByCategory;
    for (const Json& product : call.state.products) {
        if (!branchId.empty() && !isSoldAt(product, branchId))
            continue;
        // Written out once and reused for each category, so a product in two categories appears
        // twice in the menu.
        const std::string text = product.dump();
        for (const Json& categoryId : field(product, "categories")) {
            std::string& list = productsByCategory[categoryId];
            list += list.empty() ? text : "," + text;
        }
    }

    std::string categories;
    for (const Json& category : call.state.categories) {
        std::string text = category.dump();
        // Goes in just before the closing brace: {"_id":"c1"} becomes
        // {"_id":"c1","products":[...]}. The leading comma needs a category with at least one
        // field. A category without products gets an empty list.
        text.insert(text.size() - 1, R"(,"products":[)" + productsByCategory[textAt(category, "_id")] + "]");
        categories += categories.empty() ? text : "," + text;
    }

    Reply reply = success({{"taxActivated", flagAt(call.state.restaurant, "taxEnabled")}});
    // The same insertion in the reply's text, which must end with a brace; "taxActivated" is the
    // field that the comma follows.
    reply.body.insert(reply.body.size() - 1, QByteArray::fromStdString(R"(,"menu":[)" + categories + "]"));
    if (call.state.menuChangesInMs)
        reply.headers.append({"x-next-change-in", QString::number(*call.state.menuChangesInMs)});
    return reply;
}

} // namespace

void addMenuRoutes(Router& router)
{
    router.add("GET /dashboard/menu", Access::SignedIn, menu);
}

} // namespace vantrel::back_office
