/*
 * Lets the user read and write how one area of a security module is armed: the exit-delay flag and
 * target list of each mode, and the times of automatic arming and disarming. A choice in the area,
 * mode or view combo leads to a read; the replies land in the shared records SecurityModeInfo and
 * SecurityAutoTime, from which the controls are filled. Saving the times goes the other way
 * through the same SecurityAutoTime, so a read and a save must not be interleaved. Each handler
 * first checks that module, area and selection exist, and gives up silently when one is missing.
 */
#include "devices/security/module/pages/unitSecurityArmingPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanComboFill.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

// Compared with the item index of cboModeAS, which is also the mode number sent to the module: of
// its seven items, 0 to 4 have the flag, 5 and 6 do not.
constexpr int FirstModeWithoutExitDelay = 5;
constexpr int ArmingTargetsMax = 50;
constexpr quint8 ArmingTargets = 1;   // the target list of the arming modes
constexpr int DisarmViewItem = 1;
// Entries 1 to 3 arm and 4 to 5 disarm, so entry 4 belongs to row 0 of the disarm view and entry 5
// to row 1.
constexpr quint8 FirstDisarmEntry = 4;
constexpr int SecurityModes = 4;      // the modes an automatic entry names (1 Away .. 4 Day)

// SecurityModeInfo: status, area, mode, exit-delay flag. SecurityAutoTime: status, area, entry, enable, hour,
// minute, mode (entries 1-3) or the disarmed modes as bits (entries 4-5).
constexpr int ModeInfoAreaAt = 1;
constexpr int ModeInfoModeAt = 2;
constexpr int ModeInfoFlagAt = 3;
constexpr int AutoStatusAt = 0;
constexpr int AutoAreaAt = 1;
constexpr int AutoEntryAt = 2;
constexpr int AutoEnableAt = 3;
constexpr int AutoHourAt = 4;
constexpr int AutoMinuteAt = 5;
constexpr int AutoModeAt = 6;

// The range also protects the display: QSpinBox clamps setValue, so an hour byte of 200 from the
// module shows as 23 instead of an impossible time.
QSpinBox* NewTimeSpin(const char* name, QWidget* parent, int maximum)
{
    auto* spin = NewControl<QSpinBox>(name, parent);
    spin->setRange(0, maximum);
    return spin;
}

} // namespace

// The Build methods must run before ConnectControls, which dereferences the controls they create.
// The action N4 is reached through the page's context menu, which Qt fills from the actions added
// to the widget.
TSecurityArmingPage::TSecurityArmingPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TSecurityPage(host, pages, "TabSheet4", TSecurityPageKind::Arming)
{
    grpDeviceInAS = NewControl<QGroupBox>("grpDeviceInAS", this);
    NewControl<QLabel>("lblDeviceInAS", grpDeviceInAS);
    cboDeviceInAS = NewControl<QComboBox>("cboDeviceInAS", grpDeviceInAS);
    cboDeviceInAS->setEnabled(false);   // set by the page change only
    BuildModeBox();
    BuildTargetBox();
    BuildAutoBox();
    N4 = new QAction(this);
    N4->setObjectName(QStringLiteral("N4"));
    addAction(N4);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    ConnectControls();
}

void TSecurityArmingPage::BuildModeBox()
{
    grpModeAS = NewControl<QGroupBox>("grpModeAS", this);
    NewControl<QLabel>("lblAreaNoAS", grpModeAS);
    cboAreaNoAS = NewSecurityAreaCombo("cboAreaNoAS", grpModeAS, false);
    NewControl<QLabel>("lblModeAS", grpModeAS);
    cboModeAS = NewControl<QComboBox>("cboModeAS", grpModeAS);
    MarkChoosesNoSetting(cboModeAS);
    chbExitDelayArming = NewControl<QCheckBox>("chbExitDelayArming", grpModeAS);
    btnSaveExitDelay = NewControl<QPushButton>("btnSaveExitDelay", grpModeAS);
}

