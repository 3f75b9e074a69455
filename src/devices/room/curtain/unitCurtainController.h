#pragma once
// The curtain controller window ("frmCurtainController", device area 5): a thin host over one class a page of
// pageCurtain. It keeps the device the pages share and its type, which pages that type gets, hands the device
// of the page left to the page entered, guards closing while a page waits for the device, and hands what the
// replies give it to the page they belong to. The host shows only the pages that exist; ShownPages() tells which
// pages the current type gets.

#include "devices/room/curtain/unitCurtainEditorHost.h"
#include "devices/room/curtain/unitCurtainRules.h"
#include "mainwindow/zanChannelRemarkLinks.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QTabWidget;
class TCurtainAirPage;
class TCurtainChannelPage;
class TCurtainModulePage;
class TCurtainDevicePage;

class TfrmCurtainController final : public TZanFormOf<QWidget>,
                                    public ICurtainEditorHost,
                                    public IDeviceRemarkLink,
                                    public IDeviceMACLink,
                                    public ICurtainSwitchGridLink {
public:
    explicit TfrmCurtainController(QWidget* owner = nullptr);
    ~TfrmCurtainController() override;

    // The main window's entry; the way of data is not used: the window always reads the device.
    void ReceiveValueFrmSrcForm(quint8 flag, quint8 subNetID, quint8 deviceID, const QString& model,
                                quint16 deviceType);

    // ICurtainEditorHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void TakeDevice(const QString& deviceText, quint8 subNetID, quint8 deviceID, quint16 deviceType) override;
    void ShowPagesByDeviceType() override;
    void TakeAutoRunFlag(int flag) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const { return busy_.IsBusy(); }

    const TCurtainPages& ShownPages() const { return shownPages_; }
    quint16 DevType() const override { return devType_; }
    quint8 DevSubNetID() const override { return devSubNetID_; }
    quint8 DevDeviceID() const override { return devDeviceID_; }
    void pageCurtainChange(int index);

    // The device page's remark and MAC replies (context 1802), the channel grid's replies.
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowSwitchRemark(int row, const QString& remark) override;
    void ShowSwitchTime(int row, int column, const QString& time) override;

    QTabWidget* pageCurtain;
    TCurtainDevicePage* tabsheetDevice;
    TCurtainChannelPage* tabsheetConfig;
    TCurtainAirPage* tabAirCon;
    TCurtainModulePage* tabACAutoSet;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillDeviceLists();

    TCurtainPages shownPages_;
    QString lastDevice_;
    quint8 devSubNetID_ = 0;
    quint8 devDeviceID_ = 0;
    quint16 devType_ = 0;
    int autoRunFlag_ = 0;
    QWidget* currentPage_ = nullptr;
    TTabsBusyCount busy_;
};

// The form factory and the editor of area 5 (the on-line list, the menu item and its tool button).
void RegisterCurtainEditor();
