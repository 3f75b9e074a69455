#pragma once
// The device page of the DMX input module editor ("tabsheetPanel"): the module's address, model, remark, MAC
// (shown only), the address change by MAC, the DMX channel start address, the picture stored for its address
// and the stored-device buttons.
//
// Device way: the remark and MAC tmpDevice already holds are shown, only the rest is read (context 450); the
// start address is read every time. Database way: the tblDevice row is shown and nothing is sent. Every write
// asks CanModify first.

#include "devices/panel/dmx/unitDMXEditorHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class TDMXDevicePage final : public TDeviceInfoPage {
public:
    static constexpr quint8 DMXInputArea = 14;
    static constexpr int RemarkChars = 20;

    TDMXDevicePage(IDMXEditorHost& host, QTabWidget* pages);
    void SetCaptions();

    void rdobtnReadFrmDeviceInDeviceClick();
    void rdobtnReadFrmDBInDeviceClick();
    void cboDeviceInDeviceClick() override;
    // A remark typed: a remark that fits enables the save (a device chosen); one that does not is cut and the
    // save waits for the next change.
    void editDeviceRemarkChange() override;
    // The picture kept for the module's address (not its model).
    void bitbtnUpLoadPicClick() override;
    void bitbtnDeletePicClick() override;
    // The start address (unitDMXStartAddress.cpp).
    void editStartAddrChange();
    void bitbtnModifyChannelStartAddrClick();
    bool ShowChannelStartAddr(const QString& dIndex);

    void ShowPic();

    // The window's rules of the page.
    void SetControlsEnabled(bool enable);
    void InitControlsEnabled();
    void SetUserRight();
    void Clear(bool withList);
    // The list of the way: tmpDevice of area 14, or tblDevice of area 14.
    void FillDeviceList(TWayOfData way);

    QGroupBox* grpStartAddr;
    QLabel* lblStartAddr;
    QLineEdit* editStartAddr;
    QPushButton* bitbtnModifyChannelStartAddr;

private:
    void AddOwnControls(TDeviceInfoPart after) override;

    QWidget* OwnerWindow() const override { return host_.Window(); }
    QString MessageCaption() const override { return host_.Caption(); }
    TBusyHold HoldBusy(QWidget* control) override;
    std::optional<TDeviceAddress> WrittenAddress() const override;
    bool InDeviceWay() const override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    bool ForgetReads(const QString& entry) override;

    bool LoadFromDevice(quint8 subNetID, quint8 deviceID);
    void LoadFromDatabase(quint8 subNetID, quint8 deviceID);
    void SaveMACToTmpDevice(quint8 subNetID, quint8 deviceID);
    // The eight thresholds of the working rows; reads them first when a channel has none. Empty when unknown.
    QByteArray KnownThresholds(quint8 subNetID, quint8 deviceID, const QString& dIndex);

    IDMXEditorHost& host_;
};