void TSecurityArmingPage::BuildTargetBox()
{
    grpTargetsAS = NewControl<QGroupBox>("grpTargetsAS", this);
    NewControl<QLabel>("lblFrmQue", grpTargetsAS);
    editFrmQue = NewControl<QLineEdit>("editFrmQue", grpTargetsAS);
    // Together with the 10 below, this gives a usable range from the start, so choosing a mode can
    // read targets 1 to 10 at once without the user typing anything.
    editFrmQue->setText(QStringLiteral("1"));
    NewControl<QLabel>("lblToQue", grpTargetsAS);
    editToQue = NewControl<QLineEdit>("editToQue", grpTargetsAS);
    ReadsLeaveAlone({editFrmQue, editToQue});   // the range the page reads
    editToQue->setText(QStringLiteral("10"));
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", grpTargetsAS);
    strgrdQueInQue = NewControl<TZanStringGrid>("strgrdQueInQue", grpTargetsAS);
    host_.RegisterTargetGrid(TTargetCallerGrid::SecurityList1, strgrdQueInQue);
}

void TSecurityArmingPage::BuildAutoBox()
{
    grpAutoAS = NewControl<QGroupBox>("grpAutoAS", this);
    CboArmorDisarm = NewControl<QComboBox>("CboArmorDisarm", grpAutoAS);
    MarkChoosesNoSetting(CboArmorDisarm);
    btnAutoTime = NewControl<QPushButton>("btnAutoTime", grpAutoAS);
    Panel1 = NewControl<QFrame>("Panel1", grpAutoAS);
    // Stays hidden until CboArmorDisarmChange has chosen which controls belong to the current
    // view.
    Panel1->hide();
    for (int row = 0; row < AutoRows; ++row) {
        chbAuto[row] = NewControl<QCheckBox>(SecurityControlName("chbAuto", row), Panel1);
        spAutoH[row] = NewTimeSpin(SecurityControlName("spAutoH", row), Panel1, 23);
        lblAutoColon[row] = NewControl<QLabel>(SecurityControlName("lblAutoColon", row), Panel1);
        // Holds the minutes: ShowAutoTime fills it from AutoMinuteAt and btnAutoTimeClick stores
        // it there.
        spAutoS[row] = NewTimeSpin(SecurityControlName("spAutoS", row), Panel1, 59);
        rbtnModeSelect[row] = NewControl<QComboBox>(SecurityControlName("rbtnModeSelect", row), Panel1);
    }
    // The disarm view reuses the check boxes and time spins of rows 0 and 1 and needs just its own
    // mode lists, because a disarming entry names several modes where an arming entry names one.
    for (int row = 0; row < DisarmRows; ++row) {
        chbDisArm[row] = NewControl<QListWidget>(SecurityControlName("chbDisArm", row), Panel1);
        chbDisArm[row]->setFlow(QListView::LeftToRight);
        chbDisArm[row]->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        chbDisArm[row]->hide();
    }
}

