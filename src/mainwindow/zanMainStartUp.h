#pragma once
// The steps of the program's start-up and shut-down that do not touch the main window's controls.

#include <QLoggingCategory>
#include <QString>

// Start-up's own log, off unless asked for (QT_LOGGING_RULES="tavix.startup.info=true"): the two folders in
// use and the moment the log-in dialog is on screen, for a look at an installed program from a terminal.
Q_DECLARE_LOGGING_CATEGORY(lcStartUp)

// The language chosen in language/Default.ini (section Language, key Language): "0" Chinese (0), anything
// else, a missing file or value too, English (1).
quint8 ReadLanguageChoice();

// The PC's own bus identity: device type 0xFFFE, device ID 254, and the sub-net ID of tblSystemSubNetID (left
// as it is when the table is empty or holds no sub-net ID). Error box "(TfrmMain.GetSysSubNetID)".
void SetPCDeviceType();
void GetSysSubNetID();

// Marks every device of tmpDevice off line; errors are ignored.
void SetAllDevicesOffLine();

// The skin stored in tblCurSkin: 0 to 4 (an empty value is 0); -1 for any other value.
int StoredSkinNumber();
