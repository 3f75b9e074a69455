/*
 * Translates control targets between the module's eight bytes and the seven texts of a grid row.
 * GPRSTargetCells uses the kind byte to decide how the parameter bytes are worded, and
 * GPRSTargetOfCells finds the kind first and parses the parameter cells by it, so a change to one
 * kind must be made in both. Units, kind names and definition rows come from the TGPRSTargetTexts
 * passed in; a row reads back properly only with the texts it was written with. A bad number
 * yields no target, while an unknown kind name or a bad run time falls back to a default.
 */
#include "devices/security/gprs/zanGPRSTargetCells.h"

#include "devices/security/gprs/zanGPRSTypes.h"
#include "foundation/text/zanConvert.h"

namespace {

using namespace GPRSTargetKind;

constexpr quint8 BroadcastAddress = 0xFF;
constexpr quint8 SwitchOn = 255;
constexpr int MaxMinutes = 60;
constexpr int MaxSeconds = 59;
const QString NotApplicable = QStringLiteral("N/A");

// Positions of the cells in a row, in grid order. CellCount must stay last, since it gives the
// number of cells.
enum Cell { SubNet, Device, Kind, First, Second, RunTime, Valid, CellCount };

QString WithUnit(const QString& value, const QString& unit)
{
    return value + QLatin1Char('(') + unit + QLatin1Char(')');
}

QString WithUnit(int value, const QString& unit)
{
    return WithUnit(QString::number(value), unit);
}

QString ValueOf(const QString& cell)
{
    // Without a "(" the section is the whole text, so "12(Zone)" and a bare "12" both give "12".
    return cell.section(QLatin1Char('('), 0, 0).trimmed();
}

std::optional<quint8> ByteOf(const QString& text)
{
    const std::optional<int> value = TextToInt(text.trimmed());
    // Refuses 256 or -1 instead of letting the cast wrap it into another valid-looking byte.
    if (!value || *value < 0 || *value > 255)
        return std::nullopt;
    return quint8(*value);
}

// Panel-control temperatures at or above the threshold are in Fahrenheit: 57 for types 4 and 8, 39 for type 7.
int FahrenheitFrom(int controlType)
{
    return controlType == 7 ? 39 : 57;
}

QString PanelControlText(int controlType, quint8 value, const TGPRSTargetTexts& t)
{
    switch (controlType) {
    case 1: case 2: case 3: case 11:
        // A stored 1 is looked up as 255, so both read as on. SwitchStatusOf returns 255 for on,
        // so a 1 comes back as 255.
        return WithUnit(t.Note("defUniversalSwitchStatus", value == 1 ? SwitchOn : value), t.Status);
    case 4: case 7: case 8:
        // Type 4 shows 56 as 56C and 57 as 57F; type 7 changes over at 39. The letter follows from
        // the value alone, which is why the way back can drop it.
        return WithUnit(QString::number(value) + (value < FahrenheitFrom(controlType) ? "C" : "F"),
                        t.Temperature);
    case 5: return WithUnit(t.Note("tmpAirControlMode2", value), t.FanSpeed);
    case 6: return WithUnit(t.Note("tmpAirControlMode1", value), t.HVACMode);
    default: return NotApplicable;
    }
}

std::optional<quint8> SwitchStatusOf(const QString& cell, const TGPRSTargetTexts& t)
{
    const std::optional<int> id = t.IdOf("defUniversalSwitchStatus", ValueOf(cell));
    if (!id)
        return std::nullopt;
    // Every ID other than 0 counts as on and is stored as 255.
    return *id != 0 ? SwitchOn : quint8(0);
}

// The value a panel control's second cell stands for, by the control type.
std::optional<quint8> PanelControlValueOf(int controlType, const QString& cell, const TGPRSTargetTexts& t)
{
    switch (controlType) {
    case 1: case 2: case 3: case 11: return SwitchStatusOf(cell, t);
    case 4: case 7: case 8: {
        QString value = ValueOf(cell);
        // Removes the scale letter left after the unit is cut off: "72F" becomes "72". A value
        // typed without a letter is taken as it is.
        if (value.endsWith(u'C', Qt::CaseInsensitive) || value.endsWith(u'F', Qt::CaseInsensitive))
            value.chop(1);
        return ByteOf(value);
    }
    case 5: case 6: {
        const std::optional<int> id = t.IdOf(controlType == 5 ? "tmpAirControlMode2" : "tmpAirControlMode1",
                                             ValueOf(cell));
        return id ? std::optional<quint8>(quint8(*id)) : std::nullopt;
    }
    // These types show "N/A" in the second cell, so the text is not parsed and the byte is 0.
    default: return quint8(0);
    }
}

// A run time "m:s(unit)": minutes 0..60 and seconds 0..59, each 0 when it is not one ("N/A" gives 0 and 0).
std::pair<quint8, quint8> RunTimeOf(const QString& cell)
{
    const QString value = ValueOf(cell);
    const std::optional<int> minutes = TextToInt(value.section(u':', 0, 0).trimmed());
    const std::optional<int> seconds = TextToInt(value.section(u':', 1, 1).trimmed());
    // Each half is judged alone: "61:30" gives 0 minutes and 30 seconds.
    return {quint8(minutes && *minutes >= 0 && *minutes <= MaxMinutes ? *minutes : 0),
            quint8(seconds && *seconds >= 0 && *seconds <= MaxSeconds ? *seconds : 0)};
}

// The control-target editor names its kinds by defGroupMemberType; a row it hands back keeps that name.
std::optional<quint8> KindOfEditorName(const QString& name, const TGPRSTargetTexts& t)
{
    const std::optional<int> id = t.IdOf("defGroupMemberType", name);
    if (!id)
        return std::nullopt;
    // The definition IDs are not the kind bytes and cannot simply be cast: ID 4 is SingleChannel,
    // whose byte is 3, and ID 12 is Infrared, whose byte is 6.
    switch (*id) {
    case 0: return Scene;
    case 1: return Sequence;
    case 2: return UniversalSwitch;
    case 3: return Invalid;
    case 4: return SingleChannel;
    case 5: return BroadcastScene;
    case 6: return BroadcastChannel;
    case 12: return Infrared;
    case 14: return PanelControl;
    case 17: return SecurityModule;
    default: return std::nullopt;
    }
}

quint8 KindOf(const QString& name, const TGPRSTargetTexts& t)
{
    // The index in KindNames is the kind byte, so the list must keep the order of GPRSTargetKind.
    // The grid's own names are tried before the editor's, and of two equal names the lower kind
    // wins.
    for (int kind = 0; kind < t.KindNames.size(); ++kind)
        if (t.KindNames[kind].compare(name.trimmed(), Qt::CaseInsensitive) == 0)
            return quint8(kind);
    // A name of neither list is kept as the module's first kind.
    return KindOfEditorName(name.trimmed(), t).value_or(Scene);
}

} // namespace

