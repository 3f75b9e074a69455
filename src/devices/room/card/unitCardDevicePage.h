#pragma once
// The device page of the card reader window ("tabsheetDevice"): the shared device-information page with the
// card reader's remark and MAC replies (context 1812).

#include "devices/room/card/unitCardHost.h"
#include "devices/room/pages/zanRoomDevicePage.h"

class TCardDevicePage final : public TRoomDevicePage {
public:
    TCardDevicePage(ICardHost& host, QTabWidget* pages);

    void SetCaptions();
    void cboDeviceInDeviceClick() override;
    std::optional<TDeviceAddress> WrittenAddress() const override;

private:
    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

    ICardHost& host_;
};
