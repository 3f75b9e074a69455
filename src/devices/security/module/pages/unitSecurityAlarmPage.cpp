/*
 * Reads the command targets of one area and alarm mode into a grid and opens the target editor on
 * a double click. A choice of area leads to cboModeAlarmClick, which leads to BitBtn1Click, where
 * the module, the area, the mode and the range of targets are checked before the read. Entering
 * the page sets the area and reads nothing. The page keeps no copy of the targets itself: they go
 * into the grid, which is registered with the host.
 */
#include "devices/security/module/pages/unitSecurityAlarmPage.h"

#include "devices/security/module/pages/unitSecurityPageKit.h"
#include "devices/security/module/pages/unitSecurityTargetGrid.h"
#include "devices/security/protocol/zanSecurityModuleRequests.h"
#include "foundation/text/zanLanguage.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/events/zanDisabledWhile.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Used for the read and for the editor alike, so that both work on the same list.
constexpr quint8 AlarmCommands = 2;   // the target list of the alarm modes
// Upper limit for both ends of the range, while typing and again before a read.
constexpr int AlarmTargetsMax = 50;

} // namespace

TSecurityAlarmPage::TSecurityAlarmPage(ISecurityModuleHost& host, QTabWidget* pages)
    : TSecurityPage(host, pages, "TabSheet5", TSecurityPageKind::Alarm)
{
    grpDeviceInAlarm = NewControl<QGroupBox>("grpDeviceInAlarm", this);
    NewControl<QLabel>("lblDeviceInAlarm", grpDeviceInAlarm);
    cboDeviceInAlarm = NewControl<QComboBox>("cboDeviceInAlarm", grpDeviceInAlarm);
    cboDeviceInAlarm->setEnabled(false);   // set by the page change only
    grpAreaAlarm = NewControl<QGroupBox>("grpAreaAlarm", this);
    NewControl<QLabel>("lblAreaNoAlarm", grpAreaAlarm);
    cboAreaNoAlarm = NewSecurityAreaCombo("cboAreaNoAlarm", grpAreaAlarm, false);
    NewControl<QLabel>("lblModeAlarm", grpAreaAlarm);
    cboModeAlarm = NewControl<QComboBox>("cboModeAlarm", grpAreaAlarm);
    MarkChoosesNoSetting(cboModeAlarm);   // the alarm mode whose message windows the page reads
    grpAlarmCommands = NewControl<QGroupBox>("grpAlarmCommands", this);
    NewControl<QLabel>("lblAlarmFrm", grpAlarmCommands);
    editAlarmFrm = NewControl<QLineEdit>("editAlarmFrm", grpAlarmCommands);
    editAlarmFrm->setText(QStringLiteral("1"));
    NewControl<QLabel>("lblAlarmTo", grpAlarmCommands);
    editAlarmTo = NewControl<QLineEdit>("editAlarmTo", grpAlarmCommands);
    ReadsLeaveAlone({editAlarmFrm, editAlarmTo});   // the range the page reads
    // The range starts as 1 to 10 of the 50 possible targets, which keeps the first read short, as
    // each target is a request of its own.
    editAlarmTo->setText(QStringLiteral("10"));
    BitBtn1 = NewControl<QPushButton>("BitBtn1", grpAlarmCommands);
    strAlarmCommands = NewControl<TZanStringGrid>("strAlarmCommands", grpAlarmCommands);
    host_.RegisterTargetGrid(TTargetCallerGrid::SecurityList2, strAlarmCommands);

    // activated is emitted for a choice by the user and not for changes made by code, so Enter and
    // SetCaptions can set the combo boxes without starting a read.
    connect(cboAreaNoAlarm, &QComboBox::activated, this, [this] { cboAreaNoAlarmClick(); });
    connect(cboModeAlarm, &QComboBox::activated, this, [this] { cboModeAlarmClick(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(strAlarmCommands, &QTableWidget::cellDoubleClicked, this, [this] { strAlarmCommandsDblClick(); });
    for (QLineEdit* edit : {editAlarmFrm, editAlarmTo})
        connect(edit, &QLineEdit::textEdited, this,
                [edit] { CheckedSecurityNumber(edit, 1, AlarmTargetsMax, QStringLiteral("1")); });
}

void TSecurityAlarmPage::SetCaptions()
{
    SetTabCaption(GetLanguageText("frmsecurityModule", "00127"));
    // clear() drops the choice, so the index is kept here and put back once the texts are in
    // again.
    const int mode = cboModeAlarm->currentIndex();
    cboModeAlarm->clear();
    // The position in this list is the mode number sent to the module, 0 for the first text up to
    // 13 for the last. The order must not change, and a new mode belongs at the end.
    cboModeAlarm->addItems({GetLanguageText("frmsecurityModule", "00160"), GetLanguageText("frmsecurityModule", "00161"),
                            GetLanguageText("frmsecurityModule", "00162"), GetLanguageText("frmsecurityModule", "00163"),
                            GetLanguageText("frmsecurityModule", "00164"), GetLanguageText("frmsecurityModule", "00165"),
                            GetLanguageText("frmsecurityModule", "00166"), GetLanguageText("frmsecurityModule", "00167"),
                            GetLanguageText("frmsecurityModule", "00168"), GetLanguageText("frmsecurityModule", "00169"),
                            GetLanguageText("frmsecurityModule", "00170"), GetLanguageText("frmsecurityModule", "00171"),
                            GetLanguageText("frmsecurityModule", "00172"), GetLanguageText("frmsecurityModule", "00173")});
    // On the first call the index is -1. Putting it back undoes the choice of the first entry that
    // Qt makes when an empty combo box is filled, so no mode is chosen until the user picks one.
    cboModeAlarm->setCurrentIndex(mode);
    InitSecurityTargetGrid(strAlarmCommands);
}

void TSecurityAlarmPage::SetControlsEnabled(bool enabled)
{
    for (QWidget* control : std::initializer_list<QWidget*>{cboAreaNoAlarm, cboModeAlarm, BitBtn1})
        control->setEnabled(enabled);
}

// Takes over the area without reading; the targets are read when the user picks a mode or an area,
// or presses the button.
void TSecurityAlarmPage::Enter(const QString& areaText)
{
    ChooseSecurityAreaText(cboAreaNoAlarm, areaText);
}

// A new area repeats the read for the mode already chosen. With no mode chosen there is nothing to
// read yet.
void TSecurityAlarmPage::cboAreaNoAlarmClick()
{
    if (cboModeAlarm->currentIndex() >= 0)
        cboModeAlarmClick();
}

// The read that follows a choice needs both ends of the range. The button is less strict:
// BitBtn1Click gives up at once only if both are empty.
void TSecurityAlarmPage::cboModeAlarmClick()
{
    if (!editAlarmFrm->text().isEmpty() && !editAlarmTo->text().isEmpty())
        BitBtn1Click();
}

void TSecurityAlarmPage::BitBtn1Click()
{
    const std::optional<TSecurityModuleAddress> module = SecurityModuleOf(cboDeviceInAlarm);
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAlarm);
    const int mode = cboModeAlarm->currentIndex();
    if (!module || !area || mode < 0 || (editAlarmFrm->text().isEmpty() && editAlarmTo->text().isEmpty()))
        return;
    const std::optional<int> from = CheckedSecurityNumber(editAlarmFrm, 1, AlarmTargetsMax, QStringLiteral("1"));
    // The second edit is checked only after the first has passed, so one bad number is dealt with
    // at a time.
    const std::optional<int> to =
        from ? CheckedSecurityNumber(editAlarmTo, 1, AlarmTargetsMax, QStringLiteral("1")) : std::nullopt;
    if (!from || !to)
        return;
    const TWaitCursor hourglass;
    const TSecurityHostBusy busy(host_);
    // Holds the button disabled until the method returns, also when the read was started from a
    // combo box.
    const TDisabledWhile<QPushButton> off(BitBtn1);
    ReadSecurityTargetGrid(
        strAlarmCommands, *from, *to,
        [&](quint8 index) {
            // The combo index goes out as the mode byte; the check for a negative index above
            // keeps -1 from being sent as 255. The callback uses locals by reference and must not
            // outlive the call.
            return Read12SensorObjectShortWait(module->SubNetID, module->DeviceID, *area, AlarmCommands, quint8(mode),
                                               index);
        },
        true, host_.Caption());
}

void TSecurityAlarmPage::strAlarmCommandsDblClick()
{
    const std::optional<quint8> area = ChosenSecurityArea(cboAreaNoAlarm);
    // Without an area and a mode the editor would have no list to open.
    if (!area || cboModeAlarm->currentIndex() < 0)
        return;
    // Passes the same list, area and mode as the read. The row is held at 0 or above because a
    // negative one would wrap to a large quint16.
    host_.OpenTargetEditorFor({.DeviceText = cboDeviceInAlarm->currentText(),
                               .ListNo = AlarmCommands,
                               .Area = *area,
                               .Mode = quint8(cboModeAlarm->currentIndex()),
                               .RowToSelect = quint16(qMax(0, strAlarmCommands->Row()))});
}
