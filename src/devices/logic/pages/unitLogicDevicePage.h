#pragma once
// The device page ("tabsheetDevice") of the logic editor: the logic controllers found on the bus (area 51), the
// chosen one's address, model, remark and MAC, its remark and MAC saves, its move to a new address by its MAC (1-254, an
// address another device has is refused) and its model's picture with upload and delete. Remark and MAC come
// from the working table when read before, else from the device (context 1808); the refresh reads them again.
// Choosing a device empties the remark caches of the logic numbers and groups and the MAC shown, so no value of
// the device chosen before stays. Every write needs the modify right; its buttons stay disabled without it.

#include "devices/logic/pages/unitLogicEditorHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

class TLogicDevicePage final : public TDeviceInfoPage {
public:
    static constexpr quint8 LogicDeviceArea = 51;
    static constexpr quint16 DeviceInfoContext = 1808;

    TLogicDevicePage(ILogicEditorHost& host, QTabWidget* pages);

    // The list of the logic controllers in the working table; `entry` chosen when listed.
    void FillDeviceList(const QString& entry);
    // The list's entry becomes the window's device and is shown (read where needed).
    void cboDeviceInDeviceClick() override;
    // The MAC typed, as eight "."-separated hexadecimal fields, written to the device (else 09116 and nothing
    // sent) and kept in its working row.
    void bitbtnModifyMACClick();
    // The edit buttons follow the user's modify right.
    void ApplyRights();

private:
    QWidget* OwnerWindow() const override { return host_.Window(); }
    QString MessageCaption() const override;
    TBusyHold HoldBusy(QWidget* control) override;
    std::optional<TDeviceAddress> WrittenAddress() const override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    bool ForgetReads(const QString& entry) override;

    ILogicEditorHost& host_;
};
