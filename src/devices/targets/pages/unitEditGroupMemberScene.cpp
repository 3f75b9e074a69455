// The outside targets of a touch-screen scene (caller kind 18): read from the project database, not from a
// caller's grid.

#include "devices/targets/pages/unitEditGroupMember.h"

#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanTargetCells.h"
#include "devices/targets/protocol/zanTargetKinds.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "ui/grids/zanStringGrid.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

QString Field(const QSqlRecord& record, const char* name)
{
    // A NULL or missing column gives an empty string, so callers need no test of their own.
    return record.value(QLatin1String(name)).toString().trimmed();
}

int IntField(const QSqlRecord& record, const char* name)
{
    // NULL and text that is no number both read as 0.
    return record.value(QLatin1String(name)).toInt();
}

// A number of the target as its cell shows it: an outside target not filled in yet holds no value, which reads as
// 0, so that its row takes the editors like any other.
QString NumberField(const QSqlRecord& record, const char* name)
{
    return QString::number(IntField(record, name));
}

// A stored panel-control value as the scene lists show it.
QString PanelControlValueText(int controlType, int value)
{
    // The control type decides how the number reads: a switch status, a temperature, a mode or a
    // plain number. Type 0 has no value to show.
    switch (controlType) {
    case 0:
        return NotApplicable;
    case 1:
    case 2:
    case 3:
    case 11:
    case 12:
        // A stored 1 is looked up as 255, so both show the same status text; other values are
        // looked up as they are.
        return ValueWithUnit(GetUniversalSwitchStatusNoteFrmID(quint8(value == 1 ? 255 : value)),
                             GetLanguageText("public", "99844"));
    case 4:
    case 7:
    case 8:
        // The temperature's scale is judged from the number itself: 30 shows as "30C", 31 as
        // "31F".
        return ValueWithUnit(QString::number(value) + (value < 31 ? "C" : "F"), GetLanguageText("frmPanel", "03357"));
    case 5:
        // Types 5 and 6 look their number up in different tables, so the same number can carry a
        // different text.
        return ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("tmpAirControlMode2"), value),
                             GetLanguageText("frmPanel", "03355"));
    case 6:
        return ValueWithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("tmpAirControlMode1"), value),
                             GetLanguageText("frmPanel", "03356"));
    default:
        return QString::number(value);
    }
}

} // namespace

void TfrmEditGroupMember::LoadGraphicsChnsTargets()
{
    TCachedQuery query;
    // Only rows with IsOwnCurRoom=0 are read. The room and queue numbers are bound in the order of
    // the question marks.
    const bool read = RunStatement(query,
                                   "select * from tblGraphicsChnsInfoOfCurQue where RoomID=? and QueID=? and "
                                   "IsOwnCurRoom=0 order by SubNetID,DeviceID,ObjectID",
                                   {qlonglong(state_.TsRoomID), int(state_.TsQueID)});
    QList<QSqlRecord> records;
    // A failed read leaves the list empty and is then treated like a scene without targets. The
    // rows are collected first because the grid and the flags are sized by their count.
    while (read && query.next())
        records << query.record();
    // The heading and at least one row remain. Three records give four grid rows and three flags;
    // none gives two rows and no flags, and the empty flag list is what makes the exit handlers
    // refuse to write into the blank row.
    strgrdMember->SetRowCount(std::max(2, int(records.size()) + 1));
    state_.RowModified.assign(records.size(), 0);
    // Record i goes to grid row i + 1, the same offset MarkRow uses to find a row's flag.
    for (int i = 0; i < records.size(); ++i)
        ShowGraphicsTarget(i + 1, records[i]);
}

void TfrmEditGroupMember::ShowGraphicsTarget(int row, const QSqlRecord& record)
{
    TZanStringGrid* grid = strgrdMember;
    const int kind = IntField(record, "Kind");
    const QString first = NumberField(record, "FirstParameter");
    const QString second = NumberField(record, "SecondParameter");
    grid->SetCells(TargetCol::Number, row, Field(record, "ObjectID"));
    grid->SetCells(TargetCol::SubNet, row, NumberField(record, "SubNetID"));
    grid->SetCells(TargetCol::Device, row, NumberField(record, "DeviceID"));
    grid->SetCells(TargetCol::Kind, row, GetGroupMemberTypeNoteFrmGroupMemberType(quint8(kind)));
    // The default for the third cell; only kinds 4 and 6 replace it below with the run time.
    grid->SetCells(TargetCol::Third, row, NotApplicable);
    grid->SetCells(TargetCol::Valid, row, IntField(record, "IsOwnCurRoom") ? QStringLiteral("yes")
                                                                          : QStringLiteral("no"));
    // The bare numbers are the starting point, so a kind the switch does not list still shows its
    // two parameters, only without units.
    QString col5 = first;
    QString col6 = second;
    const QString runTime = ValueWithUnit(NumberField(record, "RunTimeMinute") + ":" + NumberField(record, "RunTimeSecond"),
                                          GetLanguageText("frmQueControl", "00646"));
    using enum TTargetText;
    switch (kind) {
    case 0:
        col5 = WithUnit(first, Zone);
        col6 = WithUnit(second, Scene);
        break;
    case 1:
        col5 = WithUnit(first, Zone);
        col6 = WithUnit(second, Sequence);
        break;
    case 2:
        col5 = WithUnit(first, Number);
        col6 = WithUnit(GetUniversalSwitchStatusNoteFrmID(quint8(second.toInt())), Status);
        break;
    case 4:
    case 6:
        // Kind 6 addresses all channels, so its stored first number is not shown and the fixed
        // text stands in, the same one cboKindChange writes. Level and run time are shown as for
        // kind 4.
        col5 = kind == 4 ? WithUnit(first, Channel) : TargetText(AllChannels);
        col6 = WithUnit(second, Level);
        grid->SetCells(TargetCol::Third, row, runTime);
        break;
    case 5:
        // As with kind 6, a fixed text replaces the stored first number.
        col5 = TargetText(AllZones);
        col6 = WithUnit(second, Scene);
        break;
    case 7:
        col5 = WithUnit(first, Number);
        col6 = WithUnit(GetNoteFrmID(PublicQuery1, QStringLiteral("defCurtainStatus"), second.toInt()), Status);
        break;
    case 14:
        // For kind 14 the first number is the control type, and it also selects how the second is
        // shown: type 4 with 25 gives "25C" with its unit.
        col5 = GetNoteFrmID(PublicQuery2, QStringLiteral("tmpAirControlTypeForPanelControl"), first.toInt());
        col6 = PanelControlValueText(first.toInt(), second.toInt());
        break;
    default:
        break;
    }
    grid->SetCells(TargetCol::First, row, col5);
    grid->SetCells(TargetCol::Second, row, col6);
}
