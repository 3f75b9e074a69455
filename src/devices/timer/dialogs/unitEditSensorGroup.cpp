/*
 * Edits one of the four sensor groups of a timer mode, where the kind of group decides which
 * controls show and what the stored numbers mean. Choosing a group reads its row, from the timer
 * if needed, and ShowRow spreads it over the controls; saving goes the other way through
 * RowOfControls, the device command and StoreRow. UseNewLayout, set from the device type at entry,
 * must be the same in both directions, because it decides whether times sit in the limits or in
 * the address pairs. The keys received at entry select the row and the device record throughout.
 */
#include "devices/timer/dialogs/unitEditSensorGroup.h"

#include "devices/timer/dialogs/unitTimerDateEditors.h"
#include "devices/timer/dialogs/unitTimerDialogLook.h"
#include "devices/timer/protocol/unitRecUDPconstDeviceAreaTimer.h"
#include "devices/timer/protocol/unitUDPSentconstDeviceAreaTimer.h"
#include "devices/timer/protocol/zanTimerGroupRequests.h"
#include "devices/timer/pages/unitTimerDialogHost.h"
#include "foundation/text/zanCheck.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/database/zanWorkTable.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "ui/controls/zanComboFill.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFormRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSqlQuery>

namespace {

// Time segments offered by the newer layout. The first two fill four address pairs and the third
// uses the limits.
constexpr int Segments = 3;
// Upper bound for a subnet ID and for a device ID, used while typing and again when saving.
constexpr int LastAddress = 254;
// Upper bound for a typed limit, the largest value that 16 bits can hold.
constexpr int LastLimit = 65535;
// Stored as the high limit of a switch group when the high list has no choice.
constexpr int NoHighSwitch = 255;
// Sub type stored with a numeric group; RowOfControls sets it for that kind alone.
constexpr int NumericSubKind = 2;

// The older models keep one time point or segment in the limits; the newer ones more in the address pairs.
bool IsOlderModel(quint16 deviceType)
{
    // Any type outside these three gets the newer layout.
    return deviceType == 100 || deviceType == 101 || deviceType == 108;
}

// Turns a clock time into minutes of the day: 1:30 gives 90. SetMinutes is the reverse.
int Minutes(const QSpinBox* hour, const QSpinBox* minute)
{
    return hour->value() * 60 + minute->value();
}

// Splits minutes of the day over two boxes: 510 gives 8:30. The hour is clamped, so 1500 gives 25
// and is shown as 23:00. The blockers are needed because a spin box sends valueChanged for changes
// made by code too, which would run the save button rule during loading.
void SetMinutes(QSpinBox* hour, QSpinBox* minute, int value)
{
    const QSignalBlocker quietHour(hour);
    const QSignalBlocker quietMinute(minute);
    hour->setValue(std::clamp(value / 60, 0, 23));
    minute->setValue(std::clamp(value % 60, 0, 59));
}

} // namespace