void TSecurityArmingPage::ConnectControls()
{
    // activated is emitted for a choice by the user, not for setCurrentIndex. Refilling a combo in
    // SetCaptions therefore starts no read from the module, and code that selects an item must
    // call the handler itself, as Enter does.
    connect(cboModeAS, &QComboBox::activated, this, [this] { cboModeASClick(); });
    connect(cboAreaNoAS, &QComboBox::activated, this, [this] { cboAreaNoASClick(); });
    connect(btnSaveExitDelay, &QPushButton::clicked, this, [this] { btnSaveExitDelayClick(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    connect(strgrdQueInQue, &QTableWidget::cellDoubleClicked, this, [this] { strgrdQueInQueDblClick(); });
    // textEdited reacts to typing but not to setText, so text put in by code does not trigger this
    // check again.
    for (QLineEdit* edit : {editFrmQue, editToQue})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { RangeOf(edit); });
    connect(CboArmorDisarm, &QComboBox::activated, this, [this] { CboArmorDisarmChange(); });
    connect(btnAutoTime, &QPushButton::clicked, this, [this] { btnAutoTimeClick(); });
    connect(N4, &QAction::triggered, this, [this] { N4Click(); });
}

void TSecurityArmingPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmsecurityModule", "00124"));
    N4->setText(GetLanguageText("public", "99830"));
    // Clearing the combo loses the selection, and adding items to an empty combo may select the
    // first. Saving the index and restoring it keeps the user's mode, or keeps -1 when none was
    // chosen, across a language change.
    const int mode = cboModeAS->currentIndex();
    cboModeAS->clear();
    cboModeAS->addItems({GetLanguageText("frmsecurityModule", "00130"), GetLanguageText("frmsecurityModule", "00131"),
                         GetLanguageText("frmsecurityModule", "00132"), GetLanguageText("frmsecurityModule", "00133"),
                         GetLanguageText("frmsecurityModule", "00134"), GetLanguageText("frmsecurityModule", "00135"),
                         GetLanguageText("frmsecurityModule", "00136")});
    cboModeAS->setCurrentIndex(mode);
    const int view = CboArmorDisarm->currentIndex();
    CboArmorDisarm->clear();
    CboArmorDisarm->addItems({GetLanguageText("frmsecurityModule", "00137"),
                              GetLanguageText("frmsecurityModule", "00138")});
    CboArmorDisarm->setCurrentIndex(view);
    // Must follow the restoring of the view index, since the caption depends on which view is
    // current.
    ShowAutoCaptions();
    for (QLabel* colon : lblAutoColon)
        colon->setText(QStringLiteral(":"));
    InitSecurityTargetGrid(strgrdQueInQue);
    FillModeLists();
}

// Loads the names of modes 1 to 4 in the current language into the arming combos, then copies them
// from the first combo into the disarm lists. The ordering by ID matters: item 0 stands for mode 1
// and item 3 for mode 4, and both reading and saving compute the mode byte from the item position.
void TSecurityArmingPage::FillModeLists()
{
    // Without a database the lists keep what they already hold, and their selections and ticks
    // stay untouched.
    if (!PublicConnection.isOpen())
        return;
    const QString note = LanguageNoteColumn();
    try {
        TCachedQuery query;
        for (QComboBox* modes : rbtnModeSelect) {
            const int chosen = modes->currentIndex();
            cboAddItemOnQuery(query, modes,
                              QStringLiteral("select %1 as Remark from defModeForSecurityModule where ID<>0 and ID<=4 "
                                             "order by ID").arg(note),
                              QStringLiteral("Remark"), QString(), QString(), false);
            modes->setCurrentIndex(chosen);
        }
        for (QListWidget* list : chbDisArm) {
            // The ticks are saved by position before the list is cleared, because they live in the
            // items. On the first filling the saved list is empty, and value() then yields false,
            // so each new item starts unticked.
            QList<bool> checked;
            for (int item = 0; item < list->count(); ++item)
                checked << (list->item(item)->checkState() == Qt::Checked);
            list->clear();
            for (int item = 0; item < rbtnModeSelect[0]->count(); ++item) {
                auto* mode = new QListWidgetItem(rbtnModeSelect[0]->itemText(item), list);
                // Leaving out ItemIsSelectable lets the user tick a mode without the row also
                // being highlighted.
                mode->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
                mode->setCheckState(checked.value(item) ? Qt::Checked : Qt::Unchecked);
            }
        }
    } catch (...) {
        // Lists that cannot be read stay empty.
    }
}

// Choosing and reading depend on the enabled state alone, while the controls that change or save
// settings also need the modify right. A user without it can still see the automatic times, as
// Panel1 is disabled but not hidden. cboDeviceInAS is left out because it is not switched here.
void TSecurityArmingPage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    for (QWidget* control : std::initializer_list<QWidget*>{cboAreaNoAS, cboModeAS, bitbtnEnter, CboArmorDisarm})
        control->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{btnSaveExitDelay, btnAutoTime, chbExitDelayArming})
        control->setEnabled(enabled && modify);
    Panel1->setEnabled(enabled && modify);
}

std::optional<TSecurityModuleAddress> TSecurityArmingPage::Module() const
{
    return SecurityModuleOf(cboDeviceInAS);
}

void TSecurityArmingPage::ShowAutoCaptions()
{
    const QString caption = IsDisarmView() ? GetLanguageText("frmsecurityModule", "00140")
                                           : GetLanguageText("frmsecurityModule", "00139");
    for (QCheckBox* check : chbAuto)
        check->setText(caption);
}

