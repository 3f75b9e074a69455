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
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

#include <QString>

class QScrollBar;
class TPanelNetInfoBox;

class TPanelDevicePage final : public TDeviceInfoPage, public IPanelPage {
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
    void cboDeviceInDeviceClick() override;
    // A bar moved by the user (the levels the page shows move them quietly): the numbers follow, the save on.
    void scrbarLevelChange();
    void bitbtnModifyLEDLevelClick();
    void maskeditMACChange();
    // The remote addresses of a wireless receiver (unitPanelRemoteAddr.cpp): the panel's own remote address
    // read into lblCurRemoteAddr; a change typed in a box checks the first (1-65534, not 170) before the save
    // button is enabled (the addresses the panel reports are nothing to save); the save checks all four (1-65534)
    // and writes them with the LED block, levels 0, the key lock of the panel's tmpDevice row when its type has
    // one, and stays off once the panel confirmed them.
    void bitbtnGetRemoteAddrClick();
    void editRemoteAddr1Change(QLineEdit* changed);
    void bitbtnSaveRemoteClick();

    // The picture stored for the address in tblPic (the window's opening).
    void ShowPic();

    // The window's rules of this page: its controls around an operation, after the entry, and emptied.
    void SetControlsEnabled(bool enable);
    void InitControlsEnabled();
    void SetUserRight();
    void Clear(bool clearList);
    // The LED group and its captions, the remote-address group of wireless panels, the network group.
    void ApplyDeviceType(quint16 deviceType) override;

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
    TPanelNetInfoBox* grpNetInfo;

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    void AddLevelControls();
    void AddRemoteAddrControls();
    void ConnectOwnControls();
    void ConnectRemoteAddr();

    QWidget* OwnerWindow() const override { return host_.Window(); }
    QString MessageCaption() const override { return host_.Caption(); }
    TBusyHold HoldBusy(QWidget* control) override;
    std::optional<TDeviceAddress> WrittenAddress() const override;
    bool InDeviceWay() const override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    bool ForgetReads(const QString& entry) override;

    void FillDeviceList(TWayOfData way);
    void LoadFromPanel(quint8 subNetID, quint8 deviceID);
    void LoadFromDatabase(quint8 subNetID, quint8 deviceID);
    // The MAC and the bar positions into the panel's tmpDevice row (SaveShownToTmp of the device page).
    void SaveShownToTmp(quint8 subNetID, quint8 deviceID);
    // The bars and their numbers show levels the panel or the project holds: no move of the user's.
    void SetLevels(int red, int green);

    IPanelEditorHost& host_;
    bool levelsEdited_ = false;   // a bar moved by the user since the levels were last shown or saved
    bool remoteAddrEdited_ = false;   // a remote address typed since the addresses were last shown or saved
};
