/*
 * Translates between the items of the rest-day lists and stored week IDs, and reads, counts and
 * updates the records in tmpRestDayTable. The older list is translated by item position alone, the
 * newer one by looking up the item's text in defWeek. In both, item 0 means no rest day and
 * becomes NoRestDayWeekID.
 */
#include "devices/timer/dialogs/unitTimerRestDays.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanComboHelpers.h"

#include <QComboBox>
#include <QSqlQuery>

namespace {

constexpr int SundayItem = 7;
constexpr int Sunday = 0;

} // namespace

// Sunday is the last item but is stored as 0: item 3 gives 3 and item 7 gives 0. A list without a
// choice (-1) counts as no rest day.
int OlderRestDayItemToWeekID(int item)
{
    if (item <= 0)
        return NoRestDayWeekID;
    return item == SundayItem ? Sunday : item;
}

// The reverse mapping: 0 gives item 7, 4 gives item 4, and an ID outside 0-6 gives item 0.
int WeekIDToOlderRestDayItem(int weekID)
{
    if (weekID == Sunday)
        return SundayItem;
    return weekID >= 1 && weekID <= 6 ? weekID : 0;
}

void FillOlderRestDayList(QComboBox* list)
{
    list->clear();
    // The two conversions above depend on these positions: no rest day first, then IDs 1 to 6,
    // then Sunday as item 7. Another order would store wrong days.
    list->addItems({GetLanguageText("frmEditRestDayNew", "05046"), GetLanguageText("frmEditRestDayNew", "05047"),
                    GetLanguageText("frmEditRestDayNew", "05048"), GetLanguageText("frmEditRestDayNew", "05049"),
                    GetLanguageText("frmEditRestDayNew", "05050"), GetLanguageText("frmEditRestDayNew", "05051"),
                    GetLanguageText("frmEditRestDayNew", "05052"), GetLanguageText("frmEditRestDayNew", "05053")});
}

void FillNewerRestDayList(QComboBox* list)
{
    list->clear();
    // Added before the days so that it becomes item 0, the position both newer conversions treat
    // as no rest day.
    list->addItem(GetLanguageText("frmEditRestDayNew", "05055"));
    cboAddItem(list, QStringLiteral("select %1 as Remark from defWeek order by ID").arg(LanguageNoteColumn()),
               QStringLiteral("Remark"), QString(), QString(), false);
}

int NewerRestDayItemToWeekID(const QComboBox* list, int item)
{
    if (item <= 0)
        return NoRestDayWeekID;
    QSqlQuery q(PublicConnection);
    // The lookup uses the text shown, so the item's position need not equal its ID; the list has
    // to hold notes that defWeek can still match.
    return GetIDFrmNote(q, QStringLiteral("defWeek"), list->itemText(item));
}

int WeekIDToNewerRestDayItem(const QComboBox* list, int weekID)
{
    // Tested first because this ID stands for the list's own first entry, which does not come from
    // defWeek.
    if (weekID == NoRestDayWeekID)
        return 0;
    QSqlQuery q(PublicConnection);
    return GetItemIndexIncbo(list, GetNoteFrmID(q, QStringLiteral("defWeek"), weekID), true, 0);
}

QList<int> TimerRestDayWeekIDs(const QString& dIndex, int channel, int season)
{
    QList<int> weeks;
    QSqlQuery q(PublicConnection);
    // The result follows RestDayIndex but does not keep it: records 0 and 2 give a list of two,
    // with record 2 at place 1.
    if (RunStatement(q,
                     QStringLiteral("select WeekID from tmpRestDayTable where ChannelIndex=? and SeasonIndex=? and "
                                    "DIndex=? order by RestDayIndex"),
                     {channel, season, DIndexParam(dIndex)}))
        while (q.next())
            weeks << q.value(0).toInt();
    return weeks;
}

std::optional<int> TimerRestDayWeekID(const QString& dIndex, int channel, int season, int index)
{
    QSqlQuery q(PublicConnection);
    if (RunStatement(q,
                     QStringLiteral("select WeekID from tmpRestDayTable where ChannelIndex=? and SeasonIndex=? and "
                                    "DIndex=? and RestDayIndex=?"),
                     {channel, season, DIndexParam(dIndex), index}) &&
        q.next())
        return q.value(0).toInt();
    // No value is kept apart from 0, because 0 is a real rest day, Sunday.
    return std::nullopt;
}

int CountReadRestDays(const QString& dIndex, int channel, int season)
{
    QSqlQuery q(PublicConnection);
    // count(*) returns a record even when nothing matches, so "none read yet" comes back as 0 and
    // the last return serves only a failed query.
    if (RunStatement(q,
                     QStringLiteral("select count(*) from tmpRestDayTable where ChannelIndex=? and DIndex=? and "
                                    "SeasonIndex=? and IsHadUpdated=1"),
                     {channel, DIndexParam(dIndex), season}) &&
        q.next())
        return q.value(0).toInt();
    return 3;   // a failing count reads nothing, as the dialog always did
}

bool UpdateTimerRestDay(const QString& dIndex, int channel, int season, int index, int weekID)
{
    // Setting the flag makes the record count in CountReadRestDays. A rest-day index without a
    // record is not added.
    return ExecSQL(QStringLiteral("update tmpRestDayTable set WeekID=?, IsHadUpdated=1 where DIndex=? and "
                                  "RestDayIndex=? and ChannelIndex=? and SeasonIndex=?"),
                   {weekID, DIndexParam(dIndex), index, channel, season});
}
