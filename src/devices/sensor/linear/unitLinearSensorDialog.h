#pragma once
// The frame of the linear sensor editor's four small dialogs (level starts, maximum level, change value,
// jumpiness): the device group (model, sub-net, device and the device's remark), one save button that writes to
// the device and the close button. Each dialog edits the device only: the way of data 0 fills its value and
// allows saving, any other way fills nothing and keeps the save disabled. Closing just closes.
//
// A dialog builds its controls, calls CreateFrame(), shows the device with ShowDevice() in its entry and writes
// in SaveToDevice(), which the frame's save step runs with the button disabled (enabled again on failure).

#include "devices/sensor/linear/zanSensorLinearityDialogs.h"
#include "ui/forms/zanDialogFrame.h"

#include <QLabel>
#include <memory>
#include <vector>

class QLineEdit;

class TLinearSensorDialog : public TZanDialogFrame {
    Q_OBJECT
protected:
    TLinearSensorDialog(QWidget* owner, const char* formName);

    // The header, the way and the device's tmpDevice row (DIndex) by its address and model.
    void ShowDevice(quint8 way, const QString& model, quint8 subNetID, quint8 deviceID);
    // Saving needs the device way and the modify right.
    bool MayWrite() const;
    // The open linear sensor editor; null while it is closed.
    static ISensorLinearityDialogLink* EditorLink();
    // The edit's whole-number text checked against minimum..maximum with the number check's messages; the edit
    // is focused and selected when it fails.
    static bool CheckNumber(QLineEdit* edit, int minimum, int maximum);
    // "update tmpDevice set <column>=value,<flag>=true" on the dialog's device row.
    bool StoreDeviceValue(const char* column, const char* flag, int value) const;
    // The column of the device row, when its flag says it was read or written; empty otherwise.
    QString StoredDeviceValue(const char* column, const char* flag) const;

    bool SaveToDatabase() override { return false; }   // these dialogs edit the device only
    void RefreshEditor() override { }                   // the editor shows what it needs itself

    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString DIndex;

private:
    std::vector<std::unique_ptr<QLabel>> unusedLabels_;
};
