#pragma once
// Clearing the RS232/485 converter working tables (tmp485To232SwitchOfGroupInfo, tmp485To232GroupInfo,
// tmp485To232SwitchBaseInfo, tmp485To232BoundRate) of one device (`oneDevice`, DIndex as text) or of all devices,
// when a device is deleted from the lists or the converter's editor reads everything again; in one transaction
// that a failed statement undoes, silently. The first argument has no effect.

#include <QString>

void Clear485To232TmpData(bool unused, bool oneDevice, const QString& dIndex);
