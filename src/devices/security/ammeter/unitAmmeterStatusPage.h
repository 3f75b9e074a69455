#pragma once
// The status page of the energy meter editor ("tabsheetStatusInfo"): the live measurements of one meter per
// phase and in total, which the meter reply entry fills through the window, the frequency, and three settings:
// the poll delay (kept in the project), clearing the meter's degrees and its rate 1 : N. The window's timer
// polls the meter this page's list names (ChosenMeter) while the page is shown.

#include "devices/security/ammeter/unitAmmeterHost.h"
#include "familylinks/zanSecurityWindowLinks.h"
#include "mainwindow/deviceinfo/zanDeviceInfoShape.h"

#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "#,##0" of the maximum degrees at a rate: rate × 1,000,000 in 64 bits, so every 16-bit rate is shown whole.
QString AmmeterMaxDegreeText(qint64 rate);

class TAmmeterStatusPage final : public QWidget {
public:
    TAmmeterStatusPage(IAmmeterHost& host, QTabWidget* pages);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);

    // The meter the list names, which the poll reads; none while the list shows nothing.
    std::optional<TDeviceAddress> ChosenMeter() const;
    // The page shown (the list already on the window's meter): the delay, the rate (0 shown as 1) and the
    // maximum degrees.
    void Entered();
    // What the poll found: a meter that did not answer has its values cleared, and the page says it does not
    // answer until it does again.
    void ShowMeterAnswers(bool answers);

    // What the replies show (the window hands them on).
    void ShowVoltages(const std::array<QString, 3>& texts);
    void ShowCurrents(const std::array<QString, 3>& texts);
    void ShowPowers(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive,
                    const TAmmeterPhaseTexts& apparent);
    void ShowPowerFactors(const TAmmeterPhaseTexts& texts);
    void ShowEnergies(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive);
    void ShowFrequency(const QString& text);

    // The handlers.
    void cboDeviceInStatusClick();
    void editDelayChange();
    void bitbtnSaveDelayClick();
    void bitbtnClearDegreeClick();
    void editRateChange();
    void bitbtnSaveRateClick();
    void bitbtnRefreshRateClick();

    QGroupBox* grpSelDeviceInStatus;
    QLabel* lblDeviceInStatus;
    QComboBox* cboDeviceInStatus;
    QGroupBox* grpStatus;
    std::array<QLabel*, 4> PhaseTitles;     // lblPhaseA, lblPhaseB, lblPhaseC, lblPhaseT
    std::array<QLabel*, 8> RowTitles;       // lblVoltage .. lblReactiveEnergy
    std::array<QLabel*, 4> lblU, lblI, lblW, lblWOfNoUsed, lblWOfView, lblFactor, lblD, lblDOfNoUsed;
    QLabel* lblFreq;
    QLabel* lblFreqValue;
    QLabel* lblStatusNoAnswer;              // shown while the meter does not answer the poll
    QGroupBox* grpDelay;
    QLabel* lblDelay;
    QLineEdit* editDelay;
    QLabel* lblDelayUnit;
    QPushButton* bitbtnSaveDelay;
    QGroupBox* grpRate;
    QLabel* lblRateOne;
    QLabel* lblRateColon;
    QLineEdit* editRate;
    QPushButton* bitbtnSaveRate;
    QPushButton* bitbtnRefreshRate;
    QLabel* lblMaxDegree;
    QLabel* lblMaxDegreeValue;
    QGroupBox* grpClearDegree;
    QPushButton* bitbtnClearDegree;
    QPushButton* bitbtnCloseInStatus;

private:
    // A reply of the meter shows: the page no longer says that it does not answer.
    void MeterAnswered();
    bool IsMeterChosen();
    void ShowRate();
    // A typed number outside its range is replaced by `fallback`, focused and selected. False then.
    bool CheckTyped(QLineEdit* edit, int minimum, int maximum, qint64 fallback, bool show);

    IAmmeterHost& host_;
};
