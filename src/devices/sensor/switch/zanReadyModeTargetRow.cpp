/*
 * Turns one sensor target record into the seven texts of a grid row. The first four cells are made
 * the same way for each target: the object number, the two address parts and the kind's note from
 * the lookup table. The kind then picks the units of the other three cells, and a kind without a
 * case of its own shows its bare parameters and no run time.
 */
#include "devices/sensor/switch/zanReadyModeTargetRow.h"

#include "devices/sensor/protocol/zanSensorBusValues.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanTargetCells.h"

namespace {

constexpr quint8 LastKnownKind = 17;

QString Number(quint8 value)
{
    return QString::number(value);
}

QString RunTimeSecondsText(quint16 seconds)
{
    // Minutes are not folded into hours and neither part is padded: 65 seconds give "1:5" and 3600
    // give "60:0".
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60);
}

} // namespace

QStringList ReadyModeTargetCells(const TSensorTargetRecord& t)
{
    // The replacement comes before the note lookup and the switch, so a kind such as 18 gets the
    // note of the invalid kind and, as 3 has no case below, ends in the default branch.
    const quint8 kind = t.Kind > LastKnownKind ? InvalidTargetKind : t.Kind;
    QString kindNote;
    GetNoteFrmIDInTable(QStringLiteral("defGroupMemberType"), kind, kindNote);
    // The sum is an int, so object 255 is shown as 256 and does not wrap to 0.
    QStringList cells{QString::number(t.ObjectID + 1), Number(t.SubNetID), Number(t.DeviceID), kindNote.trimmed()};
    const QString first = Number(t.FirstParameter);
    const QString second = Number(t.SecondParameter);
    const QString runTime = RunTimeSecondsText(t.RunTimeSeconds);
    // Each branch adds three cells to the four above, which keeps the row at seven whatever the
    // kind.
    switch (kind) {
    case 0:   // scene: zone and scene
        cells << ValueWithUnit(first, GetLanguageText(QStringLiteral("public"), QStringLiteral("99840")))
              << ValueWithUnit(second, GetLanguageText(QStringLiteral("public"), QStringLiteral("99841"))) << runTime;
        break;
    case 1:   // sequence: zone and sequence
        cells << ValueWithUnit(first, GetLanguageText(QStringLiteral("public"), QStringLiteral("99840")))
              << ValueWithUnit(second, GetLanguageText(QStringLiteral("public"), QStringLiteral("99842"))) << runTime;
        break;
    case 2:   // universal switch: number and state
        cells << ValueWithUnit(first, GetLanguageText(QStringLiteral("public"), QStringLiteral("99843")))
              << ValueWithUnit(second, GetLanguageText(QStringLiteral("public"), QStringLiteral("99844"))) << runTime;
        break;
    case 4:   // single channel: channel, level and run time
        cells << ValueWithUnit(first, GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00637")))
              << ValueWithUnit(second, GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00647")))
              << ValueWithUnit(runTime, GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00646")));
        break;
    case 5:   // broadcast scene: every zone
        // An empty value stands in for the first parameter, which a broadcast does not show.
        cells << ValueWithUnit(QString(), GetLanguageText(QStringLiteral("public"), QStringLiteral("99919")))
              << ValueWithUnit(second, GetLanguageText(QStringLiteral("public"), QStringLiteral("99841")))
              << ValueWithUnit(runTime, GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00646")));
        break;
    case 6:   // broadcast channel: every channel
        cells << ValueWithUnit(QString(), GetLanguageText(QStringLiteral("public"), QStringLiteral("99920")))
              << ValueWithUnit(second, GetLanguageText(QStringLiteral("frmQueControl"), QStringLiteral("00647")))
              << runTime;
        break;
    default:
        cells << first << second << QStringLiteral("--");
        break;
    }
    return cells;
}
