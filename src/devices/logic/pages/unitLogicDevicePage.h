#pragma once
// The device page ("tabsheetDevice") of the logic editor: the logic controllers found on the bus (area 51), the
// chosen one's address, model, remark and MAC, its remark and MAC saves, its move to a new address by its MAC (1-254, an
// address another device has is refused) and its model's picture with upload and delete. Remark and MAC come
// from the working table when read before, else from the device (context 1808); the refresh reads them again.
// A type with an IP port also shows its network settings (working table, else its network read, context 1809) and
// saves them; the group is hidden for the types 1104-1107, which have none.
// Choosing a device empties the remark caches of the logic numbers and groups, the MAC and the network settings
// shown, so no value of the device chosen before stays. Every write needs the modify right; its buttons stay
// disabled without it.

#include "devices/logic/pages/unitLogicEditorHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"

struct TDeviceNetInfo;

class TLogicDevicePage final : public TDeviceInfoPage {
public:
    static constexpr quint8 LogicDeviceArea = 51;
    static constexpr quint16 DeviceInfoContext = 1808;
    static constexpr quint16 NetInfoContext = 1809;

    TLogicDevicePage(ILogicEditorHost& host, QTabWidget* pages);

    // The list of the logic controllers in the working table; `entry` chosen when listed.
    void FillDeviceList(const QString& entry);
    // The list's entry becomes the window's device and is shown (read where needed).
    void cboDeviceInDeviceClick() override;
    // The MAC typed, as eight "."-separated hexadecimal fields, written to the device (else 09116 and nothing
    // sent) and kept in its working row.
    void bitbtnModifyMACClick();
    // The network settings checked (each bad field named by its message, nothing sent), written to the device and
    // kept in its working row.
    void bitbtnModifyNetInfoClick();
    // The edit buttons follow the user's modify right (the network ones a type with an IP port too).
    void ApplyRights();


private:
    void AddOwnControls(TDeviceInfoPart after) override;
    // The network group follows the window's device type: shown unless the type is one of 1104-1107.
    void ShowNetInfoGroupForType();
    bool TypeHasIP() const;
    QWidget* OwnerWindow() const override { return host_.Window(); }
    QString MessageCaption() const override;
    TBusyHold HoldBusy(QWidget* control) override;
    std::optional<TDeviceAddress> WrittenAddress() const override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    bool ForgetReads(const QString& entry) override;

    ILogicEditorHost& host_;
};
