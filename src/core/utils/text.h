#pragma once

#include <QString>
#include <QValidator>

#include <optional>

namespace vantrel {

/// The form that both sides of a search are compared in: lower case, no Arabic marks, one spelling of each letter
/// that has several, single blanks.
QString searchFold(const QString& text);
/// `searchFold(first) + between + searchFold(second)`.
QString searchFold(const QString& first, QChar between, const QString& second);

/// Arabic-Indic and Persian digits, and the Arabic decimal separator, as ASCII. The length stays the same.
QString toAsciiDigits(QString text);

/// Converts with `toAsciiDigits` while the user types, and refuses nothing.
class AsciiDigitsFormatter : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& cursor) const override;
};

/// The name in the interface's language, or the other one when that is blank.
QString pickName(const QString& languageCode, const QString& arabic, const QString& english);

QString firstNonEmpty(std::initializer_list<QString> texts);

/// At most `length` UTF-16 units, without cutting a character in half.
QString leftWhole(const QString& text, qsizetype length);

/// A finite decimal number in ASCII, with an optional sign and exponent; blanks around it are ignored.
std::optional<double> tryParseNumber(const QString& text);

/// Directional isolates: the wrapped part keeps its own order and does not disturb the line around it.
QString isolateLeftToRight(const QString& text);
QString isolateRightToLeft(const QString& text);
/// Takes the direction of its first letter.
QString isolate(const QString& text);

} // namespace vantrel
