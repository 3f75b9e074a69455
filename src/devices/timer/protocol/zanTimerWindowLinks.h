#pragma once
// The windows of the timer family that its reply unit writes into, each reached by its form name among the
// open windows (FindOpenWindowAs): the timer editor (frmTimer) and the sunrise view (frmViewSunriseAndSundown).
// The reply unit hands them typed results; the window puts them into its controls. A window that is closed gets
// nothing.

#include <QDate>
#include <QString>
#include <QStringList>
#include <vector>

inline const QString TimerEditorFormName = QStringLiteral("frmTimer");
inline const QString SunriseViewFormName = QStringLiteral("frmViewSunriseAndSundown");

// The device's clock as its date read reports it.
struct TTimerDeviceClock {
    QDate Date;
    int Hour = 0;
    int Minute = 0;
    int Second = 0;
    QString BatteryText;   // defBatteryStatus in the active language
};

// The device's location as its read reports it, ready for the system page's controls.
struct TTimerLocationView {
    int LatitudeSignItem = 0;    // cboSignLatitude: 0 north (degrees above 0), 1 otherwise
    int Latitude = 0;            // absolute degrees and minutes
    int LatitudeMinute = 0;
    int LongitudeSignItem = 0;   // cboSignLongitude: 0 east (degrees above 0), 1 otherwise
    int Longitude = 0;
    int LongitudeMinute = 0;
    QString TimeZoneText;        // "+08", "00", "-05": the first "-"-separated field of the cboTimeZone item
    QString TimeZoneMinuteText;  // "30"
};

// One line of the monitor list: sub-net as caption, then device and value.
struct TTimerMonitorSensorLine {
    QString Caption;
    QString Device;
    QString Value;
};

// frmTimer, the timer editor.
class ITimerEditorLink {
public:
    virtual ~ITimerEditorLink() = default;

    // System page: dtpDate (its change handler runs), spineditHour/Minute/Second, lblBatteryStatusValue.
    virtual void ShowDeviceClock(const TTimerDeviceClock& clock) = 0;
    // System page: the sign combos, the four edits, cboTimeZone (the item whose first field is the text) and
    // editMinuteInTimeZone.
    virtual void ShowLocation(const TTimerLocationView& location) = 0;

    // The monitor page as the monitor replies need it.
    virtual bool IsMonitorPageCurrent() const = 0;
    virtual bool HasMonitorDeviceAndChannel() const = 0;   // cboDeviceInMonitor and cboChannelInMonitor chosen
    virtual bool IsMonitorChannelOff() const = 0;          // the chosen channel's item shows the off image
    virtual int MonitorChannel() const = 0;                // 0..11
    virtual int MonitorMode() const = 0;                   // the mode whose sensor group the list shows
    virtual int MonitorSensorGroup() const = 0;            // 0-based; -1 none
    virtual bool IsMonitorModePresent(int mode) const = 0; // the tree's mode-present flags, modes 0..11
    // cboChannelInMonitor: the channel's item image (0 on, 1 off), its text kept.
    virtual void SetMonitorChannelImage(int channel, int image) = 0;
    // trvChannelInMonitor: the root's text; its mode nodes in tree order (the present modes), their images and
    // their children's texts and images.
    virtual void SetMonitorRootText(const QString& text) = 0;
    virtual int MonitorModeNodeImage(int node) const = 0;
    virtual void SetMonitorModeNodeImage(int node, int image) = 0;
    virtual QStringList MonitorModeChildTexts(int node) const = 0;
    virtual void SetMonitorModeChildImage(int node, int child, int image) = 0;
    // lsvInMonitor emptied (with its three columns) and filled with the lines.
    virtual void ShowMonitorSensors(const std::vector<TTimerMonitorSensorLine>& lines) = 0;
};

// frmViewSunriseAndSundown: lblSunriseValue and lblSundownValue.
class ISunriseViewLink {
public:
    virtual ~ISunriseViewLink() = default;
    virtual void ShowSunTimes(const QString& sunrise, const QString& sunset) = 0;
};
