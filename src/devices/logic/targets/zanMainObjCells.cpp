/*
 * Turns the bytes of a stored target into the texts of three grid cells. StoredTargetCells first
 * treats the kinds that look the same for each reader, then lets the sensor reader leave with
 * plain numbers, and last treats the kinds of the logic readers. Table notes and unit texts are
 * added on the way, and a panel control's value goes through PanelControlValueCell, directly or by
 * way of the bulk window's variant. The save reads these cells back, so a changed format has to be
 * changed there as well.
 */
#include "devices/logic/targets/zanMainObjCells.h"

#include "devices/logic/targets/zanMainObjKinds.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanTargetCells.h"

namespace {

QString TrimmedNote(const char* table, int id)
{
    QString note;
    GetNoteFrmIDInTable(QString::fromLatin1(table), quint8(id), note);
    return note.trimmed();
}

QString Number(int value, TMainObjText unit)
{
    return WithUnitText(QString::number(value), unit);
}

QString RunTime(const TStoredTarget& t)
{
    return WithUnitText(RunTimeText({t.Minute, t.Second2}), TMainObjText::RunTime);
}

// The bulk window's column 6 of a panel control: only the control types up to the HVAC mode have a value there.
QString BulkPanelControlValueCell(quint8 controlType, quint8 value)
{
    // The scale shows in the unit and not as a letter: 25 gets the Temperature unit, 77 the
    // HighTemperature one.
    if (controlType == 4)
        return WithUnitText(QString::number(value),
                            value < 64 ? TMainObjText::Temperature : TMainObjText::HighTemperature);
    return controlType <= 6 ? PanelControlValueCell(controlType, value) : QString();
}

} // namespace

QString PanelControlValueCell(quint8 controlType, quint8 value)
{
    switch (controlType) {
    case 0: return QStringLiteral("--");
    case 4:
    case 7:
    case 8:
        // Below 32 the value counts as Celsius: 25 becomes "25C" and 77 becomes "77F", each
        // followed by the unit. GetPanelControlValue cuts that one letter off again.
        return WithUnitText(QString::number(value) + (value < 32 ? "C" : "F"), TMainObjText::Temperature);
    case 5: return WithUnitText(TrimmedNote("tmpAirControlMode2", value), TMainObjText::FanSpeed);
    case 6: return WithUnitText(TrimmedNote("tmpAirControlMode1", value), TMainObjText::HVACMode);
    case 9:
    case 10: return QString::number(value);
    case 1:
    case 2:
    case 3:
    case 11:
    case 12:
        // A device that keeps ON as 1 shows it as the ON of the list.
        return WithUnitText(GetUniversalSwitchStatusNoteFrmID(value == 1 ? 255 : value), TMainObjText::Status);
    // A control type outside 0..12 gives an empty cell, not the dashes of type 0.
    default: return {};
    }
}

QStringList StoredTargetCells(const TStoredTarget& t, TMainObjReader reader)
{
    const QString none = QStringLiteral("--");
    switch (t.Kind) {
    case 0: return {Number(t.First, TMainObjText::Zone), Number(t.Second, TMainObjText::Scene), none};
    case 1: return {Number(t.First, TMainObjText::Zone), Number(t.Second, TMainObjText::Sequence), none};
    case 2:
        return {Number(t.First, TMainObjText::Number),
                WithUnitText(GetUniversalSwitchStatusNoteFrmID(t.Second), TMainObjText::Status), none};
    case 4:
        return {Number(t.First, TMainObjText::Channel), Number(t.Second, TMainObjText::Level), RunTime(t)};
    // First isn't shown for kinds 5 and 6; the text for all zones or all channels stands in its
    // place.
    case 5: return {MainObjText(TMainObjText::AllZones), Number(t.Second, TMainObjText::Scene), none};
    case 6: return {MainObjText(TMainObjText::AllChannels), Number(t.Second, TMainObjText::Level), RunTime(t)};
    case 7:
        return {Number(t.First, TMainObjText::Number),
                WithUnitText(TrimmedNote("defCurtainStatus", t.Second), TMainObjText::Status), none};
    default: break;
    }
    // For the sensor reader the kinds not handled above end here as bare numbers. Kind 3 does so
    // for each reader.
    if (reader == TMainObjReader::Sensor || t.Kind == 3)
        return {QString::number(t.First), QString::number(t.Second), none};
    switch (t.Kind) {
    case 12:
        return {Number(t.First, TMainObjText::RemoteNo), Number(t.Second, TMainObjText::KeyNo),
                WithUnitText(TrimmedNote("tmpSentCount", t.Minute), TMainObjText::SendCount)};
    // The note stays without a unit because the row's editor looks for the whole cell text in its
    // list; the control type of kind 14 follows the same rule.
    case 13: return {TrimmedNote("tmpAirControlGPRS", t.First), Number(t.Second, TMainObjText::Parameter), none};
    case 14:
        return {TrimmedNote("tmpAirControlTypeForPanelControl", t.First),
                reader == TMainObjReader::LogicBulk ? BulkPanelControlValueCell(t.First, t.Second)
                                                    : PanelControlValueCell(t.First, t.Second),
                none};
    case 15: return {Number(t.First, TMainObjText::IRGroup), Number(t.Second, TMainObjText::IRValue), none};
    case 16:
        // Minute is the group position here, and the send count for kind 12, so neither is shown
        // as a run time.
        return {Number(t.First, TMainObjText::RemoteNo), Number(t.Second, TMainObjText::KeyNo),
                Number(t.Minute, TMainObjText::GroupPosition)};
    case 17:
        if (reader == TMainObjReader::LogicBulk)
            return {QString(), QString(), none};
        // The device counts the security modes from 1.
        return {Number(t.First, TMainObjText::Zone), TrimmedNote("defModeForSecurityModule", t.Second - 1), none};
    // An unknown kind still gives three entries, so a caller can fill its three columns without a
    // check.
    default: return {QString(), QString(), none};
    }
}
