/*
 * Shows and saves a logic controller's clock, location, prayer settings and broadcast flag.
 * Choosing a device makes it the window's device and starts the reads; the replies come back
 * through ShowDeviceClock and ShowLocation, which fill the controls. A user's edit enables the
 * matching save button, and the save handler checks the right and the fields, holds the window
 * busy and sends to CurLogicSubNetID and CurLogicDeviceID. Two members tie this together: showing_
 * marks values set by the page itself, and shownPrayer_ keeps the last reported prayer settings as
 * the base for the next write.
 */
#include "devices/logic/pages/unitLogicSysSetupPage.h"

#include "devices/logic/pages/unitLogicCityPanel.h"
#include "devices/logic/pages/zanLogicSysSetupValues.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicModels.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "comm/requests/zanSharedClockRequests.h"
#include "foundation/text/zanBusLocation.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanForm.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/events/zanWaitCursor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTime>

namespace {

// Positions in the two sign lists. ShowCity selects entry 1 for a city whose sign is "-" and entry
// 0 for any other sign text.
constexpr int SignPlus = 0;
constexpr int SignMinus = 1;
constexpr int ByteMax = 255;
constexpr int AngleItems = 31;     // "10" to "25" in steps of 0.5
// Both ends are included, so the fourth angle list has 91 entries, from "30" at index 0 to "120"
// at index 90.
constexpr int Atan4First = 30;
constexpr int Atan4Last = 120;
// This and DifferenceMethod are button ids in methods_, which equal the position of the radio in
// rgroupMethodItems. Reordering the radios means changing these too.
constexpr int AngleMethod = 5;     // its Fajr and Isha angles in seditAtan1, seditAtan2
constexpr int DifferenceMethod = 6;   // seditAtan3, seditAtan4

// A device type that FindLogicModel does not know counts as a model without prayer times.
bool IsPrayerModel(quint16 deviceType)
{
    const TLogicModel* model = FindLogicModel(deviceType);
    return model && model->HasPrayerTimes;
}

} // namespace

// The order of the calls matters. BuildPrayer puts its controls into the group that BuildLocation
// creates, Connect needs every control and the city panel to exist, and ShowPrayerControls comes
// last to give the plain layout until a device is chosen.
TLogicSysSetupPage::TLogicSysSetupPage(ILogicEditorHost& host, QTabWidget* pages) : host_(host)
{
    setObjectName(QStringLiteral("tabsheetSysSetup"));
    pages->addTab(this, QString());
    grpSelDeviceInSysSetup = NewControl<QGroupBox>("grpSelDeviceInSysSetup", this);
    cboDeviceInSys = NewControl<QComboBox>("cboDeviceInSys", grpSelDeviceInSysSetup);
    BuildDate();
    BuildLocation();
    BuildPrayer();
    BuildBroadcast();
    bitbtnCloseInSys = NewControl<QPushButton>("bitbtnCloseInSys", this);
    panelCityInfo = new TLogicCityPanel(this);
    Connect();
    ShowPrayerControls(false);
}

void TLogicSysSetupPage::BuildDate()
{
    grpDateInSys = NewControl<QGroupBox>("grpDateInSys", this);
    BuildClockFields(grpDateInSys);
    bitbtnRefreshDate = NewControl<QPushButton>("bitbtnRefreshDate", grpDateInSys);
    BitBtnPCTime = NewControl<QPushButton>("BitBtnPCTime", grpDateInSys);
    bitbtnModifyDate = NewControl<QPushButton>("bitbtnModifyDate", grpDateInSys);
    LoadButtonGlyph(bitbtnRefreshDate, QStringLiteral("Refresh.bmp"));
    LoadButtonGlyph(bitbtnModifyDate, QStringLiteral("SAVE.bmp"));
    // Nothing has been read or edited yet, so there is nothing to save; EnableSave turns the
    // button on later.
    bitbtnModifyDate->setEnabled(false);
}

