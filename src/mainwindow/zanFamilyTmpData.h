#pragma once
// Clearing one device's rows (or every device's) from the working tables of the timer and RS232/485
// families, when a device is deleted from the lists or an editor reads everything again.

#include <QString>

// The timer working tables (tmpGroupMember, tmpGroup, tmpGroupInDayMode, tmpCondition, tmpSensorGroup,
// tmpDayMode, tmpDayDtl, tmpDay, tmpSeason, tmpFeastTable, tmpFeast, tmpRestDayTable, tmpTimerInfo,
// tmpOverDayTable) of the device (`oneDevice`, DIndex as text) or of all devices. With `keepDeviceRows` the
// device's tmpChannel and tmpDevice rows stay and only their update flags are cleared, so the editor reads
// everything again; otherwise they are deleted too. All in one transaction: a failed statement undoes the
// clearing and ends it silently.
void ClearTimerTmpData(bool keepDeviceRows, bool oneDevice, const QString& dIndex);

// The RS232/485 converter working tables (tmp485To232SwitchOfGroupInfo, tmp485To232GroupInfo,
// tmp485To232SwitchBaseInfo, tmp485To232BoundRate) of the device or of all devices, in one transaction that a
// failed statement undoes. The first argument has no effect.
void Clear485To232TmpData(bool unused, bool oneDevice, const QString& dIndex);
