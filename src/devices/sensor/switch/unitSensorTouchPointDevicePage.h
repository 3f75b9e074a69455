#pragma once
// The basic-information page ("tabsheetDeviceInfo") of the switch sensor editor: the device chosen in its list
// shows its model and address, its remark and MAC (from the working table when read before, else from the device
// with contexts 247 and 248), its local control (universal switch 255, context 251; type 80 has none), its
// sensitivity level and its re-trigger. Each of them is saved with its own button, the address is changed by MAC
// and the model's picture uploaded or deleted; every write needs the modify right.

#include "devices/sensor/switch/unitSensorTouchPointHost.h"

#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

class TSensorTouchPointDevicePage final : public QWidget, public ISensorsHPage {
public:
    TSensorTouchPointDevicePage(ISensorTouchPointHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cboDeviceInDevice; }
    // Remark, MAC, the local-control and re-trigger choices and the level emptied.
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInDeviceClick(); }

    // What the replies show: the remark (context 247), the MAC (248), the local control (251), the re-trigger;
    // a note of defEnable selects its item (none when the list does not hold it).
    void ShowDeviceRemark(const QString& remark);
    void ShowDeviceMAC(const QString& mac);
    void SelectDeviceEnable(const QString& note);
    void SelectTouchOffAgain(const QString& note);
    // The refresh: the device's remark, MAC and sensitivity are marked unread, then the device is read again.
    void Refresh();
    // The fields and buttons follow the user's modify right.
    void ApplyRights();
    // The list entry "SubNetID-DeviceID-Model" whose first two fields are the address is shown and read; nothing
    // is chosen when the list has none.
    void ChooseDevice(quint8 subNetID, quint8 deviceID);

    void cboDeviceInDeviceClick();
    void editDeviceRemarkChange();
    void bitbtnModifyDeviceRemarkClick();
    void editObjAddressChange();
    void bitbtnModifySubNetIDAndDeviceIDClick();
    void bitbtnUpLoadPicClick();
    void bitbtnDeletePicClick();
    void bitbtnModifyDeviceEnableClick();
    void editSensitivityChange();
    void bitbtnSensitivityClick();
    void bitbtnTouchOffAgainClick();

    QGroupBox* grpSelDeviceInDevice;
    QComboBox* cboDeviceInDevice;
    QGroupBox* grpDeviceConfig;
    QLabel* lblDeviceType;
    QLabel* lblDeviceTypeValue;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QGroupBox* grpDeviceRemark;
    QLineEdit* editDeviceRemark;
    QPushButton* bitbtnModifyDeviceRemark;
    QGroupBox* grpMACAddr;
    QLabel* lblMAC;
    QLineEdit* maskeditMAC;
    QLabel* lblObjSubNetID;
    QLineEdit* editObjSubNetID;
    QLabel* lblObjDeviceID;
    QLineEdit* editObjDeviceID;
    QPushButton* bitbtnModifySubNetIDAndDeviceID;
    QGroupBox* grpDevicePic;
    QLabel* imgDevice;
    QGroupBox* grpPic;
    QLabel* lblPicTitle;
    QPushButton* bitbtnUpLoadPic;
    QPushButton* bitbtnDeletePic;
    QGroupBox* grpEnable;
    QComboBox* cboDeviceEnable;
    QPushButton* bitbtnModifyDeviceEnable;
    QGroupBox* grpSensitivity;
    QSpinBox* editSensitivity;
    QPushButton* bitbtnSensitivity;
    QGroupBox* grpTouchOffAgain;
    QComboBox* cboTouchOffAgain;
    QPushButton* bitbtnTouchOffAgain;
    QGroupBox* grpCloseInDevice;
    QPushButton* bitbtnCloseInDevice;

private:
    // The list shows a device; otherwise public/99839 under the window's title.
    bool IsDeviceChosen() const;
    // The reads of a chosen device, in order; a failed read ends them (the request has said why).
    void ReadDevice(const QString& dIndex);
    void ShowSensitivityFrmTmp(const QString& dIndex, bool& shown);
    void ShowPicture(const QString& model);
    // The chosen defEnable note's ID; nullopt without a choice.
    std::optional<quint8> EnableIDOf(const QComboBox* list) const;
    QString ErrorTag(const char* handler) const;

    ISensorTouchPointHost& host_;
};
