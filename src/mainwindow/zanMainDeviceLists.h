#pragma once
// The main window's device lists: the on-line list (lsvDeviceOnLine) shows tmpDevice, the devices found on the
// bus in this run; the stored list (lsvDeviceFrmDB) shows tblDevice, the project's devices. The search window's
// result list (frmSearchDevice.lsvOnlineDevice) is filled from tmpDevice the same way. Sub-item n of a row is
// column n + 1: sub-net ID, device ID, model, remark, description.

#include <QString>

class QTreeWidget;

// The images of a device row: found on the bus and answering, found but silent now, stored in the project.
inline constexpr int OnLineImage = 0;
inline constexpr int OffLineImage = 1;
inline constexpr int StoredImage = 2;

// The order of the on-line list: by address, or by one of the sortable columns.
enum class TOnLineOrder { Address, SubNetID, DeviceID, Model, Remark };
struct TOnLineSort {
    TOnLineOrder By = TOnLineOrder::Address;
    bool Descending = false;
};
// The order of a click on an on-line list column (1 to 4); Address for the other columns.
TOnLineOrder OnLineOrderOfColumn(int column);

// Lists every tmpDevice row, or only the device's row (`oneDevice`), in the on-line list. A device already listed
// with the same address and model gets the on-line image and the stored remark; any other row is added with the
// image of its IsOnLine (0 on line, 1 off line). Throws EZanError when the rows cannot be read.
void FillOnLineList(QTreeWidget* list, bool oneDevice, quint8 subNetID, quint8 deviceID, const TOnLineSort& sort);

// Lists in the search window's result list every device that answered the last search (on line and searched),
// or only those at the given address. With `oneDevice` a device listed already with its model and remark is not
// added again, while the others at that address are; every added device gets the on-line image in the main
// on-line list. Throws EZanError.
void FillSearchResultList(QTreeWidget* list, bool oneDevice, quint8 subNetID, quint8 deviceID,
                          const TOnLineSort& sort);

// Adds a row to the search window's result list: sub-net, device, model, remark and the description of the
// type (its number when the catalogue has none), with the image of its on-line state.
void AddSearchResultRow(QTreeWidget* list, quint8 subNetID, quint8 deviceID, const QString& model,
                        const QString& remark, quint16 deviceType, bool isOnLine);

// Lists every stored project device (caption DIndex, image 2); returns their number. Throws EZanError.
int FillStoredList(QTreeWidget* list);
