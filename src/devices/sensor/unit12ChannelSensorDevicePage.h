#pragma once
// The device page ("tabsheetDevice") of the 12-channel sensor editor: the device chosen in its list shows its
// address and model, its remark and MAC (from the working table when read before, else from the device with
// context 1800), its model's picture and, on type 116, the kinds (voltage or current) of its two analog inputs and
// two analog outputs. The remark and the analog kinds are saved, the address changed by MAC and the picture
// uploaded or deleted, each with the modify right only.

#include "devices/sensor/unit12ChannelSensorHost.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// The reply context of the page's remark and MAC reads.
constexpr quint16 TwelveChannelSensorContext = 1800;

class T12ChannelSensorDevicePage final : public QWidget, public ISensorsHPage {
public:
    T12ChannelSensorDevicePage(I12ChannelSensorHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cboDeviceInDevice; }
    // Remark and MAC emptied.
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInDeviceClick(); }

    // What the remark and MAC replies of context 1800 show.
    void ShowDeviceRemark(const QString& remark);
    void ShowDeviceMAC(const QString& mac);
    // The texts of the current language that no layout file holds: the analog kinds' items.
    void SetTexts();
    // The edits and buttons follow the user's modify right.
    void ApplyRights();
    // The list entry whose first two fields are the address is chosen and read; nothing when the list has none.
    void ChooseDevice(quint8 subNetID, quint8 deviceID);
    // The device's remark and MAC marked unread, then the device chosen again.
    void Refresh();

    void cboDeviceInDeviceClick();
    void editDeviceRemarkChange();
    void bitbtnModifyDeviceRemarkClick();
    void editModifySubNetIDChange();
    void editModifyDeviceIDChange();
    void bitbtnModifyObjSubNetIDAndObjDeviceIDClick();
    void bitbtnUpLoadPicClick();
    void bitbtnDeletePicClick();
    void bibtnModifyAnalogClick();

    QGroupBox* grpSelDevice;
    QComboBox* cboDeviceInDevice;
    QGroupBox* grpDeviceInfo;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QGroupBox* grpRemark;
    QLineEdit* editDeviceRemark;
    QPushButton* bitbtnModifyDeviceRemark;
    QGroupBox* grpAddress;
    QLabel* lblMAC;
    QLineEdit* maskeditMAC;
    QPushButton* bitbtnModifyMAC;
    QLabel* lblModifySubNetID;
    QLineEdit* editModifySubNetID;
    QLabel* lblModifyDeviceID;
    QLineEdit* editModifyDeviceID;
    QPushButton* bitbtnModifyObjSubNetIDAndObjDeviceID;
    QGroupBox* grpPic;
    QLabel* imgDevice;
    QLabel* lblPicTitle;
    QPushButton* bitbtnUpLoadPic;
    QPushButton* bitbtnDeletePic;
    QGroupBox* gpAnaLogSet;
    QLabel* lblInputOne;
    QComboBox* cboInputOne;
    QLabel* lblInputTwo;
    QComboBox* cboInputTwo;
    QLabel* lblOutputOne;
    QComboBox* cboOutputOne;
    QLabel* lblOutputTwo;
    QComboBox* cboOutputTwo;
    QPushButton* bibtnModifyAnalog;
    QPushButton* bitbtnClose;

private:
    // The list shows a device; otherwise public/99839 under the window's title.
    bool IsDeviceChosen() const;
    // The reads after the remark and MAC; a failed read ends them.
    void ReadDevice(const QString& dIndex, const QString& model);
    void ShowAnalogKinds();
    // A new address typed: the button follows whether it is a number 0..254.
    void AddressTyped(QLineEdit* edit);
    QString ErrorTag(const char* handler) const;

    I12ChannelSensorHost& host_;
};
