/*
 * Turns the stored members of a timer's controlled group into the cells the views list.
 * ListTimerGroupMembers reads the group's rows from tmpGroupMember into plain TTimerMemberRow
 * values, and the two text functions each format one such row, sharing no state with it or with
 * each other. Both return seven cells in the same column order, so a caller can put them into a
 * row as they come. They differ in the index shown and in how values, units and run times are
 * written.
 */
#include "devices/timer/pages/unitTimerMemberRows.h"

#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanTargetCells.h"
#include "foundation/database/zanWorkTable.h"

#include <QSqlQuery>
#include <QVariant>

// A failed statement and a group without members both give an empty list, so a caller can't tell
// the two apart from the result.
QList<TTimerMemberRow> ListTimerGroupMembers(const QString& dIndex, quint16 group)
{
    QList<TTimerMemberRow> members;
    QSqlQuery rows(PublicConnection);
    // The values are bound by position: the device index fills the first question mark and the
    // group number the second.
    if (!RunStatement(rows,
                      QStringLiteral("select GroupMemberIndex, SubNetID, DeviceID, ObjType, FirstParameter, "
                                     "SecondParameter, RunTimeMinute, RunTimeSecond from tmpGroupMember where DIndex=? "
                                     "and GroupName=? order by GroupMemberIndex"),
                      {DIndexParam(dIndex), group}))
        return members;
    while (rows.next()) {
        TTimerMemberRow m;
        m.Index = rows.value(0).toInt();
        m.SubNetID = rows.value(1).toString();
        m.DeviceID = rows.value(2).toString();
        // The kind and the values after it are cut to one byte, so a stored 256 would read as 0; a
        // NULL reads as 0 too.
        m.Kind = quint8(rows.value(3).toUInt());
        m.First = quint8(rows.value(4).toUInt());
        m.Second = quint8(rows.value(5).toUInt());
        m.Minutes = quint8(rows.value(6).toUInt());
        m.Seconds = quint8(rows.value(7).toUInt());
        members << m;
    }
    return members;
}

QStringList NewerTimerMemberTexts(const TTimerMemberRow& m)
{
    // Both values start as bare numbers and the run time as "N/A"; the switch replaces just the
    // cells a kind shows differently, so an unknown kind still gives a full row.
    QString firstText = QString::number(m.First);
    QString secondText = QString::number(m.Second);
    QString runText = QStringLiteral("N/A");
    // Neither part is padded: 1 minute 5 seconds reads "1:5", not "1:05".
    const QString runTime = QString::number(m.Minutes) + QLatin1Char(':') + QString::number(m.Seconds);
    switch (m.Kind) {
    case 2: secondText = GetUniversalSwitchStatusNoteFrmID(m.Second); break;
    case 4: runText = runTime; break;
    case 5: firstText = GetLanguageText("public", "99919"); break;
    case 6:
        firstText = GetLanguageText("public", "99920");
        runText = runTime;
        break;
    default: break;
    }
    return {QString::number(m.Index + 1), m.SubNetID, m.DeviceID, GetGroupMemberTypeNoteFrmGroupMemberType(m.Kind),
            firstText, secondText, runText};
}

namespace {

// The lookup writes into text, which starts empty; its result is not checked here.
QString CurtainStatusText(quint8 value)
{
    QString text;
    GetNoteFrmIDInTable(QStringLiteral("defCurtainStatus"), value, text);
    return text;
}

} // namespace

// The index is shown as stored, from 0, while NewerTimerMemberTexts shows it from 1: the first
// member reads "0" here and "1" there.
QStringList OlderTimerMemberTexts(const TTimerMemberRow& m)
{
    const QString first = QString::number(m.First);
    const QString second = QString::number(m.Second);
    const QString zone = GetLanguageText("public", "99840");
    const QString number = GetLanguageText("public", "99843");
    const QString status = GetLanguageText("public", "99844");
    const QString level = GetLanguageText("frmQueControl", "00647");
    // The run time is put together for every member but used by kinds 4 and 6 alone; the other
    // kinds put "N/A" in its place.
    const QString runTime = ValueWithUnit(QString::number(m.Minutes) + QLatin1Char(':') + QString::number(m.Seconds),
                                          GetLanguageText("frmQueControl", "00646"));
    const QString none = QStringLiteral("N/A");
    QStringList values;
    switch (m.Kind) {
    case 0:
        values = {ValueWithUnit(first, zone),
                  ValueWithUnit(second, GetLanguageText("public", "99841")), none};
        break;
    case 1:
        values = {ValueWithUnit(first, zone),
                  ValueWithUnit(second, GetLanguageText("public", "99842")), none};
        break;
    case 2:
        values = {ValueWithUnit(first, number),
                  ValueWithUnit(GetUniversalSwitchStatusNoteFrmID(m.Second), status), none};
        break;
    case 4:
        values = {ValueWithUnit(first, GetLanguageText("public", "99912")),
                  ValueWithUnit(second, level), runTime};
        break;
    case 5:
        // The number is left empty because this kind has no single target: only the text
        // public/99919 is handed over as the unit.
        values = {ValueWithUnit(QString(), GetLanguageText("public", "99919")),
                  ValueWithUnit(second, GetLanguageText("public", "99841")), none};
        break;
    case 6:
        values = {ValueWithUnit(QString(), GetLanguageText("public", "99920")),
                  ValueWithUnit(second, level), runTime};
        break;
    case 7: values = {ValueWithUnit(first, number), ValueWithUnit(CurtainStatusText(m.Second), status), none}; break;
    default: values = {first, second, none}; break;
    }
    // Four fixed cells come first, then the three in values; each case must therefore set exactly
    // three, or the columns shift.
    return QStringList{QString::number(m.Index), m.SubNetID, m.DeviceID,
                       GetGroupMemberTypeNoteFrmGroupMemberType(m.Kind)}
           + values;
}
