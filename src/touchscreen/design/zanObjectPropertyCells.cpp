/*
 * Converts object settings to the grid's texts and back, with the object's kind deciding which
 * cells carry a value. Codes such as the kind, the curtain status and the yes/no flag are shown as
 * texts from their code tables and looked up by text on the way back, so both directions must use
 * the same table for a column. Numbers and texts are only converted here; the ranges are checked
 * by ObjectPropertyStore::Save.
 */
#include "touchscreen/design/zanObjectPropertyCells.h"

#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "touchscreen/design/zanAirConditionerText.h"
#include "touchscreen/design/zanCodeTableTexts.h"

namespace {

QString ObjectCodeText(const char* table, int id)
{
    return GetNoteFrmID(PublicQuery1, QLatin1String(table), id);
}

} // namespace

// A text may have a code beyond the kinds this program knows; it is refused too, because the
// switches over the kind have no case for it.
std::optional<TObjectKind> ObjectKindOfText(const QString& kindText)
{
    const std::optional<int> kind = CodeOfText(QStringLiteral("defTouchScreenIconType"), kindText);
    if (!kind || *kind < int(TObjectKind::Lamp) || *kind > int(TObjectKind::AirConditioner))
        return std::nullopt;
    return TObjectKind(*kind);
}

QStringList ObjectPropertyCells(const TObjectProperties& object)
{
    using namespace ObjectPropertyCol;
    // ShowRemark is the last column, 12, so this makes twelve cells; a column's text lies at its
    // number minus 1. Cells the kind's case does not set keep the not-applicable text.
    QStringList cells(ShowRemark, NotApplicable);
    const auto set = [&cells](int col, const QString& text) { cells[col - 1] = text; };
    set(ID, QString::number(object.LampID));
    set(Kind, ObjectCodeText("defTouchScreenIconType", int(object.Kind)));
    set(Remark, object.LampRemark);
    set(SubNet, QString::number(object.SubNetID));
    set(Device, QString::number(object.DeviceID));
    switch (object.Kind) {
    case TObjectKind::Lamp:
        set(Channel, QString::number(object.ChnsID));
        set(Bright, QString::number(object.ChnsBright));
        set(OnTime, RunTimeText(object.OnTime));
        set(OffTime, RunTimeText(object.OffTime));
        break;
    case TObjectKind::Curtain:
        set(Switch, QString::number(object.SwitchID));
        set(Status, ObjectCodeText("defCurtainStatus", object.SwitchStatus));
        break;
    case TObjectKind::Appliance:
        set(Switch, QString::number(object.SwitchID));
        break;
    // For this kind SwitchID holds the control type and SwitchStatus the value set for it, so the
    // value's text can only be made with both.
    case TObjectKind::AirConditioner:
        set(Switch, ObjectCodeText("tmpAirControlTypeForPanelControl", object.SwitchID));
        set(Status, AirConditionerValueText(object.SwitchID, object.SwitchStatus));
        break;
    }
    set(ShowRemark, ObjectCodeText("defYesNo", object.IsShowChnsRemark ? 1 : 0));
    return cells;
}

std::optional<TObjectProperties> ObjectPropertiesFromCells(const QStringList& cells)
{
    using namespace ObjectPropertyCol;
    // Past the end of the list value() gives an empty text, so a row with too few cells is read
    // without going out of bounds.
    const auto cell = [&cells](int col) { return cells.value(col - 1); };
    TObjectProperties v;
    const std::optional<TObjectKind> kind = ObjectKindOfText(cell(Kind));
    const std::optional<int> lampID = CellNumber(cell(ID));
    const std::optional<int> subNet = CellNumber(cell(SubNet));
    const std::optional<int> device = CellNumber(cell(Device));
    const std::optional<int> showRemark = CodeOfText(QStringLiteral("defYesNo"), cell(ShowRemark));
    // These columns are needed for every kind, so one that does not read back refuses the row
    // before the kind's own cells are looked at.
    if (!kind || !lampID || !subNet || !device || !showRemark)
        return std::nullopt;
    v.Kind = *kind;
    v.LampID = *lampID;
    v.LampRemark = cell(Remark);
    v.SubNetID = *subNet;
    v.DeviceID = *device;
    v.IsShowChnsRemark = *showRemark == 1;
    // Both start at 1, the default WithKindDefaults uses. A kind that has no such value therefore
    // passes the check after the switch without its "N/A" cell being read.
    std::optional<int> switchID = 1;
    std::optional<int> switchStatus = 1;
    switch (v.Kind) {
    // The lamp is the one kind with a channel, a level and run times; its switch cells are not
    // read.
    case TObjectKind::Lamp: {
        const std::optional<int> channel = CellNumber(cell(Channel));
        const std::optional<int> bright = CellNumber(cell(Bright));
        if (!channel || !bright)
            return std::nullopt;
        v.ChnsID = *channel;
        v.ChnsBright = *bright;
        v.OnTime = ParseRunTime(cell(OnTime));
        v.OffTime = ParseRunTime(cell(OffTime));
        break;
    }
    // The status goes back through the table ObjectPropertyCells took its text from.
    case TObjectKind::Curtain:
        switchID = CellNumber(cell(Switch));
        switchStatus = CodeOfText(QStringLiteral("defCurtainStatus"), cell(Status));
        break;
    case TObjectKind::Appliance:
        switchID = CellNumber(cell(Switch));
        break;
    case TObjectKind::AirConditioner:
        switchID = CodeOfText(QStringLiteral("tmpAirControlTypeForPanelControl"), CellValue(cell(Switch)));
        // The status text can only be read once the control type is known. With an unknown type
        // the status stays empty as well, and the check below refuses the row.
        switchStatus = switchID ? AirConditionerValueFromText(*switchID, cell(Status)) : std::nullopt;
        break;
    }
    if (!switchID || !switchStatus)
        return std::nullopt;
    v.SwitchID = *switchID;
    v.SwitchStatus = *switchStatus;
    return v;
}
