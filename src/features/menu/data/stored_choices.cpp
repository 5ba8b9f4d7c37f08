/*
 * Turns the stored text of option groups or choices into entities straight from the parser's
 * events, without building a JSON tree. Both entry points run the same reader, which tracks its
 * place in the nesting: a key selects a field, the next value fills it, and closing an object
 * moves the finished entity into its list. Content that the reader doesn't expect ends the parse
 * with no result, and the caller then decodes the text through the tree. A reader serves one text,
 * as its place and lists aren't reset.
 */
#include "features/menu/data/stored_choices.h"

#include "features/menu/domain/category_model.h"

namespace vantrel::menu {
namespace {

// Other marks a key that isn't used: a plain value under it is skipped, but an object or list
// there ends the quick read.
enum class Field { Other, NameAR, NameEN, Limit, Required, Options, Price, Quantity };

Field groupField(std::string_view name)
{
    if (name == "nameAR")
        return Field::NameAR;
    if (name == "nameEN")
        return Field::NameEN;
    if (name == "limit")
        return Field::Limit;
    if (name == "required")
        return Field::Required;
    return name == "options" ? Field::Options : Field::Other;
}

Field choiceField(std::string_view name)
{
    if (name == "nameAR")
        return Field::NameAR;
    if (name == "nameEN")
        return Field::NameEN;
    if (name == "price")
        return Field::Price;
    return name == "quantity" ? Field::Quantity : Field::Other;
}

/// As `json::valueOr`: null leaves the default, another type is not this form.
template <typename T>
bool readInto(const Json& value, T& into)
{
    if (value.is_null())
        return true;
    auto typed = json::as<T>(value);
    if (typed)
        into = *std::move(typed);
    return typed.has_value();
}

/// Builds the entities from the parser's events, as `OptionGroup::fromJson` and `OptionItem::fromJson` read the
/// same values. A handler that returns false stops the parse: the text is left to the tree reader.
class ChoicesReader {
public:
    explicit ChoicesReader(bool grouped) : grouped_(grouped) {}

    bool null() { return value(Json()); }
    bool boolean(bool flag) { return value(Json(flag)); }
    bool number_integer(Json::number_integer_t number) { return value(Json(number)); }
    bool number_unsigned(Json::number_unsigned_t number) { return value(Json(number)); }
    bool number_float(Json::number_float_t number, const std::string&) { return value(Json(number)); }
    bool string(std::string& text)
    {
        // Names are most of the values: they skip the JSON value that the other fields read.
        QString* name = nameField();
        if (!name)
            return value(Json(std::move(text)));
        *name = QString::fromStdString(text);
        return true;
    }
    bool binary(Json::binary_t&) { return false; }

    bool key(std::string& name)
    {
        const bool inGroup = place_ == Place::Group;
        if (!inGroup && place_ != Place::Choice)
            return false;
        // Set even for an unused key, or its value would go to the field of the key before it.
        field_ = inGroup ? groupField(name) : choiceField(name);
        if (field_ == Field::Other)
            return true;
        // The tree keeps the first place of a repeated key and the last value: left to it.
        const unsigned bit = 1u << static_cast<unsigned>(field_);
        const bool repeated = (seen_ & bit) != 0;
        seen_ |= bit;
        return !repeated;
    }

    bool start_object(std::size_t)
    {
        if (place_ == Place::List && grouped_) {
            // The last group was moved away, so the member starts again from its defaults, which
            // absent keys and nulls then leave in place.
            group_ = {};
            return enter(Place::Group);
        }
        if (place_ == Place::List || place_ == Place::GroupChoices) {
            choice_ = {};
            return enter(Place::Choice);
        }
        return false;
    }

    bool end_object()
    {
        if (place_ == Place::Group) {
            groups.append(std::move(group_));
            place_ = Place::List;
        } else if (grouped_) {
            group_.options.append(std::move(choice_));
            place_ = Place::GroupChoices;
        } else {
            choices.append(std::move(choice_));
            place_ = Place::List;
        }
        return true;
    }

