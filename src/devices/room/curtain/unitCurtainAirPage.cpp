/*
 * Builds the fresh-air page and moves its values between the lists and the device. A read leaves
 * its answer in shared reply state (CurtainWindTimes, CurtainWindSpeeds, CurtainStepReply, the
 * output kind), from which the lists are then set. A write goes the other way, from the lists to
 * bytes, after the user's right and the needed choices are checked. The host's device type decides
 * what is read beyond the state, and the four groups stay disabled while the requests run.
 */
#include "devices/room/curtain/unitCurtainAirPage.h"

#include "devices/room/protocol/zanCurtainCtrlRequests.h"
#include "devices/room/protocol/zanCurtainRecords.h"
#include "devices/room/curtain/unitCurtainRules.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Both counts must agree with the array sizes in the header (Relays, StepLabels, Steps) and with
// the name tables in the constructor, since the loops index them all unchecked.
constexpr int RelayCount = 3;
constexpr int StepCount = 4;
// The item ReadAirState asks for; an answer that carries another item number is not shown.
constexpr quint8 StateItem = 1;
// The output kinds the 117 reports and takes.
constexpr quint8 CurrentOutput = 1;
constexpr quint8 VoltageOutput = 2;

// Fills the list with from to to, both included, and leaves it without a choice, so a caller has
// to choose again afterwards. The index is the value less from: in a list from 1 to 10 the value 5
// has index 4, in one from 0 to 60 index and value are equal.
void FillNumbers(QComboBox* list, int from, int to)
{
    list->clear();
    for (int value = from; value <= to; ++value)
        list->addItem(QString::number(value));
    list->setCurrentIndex(-1);
}

// Replaces the texts and keeps the choice, which clear() drops. Adding items to an empty list
// makes Qt choose the first one; setting the old index last undoes that, so a list without a
// choice stays without one.
void FillTexts(QComboBox* list, const QStringList& texts)
{
    const int chosen = list->currentIndex();
    list->clear();
    list->addItems(texts);
    list->setCurrentIndex(chosen);
}

// An index the list has, or none.
void Choose(QComboBox* list, int index)
{
    // With four functions in the list a reported 7 becomes -1: the list shows blank, and IsChosen
    // stops a save until the user chooses.
    list->setCurrentIndex(index >= 0 && index < list->count() ? index : -1);
}

} // namespace

