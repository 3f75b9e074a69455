#pragma once
// The logic editor window (frmLogicDevice) as the logic reply unit writes into it, reached by its form name among
// the open windows (FindOpenWindowAs). The reply unit hands it typed results; the window puts them into its
// controls. While the window is closed the clock and location replies reach nobody and are
// not taken as answers, so their requests fail rather than report data nobody saw.

#include <QDate>
#include <QString>
#include <array>
#include <optional>

#include "familylinks/zanTargetCallerLinks.h"   // LogicDeviceFormName, and the window's controlled-group link

// The device's clock as its read reports it, already corrected (month above 12 or day above 31: 1 January;
// hour above 23, minute or second above 59: 0).
struct TLogicDeviceClock {
    QDate Date;   // dtpDate (its change handler runs)
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
};

// The 14 prayer-time settings of the models 1105-1107 as their controls show them, and the six prayer times.
struct TLogicPrayerView {
    bool MethodEnabled = false;   // chbMethodEnable (its click handler runs after everything is shown)
    int Method = 0;               // 1 checks rbtnMethod1, 2 rbtnMethod2, anything else neither
    int MethodItem = -1;          // rgroupMethod
    std::array<int, 3> AtanItems{};   // seditAtan1..3
    QString Atan4Text{};          // seditAtan4: the item with this text
    int Asre1 = 0;                // speditAsre1, speditAser2
    int Aser2 = 0;
    bool SaveTime = false;        // chbSaveTime
    std::array<int, 4> Adjustments{};   // sahead1, sahead2, safter1, safter2
    // Fajr, Sunrise, Dhuhr, Asr, Maghrib, Isha as "hour:minute".
    std::array<QString, 6> Times{};
    // lbTimeForPray: shown with this text while the method is enabled, hidden otherwise.
    QString TimesListText{};
};

// The device's location as its read reports it, ready for the system page's controls.
struct TLogicLocationView {
    int LatitudeSignItem = 0;    // cboSignLatitude: 0 "+" (degrees above 0), 1 "-"
    int Latitude = 0;            // editLatitude, editLatitudeMinute: absolute values
    int LatitudeMinute = 0;
    int LongitudeSignItem = 0;   // cboSignLongitude: 0 "+", 1 "-"
    int Longitude = 0;
    int LongitudeMinute = 0;
    QString TimeZoneText{};      // "+08", "00", "-05": cboTimeZone selects the item found for it
    QString TimeZoneMinuteText{}; // editMinuteInTimeZone, two digits
    // The four sunrise/sunset labels (lblSunUpTime, lblSunDownTime, lblSunriseValue, lblSundownValue): shown
    // with these times, or hidden while the prayer times are listed instead.
    bool ShowsSunTimes = true;
    QString SunriseText{};
    QString SundownText{};
    std::optional<TLogicPrayerView> Prayer{}; // models 1105-1107 only
};

class ILogicDeviceLink {
public:
    virtual ~ILogicDeviceLink() = default;
    // System page: date and time controls.
    virtual void ShowDeviceClock(const TLogicDeviceClock& clock) = 0;
    // System page: location, time zone, sun times and (1105-1107) the prayer-time controls.
    virtual void ShowLocation(const TLogicLocationView& location) = 0;
    // Device page: chkDeviceEnable.
    virtual void ShowDeviceEnable(bool enabled) = 0;
};