void TLogicSysSetupPage::BuildLocation()
{
    QGroupBox* group = grpLatitudeAndLongitudeSetup = NewControl<QGroupBox>("grpLatitudeAndLongitudeSetup", this);
    BuildLocationFields(group);
    lblSunUpTime = NewControl<QLabel>("lblSunUpTime", group);
    lblSunriseValue = NewControl<QLabel>("lblSunriseValue", group);
    lblSunDownTime = NewControl<QLabel>("lblSunDownTime", group);
    lblSundownValue = NewControl<QLabel>("lblSundownValue", group);
    lbTimeForPray = NewControl<QLabel>("lbTimeForPray", group);
    lbTimeForPray->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    btnSelectCity = NewControl<QPushButton>("btnSelectCity", group);
    bitbtnModifyLatitudeLongitude = NewControl<QPushButton>("bitbtnModifyLatitudeLongitude", group);
    LoadButtonGlyph(bitbtnModifyLatitudeLongitude, QStringLiteral("SAVE.bmp"));
    bitbtnModifyLatitudeLongitude->setEnabled(false);
}

// Adds the prayer controls to the location group, because they are saved by the same button and in
// the same write as the location.
void TLogicSysSetupPage::BuildPrayer()
{
    QGroupBox* group = grpLatitudeAndLongitudeSetup;
    chbMethodEnable = NewControl<QCheckBox>("chbMethodEnable", group);
    rgroupMethod = NewControl<QGroupBox>("rgroupMethod", group);
    methods_ = new QButtonGroup(this);
    for (int i = 0; i < MethodCount; ++i) {
        // The Latin-1 copy of the name is a temporary that lives until the end of this statement,
        // so its pointer must not be stored for later use.
        rgroupMethodItems[std::size_t(i)] =
            NewControl<QRadioButton>(QStringLiteral("rgroupMethod%1").arg(i).toLatin1().constData(), rgroupMethod);
        // The id is the loop index, 0 to 6, so checkedId can be compared with AngleMethod and
        // DifferenceMethod directly.
        methods_->addButton(rgroupMethodItems[std::size_t(i)], i);
    }
    for (int i = 0; i < 4; ++i) {
        QComboBox* angle = NewControl<QComboBox>(QStringLiteral("seditAtan%1").arg(i + 1).toLatin1().constData(),
                                                 rgroupMethod);
        seditAtan[std::size_t(i)] = angle;
        // The first three lists step by half a degree: item 0 is "10", item 1 is "10.5" and item
        // 30 is "25". The fourth has whole degrees only.
        if (i < 3) {
            for (int item = 0; item < AngleItems; ++item)
                angle->addItem(item % 2 ? QStringLiteral("%1.5").arg(10 + item / 2) : QString::number(10 + item / 2));
        } else {
            for (int degrees = Atan4First; degrees <= Atan4Last; ++degrees)
                angle->addItem(QString::number(degrees));
        }
        // A combo box selects its first item by itself once it is filled; -1 undoes that, so no
        // angle seems set before a device has reported one.
        angle->setCurrentIndex(-1);
    }
    grpMethod = NewControl<QGroupBox>("grpMethod", group);
    rbtnMethod1 = NewControl<QRadioButton>("rbtnMethod1", grpMethod);
    rbtnMethod2 = NewControl<QRadioButton>("rbtnMethod2", grpMethod);
    methodKinds_ = new QButtonGroup(this);
    // The ids 1 and 2 match the values of TLogicPrayerView::Method, where 0 stands for neither
    // button.
    methodKinds_->addButton(rbtnMethod1, 1);
    methodKinds_->addButton(rbtnMethod2, 2);
    grpAserTime = NewControl<QGroupBox>("grpAserTime", group);
    lblAsre1 = NewControl<QLabel>("lblAsre1", grpAserTime);
    speditAsre1 = NewControl<QSpinBox>("speditAsre1", grpAserTime);
    lblAser2 = NewControl<QLabel>("lblAser2", grpAserTime);
    speditAser2 = NewControl<QSpinBox>("speditAser2", grpAserTime);
    grpSaveTime = NewControl<QGroupBox>("grpSaveTime", group);
    chbSaveTime = NewControl<QCheckBox>("chbSaveTime", grpSaveTime);
    lblAhead = NewControl<QLabel>("lblAhead", grpSaveTime);
    sahead1 = NewControl<QSpinBox>("sahead1", grpSaveTime);
    sahead2 = NewControl<QSpinBox>("sahead2", grpSaveTime);
    lblAfter = NewControl<QLabel>("lblAfter", grpSaveTime);
    safter1 = NewControl<QSpinBox>("safter1", grpSaveTime);
    safter2 = NewControl<QSpinBox>("safter2", grpSaveTime);
    // Each setting travels as one byte.
    for (QSpinBox* spin : {speditAsre1, speditAser2, sahead1, sahead2, safter1, safter2})
        spin->setRange(0, ByteMax);
}