    bool start_array(std::size_t)
    {
        if (place_ == Place::Outside) {
            place_ = Place::List;
            return true;
        }
        if (place_ != Place::Group || field_ != Field::Options)
            return false;
        place_ = Place::GroupChoices;
        // Each choice starts its own set of keys. Without this copy, a second `options` after a
        // list with choices would pass unnoticed and add its choices to the first's.
        groupSeen_ = seen_;
        return true;
    }

    bool end_array()
    {
        if (place_ == Place::GroupChoices) {
            place_ = Place::Group;
            // The keys seen are the group's again.
            seen_ = groupSeen_;
        } else {
            place_ = Place::Done;
        }
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

    bool done() const { return place_ == Place::Done; }

    QList<OptionGroupEntity> groups;
    QList<MenuChoice> choices;

private:
    // A grouped text with one group and one choice goes through Outside, List, Group, GroupChoices
    // and Choice, then back through GroupChoices, Group and List to Done. Without groups, Choice
    // lies directly in List.
    enum class Place { Outside, List, Group, GroupChoices, Choice, Done };

    bool enter(Place place)
    {
        place_ = place;
        seen_ = 0;
        field_ = Field::Other;
        return true;
    }

    /// The name that the current key sets, if it is one.
    QString* nameField()
    {
        const bool inGroup = place_ == Place::Group;
        if (!inGroup && place_ != Place::Choice)
            return nullptr;
        if (field_ == Field::NameAR)
            return inGroup ? &group_.nameAR : &choice_.nameAR;
        if (field_ == Field::NameEN)
            return inGroup ? &group_.nameEN : &choice_.nameEN;
        return nullptr;
    }

    bool value(const Json& value)
    {
        if (place_ == Place::Group)
            return groupValue(value);
        // A plain value outside an object, as in a list of numbers or a lone null, is refused.
        return place_ == Place::Choice && choiceValue(value);
    }

    bool groupValue(const Json& value)
    {
        switch (field_) {
        case Field::NameAR: return readInto(value, group_.nameAR);
        case Field::NameEN: return readInto(value, group_.nameEN);
        case Field::Limit: return limitValue(value);
        // A list arrives through start_array, so only null is accepted here, and it leaves the
        // group without choices.
        case Field::Options: return value.is_null();
        default: return true;
        }
    }

    /// As `limitOf`: a fraction, even a whole one, is refused.
    bool limitValue(const Json& value)
    {
        if (value.is_null())
            return true;
        if (value.is_number_float())
            return false;
        // An empty limit would look like a null one, so a value that gives no int ends the read
        // instead.
        group_.limit = json::as<int>(value);
        return group_.limit.has_value();
    }

    bool choiceValue(const Json& value)
    {
        switch (field_) {
        case Field::NameAR: return readInto(value, choice_.nameAR);
        case Field::NameEN: return readInto(value, choice_.nameEN);
        case Field::Price: return readInto(value, choice_.price);
        // Unlike a name or a price, a quantity doesn't end the read, and null too goes through
        // stockFigure.
        case Field::Quantity: choice_.quantity = stockFigure(value); return true;
        default: return true;
        }
    }

    bool grouped_;
    Place place_ = Place::Outside;
    Field field_ = Field::Other;
    unsigned seen_ = 0;
    unsigned groupSeen_ = 0;
    OptionGroupEntity group_;
    MenuChoice choice_;
};

bool readAll(const QByteArray& stored, ChoicesReader& reader)
{
    const char* begin = stored.constData();
    // Text left over after the list also fails the parse. An empty text gives no result, while an
    // empty list gives an empty one.
    return Json::sax_parse(begin, begin + stored.size(), &reader) && reader.done();
}

} // namespace

std::optional<QList<OptionGroupEntity>> quickOptionGroups(const QByteArray& stored)
{
    ChoicesReader reader{true};
    return readAll(stored, reader) ? std::optional{std::move(reader.groups)} : std::nullopt;
}

std::optional<QList<MenuChoice>> quickChoices(const QByteArray& stored)
{
    ChoicesReader reader{false};
    return readAll(stored, reader) ? std::optional{std::move(reader.choices)} : std::nullopt;
}

} // namespace vantrel::menu
