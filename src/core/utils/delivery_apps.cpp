/*
 * Reads, checks and writes the delivery platforms and a product's prices on them, and answers for
 * a platform's name and markup. Keys are either built in or the restaurant's own, and `isApp` is
 * the gate that both JSON readers share. `setListed` fills one reactive list, which `nameOf` and
 * `markupOf` search through `findListed`; a platform missing from it has a markup of 0. Marked-up
 * prices are worked out in whole halalas and handed back as ordinary amounts.
 */
#include "core/utils/delivery_apps.h"

#include "core/utils/text.h"
#include "runtime/reactive.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

struct Names {
    QString arabic;
    QString english;
};

const QMap<QString, Names> builtIn{
    {"hungerstation", {"هنقرستيشن", "HungerStation"}},
    {"keeta", {"كيتا", "Keeta"}},
    {"jahez", {"جاهز", "Jahez"}},
    {"mrsool", {"مرسول", "Mrsool"}},
};

constexpr double highestMarkup = 1000;

Var<QList<DeliveryApp>> listedApps;

// A copy of the first entry with the key, so it outlives a change of the list.
std::optional<DeliveryApp> findListed(const QString& key)
{
    const QList<DeliveryApp>& apps = listedApps.get();
    const auto found = std::ranges::find(apps, key, &DeliveryApp::key);
    return found == apps.end() ? std::nullopt : std::optional{*found};
}

// Zero, negative and non-finite prices count as no price at all.
std::optional<double> usablePrice(const Json& value)
{
    const auto price = json::as<double>(value);
    return price && std::isfinite(*price) && *price > 0 ? price : std::nullopt;
}

} // namespace

std::optional<DeliveryApp> DeliveryApp::fromJson(const Json& value)
{
    const auto key = json::as<QString>(json::at(value, "key"));
    if (!key || !DeliveryApps::isApp(*key))
        return std::nullopt;
    // A markup that breaks the rules becomes 0, and the platform itself is kept.
    const double markup = json::as<double>(json::at(value, "markup")).value_or(0);
    return DeliveryApp{
        .key = *key,
        .name = json::as<QString>(json::at(value, "name")),
        .offered = json::as<bool>(json::at(value, "offered")).value_or(false),
        .markup = DeliveryApps::isValidMarkup(markup) ? markup : 0,
    };
}

std::optional<QList<DeliveryApp>> DeliveryApp::listFromJson(const Json& value)
{
    if (!value.is_array())
        return std::nullopt;
    QList<DeliveryApp> apps;
    for (const Json& element : value) {
        if (const auto app = fromJson(element))
            apps.append(*app);
    }
    return apps;
}

Json DeliveryApp::toJson() const
{
    Json written{{"key", key}};
    if (name)
        written["name"] = *name;
    written["offered"] = offered;
    // A zero markup is left out, and `fromJson` reads the gap as 0 again.
    if (markup > 0)
        written["markup"] = markup;
    return written;
}

std::optional<DeliveryAppPrices> DeliveryAppPrices::fromJson(const Json& value)
{
    DeliveryAppPrices prices{.all = usablePrice(json::at(value, "all"))};
    if (const Json& perApp = json::at(value, "apps"); perApp.is_object()) {
        for (const auto& [name, member] : perApp.items()) {
            const QString key = QString::fromStdString(name);
            if (const auto price = usablePrice(member); price && DeliveryApps::isApp(key))
                prices.apps.insert(key, *price);
        }
    }
    return prices.all || !prices.apps.isEmpty() ? std::optional{prices} : std::nullopt;
}

std::optional<double> DeliveryAppPrices::priceOn(const QString& key) const
{
    // A platform's own price wins over the one for all; with neither there is no price.
    return apps.contains(key) ? apps.value(key) : all;
}

Json DeliveryAppPrices::toJson() const
{
    Json written = Json::object();
    if (all)
        written["all"] = *all;
    for (const auto& [key, price] : apps.asKeyValueRange())
        written["apps"][key.toStdString()] = price;
    return written;
}

QList<DeliveryApp> DeliveryApps::listed()
{
    return listedApps.get();
}

void DeliveryApps::setListed(QList<DeliveryApp> apps)
{
    listedApps.set(std::move(apps));
}

bool DeliveryApps::isBuiltIn(const QString& key)
{
    return builtIn.contains(key);
}

bool DeliveryApps::isOwn(const std::optional<QString>& key)
{
    // "app_" and a number from 1 to 999 without a leading zero. Read by hand: every row of every list asks it of its
    // payment method, and a regular expression cost more than the row's other labels.
    if (!key || !key->startsWith(u"app_"))
        return false;
    const QStringView number = QStringView{*key}.sliced(4);
    // Not `QChar::isDigit`, which would also take the Arabic-Indic digits.
    const auto digit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    return !number.isEmpty() && number.size() <= 3 && number.front() != u'0' && std::ranges::all_of(number, digit);
}

bool DeliveryApps::isApp(const QString& key)
{
    return isBuiltIn(key) || isOwn(key);
}

bool DeliveryApps::isMethod(const QString& text)
{
    return text == method || isApp(text);
}

QString DeliveryApps::nameOf(const QString& key, const QString& languageCode)
{
    // A built-in platform keeps its fixed name even where the list gives it another.
    if (isBuiltIn(key))
        return pickName(languageCode, builtIn[key].arabic, builtIn[key].english);
    const auto app = findListed(key);
    // A name of blanks alone is empty once trimmed, so the general name takes its place.
    const QString ownName = app && app->name ? app->name->trimmed() : QString{};
    return firstNonEmpty({ownName, pickName(languageCode, "تطبيق توصيل", "Delivery app")});
}

std::optional<QString> DeliveryApps::monogram(const QString& key)
{
    return isBuiltIn(key) ? std::optional{builtIn[key].english.left(1)} : std::nullopt;
}

double DeliveryApps::markupOf(const QString& key)
{
    // `offered` is not looked at, so a platform that is switched off still gives its markup.
    const auto app = isApp(key) ? findListed(key) : std::nullopt;
    return app ? app->markup : 0;
}

double DeliveryApps::markedUp(double price, double markup)
{
    const double basisPoints = std::round(markup * 100);
    if (!std::isfinite(price) || !std::isfinite(markup) || price <= 0 || basisPoints <= 0)
        return price;
    // Whole numbers throughout, which a double holds exactly far beyond any real price.
    const double halalas = std::round(price * 100);
    // A price of 12.50 with 15 percent is 1250 halalas and 1500 basis points: (11500 * 1250 +
    // 5000) / 10000 = 1438, so 14.38. Adding 5000 before the floor is what rounds the half up.
    return std::floor(((basisPoints + 10000) * halalas + 5000) / 10000) / 100;
}

bool DeliveryApps::isValidMarkup(double markup)
{
    // At most two decimals pass: 12.345 gives 1234.5, half away from a whole number. The tolerance
    // lets through 0.07, whose product with 100 is not exactly 7 in binary.
    return markup >= 0 && markup <= highestMarkup && std::abs(markup * 100 - std::round(markup * 100)) < 0.000001;
}

QString DeliveryApps::markupText(double markup)
{
    return QString::number(markup, 'f', QLocale::FloatingPointShortest);
}

QList<DeliveryApp> DeliveryApps::offered(QList<DeliveryApp> apps)
{
    // Keys are checked again, since a `DeliveryApp` can be made without `fromJson`.
    apps.removeIf([](const DeliveryApp& app) { return !app.offered || !isApp(app.key); });
    return apps;
}

} // namespace vantrel
