#pragma once
// The basic information page of the GPRS module editor ("tabsheetDevice"): the shared device-information page
// (remark, MAC shown only, address change by MAC) with the network settings, the module's date and time and its
// message centre and area code. Choosing a module reads, in this order and stopping at the first failure, its
// remark and MAC (unless the working table has them), its network settings, its message centre with its clock
// (0xC04E) and its area code (0xC072).

#include "devices/security/gprs/unitGPRSHost.h"
#include "familylinks/zanSecurityWindowLinks.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"
#include "ui/controls/zanClockFields.h"

class TGPRSBasicPage final : public TDeviceInfoPage, public TClockFields, public IDeviceNetInfoLink {
public:
    TGPRSBasicPage(IGPRSHost& host, QTabWidget* pages);

    void SetControlsEnabled(bool enabled);
    void cboDeviceInDeviceClick() override;
    // The picture buttons have no action on this page.
    void bitbtnUpLoadPicClick() override {}
    void bitbtnDeletePicClick() override {}

    // What the replies show.
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override;
    void ShowMessageCentre(const QString& centre);
    void ShowDateTime(const TSecurityDateTime& clock);
    void ShowAreaCode(const QString& areaCode);

    void bitbtnModifyNetInfoClick();
    void dtpDateChange();
    void bitbtnModifyDateClick();
    void btnsaveImprotClick();

    QGroupBox* grpDateInSys = nullptr;   // the clock fields and the save below
    QPushButton* bitbtnModifyDate = nullptr;
    QGroupBox* grpImportant = nullptr;
    QLabel* lblMsgCenter = nullptr;
    QLineEdit* edtMsgCenter = nullptr;
    QLabel* lblAreaNo = nullptr;
    QLineEdit* edtAreaNo = nullptr;
    QPushButton* btnsaveImprot = nullptr;

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    void ConnectOwnControls();

    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;

    IGPRSHost& host_;
};