// Builds the controls for every kind at once; ShowKind later picks the visible ones. The database
// lists stay empty until the entry call, and only the group names S1 to S4 are added here.
TfrmEditSensorGroup::TfrmEditSensorGroup(QWidget* owner)
    : TZanDialogFrame(owner, QStringLiteral("frmEditSensorGroup"), {.ColumnParts = {}, .HasValueGrid = false})
{
    lblCurChannelInfo = NewControl<QLabel>("lblCurChannelInfo", grpDeviceInfo);
    lblCurChannelInfoValue = NewControl<QLabel>("lblCurChannelInfoValue", grpDeviceInfo);
    lblCurSeason = NewControl<QLabel>("lblCurSeason", grpDeviceInfo);
    lblCurSeasonValue = NewControl<QLabel>("lblCurSeasonValue", grpDeviceInfo);
    lblCurMode = NewControl<QLabel>("lblCurMode", grpDeviceInfo);
    lblCurModeValue = NewControl<QLabel>("lblCurModeValue", grpDeviceInfo);
    lblSensorGroup = NewControl<QLabel>("lblSensorGroup", this);
    cboSensorGroup = NewControl<QComboBox>("cboSensorGroup", this);
    lblSensorGroupType = NewControl<QLabel>("lblSensorGroupType", this);
    cboSensorGroupType = NewControl<QComboBox>("cboSensorGroupType", this);
    chkIsValid = NewControl<QCheckBox>("chkIsValid", this);
    lblLowLimit = NewControl<QLabel>("lblLowLimit", this);
    spineditHourInLowLimit = NewTimeBox("spineditHourInLowLimit", this, 23);
    lblColon1 = NewControl<QLabel>("lblColon1", this);
    spineditMinuteInLowLimit = NewTimeBox("spineditMinuteInLowLimit", this, 59);
    cboLowLimit = NewControl<QComboBox>("cboLowLimit", this);
    editLowLimit = NewControl<QLineEdit>("editLowLimit", this);
    lblHighLimit = NewControl<QLabel>("lblHighLimit", this);
    spineditHourInHighLimit = NewTimeBox("spineditHourInHighLimit", this, 23);
    lblColon2 = NewControl<QLabel>("lblColon2", this);
    spineditMinuteInHighLimit = NewTimeBox("spineditMinuteInHighLimit", this, 59);
    cboHighLimit = NewControl<QComboBox>("cboHighLimit", this);
    editHighLimit = NewControl<QLineEdit>("editHighLimit", this);
    lblCountSensor = NewControl<QLabel>("lblCountSensor", this);
    cboCountSensor = NewControl<QComboBox>("cboCountSensor", this);
    lblRelation = NewControl<QLabel>("lblRelation", this);
    cboRelation = NewControl<QComboBox>("cboRelation", this);
    panSensors = NewControl<QFrame>("panSensors", this);
    for (int k = 0; k < SensorGroupSensors; ++k) {
        // Builds the names grpSensor1Addr to grpSensor5Addr, with the number in the middle, which
        // is why the ending is appended to the numbered name.
        grpSensorAddr[k] =
            NewControl<QGroupBox>(NumberedObjectName("grpSensor", k + 1).append("Addr").constData(), panSensors);
        editSubNetID[k] = NewControl<QLineEdit>(NumberedObjectName("editSubNetID", k + 1).constData(), grpSensorAddr[k]);
        editDeviceID[k] = NewControl<QLineEdit>(NumberedObjectName("editDeviceID", k + 1).constData(), grpSensorAddr[k]);
        // CheckAddress may rewrite the text itself: textEdited is sent for typing only, so its
        // setText does not call it again.
        for (QLineEdit* edit : {editSubNetID[k], editDeviceID[k]})
            connect(edit, &QLineEdit::textEdited, this, [this, edit] { CheckAddress(edit); });
    }
    panTimePoint = NewControl<QFrame>("panTimePoint", this);
    for (int k = 0; k < SensorGroupSensors; ++k) {
        lblPoint[k] = NewControl<QLabel>(NumberedObjectName("lblPoint", k + 1).constData(), panTimePoint);
        spHourPoint[k] = NewTimeBox(NumberedObjectName("spHourPoint", k + 1).constData(), panTimePoint, 23);
        spMinutePoint[k] = NewTimeBox(NumberedObjectName("spMinutePoint", k + 1).constData(), panTimePoint, 59);
    }
    panTimeSegment = NewControl<QFrame>("panTimeSegment", this);
    for (int k = 0; k < Segments; ++k) {
        lblSeg[k] = NewControl<QLabel>(NumberedObjectName("lblSeg", k + 1).constData(), panTimeSegment);
        spFrmHourSeg[k] = NewTimeBox(NumberedObjectName("spFrmHourSeg", k + 1).constData(), panTimeSegment, 23);
        spFrmMinuteSeg[k] = NewTimeBox(NumberedObjectName("spFrmMinuteSeg", k + 1).constData(), panTimeSegment, 59);
        lblSegTo[k] = NewControl<QLabel>(NumberedObjectName("lblSegTo", k + 1).constData(), panTimeSegment);
        spToHourSeg[k] = NewTimeBox(NumberedObjectName("spToHourSeg", k + 1).constData(), panTimeSegment, 23);
        spToMinuteSeg[k] = NewTimeBox(NumberedObjectName("spToMinuteSeg", k + 1).constData(), panTimeSegment, 59);
    }
    CreateFrame();
    ApplyTimerDialogLook(this);
    DeclareAlternatives();
    for (int g = 1; g <= 4; ++g)
        cboSensorGroup->addItem(QStringLiteral("S%1").arg(g));
    // No kind is chosen yet, and -1 hides all of the controls that depend on it.
    ShowKind(-1);

    // Shared by the input controls. ShowRow sets loading_ while it fills them, so that loading a
    // group is not taken for an edit.
    const auto saveRule = [this] {
        if (!loading_)
            ApplySaveButtonRule();
    };
    connect(cboSensorGroup, &QComboBox::activated, this, [this] { cboSensorGroupClick(); });
    connect(cboSensorGroupType, &QComboBox::activated, this, [this, saveRule] {
        cboSensorGroupTypeChange();
        saveRule();
    });
    connect(cboCountSensor, &QComboBox::activated, this, [this, saveRule] {
        cboCountSensorChange();
        saveRule();
    });
    for (QComboBox* list : {cboLowLimit, cboRelation})
        connect(list, &QComboBox::activated, this, saveRule);
    connect(chkIsValid, &QCheckBox::clicked, this, saveRule);
    for (QSpinBox* box : {spineditHourInLowLimit, spineditMinuteInLowLimit, spineditHourInHighLimit,
                          spineditMinuteInHighLimit})
        connect(box, &QSpinBox::valueChanged, this, saveRule);
    for (QLineEdit* edit : {editLowLimit, editHighLimit})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { CheckLimit(edit); });
}

