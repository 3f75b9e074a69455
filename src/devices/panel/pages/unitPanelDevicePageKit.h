#pragma once
// Steps the device pages of the panel family's editors share: the wall-panel editor's and the DMX input
// editor's. Both list "SubNetID-DeviceID-Model" items, change a device's address in the project in the database
// way and open the main window's stored-device dialogs.

#include "foundation/zanMessage.h"
#include "ui/zanFormRegistry.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class QComboBox;

// Moves the stored device (its tblDevice row and its tblPic pictures, in one transaction) from the old to the
// new address. frmPanel/00293 (no stored row) or frmPanel/00298 then 00310 (another stored device has the new
// address) under `caption`, and nothing changes. After the move the main window's stored list and the active
// window's device lists name the new address. True when moved.
bool MoveStoredDeviceAddress(quint8 oldSubNetID, quint8 oldDeviceID, quint8 newSubNetID, quint8 newDeviceID,
                             const QString& model, const QString& picTitle, const QString& caption);

// The list's item of the new address becomes the chosen one (the chosen item is renamed when the list still
// names the old address). Gives the item's text.
QString ChooseNewAddressItem(QComboBox* devices, quint8 newSubNetID, quint8 newDeviceID, const QString& model);

// The device page's refresh: in the device way the working row of the listed device ("SubNetID-DeviceID-Model")
// forgets its remark, MAC and levels, so that choosing the device reads them again. False when that failed.
bool ForgetDeviceHeaderReads(const QString& deviceText, bool deviceWay);

// The main window's stored-device dialog of that name, handed its context by `receive` and shown modally;
// "not available yet" while it is not registered. An error is shown with `errorTag`.
template <typename TDialog>
void RunStoredDeviceDialog(QWidget* owner, const char* formName, const char* errorTag,
                           const std::function<void(TDialog&)>& receive)
{
    try {
        std::unique_ptr<QWidget> window(CreateRegisteredForm(QLatin1String(formName), owner));
        auto* dialog = dynamic_cast<TDialog*>(window.get());
        if (!dialog) {
            ShowFormNotAvailable(QLatin1String(formName));
            return;
        }
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        receive(*dialog);
        dialog->exec();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QLatin1String(errorTag));
    }
}