QStringList GPRSTargetCells(const TGPRSTarget& target, const TGPRSTargetTexts& t)
{
    const quint8 kind = target[3];
    const quint8 p1 = target[4];
    const quint8 p2 = target[5];
    const QString runTime =
        WithUnit(QStringLiteral("%1:%2").arg(target[6]).arg(target[7]), t.RunTime);
    QStringList cells(CellCount);
    cells[SubNet] = QString::number(target[1]);
    cells[Device] = QString::number(target[2]);
    // A kind beyond the list leaves the name empty, and the switch below then leaves the first
    // parameter empty too.
    cells[Kind] = kind < t.KindNames.size() ? t.KindNames[kind] : QString();
    cells[Second] = NotApplicable;
    cells[RunTime] = NotApplicable;
    cells[Valid] = target[0] == GPRSValidByte ? t.ValidText : t.NotValidText;
    switch (kind) {
    case Scene:
    case Sequence:
        cells[First] = WithUnit(p1, t.Zone);
        cells[Second] = WithUnit(p2, kind == Scene ? t.Scene : t.Sequence);
        break;
    case UniversalSwitch:
        cells[First] = WithUnit(p1, t.SwitchNo);
        cells[Second] = WithUnit(t.Note("defUniversalSwitchStatus", p2 != 0 ? SwitchOn : 0), t.Status);
        break;
    case SingleChannel:
        cells[First] = WithUnit(p1, t.Channel);
        cells[Second] = WithUnit(p2, t.Level);
        cells[RunTime] = runTime;
        break;
    case BroadcastScene:
        // The first parameter byte is not shown for broadcasts; the cell holds a fixed text, and
        // the way back writes 0xFF.
        cells[First] = t.BroadcastScene;
        cells[Second] = WithUnit(p2, t.Scene);
        break;
    case BroadcastChannel:
        cells[First] = t.BroadcastChannel;
        cells[Second] = WithUnit(p2, t.Level);
        cells[RunTime] = runTime;
        break;
    case Infrared:
        cells[First] = WithUnit(p1, t.IRFirst);
        cells[Second] = WithUnit(p2, t.IRSecond);
        break;
    case PanelControl: {
        cells[First] = t.Note("tmpAirControlTypeForPanelControl", p1);
        // The type is looked up from the text just shown, as GPRSTargetOfCells does, so both
        // directions agree on it. A text without a row counts as type 0, which gives "N/A".
        const std::optional<int> controlType = t.IdOf("tmpAirControlTypeForPanelControl", cells[First]);
        cells[Second] = PanelControlText(controlType.value_or(0), p2, t);
        break;
    }
    case SecurityModule:
        cells[First] = WithUnit(p1, t.Zone);
        // The module stores the mode as its definition ID plus one: byte 1 shows the text of ID 0.
        cells[Second] = t.Note("defModeForSecurityModule", int(p2) - 1);
        break;
    default: break;
    }
    return cells;
}