void TfrmEditSensorGroup::SetFormCaptions()
{
    setWindowTitle(GetLanguageText("frmEditSensorGroup", "05120"));
}

// The kind's controls lie over one another: only one set shows at a time.
void TfrmEditSensorGroup::DeclareAlternatives()
{
    const QList<QList<QWidget*>> places = {
        {spineditHourInLowLimit, cboLowLimit, editLowLimit},
        {spineditMinuteInLowLimit, cboLowLimit, editLowLimit},
        {lblColon1, cboLowLimit, editLowLimit},
        {spineditHourInHighLimit, cboHighLimit, editHighLimit},
        {spineditMinuteInHighLimit, cboHighLimit, editHighLimit},
        {lblColon2, cboHighLimit, editHighLimit},
        {panSensors, panTimePoint, panTimeSegment}};
    // Each pair within a place is declared once: three widgets give the pairs 0-1, 0-2 and 1-2.
    for (const QList<QWidget*>& place : places)
        for (int i = 0; i < place.size(); ++i)
            for (int j = i + 1; j < place.size(); ++j)
                DeclareOverlap(place[i], place[j]);
}

// Stores the keys first, since the group load at the end builds its queries and device requests
// from them. The kind list must also be filled before that, as ShowRow finds its entries by text.
bool TfrmEditSensorGroup::ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                                 quint8 deviceID, quint8 channel, quint8 season, quint8 mode,
                                                 quint8 dayType, quint8 dayDtl, const QString& seasonText,
                                                 quint8 sensorGroupNo, quint16 deviceType)
{
    channel_ = channel;
    season_ = season;
    mode_ = mode;
    dayType_ = dayType;
    dayDtl_ = dayDtl;
    deviceType_ = deviceType;
    // Keeps the number within the four list entries, so the position groupNo_ - 1 below is 0 to 3.
    groupNo_ = std::clamp<quint8>(sensorGroupNo, 1, 4);
    // Must be set before the group is loaded, because the read request, ShowKind and ShowRow all
    // choose their branch by it.
    UseNewLayout = !IsOlderModel(deviceType);
    FillDeviceHeader(wayOfData, DeviceArea::Timer, model, subNetID, deviceID);
    ShowTimerCurChannel(lblCurChannelInfoValue, QString::number(channel + 1));
    lblCurModeValue->setText(GetLanguageText("frmEditSensorGroup", "05164") + QString::number(mode + 1));
    lblCurSeasonValue->setText(seasonText);
    if (UseNewLayout) {
        lblCurSeason->setText(GetLanguageText("frmEditSensorGroup", "05165"));
        QString day = GetDayTypeNoteFrmDayType(dayType).trimmed();
        // Day type 0 is shown by its name alone; other types get the day's number counted from 1,
        // so dayDtl 2 adds "3".
        if (dayType != 0)
            day += QString::number(dayDtl + 1);
        lblCurSeasonValue->setText(day);
    }
    // The lists read the project's code tables: built at the entry, when the project is open.
    cboSensorGroupType->clear();
    cboAddItem(cboSensorGroupType,
               QStringLiteral("select %1 as Remark from defSensorType order by SensorType").arg(LanguageNoteColumn()),
               QStringLiteral("Remark"), QString(), QString(), false);
    for (QComboBox* list : {cboLowLimit, cboHighLimit})
        list->clear();
    cboAddItem(cboLowLimit, QStringLiteral("select %1 as Remark from defSensorOfSwitch order by ID").arg(LanguageNoteColumn()),
               QStringLiteral("Remark"), QString(), QString(), false);
    // Starts with no kind chosen, so a failed read does not leave the first entry looking like the
    // group's kind.
    cboSensorGroupType->setCurrentIndex(-1);
    cboHighLimit->setCurrentIndex(-1);
    dIndex_ = IsDatabaseWay() ? QString() : HeaderWorkingDIndex();
    cboSensorGroup->setCurrentIndex(groupNo_ - 1);
    // Called directly because setCurrentIndex does not send activated. With the project database
    // as the source it returns at once.
    cboSensorGroupClick();
    // isVisibleTo tells whether the list would show with the dialog, so it works before the dialog
    // is on screen, when isVisible would still be false.
    if (cboCountSensor->isVisibleTo(this))
        cboCountSensorChange();
    FinishEntry();
    ApplySaveButtonRule();
    return true;
}

