#pragma once
// The calibration page of the energy meter editor ("tabsheetAdust"): per phase a meter keeps one 24-bit code for
// its voltage, its current and two power registers. Codes are typed (H, M, L) and written, or the voltage and
// current codes are worked out from a reference value and the reading the meter gives after a zero code; the
// power registers are calibrated in fixed steps. Every write names the meter of this page's list.

#include "devices/security/ammeter/unitAmmeterHost.h"

#include <QWidget>
#include <array>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

class TAmmeterAdjustPage final : public QWidget {
public:
    TAmmeterAdjustPage(IAmmeterHost& host, QTabWidget* pages);

    void SetCaptions();
    void SetControlsEnabled(bool enabled);

    // What the replies show (the window hands them on).
    void ShowAdjustedVoltage(const QString& text, const QString& phase);
    void ShowAdjustedCurrent(const QString& text, const QString& phase);
    void ShowAdjustResult(int registerNo, const QString& text);

    void cboDeviceInAdjustClick();
    void bitbtnSaveOfUClick();
    void bitbtnAutoAdjustOfUClick();
    void bitbtnAdjustOfIClick();
    void bitbtnAutoAdjustOfIClick();
    void bitbtnClearAndInitClick();
    void BitBtn4Click();
    void BitBtn6Click();
    void BitBtn7Click();

    QGroupBox* grpSelDeviceInAdjust;
    QLabel* lblDeviceInAdjust;
    QComboBox* cboDeviceInAdjust;
    QGroupBox* grpAdjustU;
    QLabel* lblPhaseU;
    QComboBox* cboPhaseU;
    QLabel* lblCurUTitle;
    QLabel* lblCurU;
    QLabel* lblCurPhaseOfU;
    QLabel* lblNewU;
    QLineEdit* editNewU;
    QPushButton* bitbtnAutoAdjustOfU;
    QLabel* lblCodeU;
    QLineEdit* editHOfU;
    QLineEdit* editMOfU;
    QLineEdit* editLOfU;
    QPushButton* bitbtnSaveOfU;
    QGroupBox* grpAdjustI;
    QLabel* lblPhaseI;
    QComboBox* cboPhaseI;
    QLabel* lblCurITitle;
    QLabel* lblCurI;
    QLabel* lblCurPhaseOfI;
    QLabel* lblNewI;
    QLineEdit* editNewI;
    QPushButton* bitbtnAutoAdjustOfI;
    QLabel* lblCodeI;
    QLineEdit* editHOfI;
    QLineEdit* editMOfI;
    QLineEdit* editLOfI;
    QPushButton* bitbtnAdjustOfI;
    QGroupBox* grpAdjustW;
    QLabel* lblPhaseW;
    QComboBox* cboPhaseW;
    QPushButton* bitbtnClearAndInit;
    QLabel* lblCodeW;
    QLineEdit* editHOfW;
    QLineEdit* editMOfW;
    QLineEdit* editLOfW;
    QPushButton* BitBtn4;
    QPushButton* BitBtn6;
    QLabel* lblCodeW1;
    QLineEdit* editHOfW1;
    QLineEdit* editMOfW1;
    QLineEdit* editLOfW1;
    QPushButton* BitBtn7;
    std::array<QLabel*, 4> lblResultOfW;      // lblResultOfW1 .. lblResultOfW4
    std::array<QLabel*, 13> StaticTexts;      // StaticText1 .. StaticText13: the steps
    QPushButton* bitbtnCloseInAdjust;

private:
    enum class TQuantity { Voltage, Current };
    using TCodeEdits = std::array<QLineEdit*, 3>;
    using TRequest = bool (*)(quint8, quint8, quint8, quint8, quint8, quint8, quint16);

    // The meter of the list; nothing, after saying so, when it names none.
    std::optional<std::pair<quint8, quint8>> ChosenMeter();
    // H, M, L of the fields, each checked 0..255 (with the range message); nothing when one is not.
    static std::optional<std::array<quint8, 3>> TypedCode(const TCodeEdits& edits);
    static void ShowCode(const TCodeEdits& edits, const std::array<quint8, 3>& code);
    void WriteTyped(QPushButton* button, const TCodeEdits& edits, QComboBox* phase, TRequest request, quint16 context);
    void AutoAdjust(TQuantity quantity);
    void Say(const QString& text);

    IAmmeterHost& host_;
};
