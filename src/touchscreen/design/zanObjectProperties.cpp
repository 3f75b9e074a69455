/*
 * Reads the settings of a room's objects into TObjectProperties and writes edited ones back.
 * Reading gathers the records first and then settles each object's kind through TRoomStore. Saving
 * works in two passes: every row is first given its kind's defaults and checked, and only when all
 * of them pass are they written in a single transaction. The kind itself is not written, since it
 * follows from the object's icon.
 */
#include "touchscreen/design/zanObjectProperties.h"

#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"

#include <QSqlRecord>

namespace {

constexpr int MaxObjectAddress = 254;
constexpr int MaxObjectLevel = 100;
constexpr int MaxObjectRunMinutes = 60;
constexpr int MaxObjectByte = 255;

// The upper limit is exactly 60 minutes: 59:59 and 60:0 pass, 60:1 does not, because at 60 minutes
// the seconds must be 0.
bool IsObjectRunTime(const TRunTime& time)
{
    return time.Minutes <= MaxObjectRunMinutes && time.Seconds <= 59
           && (time.Minutes < MaxObjectRunMinutes || time.Seconds == 0);
}

// Expects values that went through WithKindDefaults. The remark's length is counted in bus bytes,
// not characters, and comparing it with its stripped form finds quote characters without naming
// them here.
bool AreObjectValuesStorable(const TObjectProperties& v)
{
    const auto within = [](int value, int maximum) { return value >= 0 && value <= maximum; };
    return within(v.SubNetID, MaxObjectAddress) && within(v.DeviceID, MaxObjectAddress)
           && within(v.ChnsID, MaxObjectAddress) && within(v.ChnsBright, MaxObjectLevel)
           && IsObjectRunTime(v.OnTime) && IsObjectRunTime(v.OffTime) && within(v.SwitchID, MaxObjectByte)
           && within(v.SwitchStatus, MaxObjectByte) && BusByteLength(v.LampRemark) <= MaxObjectRemarkBytes
           && !v.LampRemark.contains(',') && StripQuoteChars(v.LampRemark) == v.LampRemark;
}

// A NULL column reads as 0.
TRunTime ObjectRunTimeOf(const QSqlRecord& row, const char* minutes, const char* seconds)
{
    return {quint8(row.value(QLatin1String(minutes)).toInt()), quint8(row.value(QLatin1String(seconds)).toInt())};
}

} // namespace

// Works on a copy, so the caller's values stay as they were. A curtain with channel 7 and level 80
// comes back with channel 1, level 0 and empty run times, but with its own switch number and
// status.
TObjectProperties WithKindDefaults(const TObjectProperties& values)
{
    TObjectProperties v = values;
    if (v.Kind != TObjectKind::Lamp) {
        v.ChnsID = 1;
        v.ChnsBright = 0;
        v.OnTime = {};
        v.OffTime = {};
    }
    // An appliance keeps its switch number but has no status of its own; curtains and air
    // conditioners keep both.
    if (v.Kind == TObjectKind::Lamp || v.Kind == TObjectKind::Appliance)
        v.SwitchStatus = 1;
    if (v.Kind == TObjectKind::Lamp)
        v.SwitchID = 1;
    return v;
}

namespace ObjectPropertyStore {

QList<TObjectProperties> Read(int roomID, std::optional<int> lampID)
{
    // The rows are collected before ObjectKind is called for them, because it queries, and may
    // update, the table this query reads.
    QList<QSqlRecord> records;
    {
        TCachedQuery query;
        // The extra condition and its parameter must be added together, or the number of
        // placeholders and bound values would differ.
        const QString one = lampID ? QStringLiteral(" and LampID=?") : QString();
        TSqlParams params{roomID};
        if (lampID)
            params << *lampID;
        if (!RunStatement(query,
                          QStringLiteral("select * from tblGraphicsLampInfo where RoomID=?%1 order by LampID").arg(one),
                          params))
            return {};
        while (query.next())
            records << query.record();
    }
    QList<TObjectProperties> objects;
    for (const QSqlRecord& row : records) {
        TObjectProperties v;
        v.LampID = row.value(QStringLiteral("LampID")).toInt();
        v.Kind = TRoomStore::ObjectKind(roomID, v.LampID);
        v.LampRemark = row.value(QStringLiteral("LampRemark")).toString();
        v.SubNetID = row.value(QStringLiteral("SubNetID")).toInt();
        v.DeviceID = row.value(QStringLiteral("DeviceID")).toInt();
        v.ChnsID = row.value(QStringLiteral("ChnsID")).toInt();
        v.ChnsBright = row.value(QStringLiteral("ChnsBright")).toInt();
        v.OnTime = ObjectRunTimeOf(row, "RunTimeMinuteOn", "RunTimeSecondOn");
        v.OffTime = ObjectRunTimeOf(row, "RunTimeMinuteOff", "RunTimeSecondOff");
        v.SwitchID = row.value(QStringLiteral("SwitchID")).toInt();
        v.SwitchStatus = row.value(QStringLiteral("SwitchStatus")).toInt();
        // Any value other than 0 counts as yes; Save writes it back as 1.
        v.IsShowChnsRemark = row.value(QStringLiteral("IsShowChnsRemark")).toInt() != 0;
        objects << v;
    }
    return objects;
}

bool Save(int roomID, const QList<TObjectProperties>& rows)
{
    QList<TObjectProperties> values;
    for (const TObjectProperties& row : rows) {
        // The defaults come before the check, so a leftover in a value the kind does not use
        // cannot refuse the row: a lamp with switch status 300 is checked and stored with 1.
        values << WithKindDefaults(row);
        if (!AreObjectValuesStorable(values.last())) {
            // The message text carries a '%' as the place for the object's number. Returning here
            // leaves the database untouched, since no statement has run yet.
            ShowMessageBox(GetLanguageText("other", "00840").replace('%', QString::number(row.LampID)));
            return false;
        }
    }
    const bool written = RunInTransaction([&] {
        for (const TObjectProperties& v : values) {
            // The row is found by room and LampID, so neither of the two can be changed through a
            // save.
            if (!ExecSQL(QStringLiteral("update tblGraphicsLampInfo set SubNetID=?,DeviceID=?,ChnsID=?,ChnsBright=?,"
                                        "RunTimeMinuteOn=?,RunTimeSecondOn=?,RunTimeMinuteOff=?,RunTimeSecondOff=?,"
                                        "LampRemark=?,IsShowChnsRemark=?,SwitchID=?,SwitchStatus=? "
                                        "where RoomID=? and LampID=?"),
                         {v.SubNetID, v.DeviceID, v.ChnsID, v.ChnsBright, v.OnTime.Minutes, v.OnTime.Seconds,
                          v.OffTime.Minutes, v.OffTime.Seconds, v.LampRemark, v.IsShowChnsRemark ? 1 : 0,
                          v.SwitchID, v.SwitchStatus, roomID, v.LampID}))
                return false;
        }
        return true;
    });
    if (!written)
        ShowMessageBox(GetLanguageText("other", "00841"));
    return written;
}

} // namespace ObjectPropertyStore
