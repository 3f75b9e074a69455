#pragma once
// Shared writers and clearers of the working tables (tmp...) that hold what the program read from devices in
// this run: devices found on the bus, control targets of sensors and remote sensors, and newly seen sub-nets.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <span>

// A device index that callers hold as text, for binding: the number when it is one, else the text itself
// (which then matches no row).
QVariant DIndexParam(const QString& dIndex);

// Stores a device that answered a search or a remark request. The model is the type's model name in the
// active language, "Unknown equipment" for an unknown type. One row per address and model: a known row gets
// the remark, switch and on-line mark only when `hasRemark` is set; a new row is inserted with the next DIndex
// in one transaction. Failures are swallowed.
void SaveSearchedDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 switchID, quint8 switchPort,
                        bool hasRemark, const QString& remark, bool isOnLine);

// After a change of language: every found device is kept under its type's model name in the new language, so
// that the lists, the editors and the next search find it by the text they show. False when a row could not
// be renamed (the rows renamed before stay renamed).
bool RenameFoundDevicesToLanguage();

// Marks the stored device as found by the search window's current search (IsSearchDevice), so that the
// window's list can be refilled with the devices that answered it. False when the statement failed.
bool MarkSearchedDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType);

// Stores the target object carried by a sensor object reply (`frame` from its length byte on, `length` bytes
// of it valid) for the device type that was asked. False when the frame is too short, carries a run time no target
// holds (zanTargetRunTime.h: nothing is stored), the device is not in tmpDevice or the statement failed.
bool SaveSensorObjectInfo(std::span<const quint8> frame, int length, quint16 deviceType);
// The same for the remote sensor's object reply (sensor type 305 and its own layout).
bool SaveRemote305ObjectInfo(std::span<const quint8> frame, int length);

// Clears sensor working rows of one device (`dIndex`) or of all devices: its targets and blocks, its type rows
// (or only their delay flags with `keepTypeRows`), and then its tmpDevice row (`deleteDevice`) or that row's
// sensor flags. All in one transaction: true when everything was done, false when nothing was.
bool ClearSensorTmpTables(bool allDevices, bool deleteDevice, const QString& dIndex, bool keepTypeRows);

// The working tables of the project database: every table named tmp... except the code-to-text tables
// (NoteInChn/NoteInEng) that ship their rows under such a name. They hold one run's devices and what was read
// from them, keyed by DIndex, which a later run hands out again.
QStringList WorkingTables();
// Empties every working table in one transaction: all of them or none. False when nothing was emptied.
bool ClearWorkingTables();

// Adds the sub-net (0..255, given as text) to defSubNetID when it is missing. True when it is there afterwards.
// Error box "(TfrmMain.ModifySubNetIDAndDeviceIDForPic)".
bool AddSubNetIDIfMissing(const QString& subNetID);
