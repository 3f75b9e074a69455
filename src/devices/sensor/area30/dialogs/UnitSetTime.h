#pragma once
// The motion sensors' light-on hold time dialog ("frmSetTime"), opened by the switch sensor editor's configuration
// page: whether the short time is valid (bit 7 of its status byte) and the time in seconds (one byte). It always
// works on the device: the entry reads the status and, when it is valid, the time; the save writes the status
// (0x80 or 0) and, when valid, the time. What a failed read did not bring shows no value, and the save asks for it
// instead of writing one nobody chose.

#include "devices/sensor/protocol/zanSensorAddressLabels.h"
#include "devices/sensor/switch/zanSensorTouchPointDialogs.h"
#include "ui/forms/zanForm.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TUnreadSettings;

class TfrmSetTime final : public TZanFormOf<QDialog>, public ISetTimeEntry {
    Q_OBJECT
public:
    explicit TfrmSetTime(QWidget* owner);

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model) override;

    void cboStatusChange();
    void editSetShortTimeChange();
    void btnSaveClick();

    TSensorAddressLabels DeviceLabels;   // grpDeviceInfo
    QGroupBox* grpSetTime;
    QComboBox* cboStatus;
    QLabel* lblSetShortTime;
    QLineEdit* editSetShortTime;
    QPushButton* btnSave;
    QPushButton* btnExit;

protected:
    void SetFormCaptions() override;

private:
    bool IsValidChosen() const;
    bool Save();

    TUnreadSettings* unread_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
};

// Registers frmSetTime.
void RegisterSetTimeDialog();
