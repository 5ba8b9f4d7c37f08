/*
 * Writes and reads closing notes, in which the closer's own text is followed by marked lines for
 * the program. Composing strips the markers from typed text first, then appends the real ones; the
 * readers find a marker and take what follows it on the same line.
 */
#include "features/shift/domain/closing_notes.h"

#include <QStringList>

namespace vantrel::shift {
namespace {

const QString countMarker = QStringLiteral("[DENOMINATION]");
const QString emptyMarker = QStringLiteral("[EMPTY_CONFIRMED]");
const QString closerMarker = QStringLiteral("[CLOSED_BY]");

QString withoutMarkers(QString text)
{
    // Taking one marker out can join the halves of another.
    qsizetype before = 0;
    // With "[DENOM[CLOSED_BY]INATION]" the first pass removes the inner marker and leaves
    // "[DENOMINATION]", the second removes that, and the third finds the size unchanged and stops.
    do {
        before = text.size();
        text.remove(countMarker).remove(emptyMarker).remove(closerMarker);
    } while (text.size() != before);
    return text.trimmed();
}

QString typedThen(const QString& typed, const QString& markerLines)
{
    const QString own = withoutMarkers(typed);
    return own.isEmpty() ? markerLines : own + '\n' + markerLines;
}

/// Empty when the marker is missing.
QString restOfLine(const std::optional<QString>& notes, const QString& marker)
{
    const qsizetype start = notes ? notes->indexOf(marker) : -1;
    // Stops at the line break, so a marker's value has to fit on one line: "[CLOSED_BY]Sami" gives
    // "Sami".
    return start < 0 ? QString{} : notes->mid(start + marker.size()).section('\n', 0, 0).trimmed();
}

} // namespace

QString composeClosingNotes(const ClosingNotes& notes)
{
    // The count comes first because cleanUserNotes cuts the text at this marker and drops all that
    // follows.
    QStringList lines{countMarker + json::encode(notes.count)};
    if (notes.emptyConfirmed)
        lines.append(emptyMarker);
    // The name is stripped like the typed text, and a name with nothing left gets no line at all.
    if (const QString closer = withoutMarkers(notes.closedBy); !closer.isEmpty())
        lines.append(closerMarker + closer);
    return typedThen(notes.typed, lines.join('\n'));
}

QString composeSettleNotes(const QString& typed)
{
    return typedThen(typed, closerMarker);
}

QString cleanUserNotes(const std::optional<QString>& notes)
{
    const QString text = notes.value_or("");
    const qsizetype count = text.indexOf(countMarker);
    return count < 0 ? text : text.left(count).trimmed();
}

std::optional<Json> extractDenominationData(const std::optional<QString>& notes)
{
    auto count = json::tryParse(restOfLine(notes, countMarker));
    // Text such as "12" is valid JSON but not an object, and callers are promised an object.
    if (count && !count->is_object())
        count.reset();
    return count;
}

bool confirmsEmptyCount(const std::optional<QString>& notes)
{
    return notes && notes->contains(emptyMarker);
}

std::optional<QString> closerNamedIn(const std::optional<QString>& notes)
{
    // A marker without a name, as composeSettleNotes writes it, reads the same as no marker.
    const QString name = restOfLine(notes, closerMarker);
    return name.isEmpty() ? std::nullopt : std::optional{name};
}

} // namespace vantrel::shift
