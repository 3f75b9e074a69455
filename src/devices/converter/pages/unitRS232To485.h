#pragma once
// The RS232/RS485 converter window ("frmRS232To485", device area 11): a thin host over its device page and
// switch page and group page. It keeps the device the pages share, offers the switch and group pages only for a switch converter (type
// 1011) whose transform type is 255, and refuses closing while a page waits for the device.

#include "devices/converter/pages/unitRS232To485Host.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QTabWidget;
class TRs485DevicePage;
class TRs485GroupPage;
class TRs485SwitchPage;

inline constexpr char Rs485FormName[] = "frmRS232To485";

class TfrmRS232To485 final : public TZanFormOf<QWidget>,
                             public IRs485EditorHost,
                             public IDeviceRemarkLink,
                             public IDeviceMACLink {
public:
    explicit TfrmRS232To485(QWidget* owner = nullptr);

    // From the on-line list with the converter, or from the menu with address 0, 0 (no converter chosen). The
    // transform types of the switch converters are read first, silently, up to the first that does not answer.
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model);

    // IRs485EditorHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    QString CurrentDevice() const override { return CurDeviceText; }
    void TakeDevice(const QString& deviceText) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    void AllowSwitchPages(bool allowed) override;
    void SwitchesSaved() override;
    bool IsBusy() const { return busy_.IsBusy(); }
    bool SwitchPagesAllowed() const { return IsSwitchPagesAllowed; }

    // Remark and MAC replies (contexts 300, 301).
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    void pageTransforChange(int index);

    QTabWidget* pageTransfor;
    TRs485DevicePage* tabsheetDevice;
    TRs485SwitchPage* tabsheetConfig;
    TRs485GroupPage* tabsheetGroup;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The switch converters in transform type 255, listed on the switch and the group page.
    void FillSwitchDeviceLists();
    void ShowSwitchPages(bool shown);

    QString CurDeviceText;
    bool IsSwitchPagesAllowed = false;
    TTabsBusyCount busy_;
};

// The form factory and the editor of area 11 (the on-line list and the main menu).
void RegisterRs485Editor();
