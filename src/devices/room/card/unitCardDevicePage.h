#pragma once
// The device page of the card reader window ("tabsheetDevice"): the shared device-information page with the
// card reader's remark and MAC replies (context 1812).

#include "devices/room/card/unitCardHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class TCardDevicePage final : public TDeviceInfoPage {
public:
    TCardDevicePage(ICardHost& host, QTabWidget* pages);

    void SetCaptions();
    // The page entered: the window's current device is chosen and read when the list shows another.
    void Enter(const QString& deviceText);
    void cboDeviceInDeviceClick() override;
    std::optional<TDeviceAddress> WrittenAddress() const override;

private:
    QWidget* OwnerWindow() const override { return host_.Window(); }
    QString MessageCaption() const override { return host_.Caption(); }
    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    bool ForgetReads(const QString& entry) override;

    ICardHost& host_;
};