// An index of -1, when no view is chosen yet, counts as the arming view.
bool TSecurityArmingPage::IsDisarmView() const
{
    return CboArmorDisarm->currentIndex() == DisarmViewItem;
}

// Accepts target numbers 1 to 50. Callers that need the number must stop when the result is empty.
std::optional<int> TSecurityArmingPage::RangeOf(QLineEdit* edit)
{
    return CheckedSecurityNumber(edit, 1, ArmingTargetsMax, QStringLiteral("1"));
}

// ---- Page, area and mode ------------------------------------------------------------------------------------------

void TSecurityArmingPage::Enter(const QString& areaText)
{
    // The area has to be set first, because CboArmorDisarmChange at the end reads the times of
    // whatever area is then chosen. Exit delay and targets are not read here; they wait for a
    // choice of mode or area.
    ChooseSecurityAreaText(cboAreaNoAS, areaText);
    Panel1->hide();
    if (CboArmorDisarm->currentIndex() < 0)
        CboArmorDisarm->setCurrentIndex(0);
    CboArmorDisarmChange();
}

// Both halves of the page belong to the area, so each is read again, but just where a mode or a
// view has already been chosen.
void TSecurityArmingPage::cboAreaNoASClick()
{
    if (cboModeAS->currentIndex() >= 0)
        cboModeASClick();
    if (CboArmorDisarm->currentIndex() >= 0)
        CboArmorDisarmChange();
}

// Shows the exit-delay flag of the chosen mode, if it has one, and then reads its targets. A
// failed flag read ends the method, so the targets are not requested either and the grid is left
// alone.
void TSecurityArmingPage::cboModeASClick()
{
    const std::optional<TSecurityModuleAddress> module = Module();
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAS);
    const int mode = cboModeAS->currentIndex();
    if (!module || !area || mode < 0)
        return;
    {
        // The inner block ends these guards before bitbtnEnterClick sets up its own for the target
        // read.
        const TWaitCursor hourglass;
        const TSecurityHostBusy busy(host_);
        const TDisabledWhile<QComboBox> off(cboModeAS);
        const bool hasExitDelay = mode < FirstModeWithoutExitDelay;
        chbExitDelayArming->setVisible(hasExitDelay);
        btnSaveExitDelay->setVisible(hasExitDelay);
        if (hasExitDelay) {
            // The last argument selects the kind of setting: with 1 the result is taken from
            // SecurityModeInfo, while ReadAutoTimes passes 0 and takes it from SecurityAutoTime.
            if (!ReadAutoSetting(module->SubNetID, module->DeviceID, *area, quint8(mode), 1))
                return;
            // The record is shared, so its area and mode are compared with the request before it
            // is shown. On a mismatch the check box keeps its previous state.
            if (SecurityModeInfo[ModeInfoAreaAt] == *area && SecurityModeInfo[ModeInfoModeAt] == mode)
                chbExitDelayArming->setChecked(SecurityModeInfo[ModeInfoFlagAt] == SecurityFlagOn);
        }
    }
    if (!editFrmQue->text().isEmpty() && !editToQue->text().isEmpty())
        bitbtnEnterClick();
}

void TSecurityArmingPage::btnSaveExitDelayClick()
{
    const std::optional<TSecurityModuleAddress> module = Module();
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAS);
    const int mode = cboModeAS->currentIndex();
    // The mode is tested again although the button is hidden for modes 5 and 6, so no flag is sent
    // for a mode without one.
    if (!CanModify() || !module || !area || mode < 0 || mode >= FirstModeWithoutExitDelay)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnSaveExitDelay);
    ModifySecurity0142(module->SubNetID, module->DeviceID, *area, quint8(mode),
                       SecurityFlagOf(chbExitDelayArming->isChecked()));
}

// ---- Arming targets -----------------------------------------------------------------------------------------------

