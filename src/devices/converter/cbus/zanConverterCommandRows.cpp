/*
 * Turns converter records that have already been read into the cell texts of the window's grids,
 * one row per call. The Samsung, C-BUS and bus-object rows each have their own builder, and the
 * C-BUS row takes its last cells from SerialStringCells. Numbers become words through ID lookups
 * in the note tables, while units and captions come from the language texts. The builders leave
 * the records as they are, except CBusCommandCells, which writes a corrected byte count back into
 * the command it shows.
 */
#include "devices/converter/cbus/zanConverterCommandRows.h"

#include "devices/converter/cbus/zanConverterLists.h"
#include "devices/converter/cbus/zanConverterStrings.h"
#include "devices/converter/cbus/zanConverterTypes.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanTargetCells.h"

#include <algorithm>

namespace {

constexpr quint8 HexStyle = 1;
// The style byte of a string holds 1 for hexadecimal, but the note table keeps that style under ID
// 255, so the two values cannot stand in for each other.
constexpr quint8 HexStyleNote = 255;
constexpr quint8 AllZonesOrChannels = 255;
// A set temperature at or above this is in Fahrenheit.
constexpr int FahrenheitFrom = 64;

// Numbers as they stand in a record's Kind. 100 and 101 may come from the converter or be put in
// place of 85 and 89 by ConverterObjectCells.
enum ObjectKind : quint8 {
    Scene = 85,
    Sequence = 86,
    UniversalSwitch = 87,
    UniversalSwitchToo = 88,
    SingleChannel = 89,
    Curtain = 92,
    IRControl = 93,
    GPRSControl = 94,
    PanelControl = 95,
    IRRunTime = 96,
    AllZonesScene = 100,
    AllChannels = 101,
    SecurityModule = 102,
};

// Each lookup has a query of its own, so several of them can stand in one expression without
// sharing a cursor.
QString NoteOf(const char* table, int id)
{
    TCachedQuery query;
    return GetNoteFrmID(query, QLatin1String(table), id);
}

// Pads to two digits: 10 gives "0A" and 171 gives "AB".
QString Hex2(quint8 byte)
{
    return QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
}

// Column 6 of an HVAC panel control by its control type (the ID of column 5's note).
QString PanelControlValue(int controlType, quint8 second, const QString& p2)
{
    switch (controlType) {
    case 0: return NotApplicable;
    case 1:
    case 2:
    case 3:
        // ON is kept as 1 as well as 255.
        return ValueWithUnit(NoteOf("defUniversalSwitchStatus", second == 1 ? 255 : second), GetLanguageText("public", "99844"));
    // The unit is judged by the raw byte, the number shown is p2: 25 takes caption 03357 and 77
    // takes 03358. A key mode that shows p2 as 0 therefore leaves the unit unchanged.
    case 4: return ValueWithUnit(p2, second < FahrenheitFrom ? GetLanguageText("frmPanel", "03357") : GetLanguageText("frmPanel", "03358"));
    case 5: return ValueWithUnit(NoteOf("tmpAirControlMode2", second), GetLanguageText("frmPanel", "03355"));
    case 6: return ValueWithUnit(NoteOf("tmpAirControlMode1", second), GetLanguageText("frmPanel", "03356"));
    // An unknown control type leaves the cell empty, unlike type 0, which shows the not-applicable
    // text.
    default: return QString();
    }
}

} // namespace

QStringList SamsungCommandCells(int commandNo, const TSumSungCommand& c)
{
    // Values 1, 171 and 0 read "0x01,0xAB,0x00".
    const QString values = QStringLiteral("0x%1,0x%2,0x%3").arg(Hex2(c.Value1), Hex2(c.Value2), Hex2(c.Value3));
    return {QString::number(commandNo), c.Remark, GetSumSungAttributeText(c.Attribute), values,
            GetSumSungModeText(c.Mode)};
}

QStringList SerialStringCells(const TConverterString& bytes, quint16 deviceType, int n)
{
    // Byte 0 is the style, bytes 1..n the string and byte n + 1 the count, so n = 10 needs 12
    // bytes. A shorter array, such as one not yet sized, gives the note of style 0 and an empty
    // text instead of a read past its end.
    if (n <= 0 || bytes.size() < std::size_t(n) + 2)
        return {NoteOf("def485To232ShowStyle", 0), QString()};
    // The count never reaches past the string, whatever the converter sent.
    const int count = std::min<int>(bytes[std::size_t(n) + 1], n);
    // On other types a style byte of 1 has no effect here: the string is shown as text under the
    // note of style 0.
    const bool hexTypes = deviceType == 1009 || deviceType == 1013 || deviceType == 1016;
    if (hexTypes && bytes[0] == HexStyle) {
        QString hex;
        // Starts at 1 to leave out the style byte. Two counted bytes 13 and 10 read "0D,0A,", with
        // the last comma kept.
        for (int k = 1; k <= count; ++k)
            hex += Hex2(bytes[std::size_t(k)]) + QLatin1Char(',');
        return {NoteOf("def485To232ShowStyle", HexStyleNote), hex};
    }
    return {NoteOf("def485To232ShowStyle", 0),
            CommandBytesToText(std::span<const quint8>(bytes.data(), std::size_t(count) + 1))};
}

