/*
 * Reads the quoted includes of the source tree and holds them against the project's rules on
 * layers and features. includesBelow() turns the tree into pairs of including file and target,
 * partsOf() cuts both to their directories, and featureEdges() reduces them to which feature
 * includes which. Two tests compare the pairs with rules written in code. The other two compare
 * the edges with tables parsed out of the architecture page, so its headings and row layout are
 * input to the tests.
 */
#include "support/printers.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gmock/gmock.h>

#include <map>
#include <set>

namespace vantrel::test {
namespace {

using testing::IsEmpty;

/// One `#include "…"` of one file below src/.
struct Include {
    QString file;
    QString target;
};

QList<Include> includesBelow(const QString& root)
{
    // MultilineOption lets ^ match at the start of every line. Only blanks may stand before the #,
    // so an include behind // is not counted, nor is one in angle brackets.
    static const QRegularExpression include{R"re(^\s*#\s*include\s+"([^"]+)")re", QRegularExpression::MultilineOption};
    QList<Include> found;
    for (QDirIterator files{root, {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories}; files.hasNext();) {
        QFile file{files.next()};
        if (!file.open(QIODevice::ReadOnly))
            continue;
        // The extra 1 is the slash after the root, so the root has to come without one at its end:
        // below "/r/src", "/r/src/core/a.h" becomes "core/a.h".
        const QString relative = file.fileName().mid(root.size() + 1);
        for (const QRegularExpressionMatch& match : include.globalMatch(QString::fromUtf8(file.readAll())))
            found.append({relative, match.captured(1)});
    }
    return found;
}

/// "features/cart/domain/x.h" gives {"features", "cart", "domain"}; a layer's file gives its layer alone.
QStringList partsOf(const QString& path)
{
    QStringList parts = path.split('/');
    // A bare "x.h" leaves an empty list, so callers check the size or read with value().
    parts.removeLast();
    return parts;
}

/// The rows of the table under `heading` in the architecture page: its cells, with the backticks taken off.
QList<QStringList> tableUnder(const QString& heading)
{
    QFile file{VANTREL_ARCHITECTURE};
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    QList<QStringList> rows;
    bool inSection = false;
    for (const QString& line : lines) {
        // A heading of any level ends the section before it, and only the exact text opens one.
        if (line.startsWith('#'))
            inSection = line.trimmed() == heading;
        else if (inSection && line.startsWith('|') && !line.startsWith("|---") && !line.startsWith("| Feature")) {
            // The outer pipes leave an empty piece at each end: "| a | b |" splits into four, and
            // mid(1, 2) keeps the two cells.
            QStringList cells = line.split('|');
            cells = cells.mid(1, cells.size() - 2);
            for (QString& cell : cells)
                cell = cell.remove('`').trimmed();
            rows.append(cells);
        }
    }
    // Without this check a renamed heading would read as a table with no rules in it.
    EXPECT_FALSE(rows.isEmpty()) << "No table under " << heading.toStdString();
    return rows;
}

QStringList namesIn(const QString& cell)
{
    QStringList names = cell.split(QRegularExpression{"[,\\s]+"}, Qt::SkipEmptyParts);
    // A lone dash is how a cell says "none"; it must not become a name.
    names.removeAll("—");
    return names;
}

using Edges = std::map<QString, std::set<QString>>;

Edges featureEdges(const QList<Include>& includes)
{
    Edges edges;
    for (const Include& include : includes) {
        const QStringList from = partsOf(include.file);
        const QStringList to = partsOf(include.target);
        if (from.size() >= 2 && from[0] == "features") {
            // The bare subscript enters the feature even if it includes no other one. Without it,
            // such a feature's row in the table would be reported as stale.
            edges[from[1]];
            if (to.size() >= 2 && to[0] == "features" && to[1] != from[1])
                edges[from[1]].insert(to[1]);
        }
    }
    return edges;
}

TEST(Includes, PointDownTheLayers)
{
    const QStringList order{"host", "app", "features", "shared", "core", "platform", "runtime"};
    QStringList upward;
    for (const Include& include : includesBelow(VANTREL_SOURCES)) {
        const qsizetype from = order.indexOf(partsOf(include.file).value(0));
        const qsizetype to = order.indexOf(partsOf(include.target).value(0));
        // A smaller index is a higher layer: core (4) including features (2) points upward.
        // Directories outside the list give -1 and are left out, as are targets without a
        // directory.
        if (from >= 0 && to >= 0 && to < from)
            upward.append(include.file + " includes " + include.target);
    }
    EXPECT_THAT(upward, IsEmpty());
}

TEST(Includes, NoFeatureReachesIntoAnothersDataOrWiring)
{
    QStringList reached;
    for (const Include& include : includesBelow(VANTREL_SOURCES)) {
        const QStringList from = partsOf(include.file);
        const QStringList to = partsOf(include.target);
        if (from.value(0) == "features" && to.value(0) == "features" && from.value(1) != to.value(1) &&
            (to.value(2) == "data" || to.value(2) == "di"))
            reached.append(include.file + " includes " + include.target);
    }
    EXPECT_THAT(reached, IsEmpty());
}

TEST(Includes, BetweenFeaturesFollowTheTable)
{
    Edges allowed;
    // Taking the subscript first creates the row even when its second cell names nobody.
    for (const QStringList& row : tableUnder("## Which feature includes which"))
        for (auto& targets = allowed[row.value(0)]; const QString& name : namesIn(row.value(1)))
            targets.insert(name);
    const Edges found = featureEdges(includesBelow(VANTREL_SOURCES));

    QStringList unlisted, stale;
    for (const auto& [feature, targets] : found) {
        if (!allowed.contains(feature))
            unlisted.append(feature + " has no row");
        // For a feature without a row, the subscript below adds an empty one, so each of its
        // targets is reported too. The second loop passes that entry, because found has the
        // feature.
        for (const QString& target : targets)
            if (!allowed[feature].contains(target))
                unlisted.append(feature + " includes " + target);
    }
    for (const auto& [feature, targets] : allowed) {
        if (!found.contains(feature))
            stale.append(feature + " is no feature");
        // contains() has to come first, since at() throws for a feature the tree does not have.
        for (const QString& target : targets)
            if (!found.contains(feature) || !found.at(feature).contains(target))
                stale.append(feature + " no longer includes " + target);
    }
    EXPECT_THAT(unlisted, IsEmpty()) << "Add the include to the table in docs/architecture.md, or take it out";
    EXPECT_THAT(stale, IsEmpty()) << "The table in docs/architecture.md names what the tree no longer has";
}

TEST(Includes, GoBothWaysOnlyWhereTheTableSaysWhy)
{
    std::set<std::pair<QString, QString>> explained;
    for (const QStringList& row : tableUnder("## Features that include each other")) {
        const QStringList pair = namesIn(row.value(0));
        ASSERT_EQ(pair.size(), 2) << row.join('|').toStdString();
        EXPECT_FALSE(row.value(1).isEmpty()) << "A pair without its reason";
        explained.insert(std::minmax(pair[0], pair[1]));
    }

    const Edges found = featureEdges(includesBelow(VANTREL_SOURCES));
    QStringList cycles;
    for (const auto& [feature, targets] : found)
        for (const QString& target : targets)
            if (feature < target && found.contains(target) && found.at(target).contains(feature) &&
                !explained.contains({feature, target}))
                cycles.append(feature + " and " + target);
    EXPECT_THAT(cycles, IsEmpty());
}

} // namespace
} // namespace vantrel::test