TCurtainAirPage::TCurtainAirPage(ICurtainEditorHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("tabAirCon"));
    pages->addTab(this, QString());

    gbAirState = NewControl<QGroupBox>("gbAirState", this);
    lblAirMode = NewControl<QLabel>("lblAirMode", gbAirState);
    cboAirMode = NewControl<QComboBox>("cboAirMode", gbAirState);
    lblAirModeState = NewControl<QLabel>("lblAirModeState", gbAirState);
    cboAirModeState = NewControl<QComboBox>("cboAirModeState", gbAirState);
    btnSave = NewControl<QPushButton>("btnSave", gbAirState);

    gbAirTime = NewControl<QGroupBox>("gbAirTime", this);
    lblWindTime = NewControl<QLabel>("lblWindTime", gbAirTime);
    cboWindTime = NewControl<QComboBox>("cboWindTime", gbAirTime);
    lblSecondUnits[0] = NewControl<QLabel>("lblWindTimeUnit", gbAirTime);
    lblWindClose = NewControl<QLabel>("lblWindClose", gbAirTime);
    cboWindClose = NewControl<QComboBox>("cboWindClose", gbAirTime);
    lblSecondUnits[1] = NewControl<QLabel>("lblWindCloseUnit", gbAirTime);
    lblModeTime = NewControl<QLabel>("lblModeTime", gbAirTime);
    cboModeTime = NewControl<QComboBox>("cboModeTime", gbAirTime);
    cboModeTime1 = NewControl<QComboBox>("cboModeTime1", gbAirTime);
    lblTimeValue1 = NewControl<QLabel>("lblTimeValue1", gbAirTime);
    RbtnMinute = NewControl<QRadioButton>("RbtnMinute", gbAirTime);
    RbtnSecond = NewControl<QRadioButton>("RbtnSecond", gbAirTime);
    lblModeClose = NewControl<QLabel>("lblModeClose", gbAirTime);
    cboModeClose = NewControl<QComboBox>("cboModeClose", gbAirTime);
    lblSecondUnits[2] = NewControl<QLabel>("lblModeCloseUnit", gbAirTime);
    btnSaveTime = NewControl<QPushButton>("btnSaveTime", gbAirTime);

    gbAirEle = NewControl<QGroupBox>("gbAirEle", this);
    // High, middle, low is the order of CurtainWindSpeeds 1 to 3 and of the levels btnSaveEleClick
    // sends, so the places in this table carry meaning.
    const char* windNames[] = {"cboWindHigh", "cboWIndMid", "cboWindLow"};
    for (int level = 0; level < 3; ++level) {
        lblWindEle[std::size_t(level)] =
            NewControl<QLabel>(QStringLiteral("lblWindEle%1").arg(level + 1).toLatin1(), gbAirEle);
        WindCombos[std::size_t(level)] = NewControl<QComboBox>(windNames[level], gbAirEle);
        lblWindEleValues[std::size_t(level)] =
            NewControl<QLabel>(QStringLiteral("lblWindEleValue%1").arg(level + 1).toLatin1(), gbAirEle);
    }
    rbtnOutputCur = NewControl<QRadioButton>("rbtnOutputCur", gbAirEle);
    rbtnOutputVol = NewControl<QRadioButton>("rbtnOutputVol", gbAirEle);
    btnSaveEle = NewControl<QPushButton>("btnSaveEle", gbAirEle);

    GrpSetModeOfPanel = NewControl<QGroupBox>("GrpSetModeOfPanel", this);
    const char* functionNames[] = {"ComboBox1", "ComboBox6", "ComboBox11"};
    const char* stepWords[] = {"First", "Second", "Third", "Four"};
    const char* relayWords[] = {"One", "Two", "Three"};
    for (int relay = 0; relay < RelayCount; ++relay) {
        TRelayControls& controls = Relays[std::size_t(relay)];
        controls.Title = NewControl<QLabel>(QStringLiteral("lblRelay%1").arg(relay + 1).toLatin1(), GrpSetModeOfPanel);
        controls.Function = NewControl<QComboBox>(functionNames[relay], GrpSetModeOfPanel);
        for (int step = 0; step < StepCount; ++step) {
            controls.StepLabels[std::size_t(step)] = NewControl<QLabel>(
                QStringLiteral("lb%1Step%2").arg(QLatin1String(stepWords[step]), QLatin1String(relayWords[relay]))
                    .toLatin1(),
                GrpSetModeOfPanel);
            // The numbers run on by five for each relay: its function list has the first (1, 6,
            // 11) and its steps the next four. Relay 1 with step 2, both counted from 0, gives 1 *
            // 5 + 2 + 2 = 9, "ComboBox9".
            controls.Steps[std::size_t(step)] = NewControl<QComboBox>(
                QStringLiteral("ComboBox%1").arg(relay * 5 + step + 2).toLatin1(), GrpSetModeOfPanel);
            FillNumbers(controls.Steps[std::size_t(step)], 0, 60);
        }
        controls.Save =
            NewControl<QPushButton>(QStringLiteral("btnRelay%1").arg(QLatin1String(relayWords[relay])).toLatin1(),
                                    GrpSetModeOfPanel);
        // The signal activated comes from the user's choice and not from setCurrentIndex, which is
        // why ReadRelayFunctions resets the labels itself.
        connect(controls.Function, &QComboBox::activated, this, [this, relay](int index) {
            ResetStepLabels(relay, index == 1 || index == 2 || index < 0);
        });
        // The loop counts relays from 0; btnRelayClick and the requests count them from 1.
        connect(controls.Save, &QPushButton::clicked, this, [this, relay] { btnRelayClick(relay + 1); });
    }

    bitbtnCloseInAir = NewControl<QPushButton>("bitbtnCloseInAir", this);
    connect(bitbtnCloseInAir, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    popAirMenu = new QMenu(this);
    popAirMenu->setObjectName(QStringLiteral("popAirMenu"));
    popAir = popAirMenu->addAction(QString());
    popAir->setObjectName(QStringLiteral("popAir"));
    connect(popAir, &QAction::triggered, this, [this] { popAirClick(); });
    PopUpOnRightClick(this, popAirMenu);

    // In these three lists the index plus 1 is the value; ReadAirTimes and btnSaveTimeClick both
    // convert that way, so the lower bound can't change alone.
    for (QComboBox* list : {cboWindTime, cboWindClose, cboModeClose})
        FillNumbers(list, 1, 10);
    // The lists start with volts, and the two kind buttons stay hidden until ReadAirConPage finds
    // a 117.
    FillWindLevels(false);
    rbtnOutputCur->hide();
    rbtnOutputVol->hide();
    FillAirCombos();
    // The button is checked before its signal is connected below, so the matching list and unit
    // are shown by a direct call.
    RbtnMinute->setChecked(true);
    ModeTimeUnitChange();

    // The two buttons share a parent and exclude each other, so the toggling of this one reports a
    // change in either direction.
    connect(RbtnMinute, &QRadioButton::toggled, this, [this] { ModeTimeUnitChange(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    connect(btnSaveTime, &QPushButton::clicked, this, [this] { btnSaveTimeClick(); });
    connect(btnSaveEle, &QPushButton::clicked, this, [this] { btnSaveEleClick(); });
    // Only the user's click writes the kind; showing what the device reported does not.
    connect(rbtnOutputCur, &QRadioButton::clicked, this, [this] { OutputKindClick(); });
    connect(rbtnOutputVol, &QRadioButton::clicked, this, [this] { OutputKindClick(); });
}

// Fills the lists that hold texts, at construction and again from SetCaptions, each keeping its
// choice. The order of the texts is fixed by the device's values: the index itself goes into
// AirControlValue and into the relay's function byte.
void TCurtainAirPage::FillAirCombos()
{
    FillTexts(cboAirMode, {GetLanguageText("frmNewAirSet", "00007"), GetLanguageText("frmNewAirSet", "00008"),
                           GetLanguageText("frmNewAirSet", "00009")});
    FillTexts(cboAirModeState, {GetLanguageText("frmNewAirSet", "00062"), GetLanguageText("frmNewAirSet", "00079"),
                                GetLanguageText("frmNewAirSet", "00012"), GetLanguageText("frmNewAirSet", "00080")});
    const QStringList functions{GetLanguageText("frmNewAirSet", "00115"), GetLanguageText("frmNewAirSet", "00116"),
                                GetLanguageText("frmNewAirSet", "00117"), GetLanguageText("frmNewAirSet", "00118")};
    for (TRelayControls& relay : Relays)
        FillTexts(relay.Function, functions);
    // Numbers need no translation, so these two are filled once; filling them at each language
    // change would drop the user's choice. Index 0 stands for 3 in the list of seconds and for 1
    // in the list of minutes.
    if (cboModeTime->count() == 0) {
        FillNumbers(cboModeTime1, 3, 127);
        FillNumbers(cboModeTime, 1, 10);
    }
}

void TCurtainAirPage::SetCaptions()
{
    FillAirCombos();
    popAir->setText(GetLanguageText("public", "99830"));
    // The labels with minutes come from the language table and are written anew for functions 1
    // and 2. For the other functions, or none, the labels are left as they are.
    for (int relay = 0; relay < RelayCount; ++relay) {
        const int function = Relays[std::size_t(relay)].Function->currentIndex();
        if (function == 1 || function == 2)
            ResetStepLabels(relay, true);
    }
}

void TCurtainAirPage::SetRelaysShown(bool shown)
{
    GrpSetModeOfPanel->setVisible(shown);
}

bool TCurtainAirPage::IsType(std::initializer_list<quint16> types) const
{
    return std::find(types.begin(), types.end(), host_.DevType()) != types.end();
}

// Keeps the user from changing a value or starting another action of the groups while a request
// runs. The close button stands outside the four groups and is not touched.
void TCurtainAirPage::SetAirGroupsEnabled(bool enabled)
{
    for (QGroupBox* group : {gbAirState, gbAirTime, gbAirEle, GrpSetModeOfPanel})
        group->setEnabled(enabled);
}

// The units have different ranges, so each has its own list and just one of them is shown. Both
// keep their choice when the unit changes; btnSaveTimeClick takes the list of the checked unit.
void TCurtainAirPage::ModeTimeUnitChange()
{
    const bool inSeconds = RbtnSecond->isChecked();
    cboModeTime1->setVisible(inSeconds);
    cboModeTime->setVisible(!inSeconds);
    lblTimeValue1->setText(inSeconds ? QStringLiteral("(S)") : QStringLiteral("(M)"));
}

void TCurtainAirPage::FillWindLevels(bool current)
{
    for (std::size_t level = 0; level < WindCombos.size(); ++level) {
        // The same index means another level in each range: index 3 is 7 mA or 3 V. The levels are
        // therefore looked up and saved by their text, and each refill drops the choices made.
        FillNumbers(WindCombos[level], current ? 4 : 0, current ? 20 : 10);
        lblWindEleValues[level]->setText(current ? QStringLiteral("(MA)") : QStringLiteral("(V)"));
    }
}

void TCurtainAirPage::ResetStepLabels(int relay, bool withMinutes)
{
    const QString minuteTexts[] = {GetLanguageText("frmAirObjInfo", "00049"), GetLanguageText("frmAirObjInfo", "00050"),
                                   GetLanguageText("frmAirObjInfo", "00051"), GetLanguageText("frmAirObjInfo", "00052")};
    TRelayControls& controls = Relays[std::size_t(relay)];
    for (int step = 0; step < StepCount; ++step) {
        QLabel* label = controls.StepLabels[std::size_t(step)];
        // Without minutes the label is cut back to the part before its first colon: "A: B" becomes
        // "A:". Doing it again changes nothing, so the label's own wording survives repeated
        // calls.
        label->setText(withMinutes ? minuteTexts[step]
                                   : label->text().section(QLatin1Char(':'), 0, 0) + QLatin1Char(':'));
    }
}

bool TCurtainAirPage::IsChosen(const QComboBox* list, const QLabel* label)
{
    if (list->currentIndex() >= 0)
        return true;
    // The message names the field by its label without the colon and what follows it, so a step
    // label with minutes gives its first part alone.
    const QString field = label->text().section(QLatin1Char(':'), 0, 0).trimmed();
    ShowMessageBox(GetLanguageText("frmCurtainController", "00032").arg(field), host_.Caption());
    return false;
}

// ---- Reads ------------------------------------------------------------------------------------------------------

void TCurtainAirPage::ReadAirConPage()
{
    // These two objects live to the end of the function and so span all the requests below.
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    SetAirGroupsEnabled(false);
    const bool module = IsType({117});
    rbtnOutputCur->setVisible(module);
    rbtnOutputVol->setVisible(module);
    // Each read runs only when those before it succeeded, so a device that fails to answer is not
    // asked for the rest. The groups are enabled again at the end in either case.
    bool ok = ReadAirState();
    if (ok && IsType({111, 112, 117}))
        ok = ReadAirTimes() && ReadAirWindEle();
    if (ok && IsType({112, 117}))
        ok = ReadRelayFunctions();
    if (ok && module
        && ReadModifyOutputVoltage(host_.DevSubNetID(), host_.DevDeviceID(), TReadOrModify::Read)) {
        // Shown only: the kind is written back when the user changes it, never on entering.
        rbtnOutputCur->setChecked(OutputKind() == CurrentOutput);
        rbtnOutputVol->setChecked(OutputKind() == VoltageOutput);
        if (OutputKind() == CurrentOutput || OutputKind() == VoltageOutput) {
            // The levels were read above while the lists still had the range of an earlier kind.
            // Now that the kind is known the lists are refilled, which clears them, and the speeds
            // already in CurtainWindSpeeds are shown again without another request. A kind that is
            // neither of the two leaves the lists alone.
            FillWindLevels(OutputKind() == CurrentOutput);
            ShowAirWindEle();
        }
    }
    SetAirGroupsEnabled(true);
}

// Unlike on entering the page, the results are ignored, so one failed read does not hold back the
// next. The output kind is not asked for here: the levels are shown in the range the lists have.
void TCurtainAirPage::popAirClick()
{
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    SetAirGroupsEnabled(false);
    ReadAirState();
    if (IsType({111, 112, 117})) {
        ReadAirTimes();
        ReadAirWindEle();
    }
    if (IsType({112, 117}))
        ReadRelayFunctions();
    SetAirGroupsEnabled(true);
}

bool TCurtainAirPage::ReadAirState()
{
    // The item number is looked at after a successful read, as before that it need not belong to
    // this request.
    if (!ReadNewAirControl(host_.DevSubNetID(), host_.DevDeviceID(), StateItem) || NewAirControlNo() != StateItem)
        return false;
    const TAirControl control = AirControlOf(NewAirControlValue());
    Choose(cboAirMode, control.Mode);
    Choose(cboAirModeState, control.State);
    return true;
}

bool TCurtainAirPage::ReadAirTimes()
{
    if (!ReadNewAirTime(host_.DevSubNetID(), host_.DevDeviceID()))
        return false;
    // The entries used start at 1, and a value is one more than its index: 5 chooses index 4. Both
    // 0 and 11 fall outside the list and leave it blank.
    Choose(cboWindTime, CurtainWindTimes[1] - 1);
    Choose(cboWindClose, CurtainWindTimes[2] - 1);
    Choose(cboModeClose, CurtainWindTimes[4] - 1);
    // The third entry holds the unit and the time in one byte. The unit has to be settled first,
    // since it decides which of the two lists takes the index.
    const TAirModeTime modeTime = AirModeTimeOf(CurtainWindTimes[3]);
    (modeTime.InSeconds ? RbtnSecond : RbtnMinute)->setChecked(true);
    // Checking a button that is already checked emits no toggled, so the list and the unit text
    // are brought in line by hand.
    ModeTimeUnitChange();
    Choose(modeTime.InSeconds ? cboModeTime1 : cboModeTime, modeTime.Index);
    return true;
}

bool TCurtainAirPage::ReadAirWindEle()
{
    if (!ReadNewAirWindEle(host_.DevSubNetID(), host_.DevDeviceID()))
        return false;
    ShowAirWindEle();
    return true;
}

void TCurtainAirPage::ShowAirWindEle()
{
    for (std::size_t level = 0; level < WindCombos.size(); ++level) {
        QComboBox* list = WindCombos[level];
        // The lookup goes by text because the ranges start at 4 and at 0. A speed of 12 is found
        // at index 8 of the current list; the voltage list lacks it, which gives -1 and a blank
        // level.
        list->setCurrentIndex(list->findText(QString::number(CurtainWindSpeeds[int(level) + 1])));
        // The module's levels always show one of its values.
        if (list->currentIndex() < 0 && IsType({117}))
            list->setCurrentIndex(0);
    }
}

bool TCurtainAirPage::ReadRelayFunctions()
{
    // The first failed read ends the loop, and the relays shown before it keep their new values.
    for (int relay = 1; relay <= RelayCount; ++relay) {
        if (!ReadNewRelayFunction(host_.DevSubNetID(), host_.DevDeviceID(), quint8(relay)))
            return false;
        // An answer about another relay shows nothing of it.
        if (CurtainStepReply[1] != relay)
            continue;
        TRelayControls& controls = Relays[std::size_t(relay - 1)];
        const int function = CurtainStepReply[2];
        // Bytes 1 and 2 of the reply are the relay and its function, and the four steps follow
        // from byte 3. A function above 3 leaves the list blank and the labels unchanged.
        Choose(controls.Function, function);
        if (function == 0 || function == 3)
            ResetStepLabels(relay - 1, false);
        else if (function == 1 || function == 2)
            ResetStepLabels(relay - 1, true);
        // The step lists start at 0, so the byte is the index as it stands; 61 or more shows
        // blank.
        for (int step = 0; step < StepCount; ++step)
            Choose(controls.Steps[std::size_t(step)], CurtainStepReply[std::size_t(3 + step)]);
    }
    return true;
}

// ---- Writes -----------------------------------------------------------------------------------------------------

void TCurtainAirPage::btnSaveClick()
{
    // The conditions are tried from left to right and stop at the first that fails, so IsChosen
    // names one missing field at a time. Nothing has been disabled yet, so the return has nothing
    // to undo.
    if (!CanModify() || !IsChosen(cboAirMode, lblAirMode) || !IsChosen(cboAirModeState, lblAirModeState))
        return;
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    btnSave->setEnabled(false);
    SetAirGroupsEnabled(false);
    SaveNewAirControl(host_.DevSubNetID(), host_.DevDeviceID(),
                      AirControlValue(cboAirMode->currentIndex(), cboAirModeState->currentIndex()));
    SetAirGroupsEnabled(true);
    btnSave->setEnabled(true);
}

void TCurtainAirPage::btnSaveTimeClick()
{
    const bool inSeconds = RbtnSecond->isChecked();
    QComboBox* modeTime = inSeconds ? cboModeTime1 : cboModeTime;
    if (!CanModify() || !IsChosen(cboWindTime, lblWindTime) || !IsChosen(cboWindClose, lblWindClose)
        || !IsChosen(modeTime, lblModeTime) || !IsChosen(cboModeClose, lblModeClose))
        return;
    // The bytes follow the order in which ReadAirTimes takes entries 1 to 4: wind time, wind
    // close, mode time, mode close. Index 4 goes out as 5; for the mode time AirModeTimeByte puts
    // unit and index into one byte.
    const std::array<quint8, 4> times{quint8(cboWindTime->currentIndex() + 1),
                                      quint8(cboWindClose->currentIndex() + 1),
                                      AirModeTimeByte({.InSeconds = inSeconds, .Index = modeTime->currentIndex()}),
                                      quint8(cboModeClose->currentIndex() + 1)};
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    SetAirGroupsEnabled(false);
    SaveNewAirTime(host_.DevSubNetID(), host_.DevDeviceID(), times);
    SetAirGroupsEnabled(true);
}

void TCurtainAirPage::btnSaveEleClick()
{
    if (!CanModify())
        return;
    std::array<quint8, 3> levels{};
    for (std::size_t level = 0; level < WindCombos.size(); ++level) {
        if (!IsChosen(WindCombos[level], lblWindEle[level]))
            return;
        // The level goes out as the number shown, not as its index: "12" sends 12 in whatever
        // range the list has.
        levels[level] = quint8(WindCombos[level]->currentText().toInt());
    }
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    SetAirGroupsEnabled(false);
    // The shared speeds change only after a successful write, so that ShowAirWindEle, which may
    // run later without a new read, does not show levels the device did not take.
    if (SaveNewAirWindEle(host_.DevSubNetID(), host_.DevDeviceID(), levels))
        for (std::size_t level = 0; level < levels.size(); ++level)
            CurtainWindSpeeds[int(level) + 1] = levels[level];
    SetAirGroupsEnabled(true);
}

void TCurtainAirPage::OutputKindClick()
{
    if (!CanModify())
        return;
    const bool current = rbtnOutputCur->isChecked();
    const quint8 kind = current ? CurrentOutput : rbtnOutputVol->isChecked() ? VoltageOutput : 0;
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    SetAirGroupsEnabled(false);
    // Refilling clears the three levels, and the read after a successful write sets them again in
    // the new range. After a failed write they stay blank, and btnSaveEleClick sends nothing until
    // each is chosen.
    FillWindLevels(current);
    if (ReadModifyOutputVoltage(host_.DevSubNetID(), host_.DevDeviceID(), TReadOrModify::Modify, kind))
        ReadAirWindEle();
    SetAirGroupsEnabled(true);
}

void TCurtainAirPage::btnRelayClick(int relay)
{
    TRelayControls& controls = Relays[std::size_t(relay - 1)];
    // The function list has no label of its own, so the relay's title names it in the message. The
    // relay number comes in as 1 to 3.
    if (!CanModify() || !IsChosen(controls.Function, controls.Title))
        return;
    std::array<quint8, 4> steps{};
    for (int step = 0; step < StepCount; ++step) {
        if (!IsChosen(controls.Steps[std::size_t(step)], controls.StepLabels[std::size_t(step)]))
            return;
        // Index and value are equal in the step lists, so the index is sent as it is, 0 to 60.
        steps[std::size_t(step)] = quint8(controls.Steps[std::size_t(step)]->currentIndex());
    }
    const TWaitCursor hourglass;
    const TCurtainHostBusy busy(host_);
    controls.Save->setEnabled(false);
    SetAirGroupsEnabled(false);
    SaveNewAirRelayFun(host_.DevSubNetID(), host_.DevDeviceID(), quint8(relay),
                       quint8(controls.Function->currentIndex()), steps);
    SetAirGroupsEnabled(true);
    controls.Save->setEnabled(true);
}
