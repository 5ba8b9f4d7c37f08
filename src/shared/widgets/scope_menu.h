#pragma once

#include "core/localization/text.h"
#include "runtime/task.h"

#include <QList>

#include <optional>

class QWidget;

/// Menus that drop down under the field that was tapped. Their rows are named "scopeOption_0" and so on.
namespace vantrel {

template <typename T>
struct ScopeOption {
    T value;
    Text label;
};

/// Wrapped, so that picking a value that is itself absent differs from picking nothing.
template <typename T>
struct ScopePick {
    T value;
};

namespace detail {
Task<std::optional<int>> pickOne(QWidget* anchor, QList<Text> labels, QList<bool> marked);
/// The marks as they stand when the menu closes.
Task<QList<bool>> pickMany(QWidget* anchor, Text allLabel, QList<Text> labels, QList<bool> marked);
} // namespace detail

template <typename T>
Task<std::optional<ScopePick<T>>> showScopeMenu(QWidget* anchor, QList<ScopeOption<T>> options,
                                                std::type_identity_t<T> current)
{
    QList<Text> labels;
    QList<bool> marked;
    for (const ScopeOption<T>& option : options) {
        labels.append(option.label);
        marked.append(option.value == current);
    }
    const std::optional<int> index = co_await detail::pickOne(anchor, labels, marked);
    co_return index ? std::optional{ScopePick<T>{options[*index].value}} : std::nullopt;
}

/// The new selection in the order of the options, empty for all; nothing when it did not change.
template <typename T>
Task<std::optional<QList<T>>> showScopeMultiMenu(QWidget* anchor, Text allLabel, QList<ScopeOption<T>> options,
                                                 QList<T> current)
{
    QList<Text> labels;
    QList<bool> before;
    for (const ScopeOption<T>& option : options) {
        labels.append(option.label);
        before.append(current.contains(option.value));
    }
    const QList<bool> after = co_await detail::pickMany(anchor, allLabel, labels, before);
    QList<T> chosen;
    for (qsizetype i = 0; i < options.size(); ++i) {
        if (after[i])
            chosen.append(options[i].value);
    }
    co_return after == before ? std::nullopt : std::optional{chosen};
}

} // namespace vantrel