// The chosen kind is found from the text shown, not from the list position. An empty choice gives
// -1, which ShowKind treats as nothing to show and SaveToDevice refuses.
int TfrmEditSensorGroup::Kind() const
{
    const QString text = cboSensorGroupType->currentText();
    return text.isEmpty() ? -1 : GetSensorTypeFrmSensorTypeNote(text);
}

// Refills the list with 1 to last and keeps the position if it still exists. Going from five
// entries to three, the choice "2" stays, while "5" at position 4 is dropped to no choice.
void TfrmEditSensorGroup::FillCountList(int last)
{
    const int index = cboCountSensor->currentIndex();
    const QSignalBlocker quiet(cboCountSensor);
    cboCountSensor->clear();
    for (int n = 1; n <= last; ++n)
        cboCountSensor->addItem(QString::number(n));
    cboCountSensor->setCurrentIndex(index < last ? index : -1);
}

// The choice is kept by text because leaving out the row with ID 44 can shift the positions. If
// the chosen text is no longer in the list, findText gives -1 and nothing is chosen.
void TfrmEditSensorGroup::FillRelationList(bool withAverage)
{
    const QString chosen = cboRelation->currentText();
    cboRelation->clear();
    cboAddItem(cboRelation,
               QStringLiteral("select %1 as Remark from defSensorRelation %2 order by ID")
                   .arg(LanguageNoteColumn(), withAverage ? QString() : QStringLiteral("where ID<>44")),
               QStringLiteral("Remark"), QString(), QString(), false);
    cboRelation->setCurrentIndex(cboRelation->findText(chosen));
}

// Hides every control that depends on the kind, then shows the set for this kind and layout, so no
// earlier kind leaves anything behind. The kind is passed in, but the closing cboCountSensorChange
// reads it from the list through Kind, so callers choose the list entry first.
void TfrmEditSensorGroup::ShowKind(int kind)
{
    for (QWidget* control : std::initializer_list<QWidget*>{
             lblLowLimit, spineditHourInLowLimit, lblColon1, spineditMinuteInLowLimit, cboLowLimit, editLowLimit,
             lblHighLimit, spineditHourInHighLimit, lblColon2, spineditMinuteInHighLimit, cboHighLimit, editHighLimit,
             lblCountSensor, cboCountSensor, lblRelation, cboRelation, panSensors, panTimePoint, panTimeSegment})
        control->hide();
    const bool timeKind = kind == SensorKindTimePoint || kind == SensorKindTimeSegment;
    // The newer layout holds several times in a panel of its own, with the count list above it: up
    // to five points or three segments.
    if (timeKind && UseNewLayout) {
        lblCountSensor->setText(kind == SensorKindTimePoint ? GetLanguageText("frmEditSensorGroup", "05160") : GetLanguageText("frmEditSensorGroup", "05161"));
        FillCountList(kind == SensorKindTimePoint ? SensorGroupSensors : Segments);
        lblCountSensor->show();
        cboCountSensor->show();
        (kind == SensorKindTimePoint ? panTimePoint : panTimeSegment)->show();
        return;
    }
    // The older layout has one time: a point uses only the low boxes, a segment uses low as its
    // start and high as its end.
    if (timeKind) {
        lblLowLimit->setText(kind == SensorKindTimePoint ? GetLanguageText("frmTimer", "04758") : GetLanguageText("frmEditSensorGroup", "05135"));
        for (QWidget* control : std::initializer_list<QWidget*>{lblLowLimit, spineditHourInLowLimit, lblColon1,
                                                                 spineditMinuteInLowLimit})
            control->show();
        if (kind == SensorKindTimeSegment) {
            lblHighLimit->setText(GetLanguageText("frmEditSensorGroup", "05136"));
            for (QWidget* control : std::initializer_list<QWidget*>{lblHighLimit, spineditHourInHighLimit, lblColon2,
                                                                     spineditMinuteInHighLimit})
                control->show();
        }
        return;
    }
    // Any other kind, -1 included, ends here with everything hidden.
    if (kind != SensorKindSwitch && kind != SensorKindNumeric)
        return;
    lblCountSensor->setText(GetLanguageText("frmEditSensorGroup", "05132"));
    FillCountList(SensorGroupSensors);
    if (kind == SensorKindSwitch) {
        lblLowLimit->setText(GetLanguageText("frmTimer", "04760") + QLatin1Char(':'));
        cboLowLimit->show();
        // The relation list depends on the kind: a switch group is not offered the row with ID 44,
        // a numeric one is.
        FillRelationList(false);
    } else {
        lblLowLimit->setText(GetLanguageText("frmEditSensorGroup", "05130"));
        lblHighLimit->setText(GetLanguageText("frmEditSensorGroup", "05131"));
        editLowLimit->show();
        editHighLimit->show();
        lblHighLimit->show();
        FillRelationList(true);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{lblLowLimit, lblCountSensor, cboCountSensor, panSensors})
        control->show();
    // Must come after panSensors is shown, because the relation controls appear only if that panel
    // is visible.
    cboCountSensorChange();
}

