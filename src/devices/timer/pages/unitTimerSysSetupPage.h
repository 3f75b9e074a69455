#pragma once
// The system-setup page of the timer editor ("tabsheetSysSetup"): the timer's clock (date, time of day, the day
// of the week, battery) and its location (latitude, longitude, time zone, from which it computes sunrise and
// sunset). Choosing a timer reads the location and, only when it answered, the date (context 222); the reply
// unit hands both to the page through the window. Each group has its own save, which needs the modify right and
// sends nothing until every field of the group passed its check.
//
// The degree and minute edits hold unsigned numbers; the hemisphere is the sign list's ("-" south or west), so a
// minus typed into a degree edit moves to its sign list.

#include "devices/timer/pages/unitTimerEditorHost.h"
#include "foundation/text/zanBusLocation.h"
#include "ui/controls/zanClockFields.h"
#include "ui/controls/zanLocationFields.h"

#include <QDate>
#include <QWidget>
#include <optional>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QSpinBox;
class QTabWidget;

// The location as the save sends it (foundation/text/zanBusLocation.h), named as the timer's requests take it.
using TTimerLocation = TBusLocation;
inline std::optional<TTimerLocation> TimerLocationOf(const QString& latitudeSign, const QString& latitude,
                                                     const QString& latitudeMinute, const QString& longitudeSign,
                                                     const QString& longitude, const QString& longitudeMinute,
                                                     const QString& timeZone, const QString& timeZoneMinute)
{
    return BusLocationOf(latitudeSign, latitude, latitudeMinute, longitudeSign, longitude, longitudeMinute, timeZone,
                         timeZoneMinute);
}

// The clock's and the location's controls are the shared ones (TClockFields, TLocationFields).
class TTimerSysSetupPage final : public QWidget,
                                 public ITimerPage,
                                 public ITimerSysSetupView,
                                 public TClockFields,
                                 public TLocationFields {
public:
    TTimerSysSetupPage(ITimerEditorHost& host, QTabWidget* pages);

    // ITimerPage
    TTimerPage Role() const override { return TTimerPage::SysSetup; }
    QWidget* Widget() override { return this; }
    void SetCaptions() override;
    QComboBox* DeviceList() const override { return cboDeviceInSys; }
    // With the window reading from the device: the device page's items copied into an empty list, the device
    // handed on chosen (and read) when the list shows another.
    void Enter(const QString& deviceText) override;
    QString DeviceText() const override;
    // The page's controls on or off; the saves only with the modify right.
    void SetControlsEnabled(bool enabled) override;

    // ITimerSysSetupView: what the date (222) and location replies show. The clock enables its save, to set the time
    // shown again; the location shown leaves its save off until the user edits it.
    void ShowDeviceClock(const TTimerDeviceClock& clock) override;
    void ShowLocation(const TTimerLocationView& location) override;

    // The handlers.
    void cboDeviceInSysDropDown();
    void cboDeviceInSysClick();
    void bitbtnRefreshDateClick();
    void pomnuitemRefreshInSysClick();
    void dtpDateChange();
    void SpinEditChange(QSpinBox* edit, int maximum);
    void bitbtnModifyDateClick();
    void DegreeEditChange(QLineEdit* edit);   // editLatitude or editLongitude
    void MinuteEditChange(QLineEdit* edit);
    void editMinuteInTimeZoneChange();
    void bitbtnModifyLatitudeLongitudeClick();
    // Every location field checked, each failing one told (other/00053, 00054, 00054, 00055; the zone's minutes
    // by the number check's own message); false when any failed.
    bool IsValidLatitudeLongitude();

    QGroupBox* grpSelDeviceInSys;
    QComboBox* cboDeviceInSys;
    QGroupBox* grpDate;
    QLabel* lblBatteryStatus;
    QLabel* lblBatteryStatusValue;
    QPushButton* bitbtnRefreshDate;
    QPushButton* bitbtnModifyDate;
    QGroupBox* grpLatitudeLongitude;
    QLabel* lblDegree;   // the titles of the degree and minute columns
    QLabel* lblMinute;
    QPushButton* bitbtnModifyLatitudeLongitude;
    QPushButton* bitbtnCloseInSys;   // every page of the window has its way out
    QMenu* pomnuitemSysSetup;
    QAction* pomnuitemRefreshInSys;

private:
    void BuildDate();
    void BuildLocation();
    void Connect();
    void ClearValues();
    void EnableSave(QPushButton* save);

    ITimerEditorHost& host_;
    QString curSysDIndex_;   // CurSysDIndex: the chosen timer's tmpDevice row
    bool showing_ = false;   // the page itself sets the spin edits: no check, no message
};
