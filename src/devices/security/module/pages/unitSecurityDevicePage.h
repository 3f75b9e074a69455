#pragma once
// The device page of the basic security module editor ("tabsheetDevice"): the shared device-information page
// (remark, MAC shown only, address change by MAC) with the module's clock and its daylight saving. Choosing a
// module reads, in this order and stopping at the first failure, its remark (context 0), its MAC (context 1811),
// its clock (0xDA00, shown by the reply entry through the window) and its daylight saving (0xDA04).

#include "familylinks/zanSecurityWindowLinks.h"
#include "devices/security/module/pages/unitSecurityModuleHost.h"
#include "mainwindow/deviceinfo/zanDeviceInfoPage.h"
#include "ui/controls/zanClockFields.h"

#include <QDate>

class QCheckBox;
class QSpinBox;

// The bytes the module's daylight-saving read (0xDA04, byte 10) and write (0xDA06) use for on and off: the 3055
// speaks 0xF8/0xF5, the newer modules 1/0.
struct TDaylightSavingFlags {
    quint8 On = 0xF8;
    quint8 Off = 0xF5;
};

// The bus's day of the week of a date: Sunday 0 to Saturday 6 (Qt counts Monday 1 to Sunday 7).
quint8 SecurityWeekDayOf(const QDate& date);

class TSecurityDevicePage final : public TDeviceInfoPage, public TClockFields {
public:
    TSecurityDevicePage(ISecurityModuleHost& host, QTabWidget* pages, TDaylightSavingFlags daylightSaving = {});

    void SetCaptions();
    void SetControlsEnabled(bool enabled);
    void cboDeviceInDeviceClick() override;

    // What the clock read (0xDA01) shows: the date (its change handler runs) and the three time fields.
    void ShowSecurityDateTime(const TSecurityDateTime& clock);

    // The handlers of the clock and daylight-saving groups.
    void dtpDateChange();
    void bitbtnModifyDateClick();
    void bitbtnPCTimeClick();
    void bitbtnRefreshDateClick();
    void chbSaveTimeClick();
    void btnSaveTimeClick();

    QGroupBox* grpDateTime = nullptr;   // the clock fields and the buttons below
    QPushButton* bitbtnModifyDate = nullptr;
    QPushButton* bitbtnPCTime = nullptr;
    QPushButton* bitbtnRefreshDate = nullptr;
    QGroupBox* grpSaveTime = nullptr;
    QCheckBox* chbSaveTime = nullptr;
    QLabel* lblStart = nullptr;
    QSpinBox* sahead1 = nullptr;
    QSpinBox* sahead2 = nullptr;
    QLabel* lblEnd = nullptr;
    QSpinBox* safter1 = nullptr;
    QSpinBox* safter2 = nullptr;
    QPushButton* btnSaveTime = nullptr;

private:
    void AddOwnControls(TDeviceInfoPart after) override;
    void ConnectOwnControls();
    // The clock and then the daylight saving read from the module; false when a read failed.
    bool ReadClockAndDaylightSaving(TDeviceAddress device);
    void EnableSave(QPushButton* save);

    TBusyHold HoldBusy(QWidget* control) override;
    void DeviceMoved(TDeviceAddress from, TDeviceAddress to, const QString& model) override;
    bool ForgetReads(const QString& entry) override;

    ISecurityModuleHost& host_;
    const TDaylightSavingFlags daylightSaving_;
};