void TfrmEditSensorGroup::cboSensorGroupTypeChange()
{
    ShowKind(Kind());
}

void TfrmEditSensorGroup::cboCountSensorChange()
{
    // Positions count from 0, so no choice (-1) becomes a count of 0 and disables every entry.
    const int count = cboCountSensor->currentIndex() + 1;   // 0: none chosen
    const int kind = Kind();
    if (UseNewLayout && kind == SensorKindTimePoint) {
        for (int k = 0; k < SensorGroupSensors; ++k)
            for (QSpinBox* box : {spHourPoint[k], spMinutePoint[k]})
                box->setEnabled(k < count);
        return;
    }
    if (UseNewLayout && kind == SensorKindTimeSegment) {
        for (int k = 0; k < Segments; ++k)
            for (QSpinBox* box : {spFrmHourSeg[k], spFrmMinuteSeg[k], spToHourSeg[k], spToMinuteSeg[k]})
                box->setEnabled(k < count);
        return;
    }
    // A relation joins sensors, so it appears from two on. The panel test keeps it hidden for the
    // time kinds of the older layout, which also get this far.
    const bool related = count >= 2;
    lblRelation->setVisible(related && panSensors->isVisibleTo(this));
    cboRelation->setVisible(related && panSensors->isVisibleTo(this));
    for (int k = 0; k < SensorGroupSensors; ++k)
        grpSensorAddr[k]->setEnabled(k < count);
}

// Runs on each keystroke. An empty field is left alone so that the user can clear it and type
// anew; other text that fails the range check, such as 300, is replaced by 0 at once.
void TfrmEditSensorGroup::CheckAddress(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return;
    if (!IsNumericInRange(text, true, 0, LastAddress, true))
        edit->setText(QStringLiteral("0"));
    ApplySaveButtonRule();
}

// Works like CheckAddress, with the wider range of the limits: 70000 is replaced by 0.
void TfrmEditSensorGroup::CheckLimit(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return;
    if (!IsNumericInRange(text, true, 0, LastLimit, true))
        edit->setText(QStringLiteral("0"));
    ApplySaveButtonRule();
}

// Makes sure the working table has this group. A row with IsHadUpdated=1 is used without asking
// the timer; if there is none, or the query itself fails, the group is requested with the command
// that fits the layout. Its result tells whether the table can now be read.
bool TfrmEditSensorGroup::ReadGroupIfMissing(int group)
{
    QSqlQuery q(PublicConnection);
    const bool read = RunStatement(q,
                                   QStringLiteral("select 1 from tmpSensorGroup where Mode=? and DayDtl=? and DayType=? "
                                                  "and SeasonIndex=? and ChannelIndex=? and DIndex=? and "
                                                  "IsHadUpdated=1 and SensorGroupIndex=?"),
                                   {mode_, dayDtl_, dayType_, season_, channel_, DIndexParam(dIndex_), group}) &&
                      q.next();
    if (read)
        return true;
    return UseNewLayout ? ReadDayModeContent(HeaderSubNetID(), HeaderDeviceID(), dayType_, channel_, season_, dayDtl_,
                                             mode_, quint8(group), TimerSensorGroupContext)
                        : ReadDayModeContentOld(HeaderSubNetID(), HeaderDeviceID(), dayType_, channel_, season_,
                                                dayDtl_, mode_, quint8(group), TimerSensorGroupContext);
}

// Loads the chosen group. Without a choice, with the project as the source, or when the read or
// the query fails, the controls keep what they showed.
void TfrmEditSensorGroup::cboSensorGroupClick()
{
    const int group = cboSensorGroup->currentIndex() + 1;
    if (group < 1 || IsDatabaseWay())
        return;
    // Set before the read, since StoreRow and the device command address the group by this number
    // and it must match the list.
    groupNo_ = quint8(group);
    if (!ReadGroupIfMissing(group))
        return;
    QSqlQuery q(PublicConnection);
    if (!RunStatement(q,
                      QStringLiteral("select SensorGroupType, SensorGroupSubType, SensorValid, LowLimit, HighLimit, "
                                     "QtyCount, Relation, SubNetID1, DeviceID1, SubNetID2, DeviceID2, SubNetID3, "
                                     "DeviceID3, SubNetID4, DeviceID4, SubNetID5, DeviceID5 from tmpSensorGroup where "
                                     "SensorGroupIndex=? and Mode=? and DayDtl=? and DayType=? and SeasonIndex=? and "
                                     "ChannelIndex=? and DIndex=?"),
                      {group, mode_, dayDtl_, dayType_, season_, channel_, DIndexParam(dIndex_)}) ||
        !q.next())
        return;
    // The values go in by position, so the first seven selected columns must stay in the order of
    // the struct's members.
    TTimerSensorGroupRow row{q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toInt(),
                             q.value(4).toInt(), q.value(5).toInt(), q.value(6).toInt()};
    for (int k = 0; k < SensorGroupSensors; ++k) {
        // The select alternates subnet and device from column 7 on: k = 2 reads columns 11 and 12,
        // which are SubNetID3 and DeviceID3.
        row.SubNetIDs[size_t(k)] = q.value(7 + 2 * k).toInt();
        row.DeviceIDs[size_t(k)] = q.value(8 + 2 * k).toInt();
    }
    ShowRow(row);
}

