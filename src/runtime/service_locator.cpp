/*
 * Type-erased half of the locator: the templates cast to and from `void*`, and here `resolve`
 * looks an entry up, builds a lazy one on first use and passes it to `keep`.
 */
#include "runtime/service_locator.h"

#include "runtime/task.h"

namespace vantrel {

ServiceLocator sl;

void ServiceLocator::reset()
{
    cancelPendingWork();
    entries_.clear();
    factories_.clear();
    // From the back, since collaborators are built and kept before the object that needs them.
    while (!owned_.empty())
        owned_.pop_back();
    cancelPendingWork();
}

void ServiceLocator::keep(std::type_index type, std::shared_ptr<void> instance)
{
    entries_[type] = {.instance = instance.get()};
    owned_.push_back(std::move(instance));
}

void* ServiceLocator::resolve(std::type_index type)
{
    const auto found = entries_.find(type);
    if (found == entries_.end())
        throw std::logic_error(std::string{"Not registered: "} + type.name());
    Entry& entry = found->second;
    if (entry.instance)
        return entry.instance;
    if (!entry.create)
        throw std::logic_error(std::string{"Needed while it is being built: "} + type.name());
    // The exchange empties `create` before it runs, so a cycle back to this type throws above
    // instead of recursing.
    keep(type, std::exchange(entry.create, nullptr)());
    return entry.instance;
}

void* ServiceLocator::build(std::type_index type)
{
    const auto found = factories_.find(type);
    if (found == factories_.end())
        throw std::logic_error(std::string{"No factory: "} + type.name());
    return found->second();
}

} // namespace vantrel
