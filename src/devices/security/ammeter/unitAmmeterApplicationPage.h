#pragma once
// The application page of the energy meter editor ("TabSheetapplication"): the meter's clock (read with 0xD99E,
// written with 0xD99C, weekday 0 = Sunday), the address of the timer the meter follows (0xD99A/0xD998) and its
// twelve tariff periods with the energy counted in each (read with 0xDB04 and 0xD996).

#include "devices/security/ammeter/unitAmmeterHost.h"
#include "familylinks/zanSecurityWindowLinks.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <utility>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTimeEdit;
class TZanStringGrid;

class TAmmeterApplicationPage final : public QWidget {
public:
    TAmmeterApplicationPage(IAmmeterHost& host, QTabWidget* pages);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);
    // What the clock reply shows (the window hands it on).
    void ShowDateTime(const TSecurityDateTime& clock);

    // The meter chosen: its timer address, then its clock.
    void cboDeviceInSysClick();
    void btnModifyTimerClick();
    void dtpDateChange();
    void bitbtnModifyDateClick();
    void bitbtnRefreshDateClick();
    // The poll's tick while the page is shown: each period's energy read again quietly; `goOn` is asked before
    // each read, and a read without answer ends the tick: the energies are cleared, and the page says the meter
    // does not answer until it does again.
    void PollPeriodEnergies(const std::function<bool()>& goOn);
    // The period of the row in its dialog; the row is shown again after the meter took it.
    void str12PeriodsDblClick();

    QGroupBox* grpSelDeviceInSys;
    QLabel* lblDeviceInSys;
    QComboBox* cboDeviceInSys;
    QGroupBox* grpTimer;
    QLabel* lblSubIDTimer;
    QLineEdit* edtSubIDTimer;
    QLabel* lblDevIDTimer;
    QLineEdit* edtDevIDTimer;
    QPushButton* btnModifyTimer;
    QGroupBox* grpClock;
    QLabel* lblDate;
    QDateEdit* dtpDate;
    QLabel* lblTime;
    QTimeEdit* dtpTime;
    QLabel* lblWeek;
    QLabel* lblWeekInSys;
    QPushButton* bitbtnModifyDate;
    QPushButton* bitbtnRefreshDate;
    QGroupBox* grpPeriods;
    TZanStringGrid* str12Periods;
    QPushButton* bitbtnCloseInSys;
    QLabel* lblPeriodsNoAnswer;   // shown while the meter does not answer the poll

private:
    void ShowMeterAnswers(bool answers);
    // The meter of the list; nothing, after saying so, when it names none.
    std::optional<std::pair<quint8, quint8>> ChosenMeter();
    // The timer address, then the clock: false at the first that did not come.
    bool ReadTimerAndClock(quint8 subNetID, quint8 deviceID);
    // Each period's energy, then its record, into its row; the first that does not come ends the table.
    void ReadPeriods(quint8 subNetID, quint8 deviceID);
    void ShowPeriod(int period);
    // Column 12 of the period's row, when AmmeterScratch holds that period's energy.
    void ShowPeriodEnergy(int period);

    IAmmeterHost& host_;
};
