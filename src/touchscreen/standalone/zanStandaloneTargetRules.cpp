/*
 * Holds the target rules apart from the widgets: they work on rows of cell texts, where column
 * number col sits at list position col - 1, and share no changing state. NewTargetCells(),
 * TargetsToAdd() and FillColumn() prepare texts for a grid, while TargetOfCells() turns one row
 * into a TSceneInfo. That check goes from left to right and stops at the first fault, and the
 * control type must be known before Param2 and the run time can be judged.
 */
#include "touchscreen/standalone/zanStandaloneTargetRules.h"

#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRows.h"
#include "touchscreen/standalone/zanStandaloneStore.h"

#include <algorithm>

namespace StandaloneTargetRules
{

namespace
{

using namespace StandaloneLists;

// Both limits are included. Spaces around the number are allowed, but an empty text, a fraction or
// a number too large for an int gives nothing.
std::optional<int> WholeNumberIn(const QString& text, int low, int high)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

} // namespace

// The order must follow TCol, since the grid takes the title of a column from position col - 1.
const QStringList& ColumnTitles()
{
    static const QStringList titles{QStringLiteral("Index"),     QStringLiteral("Remark"),
                                    QStringLiteral("SubNet ID"), QStringLiteral("Device ID"),
                                    QStringLiteral("Control Type"), QStringLiteral("Param1"),
                                    QStringLiteral("Param2"),    QStringLiteral("Param3")};
    return titles;
}

// The names come from the list in which TargetOfCells() looks the text up again, so a picked name
// is found there.
const QStringList& TargetControlNames()
{
    static const QStringList names{NameAt(ControlTypeNames(), SingleLight), NameAt(ControlTypeNames(), UVSwitch),
                                   NameAt(ControlTypeNames(), CurtainSwitch), NameAt(ControlTypeNames(), SceneSwitch),
                                   NameAt(ControlTypeNames(), Sequence)};
    return names;
}

QStringList NewTargetCells(const QStringList& usedIndexes, int device)
{
    int index = 1;
    // Fills gaps first: with 1, 2 and 4 in use the new index is 3. Texts are compared, not
    // numbers.
    while (usedIndexes.contains(QString::number(index)))
        ++index;
    return {QString::number(index),
            QString(),
            QStringLiteral("1"),
            QString::number(device),
            NameAt(ControlTypeNames(), SingleLight),
            QStringLiteral("1"),
            QStringLiteral("100"),
            QStringLiteral("0:0")};
}

int TargetsToAdd(int targets, int count)
{
    // With room for 100, a count of 5 added to 98 targets gives 2. A full grid or a negative count
    // gives 0.
    return std::clamp(std::min(count, StandaloneStore::MostTargets - targets), 0, StandaloneStore::MostTargets);
}

// Each row must already hold a cell for the column, because the cells are written in place.
void FillColumn(QList<QStringList>& rows, int from, int column, int kind)
{
    if (from < 0 || from >= rows.size() || column < 1 || column > ColCount)
        return;
    const int at = column - 1;
    if (kind == 0) {
        const QString value = rows[from].value(at);
        // Copying also reaches the rows above the current one; counting changes only those below.
        for (QStringList& row : rows)
            row[at] = value;
        return;
    }
    const int step = kind == 1 ? 1 : -1;
    for (int row = from + 1; row < rows.size(); ++row) {
        bool ok = false;
        // Reads the value written one pass earlier, so 5 counts on as 6, 7, 8, and 254 as 255,
        // 255. Only the starting cell can fail to read as a number, and then no row is changed.
        const int above = rows[row - 1].value(at).trimmed().toInt(&ok);
        if (!ok)
            return;
        rows[row][at] = QString::number(std::clamp(above + step, 0, 255));
    }
}

std::optional<TSceneInfo> TargetOfCells(const QStringList& cells, QString* fault)
{
    const auto refuse = [&](const QString& why) -> std::optional<TSceneInfo> {
        if (fault)
            *fault = QStringLiteral("Target %1: %2").arg(cells.value(IndexCol - 1), why);
        return std::nullopt;
    };
    TSceneInfo target;
    const std::optional<int> index = WholeNumberIn(cells.value(IndexCol - 1), 1, StandaloneStore::MostTargets);
    if (!index)
        return refuse(QStringLiteral("the index is a number from 1 to %1").arg(StandaloneStore::MostTargets));
    target.ObjNo = *index;
    // An empty remark is stored as an empty text: a null one would reach the database as NULL.
    target.ObjRemark = QStringLiteral("") + cells.value(RemarkCol - 1).trimmed();
    const std::optional<int> subNet = WholeNumberIn(cells.value(SubNetCol - 1), 0, 255);
    const std::optional<int> device = WholeNumberIn(cells.value(DeviceCol - 1), 0, 255);
    if (!subNet || !device)
        return refuse(QStringLiteral("sub-net ID and device ID are numbers from 0 to 255"));
    target.SubID = *subNet;
    target.DevID = *device;
    const std::optional<int> type = IndexOf(ControlTypeNames(), cells.value(ControlCol - 1).trimmed());
    if (!type || !ElementCommandType(*type))
        return refuse(QStringLiteral("a scene target cannot be \"%1\"").arg(cells.value(ControlCol - 1)));
    target.Type = *type;
    const std::optional<int> param1 = WholeNumberIn(cells.value(Param1Col - 1), 0, 255);
    if (!param1)
        return refuse(QStringLiteral("Param1 is a number from 0 to 255"));
    target.Param1 = *param1;
    const QString param2 = cells.value(Param2Col - 1).trimmed();
    // The switch and curtain names are stored as their position in the name list; the other types
    // store the number itself, up to 100 for a light and 255 otherwise.
    std::optional<int> second;
    if (*type == UVSwitch)
        second = IndexOf(OnOffNames(), param2);
    else if (*type == CurtainSwitch)
        second = IndexOf(CurtainStateNames(), param2);
    else
        second = WholeNumberIn(param2, 0, *type == SingleLight ? 100 : 255);
    if (!second)
        return refuse(QStringLiteral("Param2 \"%1\" does not fit the control type").arg(param2));
    target.Param2 = *second;
    // For the other types the run time cell is not read, and Param3 keeps its starting value.
    if (*type == SingleLight) {
        const std::optional<int> seconds = RunTimeSeconds(cells.value(RunTimeCol - 1));
        if (!seconds || *seconds > MaxRunTimeSeconds)
            return refuse(QStringLiteral("the run time is minutes:seconds, as 1:30"));
        target.Param3 = *seconds;
    }
    return target;
}

} // namespace StandaloneTargetRules
