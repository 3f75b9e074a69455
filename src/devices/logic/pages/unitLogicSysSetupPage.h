#pragma once
// The system-setup page ("tabsheetSysSetup") of the logic editor: the controller's clock, its location (from
// which it derives sunrise and sunset; on 1105-1107 with the prayer-time settings), its broadcast-time flag and a
// city list that fills the location. Choosing a device reads the clock, then the location, and only when both
// answered shows and reads the broadcast flag. The reply unit shows clock and location through the window.
// Every save needs the modify right and sends nothing until its fields passed their checks.
//
// The degree and minute edits hold unsigned numbers; the hemisphere is the sign list's ("-" south or west), so a
// minus typed into a degree edit moves to its sign list.

#include "familylinks/zanLogicWindowLinks.h"
#include "devices/logic/pages/unitLogicEditorHost.h"
#include "devices/logic/protocol/zanLogicRecords.h"
#include "ui/controls/zanClockFields.h"
#include "ui/controls/zanLocationFields.h"

#include <QWidget>
#include <array>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TLogicCityPanel;
struct TLogicCityFields;

// The clock's and the location's controls are the shared ones (TClockFields, TLocationFields).
class TLogicSysSetupPage final : public QWidget, public TClockFields, public TLocationFields {
public:
    static constexpr int MethodCount = 7;

    TLogicSysSetupPage(ILogicEditorHost& host, QTabWidget* pages);

    // The logic controllers of the working table; `entry` chosen when listed.
    void FillDeviceList(const QString& entry);
    void ApplyRights();

    // What the reply unit shows through the window: the clock enables its save, as a date change does; the
    // location shown leaves its save off until the user edits it.
    void ShowDeviceClock(const TLogicDeviceClock& clock);
    void ShowLocation(const TLogicLocationView& location);

    // The prayer-time controls shown (and cleared) for 1105-1107, else hidden with the sun times shown.
    void ShowPrayerControls(bool prayer);

    // The handlers.
    void cboDeviceInSysClick();
    void dtpDateChange();
    void SpinEditChange();
    void BitBtnPCTimeClick();
    void bitbtnRefreshDateClick();
    void bitbtnModifyDateClick();
    void DegreeEditChange(QLineEdit* edit);   // editLatitude or editLongitude
    void MinuteEditChange(QLineEdit* edit);
    void editMinuteInTimeZoneChange();
    // Every location field checked, each failing one told (other/00053, 00054, 00054, 00055; the zone's minutes
    // by the number check's own message, focused and selected); false when any failed.
    bool CheckLocationFields();
    void bitbtnModifyLatitudeLongitudeClick();
    void chbMethodEnableClick();
    void rgroupMethodClick();
    void chbSaveTimeClick();
    void btnSaveClick();
    void btnSelectCityClick();
    // The prayer-time controls as the location write takes them.
    TLogicPrayerView PrayerControls() const;

    QGroupBox* grpSelDeviceInSysSetup;
    QComboBox* cboDeviceInSys;
    QGroupBox* grpDateInSys;
    QPushButton* bitbtnModifyDate;
    QPushButton* bitbtnRefreshDate;
    QPushButton* BitBtnPCTime;
    QGroupBox* grpLatitudeAndLongitudeSetup;
    QLabel* lblSunUpTime;
    QLabel* lblSunriseValue;
    QLabel* lblSunDownTime;
    QLabel* lblSundownValue;
    QLabel* lbTimeForPray;
    QPushButton* bitbtnModifyLatitudeLongitude;
    QPushButton* btnSelectCity;
    QCheckBox* chbMethodEnable;
    QGroupBox* rgroupMethod;
    std::array<QRadioButton*, MethodCount> rgroupMethodItems{};
    std::array<QComboBox*, 4> seditAtan{};   // seditAtan1 .. seditAtan4
    QGroupBox* grpMethod;
    QRadioButton* rbtnMethod1;
    QRadioButton* rbtnMethod2;
    QGroupBox* grpAserTime;
    QLabel* lblAsre1;
    QSpinBox* speditAsre1;
    QLabel* lblAser2;
    QSpinBox* speditAser2;
    QGroupBox* grpSaveTime;
    QCheckBox* chbSaveTime;
    QLabel* lblAhead;
    QSpinBox* sahead1;
    QSpinBox* sahead2;
    QLabel* lblAfter;
    QSpinBox* safter1;
    QSpinBox* safter2;
    QGroupBox* gbBroadCaseTime;
    QLabel* lblState;
    QCheckBox* chkBroadCaseTime;
    QPushButton* btnSave;
    QPushButton* bitbtnCloseInSys;
    TLogicCityPanel* panelCityInfo;

private:
    void BuildDate();
    void BuildLocation();
    void BuildPrayer();
    void BuildBroadcast();
    void Connect();
    void ClearValues();
    void ShowPrayer(const TLogicPrayerView& prayer);
    void ShowCity(const TLogicCityFields& city);
    void EnableSave(QPushButton* save);
    QList<QWidget*> PrayerOnlyControls() const;

    ILogicEditorHost& host_;
    QButtonGroup* methods_;
    QButtonGroup* methodKinds_;   // rbtnMethod1, rbtnMethod2
    TLogicPrayerSettings shownPrayer_{};   // the device's prayer settings as last read
    bool showing_ = false;        // the page itself sets the clock: no check, no save enabled
};
