/*
 * Lets the user pick the one mode for working days and writes it to the store on Save. A stored
 * mode can only be selected once its item is in the list, so ShowNormalList has to run before
 * ShowWorkingDay. modified_ records a user choice not yet written; loading or a successful save
 * clears it, and AskSave reads it.
 */
#include "touchscreen/timer/unitTimerWorkingDayPage.h"

#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "touchscreen/timer/zanTimerDayRules.h"
#include "touchscreen/timer/zanTimerDayStore.h"
#include "touchscreen/timer/zanTimerLists.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/forms/zanCloseButton.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanForm.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

TTimerWorkingDayPage::TTimerWorkingDayPage(ITouchScreenTimerHost& host) : host_(host)
{
    setObjectName(QStringLiteral("tabsht3"));
    lblModeOfWorkingDay = NewControl<QLabel>("lblModeOfWorkingDay", this);
    cboModeOfWorkingDay = NewControl<QComboBox>("cboModeOfWorkingDay", this);
    bitbtnSaveWorkingDay = NewDialogButton("bitbtnSaveWorkingDay", this);
    bitbtnCloseWorkingDay = NewCloseButton(host.Window(), this, "bitbtnCloseWorkingDay");
    bitbtnSaveWorkingDay->setEnabled(false);
    // activated fires on a user's choice only, so the page's own setCurrentIndex calls do not
    // raise the mark.
    connect(cboModeOfWorkingDay, &QComboBox::activated, this, [this] {
        modified_ = true;
        bitbtnSaveWorkingDay->setEnabled(true);
    });
    connect(bitbtnSaveWorkingDay, &QPushButton::clicked, this, [this] { bitbtnSaveWorkingDayClick(); });
}

void TTimerWorkingDayPage::ShowNormalList()
{
    RefillNumberedTimerList(cboModeOfWorkingDay, TimerDayStore::Modes());
}

void TTimerWorkingDayPage::ShowWorkingDay()
{
    const std::optional<int> mode = TimerDayStore::WorkingDayMode();
    const QSignalBlocker quiet(cboModeOfWorkingDay);
    cboModeOfWorkingDay->setCurrentIndex(
        mode ? GetItemIndexIncboCtrl(cboModeOfWorkingDay, QString::number(*mode), false, 1) : -1);
    modified_ = false;
}

void TTimerWorkingDayPage::Enter()
{
    // A choice already shown, saved or not, is left alone; rereading here would drop an unsaved
    // one on return to the page.
    if (cboModeOfWorkingDay->currentText().isEmpty())
        ShowWorkingDay();
}

bool TTimerWorkingDayPage::MayLeave()
{
    // Leaving is allowed whatever the answer or the outcome of the save.
    AskSave();
    return true;
}

void TTimerWorkingDayPage::bitbtnSaveWorkingDayClick()
{
    const std::optional<int> mode = ListItemNumber(cboModeOfWorkingDay->currentText());
    if (!mode) {
        ShowMessageBox(GetLanguageText("frmEditTouchScreen", "05537"), host_.Caption());
        return;
    }
    const TWaitCursor hourglass;
    // Save is off during the write and stays off after success; a failed write turns it on again
    // and leaves modified_ set, so the user can retry.
    bitbtnSaveWorkingDay->setEnabled(false);
    if (!TTimerStore::SetWorkingDayMode(*mode)) {
        bitbtnSaveWorkingDay->setEnabled(true);
        return;
    }
    modified_ = false;
}

void TTimerWorkingDayPage::AskSave()
{
    if (modified_ && AskYesNo(this, GetLanguageText("frmEditTouchScreen", "05528"), host_.Caption()))
        bitbtnSaveWorkingDayClick();
}
