#pragma once

#include "features/menu/domain/menu_entities.h"

#include <QByteArray>

// The cached products' option groups and add-ons, read straight from their stored JSON into entities. Building the
// whole JSON tree first took most of the time of reading a large cached menu.

namespace vantrel::menu {

/// The groups as `optionGroupsFromJson` reads the same text, or none for a text outside the form that the cache
/// writes (a mistyped value, a repeated or nested unknown key, text that is no JSON), which the tree reader then
/// reads or rejects as it always has.
std::optional<QList<OptionGroupEntity>> quickOptionGroups(const QByteArray& stored);
/// The same for a list of add-ons, as `choicesFromJson` reads it.
std::optional<QList<MenuChoice>> quickChoices(const QByteArray& stored);

} // namespace vantrel::menu