// Fills the controls from a stored row, undoing what RowOfControls packs. The order matters: kind
// first, then the visible set with its count list, then the values, and last the enabling by
// count.
void TfrmEditSensorGroup::ShowRow(const TTimerSensorGroupRow& row)
{
    loading_ = true;
    // Chosen before ShowKind runs, because the count handling called from there asks Kind, which
    // reads this list.
    cboSensorGroupType->setCurrentIndex(cboSensorGroupType->findText(GetSensorTypeNoteFrmSensorType(quint8(row.Type)).trimmed()));
    ShowKind(row.Type);
    chkIsValid->setChecked(row.Valid == 1);
    const int count = std::clamp(row.Count, 0, SensorGroupSensors);
    // A count of 3 selects position 2. A count of 0, or one beyond the list such as 5 with three
    // segments, leaves no choice.
    if (cboCountSensor->isVisibleTo(this))
        cboCountSensor->setCurrentIndex(count - 1 < cboCountSensor->count() ? count - 1 : -1);
    if (row.Type == SensorKindTimePoint && UseNewLayout) {
        for (int k = 0; k < SensorGroupSensors; ++k)
            SetMinutes(spHourPoint[k], spMinutePoint[k], k < count ? row.SubNetIDs[size_t(k)] * 60 + row.DeviceIDs[size_t(k)] : 0);
    } else if (row.Type == SensorKindTimeSegment && UseNewLayout) {
        // Segment k takes pairs 2 * k and 2 * k + 1 as start and end, so the second one reads
        // pairs 2 and 3.
        for (int k = 0; k < 2; ++k) {
            SetMinutes(spFrmHourSeg[k], spFrmMinuteSeg[k], row.SubNetIDs[size_t(2 * k)] * 60 + row.DeviceIDs[size_t(2 * k)]);
            SetMinutes(spToHourSeg[k], spToMinuteSeg[k],
                       row.SubNetIDs[size_t(2 * k + 1)] * 60 + row.DeviceIDs[size_t(2 * k + 1)]);
        }
        // The third segment is kept in the limits as minutes of the day: 480 and 1020 show as 8:00
        // to 17:00.
        SetMinutes(spFrmHourSeg[2], spFrmMinuteSeg[2], row.Low);
        SetMinutes(spToHourSeg[2], spToMinuteSeg[2], row.High);
    } else if (row.Type == SensorKindTimePoint || row.Type == SensorKindTimeSegment) {
        // Both limits are set for a time point too; ShowKind has hidden the high boxes then.
        SetMinutes(spineditHourInLowLimit, spineditMinuteInLowLimit, row.Low);
        SetMinutes(spineditHourInHighLimit, spineditMinuteInHighLimit, row.High);
    } else if (row.Type == SensorKindSwitch || row.Type == SensorKindNumeric) {
        if (row.Type == SensorKindSwitch) {
            // The stored number is turned into its note and searched in the list, so the position
            // need not equal the number. A note that is not found leaves no choice.
            cboLowLimit->setCurrentIndex(cboLowLimit->findText(GetSensorSwitchNoteFrmSensorSwitch(quint8(row.Low)).trimmed()));
        } else {
            editLowLimit->setText(QString::number(row.Low));
            editHighLimit->setText(QString::number(row.High));
        }
        for (int k = 0; k < SensorGroupSensors; ++k) {
            // Fields past the count are emptied, so addresses of the group shown before do not
            // remain.
            editSubNetID[k]->setText(k < count ? QString::number(row.SubNetIDs[size_t(k)]) : QString());
            editDeviceID[k]->setText(k < count ? QString::number(row.DeviceIDs[size_t(k)]) : QString());
        }
        cboRelation->setCurrentIndex(
            cboRelation->findText(GetSensorRelationNoteFrmSensorRelation(quint8(row.Relation)).trimmed()));
    }
    if (cboCountSensor->isVisibleTo(this))
        cboCountSensorChange();
    loading_ = false;
}

