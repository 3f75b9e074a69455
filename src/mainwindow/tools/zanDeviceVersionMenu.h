#pragma once
// The on-line list's pop-up command that shows a device's firmware version.

class QAction;

// pomnuitemReadDeviceVersionClick: the selected row's sub-net and device (sub-items 0 and 1) must be whole
// numbers from 0 to 254; the version read (context 350) then runs with the item disabled and the busy cursor,
// and its text is shown under the caption "version" ("Time out!" when the device sent none).
void ReadDeviceVersionOfSelectedDevice(QAction* menuItem);
