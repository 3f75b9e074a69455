#pragma once
// The first page ("tabsheetDeviceInfo") of the linear sensor editor: the device chosen in its list shows its model
// and address, its remark and MAC (from the working table when read before, else from the device with contexts 249
// and 250), its local control (universal switch 1, context 252; type 81 has none) and the model's picture. The
// remark and the local control are saved with their own buttons and the picture is uploaded or deleted; every
// write needs the modify right.

#include "devices/sensor/linear/unitSensorLinearityHost.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TSensorLinearityDevicePage final : public QWidget, public ISensorsHPage {
public:
    TSensorLinearityDevicePage(ISensorLinearityHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cboDeviceInDevice; }
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInDeviceClick(); }

    // What the replies show: the remark (context 249), the MAC (250), the local control (252).
    void ShowDeviceRemark(const QString& remark);
    void ShowDeviceMAC(const QString& mac);
    void SelectDeviceEnable(const QString& note);
    // The page's controls on or off; the writes follow the modify right.
    void SetEnabled(bool on);
    // The list entry whose first two fields are the address is shown and read (none shown when not listed).
    void ChooseDevice(quint8 subNetID, quint8 deviceID);

    void cboDeviceInDeviceClick();
    // The refresh: the device's sensor rows are emptied (its type rows kept) and the device chosen again.
    void pomnuitemRefleshDeviceClick();
    void editDeviceRemarkChange();
    void bitbtnModifyDeviceRemarkClick();
    void cboDeviceEnableChange();
    void bitbtnModifyDeviceEnableClick();
    void bitbtnUpLoadPicClick();
    void bitbtnDeletePicClick();
    void bitbtnCloseInDeviceClick();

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
    QPushButton* bitbtnModifyMAC;
    QGroupBox* grpEnable;
    QComboBox* cboDeviceEnable;
    QPushButton* bitbtnModifyDeviceEnable;
    QGroupBox* grpDevicePic;
    QLabel* imgDevice;
    QGroupBox* grpPic;
    QLabel* lblPicTitle;
    QPushButton* bitbtnUpLoadPic;
    QPushButton* bitbtnDeletePic;
    QGroupBox* grpCloseInDevice;
    QPushButton* bitbtnCloseInDevice;

private:
    // The list shows a device; otherwise public/99839 under the window's title.
    bool IsDeviceChosen() const;
    // Steps 2 to 5 of the choice: the enable group, remark and MAC, the local control.
    void ReadDevice(const QString& dIndex, quint16 type);
    // The model's picture, and the delete button by the title (with the modify right).
    void ShowPicture(const QString& model);
    QString ErrorTag(const char* handler) const;

    ISensorLinearityHost& host_;
};
