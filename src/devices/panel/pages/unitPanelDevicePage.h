#pragma once
// The device page of the panel editor ("tabsheetPanel"): one panel's address, model, remark, MAC (shown only),
// LED levels (a wireless panel's four remote addresses instead), network settings (panels with an Ethernet
// port), the model's picture, the address change by MAC, and the add/edit buttons of the stored devices.
//
// Device way: what tmpDevice already holds (remark, MAC, levels with their IsHadUpdated flags) is shown and only
// the rest is read from the panel; the refresh clears the flags so that everything is read again. Database way:
// the tblDevice row is shown and nothing is sent. Choosing a panel here makes it the window's panel (the state
// every page uses and the pages its type has). Every write asks CanModify first.

#include "devices/panel/pages/unitPanelPage.h"

#include <QString>
#include <functional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class TPanelNetInfoBox;

class TPanelDevicePage final : public TPanelPage {
public:
    // The stored list lists the project's wall panels (area 2); a remark holds 20 bus bytes.
    static constexpr quint8 StoredPanelArea = 2;
    static constexpr int RemarkChars = 20;

    TPanelDevicePage(IPanelEditorHost& host, QTabWidget* pages);

    void SetCaptions() override;

    // The way of data chosen with the page's radio buttons: the list refilled (tmpDevice of the window's area,
    // or tblDevice of area 2), the page emptied.
    void rdobtnReadFrmDeviceInDeviceClick();
    void rdobtnReadFrmDBInDeviceClick();
    // Choosing a panel in the list: the window's panel, its values shown (read from the panel where needed).
    void cboDeviceInDeviceClick();
    void bitbtnModifyDeviceRemarkClick();
    void editDeviceRemarkChange();
    void scrbarLevelChange();
    void bitbtnModifyLEDLevelClick();
    void maskeditMACChange();
    void editModifyAddressChange();
    void bitbtnModifyObjSubNetIDAndObjDeviceIDClick();
    void bitbtnAddNewDeviceClick();
    void bitbtnEditDeviceClick();
    void bitbtnUpLoadPicClick();
    void bitbtnDeletePicClick();
    void pomnuitemRefleshDeviceClick();
    // The remote addresses of a wireless receiver (unitPanelRemoteAddr.cpp): the panel's own remote address
    // read into lblCurRemoteAddr; a change of a box checks the first (1-65534, not 170) before the save button is
    // enabled; the save checks all four (1-65534) and writes them with the LED block, levels 0, the key lock of
    // the panel's tmpDevice row when its type has one.
    void bitbtnGetRemoteAddrClick();
    void editRemoteAddr1Change(QLineEdit* changed);
    void bitbtnSaveRemoteClick();

    // The picture stored for the address in tblPic (the window's opening).
    void ShowPic();
    // A device is chosen in the list; otherwise frmPanel/00296 under the window's caption.
    bool IsDeviceSelected();

    // The window's rules of this page: its controls around an operation, after the entry, and emptied.
    void SetControlsEnabled(bool enable);
    void InitControlsEnabled();
    void SetUserRight();
    void Clear(bool clearList);
    // The LED group and its captions, the remote-address group of wireless panels, the network group.
    void ApplyDeviceType(quint16 deviceType) override;

    // What the replies show (the window's device-info links).
    void ShowDeviceRemark(const QString& remark);
    void ShowDeviceMAC(const QString& mac);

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
    QGroupBox* grpLEDLevel;
    QLabel* lblRedLevel;
    QScrollBar* scrbarRedLevel;
    QLabel* panRedLevel;
    QLabel* lblGreenLevel;
    QScrollBar* scrbarGreenLevel;
    QLabel* panGreenLevel;
    QPushButton* bitbtnModifyLEDLevel;
    QGroupBox* grpObjectRemoteAddr;
    QLabel* lblRemoteAddr1;
    QLabel* lblRemoteAddr2;
    QLabel* lblRemoteAddr3;
    QLabel* lblRemoteAddr4;
    QLineEdit* editRemoteAddr1;
    QLineEdit* editRemoteAddr2;
    QLineEdit* editRemoteAddr3;
    QLineEdit* editRemoteAddr4;
    QPushButton* bitbtnSaveRemote;
    QPushButton* bitbtnGetRemoteAddr;
    QLabel* lblCurRemoteAddr;
    QGroupBox* grpModifyAddress;
    QLabel* lblModifySubNetID;
    QLineEdit* editModifySubNetID;
    QLabel* lblModifyDeviceID;
    QLineEdit* editModifyDeviceID;
    QPushButton* bitbtnModifyObjSubNetIDAndObjDeviceID;
    TPanelNetInfoBox* grpNetInfo;
    QGroupBox* grpPic;
    QLabel* imgDevice;
    QLabel* lblPicTitle;
    QPushButton* bitbtnUpLoadPic;
    QPushButton* bitbtnDeletePic;
    QPushButton* bitbtnAddNewDevice;
    QPushButton* bitbtnEditDevice;
    QPushButton* bitbtnCloseInDevice;
    QMenu* pomnuDevice;
    QAction* pomnuitemRefleshDevice;

private:
    void FillDeviceList(TWayOfData way);
    void ConnectRemoteAddr();
    void LoadFromPanel(quint8 subNetID, quint8 deviceID);
    void LoadFromDatabase(quint8 subNetID, quint8 deviceID);
    // The MAC and the bar positions into the panel's tmpDevice row (SaveShownToTmp of the device page).
    void SaveShownToTmp(quint8 subNetID, quint8 deviceID);
    void SetLevels(int red, int green);
    void ShowNewAddress(quint8 newSubNetID, quint8 newDeviceID, const QString& model);
};
