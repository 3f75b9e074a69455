#pragma once
// The basic-information page of the audio window ("tabBasicInfo"): the shared device-information page with the
// player's shape (address, model, remark, MAC shown only, address change by MAC to 1..254, the model's picture)
// and the network settings for a model with an IP port. Choosing a player shows what the working table keeps of
// it and reads the rest under context 28; a failed read ends the choice before the layout by type.

#include "devices/room/audio/pages/unitTuvradioHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class TDeviceNetInfoBox;

class TTuvradioBasicPage final : public TDeviceInfoPage {
public:
    TTuvradioBasicPage(ITuvradioHost& host, QTabWidget* pages);

    // The page entered: the player chosen last is chosen and read when the list shows another.
    void Enter(const QString& deviceText);
    void SetControlsEnabled(bool enabled);
    void ShowDeviceNetInfo(const TDeviceNetInfo& info);

    void cboDeviceInDeviceClick() override;
    void bitbtnModifyNetInfoClick();

    TDeviceNetInfoBox* grpNetInfo = nullptr;

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    void KeepMACShownOnly();
    // The remark and MAC (stored or read), then the network settings when the model has an IP port; false when
    // a read failed (the request has said why).
    bool ReadDevice(TDeviceAddress device, const QString& dIndex);

    QWidget* OwnerWindow() const override { return host_.Window(); }
    QString MessageCaption() const override { return host_.Caption(); }
    TBusyHold HoldBusy(QWidget* control) override;
    std::optional<TDeviceAddress> WrittenAddress() const override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    bool ForgetReads(const QString& entry) override;

    ITuvradioHost& host_;
};
