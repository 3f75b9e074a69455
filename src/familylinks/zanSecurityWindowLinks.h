#pragma once
// The two security module editors as the module reply entry writes into them, reached by their form names
// among the open windows (FindOpenWindowAs): the 3055 editor (frmsecurityModule) and the newer-module editor
// (frmNewSecu). The entry hands them typed results; the windows put them into their controls. While a window is
// closed what is meant for it reaches nobody.

#include "foundation/catalogue/zanLookup.h"

#include <QDate>
#include <QString>
#include <array>

inline const QString SecurityModuleFormName = QStringLiteral("frmsecurityModule");
inline const QString NewSecurityFormName = QStringLiteral("frmNewSecu");

// The 3055 has an editor of its own; every other type of device area 9 is one of the newer modules, which share
// frmNewSecu, its six target lists and their write codes, whatever model the catalogue names.
inline constexpr quint16 BasicSecurityModuleType = 3055;
inline constexpr quint8 SecurityModuleArea = 9;
inline bool IsNewerSecurityModule(quint16 deviceType)
{
    return deviceType != BasicSecurityModuleType && GetDeviceAreaFrmDeviceType(deviceType) == SecurityModuleArea;
}

// The module's clock as its read (0xDA01) reports it, already corrected: month above 12 or day above 31 give
// 1 January; hour above 23, minute or second above 59 give 0.
struct TSecurityDateTime {
    QDate Date;   // dtpDate (its change handler runs)
    int Hour = 0; // spineditHour, spineditMinute, spineditSecond
    int Minute = 0;
    int Second = 0;
};

class ISecurityEditorLink {
public:
    virtual ~ISecurityEditorLink() = default;
    // ShowSecurityDateTime: the date picker and the three time spin edits.
    virtual void ShowSecurityDateTime(const TSecurityDateTime& clock) = 0;
};

// The GPRS editor (frmGPRS) as the GPRS reply entry writes into it: typed, already corrected results; while the
// window is closed they reach nobody, and the caches still take what is theirs.
inline const QString GPRSFormName = QStringLiteral("frmGPRS");

class IGPRSEditorLink {
public:
    virtual ~IGPRSEditorLink() = default;
    // 0xC01E: the first characters of scene, sequence, switch, single channel, broadcast scene, broadcast channel.
    virtual void ShowGPRSFirstChars(const std::array<QChar, 6>& chars) = 0;
    // 0xC023: the query words of single channel, switch, scene, sequence.
    virtual void ShowGPRSQueryWords(const std::array<QString, 4>& words) = 0;
    // 0xC04F: the message centre always; the clock only when it is a calendar date.
    virtual void ShowGPRSMessageCentre(const QString& centre) = 0;
    virtual void ShowGPRSDateTime(const TSecurityDateTime& clock) = 0;
    virtual void ShowGPRSAreaCode(const QString& areaCode) = 0;                 // 0xC073
    virtual void ShowGPRSTransferFlags(bool broadcast, bool verifyPhone) = 0;   // 0xC085
};

// The energy meter editor (frmAmmeter) as the meter reply entry writes into it: the texts already decoded and
// formatted; while the window is closed they reach nobody, and the stored values are stored
// all the same. (The same window as the control-target editor's AmmeterFormName, which the shared layer names.)
inline const QString AmmeterEditorFormName = QStringLiteral("frmAmmeter");

// Phases A, B, C and the total, in that order.
using TAmmeterPhaseTexts = std::array<QString, 4>;

class IAmmeterEditorLink {
public:
    virtual ~IAmmeterEditorLink() = default;
    // 0xD903: lblUA..lblUC (lblUT "N/A"), or for a voltage-monitoring meter lbCurVoltageA..C of the alarm page.
    virtual void ShowAmmeterVoltages(const std::array<QString, 3>& texts, bool onAlarmPage) = 0;
    virtual void ShowAmmeterPowerFactors(const TAmmeterPhaseTexts& texts) = 0;   // 0xD905: lblFactorA..T
    virtual void ShowAmmeterCurrents(const std::array<QString, 3>& texts) = 0;   // 0xD909: lblIA..C (lblIT "-")
    // 0xD90B: active lblWA..T, reactive lblWAOfNoUsed.., apparent lblWAOfView..
    virtual void ShowAmmeterPowers(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive,
                                   const TAmmeterPhaseTexts& apparent) = 0;
    virtual void ShowAmmeterFrequency(const QString& text) = 0;   // 0xD90F: lblFreqValue
    // 0xD911 (lblCurU, lblCurPhaseOfU) and 0xD913 (lblCurI, lblCurPhaseOfI): the phase letter, empty when unknown.
    virtual void ShowAmmeterAdjustedVoltage(const QString& text, const QString& phase) = 0;
    virtual void ShowAmmeterAdjustedCurrent(const QString& text, const QString& phase) = 0;
    // 0xD915 (registers 1, 2) and 0xD919 (3, 4): lblResultOfW1..4.
    virtual void ShowAmmeterAdjustResult(int registerNo, const QString& text) = 0;
    // 0xD91B: active lblDA..T, reactive lblDAOfNoUsed..
    virtual void ShowAmmeterEnergies(const TAmmeterPhaseTexts& active, const TAmmeterPhaseTexts& reactive) = 0;
    // 0xD99F, corrected as the module clock is (TSecurityDateTime); only a date that exists is handed over.
    virtual void ShowAmmeterDateTime(const TSecurityDateTime& clock) = 0;
};
