#pragma once

#include "runtime/prop.h"

#include <QString>

namespace vantrel {

/// A text for a view. It is worked out when shown, so it follows the window's language and any state it reads.
/// Used as a `QString`, it gives what it reads now.
class Text : public Prop<QString> {
public:
    using Prop::Prop;

    operator QString() const { return (*this)(); }

    /// Replaces every "{name}".
    Text with(const QString& name, Text value) const;
    Text with(const QString& name, qint64 value) const { return with(name, QString::number(value)); }

    /// Joins a text with another, a `QString` or a literal.
    template <typename First, typename Second>
        requires(std::same_as<First, Text> || std::same_as<Second, Text>)
    friend Text operator+(const First& first, const Second& second)
    {
        return joined(first, second);
    }

private:
    static Text joined(Text first, Text second);
};

/// The translation of `key`, or the key itself when there is none.
Text tr(const QString& key);

/// The current look's language code, "ar" or "en".
QString languageCode();

} // namespace vantrel