// Builds the row to save from the controls, or shows a message and returns nothing at the first
// missing or bad input. Only the fields its kind uses are set; the others keep the defaults of a
// new row.
std::optional<TTimerSensorGroupRow> TfrmEditSensorGroup::RowOfControls()
{
    const auto refuse = [this](const QString& text) -> std::optional<TTimerSensorGroupRow> {
        ShowMessageBox(text, windowTitle());
        return std::nullopt;
    };
    if (cboSensorGroup->currentText().isEmpty())
        return refuse(GetLanguageText("frmEditSensorGroup", "05151"));
    if (cboSensorGroupType->currentText().isEmpty())
        return refuse(GetLanguageText("frmEditSensorGroup", "05152"));
    TTimerSensorGroupRow row;
    row.Type = Kind();
    row.Valid = chkIsValid->isChecked() ? 1 : 0;
    const int count = cboCountSensor->currentText().toInt();
    if (row.Type == SensorKindSwitch || row.Type == SensorKindNumeric) {
        const QString addressTexts[] = {GetLanguageText("frmEditSensorGroup", "05155"),
                                        GetLanguageText("frmEditSensorGroup", "05156"),
                                        GetLanguageText("frmEditSensorGroup", "05157"),
                                        GetLanguageText("frmEditSensorGroup", "05158"),
                                        GetLanguageText("frmEditSensorGroup", "05159")};
        // The count is checked before the addresses, as it tells how many of them are read.
        if (cboCountSensor->currentText().isEmpty())
            return refuse(GetLanguageText("frmEditSensorGroup", "05153"));
        // A single sensor has nothing to be related to, so a relation is asked for only from two
        // on.
        if (count >= 2 && cboRelation->currentText().isEmpty())
            return refuse(GetLanguageText("frmEditSensorGroup", "05154"));
        for (int k = 0; k < count && k < SensorGroupSensors; ++k) {
            const QString subNet = editSubNetID[k]->text().trimmed();
            const QString device = editDeviceID[k]->text().trimmed();
            // Checked again although CheckAddress watches the typing, because that check lets an
            // empty field pass. The message is the one for sensor k.
            if (!IsNumericInRange(subNet, true, 0, LastAddress, false) ||
                !IsNumericInRange(device, true, 0, LastAddress, false))
                return refuse(addressTexts[k]);
            row.SubNetIDs[size_t(k)] = subNet.toInt();
            row.DeviceIDs[size_t(k)] = device.toInt();
        }
        row.Count = count;
        // Without a choice the relation is stored as 0, which gets here only with a count of 1.
        row.Relation = cboRelation->currentText().isEmpty()
                           ? 0
                           : GetSensorRelationFrmSensorRelationNote(cboRelation->currentText());
        if (row.Type == SensorKindSwitch) {
            row.Low = cboLowLimit->currentText().isEmpty() ? 0 : GetSensorSwitchFrmSensorSwitchNote(cboLowLimit->currentText());
            row.High = cboHighLimit->currentText().isEmpty() ? NoHighSwitch
                                                              : GetSensorSwitchFrmSensorSwitchNote(cboHighLimit->currentText());
        } else {
            row.SubType = NumericSubKind;
            // Text that is no number converts to 0, so an empty limit is saved as 0.
            row.Low = editLowLimit->text().trimmed().toInt();
            row.High = editHighLimit->text().trimmed().toInt();
        }
        return row;
    }
    if ((row.Type == SensorKindTimePoint || row.Type == SensorKindTimeSegment) && UseNewLayout) {
        if (cboCountSensor->currentText().isEmpty())
            return refuse(GetLanguageText("frmEditSensorGroup", "05153"));
        row.Count = count;
        if (row.Type == SensorKindTimePoint) {
            for (int k = 0; k < count && k < SensorGroupSensors; ++k) {
                // Hour and minute go into the pair ShowRow takes them from: 8:30 is stored as 8
                // and 30, not as 510.
                row.SubNetIDs[size_t(k)] = spHourPoint[k]->value();
                row.DeviceIDs[size_t(k)] = spMinutePoint[k]->value();
            }
        } else {
            // At most two segments fit in the pairs: the second uses pairs 2 and 3, and the fifth
            // pair stays unused.
            for (int k = 0; k < std::min(count, 2); ++k) {
                row.SubNetIDs[size_t(2 * k)] = spFrmHourSeg[k]->value();
                row.DeviceIDs[size_t(2 * k)] = spFrmMinuteSeg[k]->value();
                row.SubNetIDs[size_t(2 * k + 1)] = spToHourSeg[k]->value();
                row.DeviceIDs[size_t(2 * k + 1)] = spToMinuteSeg[k]->value();
            }
            // Only a count of 3 fills the limits; with fewer segments they keep their defaults.
            if (count >= Segments) {
                row.Low = Minutes(spFrmHourSeg[2], spFrmMinuteSeg[2]);
                row.High = Minutes(spToHourSeg[2], spToMinuteSeg[2]);
            }
        }
        return row;
    }
    if (row.Type == SensorKindTimePoint || row.Type == SensorKindTimeSegment) {
        // In the older layout the limits hold minutes of the day, so a segment from 8:00 to 17:30
        // is stored as 480 and 1050. A point sets the low limit alone.
        row.Low = Minutes(spineditHourInLowLimit, spineditMinuteInLowLimit);
        if (row.Type == SensorKindTimeSegment)
            row.High = Minutes(spineditHourInHighLimit, spineditMinuteInHighLimit);
    }
    return row;
}

