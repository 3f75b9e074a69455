#pragma once
// The device page of the DMX input module editor ("tabsheetPanel"): the module's address, model, remark, MAC
// (shown only), the address change by MAC, the DMX channel start address, the picture stored for its address
// and the stored-device buttons.
//
// Device way: the remark and MAC tmpDevice already holds are shown, only the rest is read (context 450); the
// start address is read every time. Database way: the tblDevice row is shown and nothing is sent. Every write
// asks CanModify first.

#include "devices/panel/dmx/unitDMXEditorHost.h"

#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;

class TDMXDevicePage final : public QWidget {
public:
    static constexpr quint8 DMXInputArea = 14;
    static constexpr int RemarkChars = 20;

    TDMXDevicePage(IDMXEditorHost& host, QTabWidget* pages);
    void SetCaptions();

    void rdobtnReadFrmDeviceInDeviceClick();
    void rdobtnReadFrmDBInDeviceClick();
    void cboDeviceInDeviceClick();
    void editDeviceRemarkChange();
    void bitbtnModifyDeviceRemarkClick();
    void editModifyAddressChange(QLineEdit* edit);
    void bitbtnModifyObjSubNetIDAndObjDeviceIDClick();
    void bitbtnAddNewDeviceClick();
    void bitbtnEditDeviceClick();
    void bitbtnUpLoadPicClick();
    void bitbtnDeletePicClick();
    void pomnuitemRefleshDeviceClick();
    // The start address (unitDMXStartAddress.cpp).
    void editStartAddrChange();
    void bitbtnModifyChannelStartAddrClick();
    bool ShowChannelStartAddr(const QString& dIndex);

    void ShowPic();
    bool IsDeviceSelected();
    void ShowDeviceRemark(const QString& remark);
    void ShowDeviceMAC(const QString& mac);

    // The window's rules of the page.
    void SetControlsEnabled(bool enable);
    void InitControlsEnabled();
    void SetUserRight();
    void Clear(bool withList);
    // The list of the way: tmpDevice of area 14, or tblDevice of area 14.
    void FillDeviceList(TWayOfData way);

    QGroupBox* grpSelWayGetDataInDevice;
    QRadioButton* rdobtnReadFrmDeviceInDevice;
    QRadioButton* rdobtnReadFrmDBInDevice;
    QLabel* lblDeviceInDevice;
    QComboBox* cboDeviceInDevice;
    QGroupBox* grpDeviceInfo;
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lbModle;
    QLabel* lbModleValue;
    QLabel* lblRemark;
    QLineEdit* editDeviceRemark;
    QPushButton* bitbtnModifyDeviceRemark;
    QLabel* lblMAC;
    QLineEdit* maskeditMAC;
    QPushButton* bitbtnModifyMAC;
    QGroupBox* grpModifyAddress;
    QLabel* lblModifySubNetID;
    QLineEdit* editModifySubNetID;
    QLabel* lblModifyDeviceID;
    QLineEdit* editModifyDeviceID;
    QPushButton* bitbtnModifyObjSubNetIDAndObjDeviceID;
    QGroupBox* grpStartAddr;
    QLabel* lblStartAddr;
    QLineEdit* editStartAddr;
    QPushButton* bitbtnModifyChannelStartAddr;
    QGroupBox* grpPic;
    QLabel* imgDevice;
    QLabel* lblPicTitle;
    QPushButton* bitbtnUpLoadPic;
    QPushButton* bitbtnDeletePic;
    QPushButton* bitbtnAddNewDevice;
    QPushButton* bitbtnEditDevice;
    QPushButton* bitbtnClose;
    QMenu* pomnuDevice;
    QAction* pomnuitemRefleshDevice;

private:
    bool LoadFromDevice(quint8 subNetID, quint8 deviceID);
    void LoadFromDatabase(quint8 subNetID, quint8 deviceID);
    void SaveMACToTmpDevice(quint8 subNetID, quint8 deviceID);
    // The eight thresholds of the working rows; reads them first when a channel has none. Empty when unknown.
    QByteArray KnownThresholds(quint8 subNetID, quint8 deviceID, const QString& dIndex);

    IDMXEditorHost& host_;
};
