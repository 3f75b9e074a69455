/*
 * Builds the editor page for a module's temporary manager and numbers and moves them between the
 * widgets and the device. Choosing a module and pressing the read button take the same path: the
 * page is locked and cleared, the shared `PhoneInfos` is emptied and refilled by the request, and
 * entry 0 goes to the two edits while the rest goes to the grid. Saving goes the other way,
 * joining edits and grid rows into one list that is encoded and sent whole. What can be edited
 * depends on the user's right to modify.
 */
#include "devices/security/gprs/unitGPRSTempPage.h"

#include "devices/security/gprs/unitGPRSDeviceChoice.h"
#include "devices/security/gprs/unitGPRSNumberGrid.h"
#include "devices/security/gprs/zanGPRSRecords.h"
#include "devices/security/gprs/zanGPRSRequests.h"
#include "devices/security/protocol/zanSecurityState.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>

namespace {

// Sixteen characters is also the size of the number field in the list, so a number typed here is
// not cut when it is encoded.
constexpr int ManagerFieldMax = 16;

} // namespace

TGPRSTempPage::TGPRSTempPage(IGPRSHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("TabSheet1"));
    pages->addTab(this, QString());
    grpDevIntemp = NewControl<QGroupBox>("grpDevIntemp", this);
    lblDevIntemp = NewControl<QLabel>("lblDevIntemp", grpDevIntemp);
    cboDevIntemp = NewControl<QComboBox>("cboDevIntemp", grpDevIntemp);
    grpTempMan = NewControl<QGroupBox>("grpTempMan", this);
    lblTempRemark = NewControl<QLabel>("lblTempRemark", grpTempMan);
    EdtRemark = NewControl<QLineEdit>("EdtRemark", grpTempMan);
    EdtRemark->setMaxLength(ManagerFieldMax);
    lblPhoNum = NewControl<QLabel>("lblPhoNum", grpTempMan);
    EdtPhoNum = NewControl<QLineEdit>("EdtPhoNum", grpTempMan);
    EdtPhoNum->setMaxLength(ManagerFieldMax);
    // The pattern admits digits and the empty text, so the manager's number can be erased. The
    // edit is the validator's parent and deletes it.
    EdtPhoNum->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), EdtPhoNum));
    grpNums = NewControl<QGroupBox>("grpNums", this);
    // One row fewer than the list has entries, because entry 0 is the manager and has its own
    // edits.
    asdNUms = NewGPRSNumberGrid("asdNUms", grpNums, GPRSTempEntries - 1);
    btnReadNum = NewControl<QPushButton>("btnReadNum", this);
    btnSaveNUm = NewControl<QPushButton>("btnSaveNUm", this);
    bitbtnCloseInTemp = NewControl<QPushButton>("bitbtnCloseInTemp", this);

    // `activated` fires for a choice by the user, not when code changes the index, so filling the
    // list starts no read; picking the same module again reads it anew.
    connect(cboDevIntemp, &QComboBox::activated, this, [this] { cboDevIntempClick(); });
    connect(btnReadNum, &QPushButton::clicked, this, [this] { cboDevIntempClick(); });
    connect(btnSaveNUm, &QPushButton::clicked, this, [this] { btnSaveNUmClick(); });
    connect(bitbtnCloseInTemp, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

void TGPRSTempPage::SetCaptions()
{
    asdNUms->SetCells(1, 0, GetLanguageText("frmGPRS", "00012"));
    asdNUms->SetCells(2, 0, GetLanguageText("frmGPRS", "00007"));
    asdNUms->SetCells(3, 0, GetLanguageText("frmGPRS", "00013"));
}

// Reading needs only `enabled`, while changing and saving also need the right to modify. The
// grid's edit triggers follow that right alone.
void TGPRSTempPage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    cboDevIntemp->setEnabled(enabled);
    btnReadNum->setEnabled(enabled);
    for (QWidget* control : std::initializer_list<QWidget*>{EdtRemark, EdtPhoNum, btnSaveNUm})
        control->setEnabled(enabled && modify);
    asdNUms->setEditTriggers(modify ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

void TGPRSTempPage::Clear()
{
    EdtRemark->clear();
    EdtPhoNum->clear();
    ShowGPRSNumbers(asdNUms, {}, 1);
}

// Without a chosen module it returns before anything is cleared. After a failed read the page
// stays empty but is enabled again, so the user can retry.
void TGPRSTempPage::cboDevIntempClick()
{
    if (!GPRSModuleOf(cboDevIntemp))
        return;
    const TWaitCursor hourglass;
    const TGPRSHostBusy busy(host_);
    SetControlsEnabled(false);
    Clear();
    const std::optional<TDeviceAddress> module = TakeGPRSModuleOf(host_, cboDevIntemp);
    // Emptied and sized first, so that entry 0 exists and nothing from an earlier read of another
    // page is shown.
    PhoneInfos.assign(GPRSTempEntries, {});
    if (ReadGPRSTempNumbers(module->SubNetID, module->DeviceID, grpNums->title())) {
        EdtRemark->setText(PhoneInfos[0].Remark);
        EdtPhoNum->setText(PhoneInfos[0].Number);
        ShowGPRSNumbers(asdNUms, PhoneInfos, 1);
    }
    SetControlsEnabled(true);
}

void TGPRSTempPage::btnSaveNUmClick()
{
    const std::optional<TDeviceAddress> module = GPRSModuleOf(cboDevIntemp);
    if (!module || !CanModify())
        return;
    const TWaitCursor hourglass;
    const TGPRSHostBusy busy(host_);
    btnSaveNUm->setEnabled(false);
    // The number comes before the remark in `TPhoneInfo`; both are strings, so a swap would
    // compile unnoticed. The manager must be the first element, since the encoder places entries
    // by position.
    std::vector<TPhoneInfo> entries{{EdtPhoNum->text().trimmed(), EdtRemark->text().trimmed()}};
    const std::vector<TPhoneInfo> rows = GPRSNumbersOf(asdNUms);
    entries.insert(entries.end(), rows.begin(), rows.end());
    ModifyGPRSTempNumbers(module->SubNetID, module->DeviceID, EncodeTempNumbers(entries), grpNums->title());
    // The button goes back to what the right allows, whatever the outcome of the write.
    btnSaveNUm->setEnabled(CanModify());
}