std::optional<TGPRSTarget> GPRSTargetOfCells(const QStringList& cells, const TGPRSTargetTexts& t)
{
    if (cells.size() < CellCount)
        return std::nullopt;
    TGPRSTarget target{};
    const std::optional<quint8> subNet = ByteOf(cells[SubNet]);
    const std::optional<quint8> device = ByteOf(cells[Device]);
    if (!subNet || !device)
        return std::nullopt;
    target[1] = *subNet;
    target[2] = *device;
    const QString validText = cells[Valid].trimmed();
    // Takes the grid's own text or that of definition row 1. A text without a row compares unequal
    // to 1, so anything else means not valid.
    const bool valid = validText == t.ValidText || t.IdOf("defValid", validText) == 1;
    target[0] = valid ? GPRSValidByte : GPRSNotValidByte;
    // Without a kind, the target keeps its valid, sub-net and device bytes and the rest stay 0.
    if (cells[Kind].trimmed().isEmpty())
        return target;
    const quint8 kind = KindOf(cells[Kind], t);
    target[3] = kind;
    // Invalid is the highest kind and has no parameters, so its cells are not parsed and cannot
    // make the row fail.
    if (kind >= Invalid)
        return target;

    std::optional<quint8> first;
    if (kind == BroadcastScene || kind == BroadcastChannel)
        first = BroadcastAddress;
    else if (kind == PanelControl) {
        const std::optional<int> controlType = t.IdOf("tmpAirControlTypeForPanelControl", cells[First].trimmed());
        if (controlType && *controlType >= 0 && *controlType <= 255)
            first = quint8(*controlType);
    } else
        first = ByteOf(ValueOf(cells[First]));

    // Must follow the first parameter, because a panel control's value is read by its type. If
    // that type was not found, the last branch runs, but the check on first below still rejects
    // the row.
    std::optional<quint8> second;
    if (kind == UniversalSwitch)
        second = SwitchStatusOf(cells[Second], t);
    else if (kind == SecurityModule) {
        const std::optional<int> mode = t.IdOf("defModeForSecurityModule", cells[Second].trimmed());
        // The upper bound leaves room for the added 1: mode 254 becomes 255, the largest byte.
        if (mode && *mode >= 0 && *mode < 255)
            second = quint8(*mode + 1);
    } else if (kind == PanelControl && first)
        second = PanelControlValueOf(*first, cells[Second], t);
    else
        second = ByteOf(ValueOf(cells[Second]));
    if (!first || !second)
        return std::nullopt;
    target[4] = *first;
    target[5] = *second;
    // For the other kinds bytes 6 and 7 stay 0, whatever the run time cell says.
    if (kind == SingleChannel || kind == BroadcastChannel)
        std::tie(target[6], target[7]) = RunTimeOf(cells[RunTime]);
    return target;
}
