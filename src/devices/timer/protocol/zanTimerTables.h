#pragma once
// Writing the timer working tables (tmpChannel, tmpSeason, tmpDay, tmpDayDtl, tmpDayMode, tmpGroupInDayMode,
// tmpCondition, tmpSensorGroup, tmpGroup, tmpGroupMember, tmpFeastTable, tmpOverDayTable, tmpRestDayTable,
// tmpCurChannelRuningStatus). Every table has a unique key that starts with DIndex; a value is stored into the
// row of its full key, which is inserted when missing. Values are bound, so remarks keep their quotes.

#include <QString>
#include <QVariant>
#include <vector>

struct TTimerColumn {
    QString Name;   // a plain column name, chosen by the code
    QVariant Value;
};
using TTimerColumns = std::vector<TTimerColumn>;

// Stores `values` (update flags included: the caller names the flag with the value it guards) into the row of
// `table` whose key columns hold `key`, inserting the row when it is missing; other columns of a kept row stay.
// `key` must name DIndex; a device without a tmpDevice row stores nothing. True when the row was stored; false
// for no device, a table or column name that is not plain, or a failed statement (no message).
bool StoreTimerRow(const QString& table, const TTimerColumns& key, const TTimerColumns& values);

// Clearing the timer working tables (tmpGroupMember, tmpGroup, tmpGroupInDayMode, tmpCondition, tmpSensorGroup,
// tmpDayMode, tmpDayDtl, tmpDay, tmpSeason, tmpFeastTable, tmpFeast, tmpRestDayTable, tmpTimerInfo,
// tmpOverDayTable) of the device (`oneDevice`, DIndex as text) or of all devices, when a device is deleted from
// the lists or an editor reads everything again. With `keepDeviceRows` the device's tmpChannel and tmpDevice rows
// stay and only their update flags are cleared, so the editor reads everything again; otherwise they are deleted
// too. All in one transaction: a failed statement undoes the clearing and ends it silently.
void ClearTimerTmpData(bool keepDeviceRows, bool oneDevice, const QString& dIndex);
