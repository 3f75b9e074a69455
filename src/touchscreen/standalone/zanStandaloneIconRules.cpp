/*
 * Works on the property grid as a plain list of texts, without touching a widget. RowEditor
 * decides before an edit what a cell accepts, SetRight brings the dependent cells in line after
 * one, and IconOfCells turns the texts into a TRmIcon or refuses them. Names become numbers by
 * their place in the lists of StandaloneLists, so all three depend on the exact spelling there.
 */
#include "touchscreen/standalone/zanStandaloneIconRules.h"

#include "touchscreen/standalone/zanStandaloneCells.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanStandaloneRows.h"

#include <set>

namespace StandaloneIconRules
{

namespace
{

using namespace StandaloneLists;

QString Cell(const QStringList& cells, int row)
{
    // Rows count from 1 and the list from 0. A row the list does not have reads as empty text, so
    // an empty grid needs no check of its own.
    return cells.value(row - 1);
}

void SetCell(QStringList& cells, int row, const QString& text)
{
    // A row past the end is skipped and the list never grows, so callers pass rows from 1 upwards
    // on a filled grid.
    if (row - 1 < cells.size())
        cells[row - 1] = text;
}

// The rows an icon of the tool never edits.
std::set<int> LockedRowsOfTool(int tool)
{
    switch (tool) {
    case Dvd:
    case PublicAddress:
        return {ControlRow, Param2Row, RunTimeRow};
    case Security:
        return {ControlRow, Param1Row, Param2Row, RunTimeRow};
    case AirConditioner:
    case BackgroundMusic:
    case Video:
        return {ControlRow, Param1Row, Param2Row};
    case Tv:
        return {RunTimeRow};
    case Curtain:
        return {Param2Row, RunTimeRow};
    case Scene:
        return {ControlRow, Param2Row, RunTimeRow};
    // Of the ten tools only the light gets here: it locks no row.
    default:
        return {};
    }
}

// A whole number from low to high, or nothing.
std::optional<int> NumberIn(const QString& text, int low, int high)
{
    bool ok = false;
    // Spaces around the number are allowed; empty text, a name or "N/A" does not convert and gives
    // nothing.
    const int value = text.trimmed().toInt(&ok);
    if (!ok || value < low || value > high)
        return std::nullopt;
    return value;
}

// The name in the list, or the name of a number that indexes it, or the fallback.
QString NameOrFallback(const QStringList& names, const QString& text, const QString& fallback)
{
    // The cell may still hold a value from the former control type. For a curtain "Close" stays,
    // "2" becomes "Close" as the entry at index 2, and "100" lies outside the list and gives the
    // fallback.
    if (IndexOf(names, text.trimmed()))
        return text.trimmed();
    if (const std::optional<int> index = NumberIn(text, 0, int(names.size()) - 1))
        return names[*index];
    return fallback;
}

} // namespace

const QStringList& RowLabels()
{
    static const QStringList labels{QStringLiteral("ID"),       QStringLiteral("IconType"), QStringLiteral("Remark"),
                                    QStringLiteral("SubID"),    QStringLiteral("DeviceID"), QStringLiteral("Control"),
                                    QStringLiteral("Param1"),   QStringLiteral("Param2"),   QStringLiteral("Param3")};
    return labels;
}

TStandaloneCellEditor RowEditor(const QStringList& cells, int row)
{
    const QString text = Cell(cells, row);
    if (Cell(cells, IdRow).isEmpty() || row <= ToolRow || row > RowCount || text == StandaloneCells::NotApplicable)
        return {};
    const std::optional<int> tool = IndexOf(ToolNames(), Cell(cells, ToolRow));
    if (!tool || LockedRowsOfTool(*tool).contains(row))
        return {};
    TStandaloneCellEditor editor{true, {}, row == RemarkRow ? 20 : 8};
    // Only a light, a curtain or a TV reaches this choice, since the other tools lock the control
    // row. All three may take a UV switch or a scene; the curtain and the light add their own
    // type.
    if (row == ControlRow) {
        editor.Texts = {NameAt(ControlTypeNames(), UVSwitch), NameAt(ControlTypeNames(), SceneSwitch)};
        if (*tool == Curtain)
            editor.Texts << NameAt(ControlTypeNames(), CurtainSwitch);
        if (*tool == Light)
            editor.Texts << NameAt(ControlTypeNames(), SingleLight);
    } else if (row == Param2Row) {
        // The choices follow the control type the grid shows now, not the tool, so they change as
        // soon as row 6 does. For other types the list of choices stays empty.
        const QString control = Cell(cells, ControlRow);
        if (control == NameAt(ControlTypeNames(), UVSwitch))
            editor.Texts = OnOffNames();
        else if (control == NameAt(ControlTypeNames(), CurtainSwitch))
            editor.Texts = CurtainStateNames();
    }
    return editor;
}

void SetRight(QStringList& cells)
{
    const std::optional<int> type = IndexOf(ControlTypeNames(), Cell(cells, ControlRow));
    // Without a known control type there is no rule to apply, and the cells stay as they are.
    if (!type)
        return;
    const QString param2 = Cell(cells, Param2Row);
    switch (*type) {
    case SingleLight:
        // A level of "55" is kept, while "ON", left over from a UV switch, becomes "100".
        if (!NumberIn(param2, 0, 100))
            SetCell(cells, Param2Row, QStringLiteral("100"));
        if (Cell(cells, RunTimeRow) == StandaloneCells::NotApplicable)
            SetCell(cells, RunTimeRow, QStringLiteral("0:0"));
        // Leaves here instead of breaking out, because the line after the switch would wipe the
        // light's run time.
        return;
    case UVSwitch:
        SetCell(cells, Param2Row, NameOrFallback(OnOffNames(), param2, OnOffNames()[0]));
        break;
    case CurtainSwitch:
        SetCell(cells, Param2Row, NameOrFallback(CurtainStateNames(), param2, CurtainStateNames()[1]));
        break;
    case AirConditionerSwitch:
    case SecuritySwitch:
        // "N/A" is kept on purpose: it marks a parameter that is not used, and RowEditor bars
        // editing by it.
        if (param2 != StandaloneCells::NotApplicable && !NumberIn(param2, 0, 240))
            SetCell(cells, Param2Row, QStringLiteral("0"));
        break;
    default:
        break;
    }
    SetCell(cells, RunTimeRow, StandaloneCells::NotApplicable);
}

std::optional<TRmIcon> IconOfCells(const QString& room, const QStringList& cells, QString* fault)
{
    // Lets each failed check below leave with its reason in one step; fault may be null when the
    // caller does not want the text.
    const auto refuse = [fault](const QString& why) -> std::optional<TRmIcon> {
        if (fault)
            *fault = why;
        return std::nullopt;
    };
    TRmIcon icon;
    icon.RoomID = room;
    const std::optional<int> id = NumberIn(Cell(cells, IdRow), 1, 26);
    const std::optional<int> tool = IndexOf(ToolNames(), Cell(cells, ToolRow));
    const std::optional<int> type = IndexOf(ControlTypeNames(), Cell(cells, ControlRow));
    if (!id || !tool || !type)
        return refuse(QStringLiteral("No icon is loaded"));
    // The grid counts icons from 1 and the record from 0, so ID 1 is stored as 0 and ID 26 as 25.
    icon.LampID = *id - 1;
    icon.LampIconToolID = *tool;
    icon.LampIconName = ToolNames()[*tool];
    icon.Type = *type;
    icon.LampRemark = Cell(cells, RemarkRow).trimmed();
    if (icon.LampRemark.isEmpty())
        return refuse(QStringLiteral("The icon needs a remark"));
    // For a scene icon the sub-net and device cells are not read, and the two fields keep the
    // values a new TRmIcon has.
    const bool sceneIcon = *tool == Scene;
    if (!sceneIcon) {
        const std::optional<int> subNet = NumberIn(Cell(cells, SubNetRow), 0, 255);
        const std::optional<int> device = NumberIn(Cell(cells, DeviceRow), 0, 255);
        if (!subNet || !device)
            return refuse(QStringLiteral("Sub-net ID and device ID are numbers from 0 to 255"));
        icon.SubNetID = *subNet;
        icon.DeviceID = *device;
    }
    // These icons are complete without parameters, so their cells are not checked. The scene
    // control type counts only on a scene icon: a light set to it still needs both parameters.
    const bool parametersUnused = (*type == SceneSwitch && sceneIcon) || *type == AirConditionerSwitch ||
                                  *type == SecuritySwitch || *type == BackgroundMusicSwitch || *type == VideoSwitch;
    if (parametersUnused)
        return icon;
    const std::optional<int> param1 = NumberIn(Cell(cells, Param1Row), 0, 255);
    if (!param1)
        return refuse(QStringLiteral("Param1 is a number from 0 to 255"));
    icon.Param1 = *param1;
    const QString param2 = Cell(cells, Param2Row).trimmed();
    std::optional<int> second;
    // Only the exact name counts here, unlike in SetRight, which also takes its index: for a UV
    // switch "ON" gives 1 and "1" is refused. The types without a name list take a number.
    if (*type == UVSwitch)
        second = IndexOf(OnOffNames(), param2);
    else if (*type == CurtainSwitch)
        second = IndexOf(CurtainStateNames(), param2);
    else
        second = NumberIn(param2, 0, 255);
    if (!second)
        return refuse(QStringLiteral("Param2 \"%1\" does not fit the control type").arg(param2));
    icon.Param2 = *second;
    if (*type == SingleLight) {
        // RunTimeSeconds may return more than the screen takes, hence the second test: "1092:15"
        // is 65535 seconds and passes, "1092:16" is refused.
        const std::optional<int> seconds = RunTimeSeconds(Cell(cells, RunTimeRow));
        if (!seconds || *seconds > MaxRunTimeSeconds)
            return refuse(QStringLiteral("The run time is minutes:seconds, as 1:30"));
        icon.RunTime = *seconds;
    }
    return icon;
}

} // namespace StandaloneIconRules