// Writes the row back under the keys of the open mode and group. IsHadUpdated=1 lets
// ReadGroupIfMissing use it next time without asking the timer.
bool TfrmEditSensorGroup::StoreRow(const TTimerSensorGroupRow& row)
{
    TSqlParams params{row.Type, row.SubType, row.Valid, row.Low, row.High, row.Count};
    // The statement lists the five subnets first and then the five devices, unlike the alternating
    // select in cboSensorGroupClick, so two loops are needed.
    for (int k = 0; k < SensorGroupSensors; ++k)
        params << row.SubNetIDs[size_t(k)];
    for (int k = 0; k < SensorGroupSensors; ++k)
        params << row.DeviceIDs[size_t(k)];
    params << row.Relation << groupNo_ << mode_ << dayDtl_ << dayType_ << season_ << channel_ << DIndexParam(dIndex_);
    return ExecSQL(QStringLiteral("update tmpSensorGroup set SensorGroupType=?, SensorGroupSubType=?, SensorValid=?, "
                                  "LowLimit=?, HighLimit=?, QtyCount=?, SubNetID1=?, SubNetID2=?, SubNetID3=?, "
                                  "SubNetID4=?, SubNetID5=?, DeviceID1=?, DeviceID2=?, DeviceID3=?, DeviceID4=?, "
                                  "DeviceID5=?, Relation=?, IsHadUpdated=1 where SensorGroupIndex=? and Mode=? and "
                                  "DayDtl=? and DayType=? and SeasonIndex=? and ChannelIndex=? and DIndex=?"),
                   params);
}

// Input is checked before the device is touched, and a kind outside 0 to SensorKindNumeric is
// refused. The record is encoded for the layout, sent, then stored in the table, and the tree is
// refreshed last; a failure at any step returns false and skips the rest.
bool TfrmEditSensorGroup::SaveToDevice()
{
    const std::optional<TTimerSensorGroupRow> row = RowOfControls();
    if (!row || row->Type < 0 || row->Type > SensorKindNumeric || !MayModifyDevices(windowTitle()))
        return false;
    if (!ModifyTimerDayModeContent(HeaderSubNetID(), HeaderDeviceID(), dayType_, channel_, season_, dayDtl_, mode_,
                                   groupNo_, EncodeSensorGroupRecord(*row, UseNewLayout)))
        return false;
    // Set once the timer has accepted the record, even if storing the row then fails, since the
    // device content has changed by then.
    IsSensorGroupSaved = true;
    if (!StoreRow(*row))
        return false;
    RefreshTree();
    return true;
}

// The group's node in the channel tree the editor shows: the newer tree marks it by its enable flag and chooses
// it so that its content shows, the older one reads it again.
void TfrmEditSensorGroup::RefreshTree()
{
    ITimerDialogHost* host = FindTimerDialogHost();
    if (!host)
        return;
    // The key names the mode that owns the group. The group number is not part of it and goes
    // separately to the selection.
    const TTimerNodeKey mode{.ChannelIndex = channel_, .SeasonIndex = season_, .DayType = dayType_,
                             .DayDtl = dayDtl_, .Mode = mode_};
    if (host->IsNewChannelPageShown()) {
        host->ReloadSensorGroupNode(TTimerChannelTree::Newer, mode);
        host->SelectSensorGroupNode(mode, groupNo_);
        return;
    }
    // The older tree is reloaded only for seasons up to 4 and day types up to 2; other keys leave
    // it as it is.
    if (season_ > 4 || dayType_ > 2)
        return;
    host->ReloadSensorGroupNode(TTimerChannelTree::Older, mode);
}

void RegisterEditSensorGroupDialog()
{
    RegisterFormFactory(QStringLiteral("frmEditSensorGroup"),
                        [](QWidget* owner) -> QWidget* { return new TfrmEditSensorGroup(owner); });
}