QStringList CBusCommandCells(int commandNo, TCBUS& command, quint16 deviceType, int n)
{
    TConverterString& bytes = command.Command;
    // A count above N is cut in the table as well.
    if (n > 0 && bytes.size() >= std::size_t(n) + 2) {
        // A reference into the record, so the cut stays after the row is built: with n = 10 a
        // count of 255 becomes 10 in byte 11. The size test comes first because that byte exists
        // only in a fully sized string.
        quint8& count = bytes[std::size_t(n) + 1];
        count = quint8(std::min<int>(count, n));
    }
    QStringList string = SerialStringCells(bytes, deviceType, n);
    // The style note is the first of the two cells, so removing it moves the command text one
    // column to the left.
    if (!HasDisplayStyle(deviceType))
        string.removeFirst();
    return QStringList{QString::number(commandNo), command.Remark, NoteOf("defValid", command.Valid)} + string;
}

QStringList ConverterObjectCells(int objectNo, const TSumSungObject& o, quint8 keyMode)
{
    // A local copy: the record keeps its own kind, while the type name and the switch below use
    // the changed one. Kind 89 with first parameter 255 is handled as 101.
    quint8 kind = o.Kind;
    if (o.Param1 == AllZonesOrChannels && kind == Scene)
        kind = AllZonesScene;
    else if (o.Param1 == AllZonesOrChannels && kind == SingleChannel)
        kind = AllChannels;
    const QString p1 = QString::number(o.Param1);
    // Only the plain number is put to 0 for these key modes. The kinds that look up a note or a
    // control value below still use o.Param2 itself.
    const QString p2 = keyMode == 3 || keyMode == 5 ? QStringLiteral("0") : QString::number(o.Param2);
    // Seconds are not padded, so 2 minutes 5 seconds reads "2:5".
    const QString runTime = ValueWithUnit(QStringLiteral("%1:%2").arg(o.RunTimeMinute).arg(o.RunTimeSecond),
                                          GetLanguageText("frmQueControl", "00646"));
    // What a kind without a case below shows, kind 0 among them: both parameters as bare numbers
    // and no third value.
    QString c5 = p1;
    QString c6 = p2;
    QString c7 = NotApplicable;
    switch (kind) {
    case Scene:
    case AllZonesScene:
        // The test is on the parameter, not the kind, so a record that came as kind 100 with first
        // parameter 3 still shows 3.
        c5 = o.Param1 == AllZonesOrChannels ? GetLanguageText("public", "99919") : ValueWithUnit(p1, GetLanguageText("public", "99840"));
        c6 = ValueWithUnit(p2, GetLanguageText("public", "99841"));
        break;
    case Sequence:
        c5 = ValueWithUnit(p1, GetLanguageText("public", "99840"));
        c6 = ValueWithUnit(p2, GetLanguageText("public", "99842"));
        break;
    case UniversalSwitch:
    case UniversalSwitchToo:
        c5 = ValueWithUnit(p1, GetLanguageText("public", "99843"));
        c6 = ValueWithUnit(GetUniversalSwitchStatusNoteFrmID(o.Param2), GetLanguageText("public", "99844"));
        break;
    case SingleChannel:
        c5 = ValueWithUnit(p1, GetLanguageText("public", "99912"));
        c6 = ValueWithUnit(p2, GetLanguageText("frmQueControl", "00647"));
        c7 = runTime;
        break;
    case AllChannels:
        c5 = GetLanguageText("public", "99920");
        c6 = ValueWithUnit(p2, GetLanguageText("frmQueControl", "00647"));
        c7 = runTime;
        break;
    case Curtain:
        c5 = ValueWithUnit(p1, GetLanguageText("public", "99843"));
        c6 = ValueWithUnit(NoteOf("defCurtainStatus", o.Param2), GetLanguageText("public", "99844"));
        break;
    case IRControl:
        c5 = ValueWithUnit(p1, GetLanguageText("frmPanel", "03350"));
        c6 = ValueWithUnit(p2, GetLanguageText("frmPanel", "03351"));
        // For this kind the minutes field is an ID in the send-count table, not a time.
        c7 = ValueWithUnit(NoteOf("tmpSentCount", o.RunTimeMinute), GetLanguageText("frmPanel", "03352"));
        break;
    case GPRSControl:
        c5 = NoteOf("tmpAirControlGPRS", o.Param1);
        c6 = ValueWithUnit(p2, GetLanguageText("frmPanel", "03359"));
        break;
    case PanelControl: {
        c5 = NoteOf("tmpAirControlTypeForPanelControl", o.Param1);
        TCachedQuery query;
        // The control type is reached through the note text: Param1 gives the note and the note
        // gives the ID that selects the case in PanelControlValue.
        const int controlType =
            GetIDFrmNote(query, QStringLiteral("tmpAirControlTypeForPanelControl"), c5);
        c6 = PanelControlValue(controlType, o.Param2, p2);
        break;
    }
    case IRRunTime:
        c5 = ValueWithUnit(p1, GetLanguageText("frmPanel", "03350"));
        c6 = ValueWithUnit(p2, GetLanguageText("frmPanel", "03351"));
        // The first run-time byte alone is the value here; the seconds field plays no part in this
        // cell.
        c7 = ValueWithUnit(QString::number(o.RunTimeMinute), GetLanguageText("frmPanel", "03360"));
        break;
    case SecurityModule:
        c5 = ValueWithUnit(p1, GetLanguageText("public", "99840"));
        // The note IDs lie one below the stored value: Param2 3 looks up ID 2. The subtraction is
        // done in int, so 0 asks for -1, not 255.
        c6 = NoteOf("defModeForSecurityModule", o.Param2 - 1);
        break;
    default: break;
    }
    return {QString::number(objectNo), QString::number(o.SubNetID), QString::number(o.DeviceID),
            GetObjectTypeName(kind), c5, c6, c7};
}