void TSecurityArmingPage::bitbtnEnterClick()
{
    const std::optional<TSecurityModuleAddress> module = Module();
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAS);
    const int mode = cboModeAS->currentIndex();
    if (!module || !area || mode < 0 || (editFrmQue->text().isEmpty() && editToQue->text().isEmpty()))
        return;
    const std::optional<int> from = RangeOf(editFrmQue);
    // The upper limit is checked just when the lower one has passed.
    const std::optional<int> to = from ? RangeOf(editToQue) : std::nullopt;
    if (!from || !to)
        return;
    // Equal limits are allowed and read a single target; 10 to 5 is refused with a message before
    // anything is sent.
    if (*to < *from) {
        ShowMessageBox(GetLanguageText("frmPanel", "03318"), host_.Caption());
        return;
    }
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(bitbtnEnter);
    // The lambda reads one target by its number. It captures the locals by reference, so it must
    // not be kept beyond this call.
    ReadSecurityTargetGrid(
        strgrdQueInQue, *from, *to,
        [&](quint8 index) {
            return Read12SensorObjectShortWait(module->SubNetID, module->DeviceID, *area, ArmingTargets, quint8(mode),
                                               index);
        },
        true, host_.Caption());
}

void TSecurityArmingPage::strgrdQueInQueDblClick()
{
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAS);
    if (!area || cboModeAS->currentIndex() < 0)
        return;
    // Row() may be negative when no row is current; qMax turns that into row 0, since casting -1
    // to quint16 would give 65535.
    host_.OpenTargetEditorFor({.DeviceText = host_.CurDeviceText(),
                               .ListNo = ArmingTargets,
                               .Area = *area,
                               .Mode = quint8(cboModeAS->currentIndex()),
                               .RowToSelect = quint16(qMax(0, strgrdQueInQue->Row()))});
}

// ---- Automatic arming and disarming -------------------------------------------------------------------------------

void TSecurityArmingPage::CboArmorDisarmChange()
{
    const TWaitCursor hourglass;
    {
        const TDisabledWhile<QComboBox> off(CboArmorDisarm);
        Panel1->show();
        // The rows are blanked before reading, because ReadAutoTimes fills just those whose entry
        // is answered with a set status. Otherwise times of the previous area or view would remain
        // on screen.
        for (int row = 0; row < AutoRows; ++row) {
            chbAuto[row]->setChecked(false);
            spAutoH[row]->setValue(0);
            spAutoS[row]->setValue(0);
            rbtnModeSelect[row]->setCurrentIndex(-1);
        }
        const bool disarm = IsDisarmView();
        // Disarming has two entries, so the third row has nothing to show in that view.
        for (QWidget* third : std::initializer_list<QWidget*>{chbAuto[2], spAutoH[2], spAutoS[2], lblAutoColon[2]})
            third->setVisible(!disarm);
        for (QComboBox* modes : rbtnModeSelect)
            modes->setVisible(!disarm);
        for (QListWidget* list : chbDisArm)
            list->setVisible(disarm);
        ShowAutoCaptions();
    }
    if (CboArmorDisarm->currentIndex() >= 0)
        ReadAutoTimes();
}

void TSecurityArmingPage::ReadAutoTimes()
{
    const std::optional<TSecurityModuleAddress> module = Module();
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAS);
    if (!module || !area)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QComboBox> off(CboArmorDisarm);
    // Gives entries 1 to 3 in the arming view and 4 to 5 in the disarm view, where last is 4 + 2 -
    // 1 = 5.
    const quint8 first = IsDisarmView() ? FirstDisarmEntry : 1;
    const quint8 last = IsDisarmView() ? FirstDisarmEntry + DisarmRows - 1 : AutoRows;
    for (quint8 entry = first; entry <= last; ++entry) {
        // The first failed read ends the loop; rows filled so far stay, and later ones are not
        // requested.
        if (!ReadAutoSetting(module->SubNetID, module->DeviceID, *area, entry, 0))
            return;
        if (SecurityAutoTime[AutoStatusAt] == SecurityFlagOn)
            ShowAutoTime();
    }
}

