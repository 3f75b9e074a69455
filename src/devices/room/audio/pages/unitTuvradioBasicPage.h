#pragma once
// The basic-information page of the audio window ("tabBasicInfo"): the shared device-information page with the
// player's shape (address, model, remark, MAC shown only, address change by MAC to 1..254, the model's picture)
// and the network settings for a model with an IP port. Choosing a player shows what the working table keeps of
// it and reads the rest under context 28; a failed read ends the choice before the layout by type.

#include "devices/room/audio/pages/unitTuvradioHost.h"
#include "devices/room/pages/zanRoomDevicePage.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class TTuvradioBasicPage final : public TRoomDevicePage {
public:
    TTuvradioBasicPage(ITuvradioHost& host, QTabWidget* pages);

    void SetControlsEnabled(bool enabled);

    void cboDeviceInDeviceClick() override;
    void bitbtnModifyNetInfoClick();

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    // The remark and MAC (stored or read), then the network settings when the model has an IP port; false when
    // a read failed (the request has said why).
    bool ReadDevice(TDeviceAddress device, const QString& dIndex);

    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

    ITuvradioHost& host_;
};
