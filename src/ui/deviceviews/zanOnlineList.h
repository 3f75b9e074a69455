#pragma once
// Finding and updating a device in the main window's on-line list (frmMainZanVelmora.lsvDeviceOnLine) and in
// the search window's result list (frmSearchDevice.lsvOnlineDevice). The windows are found by name through the
// form registry; while a window is not open the helpers do nothing. In both lists sub-items 0, 1 and 2 of a
// row hold the sub-net ID, device ID and model, sub-item 3 the remark and sub-item 4 the description.

#include <QString>
#include <optional>

class QTreeWidget;

// The lists, or nullptr while their window is not open.
QTreeWidget* MainOnlineList();
QTreeWidget* MainStoredList();   // frmMainZanVelmora.lsvDeviceFrmDB, the project's stored devices
QTreeWidget* SearchResultList();

// Whether the main on-line list has a row with the sub-net ID, device ID and model (sub-items 0 and 1 as
// numbers, sub-item 2 trimmed), and with `remark` (trimmed) as well when one is given. The per-frame sender tests
// ask this: it looks the device up in a keyed index kept beside the list, which any change of the rows (added,
// removed, moved, an address or model changed) marks stale and the next question rebuilds once. False while
// the window is not open.
bool IsDeviceInOnlineList(quint8 subNetID, quint8 deviceID, const QString& model,
                          const std::optional<QString>& remark = std::nullopt);

// True when the search window lists the device with that model (trimmed) and remark.
bool IsExistDeviceInLsvForSearchDevice(quint8 subNetID, quint8 deviceID, const QString& model,
                                       const QString& remark);
// On the first row of the main on-line list with the sub-net ID, device ID and model: sets the image index
// and/or puts the remark into sub-item 3.
void SetDeviceOnlineIcon(quint8 subNetID, quint8 deviceID, const QString& model, bool setImage, int imageIndex,
                         bool setRemark, const QString& remark);
// Updates the rows of the main on-line list with the sub-net and device IDs: the remark (the first such row
// only unless `checkModel`), and with `checkModel` the model: a row of another model takes the given model and
// the device's description when no row has the given model yet, or is removed when one has. Nothing while the
// program is closing.
void UpdateDeviceInOnlineList(quint8 subNetID, quint8 deviceID, bool setRemark, const QString& remark,
                              bool checkModel, const QString& model);

// After a device's address changed: the first row of the main window's on-line list (`onlineList`) or stored
// list whose sub-items 0, 1 and 2 (trimmed) are the old sub-net, old device and the model takes the new
// sub-net and device; in every combo box of the active window, the first item "old sub-net-old device-rest"
// becomes "new sub-net-new device-rest" and is selected. Error box "(TfrmPanel.EditDeviceInfoForCtrl)".
void EditDeviceInfoForCtrl(bool onlineList, const QString& newSubNetID, const QString& newDeviceID,
                           const QString& oldSubNetID, const QString& oldDeviceID, const QString& model);
// The first row of the main window's on-line list whose sub-items 0 and 1 (trimmed) are the old address takes
// the new one, whatever its model.
void MoveOnlineListRow(const QString& oldSubNetID, const QString& oldDeviceID, const QString& newSubNetID,
                       const QString& newDeviceID);