// Places the record by the entry number it carries rather than by the loop counter of
// ReadAutoTimes. Entry 2 goes to row 1 of the arming view, entry 5 to row 1 of the disarm view.
void TSecurityArmingPage::ShowAutoTime()
{
    const int entry = SecurityAutoTime[AutoEntryAt];
    const bool disarm = entry >= FirstDisarmEntry;
    const int row = disarm ? entry - FirstDisarmEntry : entry - 1;
    // Keeps an unexpected entry number from indexing past the arrays: entry 0 gives row -1, and
    // entry 6 gives row 2 where two disarm rows exist.
    if (row < 0 || row >= (disarm ? DisarmRows : AutoRows))
        return;
    chbAuto[row]->setChecked(SecurityAutoTime[AutoEnableAt] == SecurityFlagOn);
    spAutoH[row]->setValue(SecurityAutoTime[AutoHourAt]);
    spAutoS[row]->setValue(SecurityAutoTime[AutoMinuteAt]);
    const quint8 mode = SecurityAutoTime[AutoModeAt];
    if (!disarm) {
        // Modes 1 to 4 select items 0 to 3; another value, such as 0, leaves the combo without a
        // selection.
        rbtnModeSelect[row]->setCurrentIndex(mode >= 1 && mode <= SecurityModes ? mode - 1 : -1);
        return;
    }
    QListWidget* list = chbDisArm[row];
    // Bit k belongs to item k: a byte of 5 (binary 0101) ticks items 0 and 2, which are modes 1
    // and 3.
    for (int item = 0; item < list->count(); ++item)
        list->item(item)->setCheckState(mode & (1 << item) ? Qt::Checked : Qt::Unchecked);
}

void TSecurityArmingPage::btnAutoTimeClick()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOfText(host_.CurDeviceText());
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAS);
    if (!CanModify() || !module || !area || CboArmorDisarm->currentIndex() < 0)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    const TDisabledWhile<QPushButton> off(btnAutoTime);
    const bool disarm = IsDisarmView();
    const int rows = disarm ? DisarmRows : AutoRows;
    // Each row of the current view is sent as its own entry, using the one shared record as the
    // buffer. The entries of the other view are not written.
    for (int row = 0; row < rows; ++row) {
        SecurityAutoTime[AutoAreaAt] = *area;
        SecurityAutoTime[AutoEntryAt] = quint8(disarm ? FirstDisarmEntry + row : row + 1);
        SecurityAutoTime[AutoEnableAt] = SecurityFlagOf(chbAuto[row]->isChecked());
        // An entry switched off is written all the same, its flag off: its time and modes go out as the record
        // last held them (the entry read or written before it), not as its row shows them.
        if (chbAuto[row]->isChecked()) {
            SecurityAutoTime[AutoHourAt] = quint8(spAutoH[row]->value());
            SecurityAutoTime[AutoMinuteAt] = quint8(spAutoS[row]->value());
            quint8 mode = 0;
            if (disarm) {
                // The reverse of ShowAutoTime: ticking items 1 and 3 gives 2 + 8 = 10, and no
                // ticks give 0.
                for (int item = 0; item < chbDisArm[row]->count(); ++item)
                    if (chbDisArm[row]->item(item)->checkState() == Qt::Checked)
                        mode |= quint8(1 << item);
            } else {
                // Item 2 becomes mode 3; with nothing selected the index -1 becomes 0, which
                // ShowAutoTime shows as no selection.
                mode = quint8(rbtnModeSelect[row]->currentIndex() + 1);
            }
            SecurityAutoTime[AutoModeAt] = mode;
        }
        // A failed write ends the save. Entries sent before it are already written and are not
        // taken back.
        if (!ModifySecurity0110(module->SubNetID, module->DeviceID, SecurityAutoTime))
            return;
    }
}

// Reads everything for the current area again, first mode and targets, then the automatic times.
// It needs both an area and a mode to be chosen; edits not yet saved are replaced by what the
// module returns.
void TSecurityArmingPage::N4Click()
{
    if (!ChosenSecurityArea(cboAreaNoAS) || cboModeAS->currentIndex() < 0)
        return;
    {
        const TDisabledWhile<QComboBox> off(cboAreaNoAS);
        cboModeASClick();
    }
    if (CboArmorDisarm->currentIndex() >= 0)
        CboArmorDisarmChange();
}
