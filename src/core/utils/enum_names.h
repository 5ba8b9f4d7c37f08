#pragma once

#include <QString>

#include <array>
#include <optional>

namespace vantrel {

/// The stored or sent names of an enumeration's members, in the members' order.
template <typename Enum, std::size_t count>
struct EnumNames {
    std::array<const char*, count> names;

    QString nameOf(Enum member) const { return names.at(static_cast<std::size_t>(member)); }

    /// Case matters.
    std::optional<Enum> find(const QString& name) const
    {
        for (std::size_t index = 0; index < count; ++index) {
            if (name == QLatin1String{names[index]})
                return static_cast<Enum>(index);
        }
        return std::nullopt;
    }
};

} // namespace vantrel
