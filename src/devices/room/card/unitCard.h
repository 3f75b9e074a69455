#pragma once
// The card reader window ("frmCard", device area 26): a thin host over its device page and card page. It keeps
// the device the pages share and refuses closing while a page waits for the device.

#include "devices/room/card/unitCardHost.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/deviceviews/zanEditorDeviceLists.h"
#include "ui/forms/zanForm.h"

#include <QWidget>

class QTabWidget;
class TCardDevicePage;
class TCardPage;

class TfrmCard final : public TZanFormOf<QWidget>, public ICardHost, public IDeviceRemarkLink, public IDeviceMACLink {
public:
    explicit TfrmCard(QWidget* owner = nullptr);

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model);

    // ICardHost
    QWidget* Window() override { return this; }
    QString Caption() const override { return windowTitle(); }
    void SetCaption(const QString& caption) override;
    void TakeDevice(const QString& deviceText) override { currentDevice_ = deviceText; }
    QString CurrentDevice() const override { return currentDevice_; }
    std::optional<TDeviceAddress> DevicePageAddress() const override;
    void ChooseOnDevicePage(const QString& deviceText) override;
    void EnterBusy() override;
    void LeaveBusy() override;
    bool IsBusy() const { return busy_.IsBusy(); }

    // Remark and MAC replies (context 1812).
    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;

    void pageChange(int index);

    QTabWidget* pageCurtain;
    TCardDevicePage* tabsheetDevice;
    TCardPage* tabCard;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void FillDeviceLists();

    QString currentDevice_;
    TTabsBusyCount busy_;
};

// The form factory and the editor of area 26 (the on-line list).
void RegisterCardEditor();