void TLogicSysSetupPage::BuildBroadcast()
{
    gbBroadCaseTime = NewControl<QGroupBox>("gbBroadCaseTime", this);
    lblState = NewControl<QLabel>("lblState", gbBroadCaseTime);
    chkBroadCaseTime = NewControl<QCheckBox>("chkBroadCaseTime", gbBroadCaseTime);
    btnSave = NewControl<QPushButton>("btnSave", gbBroadCaseTime);
    LoadButtonGlyph(btnSave, QStringLiteral("SAVE.bmp"));
    // Stays hidden until a chosen device has answered both the clock and the location read.
    gbBroadCaseTime->hide();
}

// Mostly uses signals that only a user's action raises (activated, textEdited, clicked,
// idClicked), so filling those controls from code does not enable a save. The spin boxes and the
// date edit also signal when code sets them, which is why showing_ exists.
void TLogicSysSetupPage::Connect()
{
    connect(cboDeviceInSys, &QComboBox::activated, this, [this] { cboDeviceInSysClick(); });
    connect(dtpDate, &QDateEdit::dateChanged, this, [this] { dtpDateChange(); });
    for (QSpinBox* spin : {spineditHour, spineditMinute, spineditSecond})
        connect(spin, &QSpinBox::valueChanged, this, [this] { SpinEditChange(); });
    connect(BitBtnPCTime, &QPushButton::clicked, this, [this] { BitBtnPCTimeClick(); });
    connect(bitbtnRefreshDate, &QPushButton::clicked, this, [this] { bitbtnRefreshDateClick(); });
    connect(bitbtnModifyDate, &QPushButton::clicked, this, [this] { bitbtnModifyDateClick(); });
    // The edit is captured along with the page, so one handler serves both latitude and longitude
    // and knows which one was typed into.
    for (QLineEdit* degrees : {editLatitude, editLongitude})
        connect(degrees, &QLineEdit::textEdited, this, [this, degrees] { DegreeEditChange(degrees); });
    for (QLineEdit* minute : {editLatitudeMinute, editLongitudeMinute})
        connect(minute, &QLineEdit::textEdited, this, [this, minute] { MinuteEditChange(minute); });
    connect(editMinuteInTimeZone, &QLineEdit::textEdited, this, [this] { editMinuteInTimeZoneChange(); });
    // Any prayer-time setting changed is a location to save.
    for (QComboBox* list : {cboSignLatitude, cboSignLongitude, cboTimeZone, seditAtan[0], seditAtan[1], seditAtan[2],
                            seditAtan[3]})
        connect(list, &QComboBox::activated, this, [this] { EnableSave(bitbtnModifyLatitudeLongitude); });
    for (QSpinBox* spin : {speditAsre1, speditAser2, sahead1, sahead2, safter1, safter2})
        connect(spin, &QSpinBox::valueChanged, this, [this] {
            // Values shown from a device reply also raise valueChanged; only a change made outside
            // such a fill counts as an edit.
            if (!showing_)
                EnableSave(bitbtnModifyLatitudeLongitude);
        });
    connect(methodKinds_, &QButtonGroup::idClicked, this, [this] { EnableSave(bitbtnModifyLatitudeLongitude); });
    connect(methods_, &QButtonGroup::idClicked, this, [this] { rgroupMethodClick(); });
    connect(chbMethodEnable, &QCheckBox::clicked, this, [this] { chbMethodEnableClick(); });
    connect(chbSaveTime, &QCheckBox::clicked, this, [this] { chbSaveTimeClick(); });
    connect(bitbtnModifyLatitudeLongitude, &QPushButton::clicked, this,
            [this] { bitbtnModifyLatitudeLongitudeClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnSelectCity, &QPushButton::clicked, this, [this] { btnSelectCityClick(); });
    // The panel reports back through these two callbacks: CityChosen fills the location fields,
    // Closed puts the city's name on the button and returns the focus to it.
    panelCityInfo->CityChosen = [this](const TLogicCityFields& city) { ShowCity(city); };
    panelCityInfo->Closed = [this](const QString& city) {
        // Closed with no city chosen yet, the button keeps its caption.
        if (!city.isEmpty())
            btnSelectCity->setText(city);
        btnSelectCity->setFocus();
    };
    connect(bitbtnCloseInSys, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

void TLogicSysSetupPage::FillDeviceList(const QString& entry)
{
    // With the database closed the list keeps its present entries. Setting the index from code
    // does not raise activated, so filling the list starts no read.
    if (PublicConnection.isOpen()) {
        TCachedQuery query;
        FillDeviceComboByAreaOnQuery(query, cboDeviceInSys, DeviceArea::Logic, QString());
    }
    cboDeviceInSys->setCurrentIndex(entry.trimmed().isEmpty() ? -1
                                                              : GetItemIndexIncbo(cboDeviceInSys, entry.trimmed(), true, 0));
}

// Sets the button to match the modify right, so calling it without that right turns the button off
// instead of on.
void TLogicSysSetupPage::EnableSave(QPushButton* save)
{
    save->setEnabled(CanModify());
}

// With the right, only the broadcast save is turned on, since it does not depend on an edit; the
// clock and location saves wait for their own changes. Without the right all three go off.
void TLogicSysSetupPage::ApplyRights()
{
    if (CanModify()) {
        btnSave->setEnabled(true);
        return;
    }
    for (QPushButton* save : {bitbtnModifyDate, bitbtnModifyLatitudeLongitude, btnSave})
        save->setEnabled(false);
}

// The controls ShowPrayerControls shows or hides as one; chbMethodEnable is switched there
// separately.
QList<QWidget*> TLogicSysSetupPage::PrayerOnlyControls() const
{
    return {grpMethod, grpSaveTime, rgroupMethod, lbTimeForPray, grpAserTime, btnSelectCity};
}

// ---- The device ---------------------------------------------------------------------------------------------

void TLogicSysSetupPage::ClearValues()
{
    // Clearing the clock's spin boxes raises valueChanged, and the flag keeps SpinEditChange from
    // taking that for an edit. The location fields need no such guard, as their signals come from
    // the user only.
    showing_ = true;
    ClearClockFields();
    showing_ = false;
    ClearLocationFields();
    for (QLabel* sun : {lblSunriseValue, lblSundownValue})
        sun->clear();
}

// Switches the layout between models with and without prayer times. For a prayer model it also
// wipes the method kind, angles and times list left by the device before, and leaves the sun
// labels to ShowLocation.
void TLogicSysSetupPage::ShowPrayerControls(bool prayer)
{
    for (QWidget* control : PrayerOnlyControls())
        control->setVisible(prayer);
    chbMethodEnable->setVisible(prayer);
    if (prayer) {
        // An exclusive group keeps one radio checked: clearing both needs it off for a moment.
        methodKinds_->setExclusive(false);
        rbtnMethod1->setChecked(false);
        rbtnMethod2->setChecked(false);
        methodKinds_->setExclusive(true);
        chbSaveTime->setChecked(false);
        for (QComboBox* angle : seditAtan)
            angle->setCurrentIndex(-1);
        lbTimeForPray->clear();
        return;
    }
    for (QLabel* sun : {lblSunriseValue, lblSundownValue, lblSunUpTime, lblSunDownTime})
        sun->show();
}

// Runs the whole change of device: clear the old values, let the host take the entry, fit the
// layout to the model, then read. Each step relies on the one before, because the layout and the
// reads use the CurLogic values that TakeDevice sets.
void TLogicSysSetupPage::cboDeviceInSysClick()
{
    if (!IsComboChosen(cboDeviceInSys, true))
        return;
    const TWaitCursor hourglass;
    try {
        ClearValues();
        // Hidden before anything can fail, so each early return below leaves the broadcast flag
        // out of sight.
        gbBroadCaseTime->hide();
        if (!host_.TakeDevice(cboDeviceInSys->currentText().trimmed()))
            return;
        ShowPrayerControls(IsPrayerModel(CurLogicDeviceType));
        // Forgets the previous device's settings, so that they cannot serve as the base for this
        // one's prayer write.
        shownPrayer_ = {};
        // Must come after TakeDevice, because a busy window refuses a new entry. It also keeps the
        // list off until the reads are over.
        const TLogicBusy busy(host_, cboDeviceInSys);
        // The || stops at the first failure: if the clock read fails, the location is not asked
        // for.
        if (!zanReadLogicTimer(CurLogicSubNetID, CurLogicDeviceID) ||
            !ReadLogicSunriseAndSunDown(CurLogicSubNetID, CurLogicDeviceID))
            return;
        gbBroadCaseTime->show();
        // The reply is taken from this shared variable, so it is reset first; a 1 left by another
        // device would otherwise pass for this one's state.
        LogicBroadcastTimeFlag = 0;
        if (ReadLogicBroadcastTime(CurLogicSubNetID, CurLogicDeviceID))
            chkBroadCaseTime->setChecked(LogicBroadcastTimeFlag == 1);
    } catch (const std::exception&) {
        // The page stays as the reads left it; the requests have said what failed.
    }
}

// ---- What the replies show -------------------------------------------------------------------------------------

void TLogicSysSetupPage::ShowDeviceClock(const TLogicDeviceClock& clock)
{
    // Guards the spin boxes while the reply is shown. The save is enabled once, explicitly, after
    // the flag is cleared.
    showing_ = true;
    dtpDate->setDate(clock.Date);
    dtpDateChange();   // also when the date shown was the same
    ShowClockTime(clock.Hour, clock.Minute, clock.Second);
    showing_ = false;
    EnableSave(bitbtnModifyDate);
}

// Fills the location fields and sun times and, when the reply carries prayer settings, hands those
// to ShowPrayer. The sun labels follow ShowsSunTimes, whatever ShowPrayerControls set before.
void TLogicSysSetupPage::ShowLocation(const TLogicLocationView& location)
{
    ShowLocationFields(location);
    for (QLabel* sun : {lblSunriseValue, lblSundownValue, lblSunUpTime, lblSunDownTime})
        sun->setVisible(location.ShowsSunTimes);
    lblSunriseValue->setText(location.SunriseText);
    lblSundownValue->setText(location.SundownText);
    if (location.Prayer)
        ShowPrayer(*location.Prayer);
    // What the controller holds is nothing to save: only an edit of the user's (a city chosen too) is.
    bitbtnModifyLatitudeLongitude->setEnabled(false);
}

void TLogicSysSetupPage::ShowPrayer(const TLogicPrayerView& prayer)
{
    // What the device reported: a setting the page cannot show (an angle outside its list) is sent back as it was.
    shownPrayer_ = LogicPrayerSettingsOf(prayer, shownPrayer_);
    // Covers the spin boxes set below, whose valueChanged would otherwise enable the location save
    // for values that came from the device.
    showing_ = true;
    // With the group exclusive, a Method of neither 1 nor 2 could not clear the radio that is
    // checked; turned off for a moment, both can end up unchecked.
    methodKinds_->setExclusive(false);
    rbtnMethod1->setChecked(prayer.Method == 1);
    rbtnMethod2->setChecked(prayer.Method == 2);
    methodKinds_->setExclusive(true);
    // The item comes from the device and indexes an array of 7, so it must lie in 0-6 before it is
    // used.
    if (prayer.MethodItem >= 0 && prayer.MethodItem < MethodCount)
        rgroupMethodItems[std::size_t(prayer.MethodItem)]->setChecked(true);
    // These lists are selected by position, and a position outside the list shows no angle.
    // shownPrayer_ still holds what was reported.
    for (std::size_t i = 0; i < prayer.AtanItems.size(); ++i)
        seditAtan[i]->setCurrentIndex(prayer.AtanItems[i] >= 0 && prayer.AtanItems[i] < seditAtan[i]->count()
                                          ? prayer.AtanItems[i]
                                          : -1);
    // The fourth list is matched by text: "45" selects index 15, and a text that is not listed
    // gives -1, an empty selection.
    seditAtan[3]->setCurrentIndex(seditAtan[3]->findText(prayer.Atan4Text));
    speditAsre1->setValue(prayer.Asre1);
    speditAser2->setValue(prayer.Aser2);
    chbSaveTime->setChecked(prayer.SaveTime);
    const std::array<QSpinBox*, 4> adjustments{sahead1, sahead2, safter1, safter2};
    for (std::size_t i = 0; i < adjustments.size(); ++i)
        adjustments[i]->setValue(prayer.Adjustments[i]);
    showing_ = false;
    // setChecked does not raise clicked, so the handler is called directly to bring the four
    // adjustment boxes in line with the check box.
    chbSaveTimeClick();
    chbMethodEnable->setChecked(prayer.MethodEnabled);
    lbTimeForPray->setVisible(prayer.MethodEnabled);
    lbTimeForPray->setText(prayer.TimesListText);
    // Called after the method radio and the check box are set, because it reads both to decide
    // which angle lists are open. It also enables the location save, which ShowLocation turns off
    // again afterwards.
    chbMethodEnableClick();
}

// ---- The clock -------------------------------------------------------------------------------------------------

void TLogicSysSetupPage::dtpDateChange()
{
    ShowWeekDay();
    EnableSave(bitbtnModifyDate);
}

void TLogicSysSetupPage::SpinEditChange()
{
    // Ignores changes made while the page fills the clock itself; those callers decide about the
    // save button on their own.
    if (!showing_)
        EnableSave(bitbtnModifyDate);
}

void TLogicSysSetupPage::BitBtnPCTimeClick()
{
    // Taking the computer's time is the user's edit, so the save is enabled here, as the flag set
    // below silences SpinEditChange. Only the time is filled in; the date stays as shown.
    EnableSave(bitbtnModifyDate);
    const QTime now = QTime::currentTime();
    showing_ = true;
    ShowClockTime(now.hour(), now.minute(), now.second());
    showing_ = false;
}

void TLogicSysSetupPage::bitbtnRefreshDateClick()
{
    if (!IsComboChosen(cboDeviceInSys, true))
        return;
    const TWaitCursor hourglass;
    const TLogicBusy busy(host_, bitbtnRefreshDate);
    // The result is not needed here: an answer reaches the page through ShowDeviceClock, and
    // without one the clock shown stays.
    zanReadLogicTimer(CurLogicSubNetID, CurLogicDeviceID);
}

void TLogicSysSetupPage::bitbtnModifyDateClick()
{
    if (!IsComboChosen(cboDeviceInSys, true) || !MayModifyDevices(host_.Window()->windowTitle()))
        return;
    const TWaitCursor hourglass;
    // Off during the send, so a second click cannot start another save while the first one waits.
    bitbtnModifyDate->setEnabled(false);
    bool saved = false;
    try {
        // The edits take two digits: a time out of range is told here.
        if (FocusFirstBadTime(true)) {
            bitbtnModifyDate->setEnabled(true);
            return;
        }
        const QDate date = dtpDate->date();
        // No control is handed over, because the button's state after the wait depends on whether
        // the save worked and is set at the end of the method.
        const TLogicBusy busy(host_, nullptr);
        // The year travels as its distance from LogicYearBase in one byte, so it must lie within 0
        // to 255 of that base. The weekday is derived from the date and not entered.
        saved = ModifyLogicTimer(CurLogicSubNetID, CurLogicDeviceID, quint8(date.year() - LogicYearBase),
                                 quint8(date.month()), quint8(date.day()), quint8(spineditHour->value()),
                                 quint8(spineditMinute->value()), quint8(spineditSecond->value()),
                                 BusWeekDayOf(date), 0);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmLogicDevice.bitbtnModifyDateClick)"));
    }
    // After a successful save the button stays off until the next change; after a failure it comes
    // back for another try, if the right is still there.
    bitbtnModifyDate->setEnabled(!saved && CanModify());
}

// ---- The location ----------------------------------------------------------------------------------------------

void TLogicSysSetupPage::DegreeEditChange(QLineEdit* edit)
{
    // Any edit makes the location one to save; what is out of range is replaced and told.
    MoveTypedSign(edit);
    // Enabled before the range check, so the location can be saved even when CheckTypedDegrees
    // replaces what was typed.
    EnableSave(bitbtnModifyLatitudeLongitude);
    CheckTypedDegrees(edit);
}

void TLogicSysSetupPage::MinuteEditChange(QLineEdit* edit)
{
    EnableSave(bitbtnModifyLatitudeLongitude);
    CheckTypedMinutes(edit);
}

void TLogicSysSetupPage::editMinuteInTimeZoneChange()
{
    EnableSave(bitbtnModifyLatitudeLongitude);
}

bool TLogicSysSetupPage::CheckLocationFields()
{
    return CheckLocationToSave(host_.Window()->windowTitle());
}

// Collects the prayer controls into the same view type that ShowPrayer displays. An unset choice
// is kept as such: Method is 0 with neither radio checked, while MethodItem and the angle
// positions are -1 with nothing selected.
TLogicPrayerView TLogicSysSetupPage::PrayerControls() const
{
    TLogicPrayerView controls;
    controls.MethodEnabled = chbMethodEnable->isChecked();
    controls.Method = rbtnMethod1->isChecked() ? 1 : rbtnMethod2->isChecked() ? 2 : 0;
    controls.MethodItem = methods_->checkedId();
    for (std::size_t i = 0; i < controls.AtanItems.size(); ++i)
        controls.AtanItems[i] = seditAtan[i]->currentIndex();
    // Taken as text, the same form in which ShowPrayer looks it up.
    controls.Atan4Text = seditAtan[3]->currentText();
    controls.Asre1 = speditAsre1->value();
    controls.Aser2 = speditAser2->value();
    controls.SaveTime = chbSaveTime->isChecked();
    controls.Adjustments = {sahead1->value(), sahead2->value(), safter1->value(), safter2->value()};
    return controls;
}

void TLogicSysSetupPage::bitbtnModifyLatitudeLongitudeClick()
{
    // The checks run from left to right and stop at the first failure, so the messages about
    // location fields appear only to a user who has chosen a device and may modify it.
    if (!IsComboChosen(cboDeviceInSys, true) || !MayModifyDevices(host_.Window()->windowTitle()) ||
        !CheckLocationFields())
        return;
    const TWaitCursor hourglass;
    bitbtnModifyLatitudeLongitude->setEnabled(false);
    bool saved = false;
    try {
        // An empty result sends nothing; saved stays false and the button is enabled again below.
        const std::optional<TBusLocation> location = LocationToSave();
        if (location) {
            // The prayer settings are not arguments of the write but go through the shared
            // LogicPrayerSettings, so they must be set before the call. shownPrayer_ supplies what
            // the controls cannot express.
            if (IsPrayerModel(CurLogicDeviceType))
                LogicPrayerSettings = LogicPrayerSettingsOf(PrayerControls(), shownPrayer_);
            const TLogicBusy busy(host_, nullptr);
            saved = ModifyLogicSunriseAndSunDown(CurLogicSubNetID, CurLogicDeviceID, location->Latitude,
                                                 location->LatitudeMinute, location->Longitude,
                                                 location->LongitudeMinute, location->TimeZone,
                                                 location->TimeZoneMinute);
            // The device derives its sun (or prayer) times from what it took: show them.
            if (saved)
                ReadLogicSunriseAndSunDown(CurLogicSubNetID, CurLogicDeviceID);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmLogicDevice.bitbtnModifyLatitudeLongitudeClick)"));
    }
    // Runs after the re-read, whose ShowLocation also turns the button off, so a saved location
    // ends with the button off and a failed one with it on again.
    bitbtnModifyLatitudeLongitude->setEnabled(!saved && CanModify());
}

// ---- The prayer times ------------------------------------------------------------------------------------------

void TLogicSysSetupPage::chbMethodEnableClick()
{
    EnableSave(bitbtnModifyLatitudeLongitude);
    const bool enabled = chbMethodEnable->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{grpMethod, rgroupMethod, rbtnMethod1, rbtnMethod2})
        control->setEnabled(enabled);
    // With the method on, rgroupMethodClick decides which angle lists open; with it off, all four
    // are closed here whatever method is checked.
    if (enabled) {
        rgroupMethodClick();
        return;
    }
    for (QComboBox* angle : seditAtan)
        angle->setEnabled(false);
}

void TLogicSysSetupPage::rgroupMethodClick()
{
    EnableSave(bitbtnModifyLatitudeLongitude);
    const int method = methods_->checkedId();
    // The index counts from 0: method 5 opens lists 0 and 1, method 6 opens lists 2 and 3, and any
    // other method, or none (-1), closes all four.
    for (std::size_t i = 0; i < seditAtan.size(); ++i)
        seditAtan[i]->setEnabled((method == AngleMethod && i < 2) || (method == DifferenceMethod && i >= 2));
}

// Opens the four adjustment boxes only while the check box is ticked. ShowPrayer calls it too,
// after showing a device's settings.
void TLogicSysSetupPage::chbSaveTimeClick()
{
    for (QSpinBox* spin : {sahead1, sahead2, safter1, safter2})
        spin->setEnabled(chbSaveTime->isChecked());
}

// ---- Broadcast time and city -----------------------------------------------------------------------------------

void TLogicSysSetupPage::btnSaveClick()
{
    if (!IsComboChosen(cboDeviceInSys, true) || !MayModifyDevices(host_.Window()->windowTitle()))
        return;
    const TWaitCursor hourglass;
    // Here the button is handed over, since its state after the save does not depend on the
    // result: it returns to what it was at the end of the scope.
    const TLogicBusy busy(host_, btnSave);
    try {
        ModifyLogicBroadcastTime(CurLogicSubNetID, CurLogicDeviceID, chkBroadCaseTime->isChecked() ? 1 : 0);
    } catch (const std::exception&) {
        // The request has said what failed; the button comes back either way.
    }
}

void TLogicSysSetupPage::btnSelectCityClick()
{
    panelCityInfo->Open();
}

// Copies the chosen city into the location fields, with the hemisphere in the sign list: a sign of
// "-" with 33 degrees selects entry 1 and shows 33.
void TLogicSysSetupPage::ShowCity(const TLogicCityFields& city)
{
    cboSignLatitude->setCurrentIndex(city.LatitudeSign == QLatin1String("-") ? SignMinus : SignPlus);
    editLatitude->setText(QString::number(city.Latitude));
    editLatitudeMinute->setText(QString::number(city.LatitudeMinute));
    cboSignLongitude->setCurrentIndex(city.LongitudeSign == QLatin1String("-") ? SignMinus : SignPlus);
    editLongitude->setText(QString::number(city.Longitude));
    editLongitudeMinute->setText(QString::number(city.LongitudeMinute));
    cboTimeZone->setCurrentIndex(GetItemIndexIncbo(cboTimeZone, city.TimeZoneText, true, 0));
    editMinuteInTimeZone->setText(city.TimeZoneMinuteText);
    // Fields filled from code raise neither textEdited nor activated, so the save has to be
    // enabled explicitly. The location is sent only when the user clicks save, which checks the
    // fields first.
    EnableSave(bitbtnModifyLatitudeLongitude);
}
