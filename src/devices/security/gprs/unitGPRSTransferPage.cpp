/*
 * Builds the page for the forwarding numbers and the two transfer switches and exchanges them with
 * the chosen module. Reading asks for the switches first and goes on to the numbers only if that
 * succeeds; saving sends the numbers first and the switches only if those were taken. The number
 * list passes through the shared `PhoneInfos` on the way in and is collected straight from the
 * grid on the way out. Two further check boxes belong to editing alone: they copy the current
 * row's columns and are never sent.
 */
#include "devices/security/gprs/unitGPRSTransferPage.h"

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

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

TGPRSTransferPage::TGPRSTransferPage(IGPRSHost& host, QTabWidget* pages) : QWidget(pages), host_(host)
{
    setObjectName(QStringLiteral("TabSheet4"));
    pages->addTab(this, QString());
    grpDevSwitch = NewControl<QGroupBox>("grpDevSwitch", this);
    lblDevSwitch = NewControl<QLabel>("lblDevSwitch", grpDevSwitch);
    cboDevSwitch = NewControl<QComboBox>("cboDevSwitch", grpDevSwitch);
    grptransmit = NewControl<QGroupBox>("grptransmit", this);
    // The callback captures the page and not the check boxes, which are created only below; it
    // must therefore not run before the constructor has made them. Its row argument is ignored, as
    // the copy works from the grid's current row.
    asdMSg = NewGPRSNumberGrid("asdMSg", grptransmit, GPRSTransferEntries, [this](int) { chbtranRemarkClick(); });
    chbtranRemark = NewControl<QCheckBox>("chbtranRemark", grptransmit);
    chbTranPhone = NewControl<QCheckBox>("chbTranPhone", grptransmit);
    chbPhone3 = NewControl<QCheckBox>("chbPhone3", grptransmit);
    chbBroadcast = NewControl<QCheckBox>("chbBroadcast", grptransmit);
    btnReadTran = NewControl<QPushButton>("btnReadTran", this);
    btnSaveTran = NewControl<QPushButton>("btnSaveTran", this);
    BitBtn7 = NewControl<QPushButton>("BitBtn7", this);

    connect(cboDevSwitch, &QComboBox::activated, this, [this] { cboDevSwitchClick(); });
    connect(btnReadTran, &QPushButton::clicked, this, [this] { cboDevSwitchClick(); });
    connect(btnSaveTran, &QPushButton::clicked, this, [this] { btnSaveTranClick(); });
    // Both copy boxes share one handler that looks at the state of each. `chbPhone3` and
    // `chbBroadcast` need no handler, because their state is picked up when saving.
    connect(chbtranRemark, &QCheckBox::clicked, this, [this] { chbtranRemarkClick(); });
    connect(chbTranPhone, &QCheckBox::clicked, this, [this] { chbtranRemarkClick(); });
    connect(BitBtn7, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

void TGPRSTransferPage::SetCaptions()
{
    asdMSg->SetCells(1, 0, GetLanguageText("frmGPRS", "00012"));
    asdMSg->SetCells(GPRSRemarkCol, 0, GetLanguageText("frmGPRS", "00007"));
    asdMSg->SetCells(GPRSNumberCol, 0, GetLanguageText("frmGPRS", "00013"));
}

void TGPRSTransferPage::SetControlsEnabled(bool enabled)
{
    const bool modify = CanModify();
    cboDevSwitch->setEnabled(enabled);
    btnReadTran->setEnabled(enabled);
    for (QWidget* control :
         std::initializer_list<QWidget*>{chbtranRemark, chbTranPhone, chbPhone3, chbBroadcast, btnSaveTran})
        control->setEnabled(enabled && modify);
    asdMSg->setEditTriggers(modify ? QAbstractItemView::AllEditTriggers : QAbstractItemView::NoEditTriggers);
}

// The copy boxes keep their state, being a choice of the user and not data of the module.
void TGPRSTransferPage::Clear()
{
    chbPhone3->setChecked(false);
    chbBroadcast->setChecked(false);
    ShowGPRSNumbers(asdMSg, {}, 0);
}

// Only sets the boxes. `setChecked` does not emit `clicked`, so showing values from a module is
// not taken for a user's click.
void TGPRSTransferPage::ShowTransferFlags(bool broadcast, bool verifyPhone)
{
    chbBroadcast->setChecked(broadcast);
    chbPhone3->setChecked(verifyPhone);
}

// Both the list and the read button end here. The page is cleared before the requests, so if
// either fails, no numbers of the module shown before remain under the new one.
void TGPRSTransferPage::cboDevSwitchClick()
{
    if (!GPRSModuleOf(cboDevSwitch))
        return;
    const TWaitCursor hourglass;
    const TGPRSHostBusy busy(host_);
    SetControlsEnabled(false);
    Clear();
    const std::optional<TDeviceAddress> module = TakeGPRSModuleOf(host_, cboDevSwitch);
    // The numbers are read only from a module that answered for its switches.
    if (ReadGPRSTransferFlags(module->SubNetID, module->DeviceID, grptransmit->title())) {
        // `PhoneInfos` also serves the temporary number page with another entry count, so it is
        // resized and emptied for this list before the request.
        PhoneInfos.assign(GPRSTransferEntries, {});
        if (ReadGPRSTransferNumbers(module->SubNetID, module->DeviceID, grptransmit->title()))
            ShowGPRSNumbers(asdMSg, PhoneInfos, 0);
    }
    SetControlsEnabled(true);
}

// The button is off while the requests run, so a second click cannot start another save. The rows
// always go out as a complete list, not just the changed ones.
void TGPRSTransferPage::btnSaveTranClick()
{
    const std::optional<TDeviceAddress> module = GPRSModuleOf(cboDevSwitch);
    if (!module || !CanModify())
        return;
    const TWaitCursor hourglass;
    const TGPRSHostBusy busy(host_);
    btnSaveTran->setEnabled(false);
    // The switches follow the list: a module that did not take the numbers keeps its switches too.
    if (ModifyGPRSTransferNumbers(module->SubNetID, module->DeviceID, EncodeTransferNumbers(GPRSNumbersOf(asdMSg)))) {
        // Each box contributes its own bit: with both checked the byte is the two flags combined,
        // with neither it is 0, which switches both off.
        const quint8 flags = quint8((chbBroadcast->isChecked() ? GPRSBroadcastFlag : 0)
                                    | (chbPhone3->isChecked() ? GPRSVerifyFlag : 0));
        ModifyGPRSTransferFlags(module->SubNetID, module->DeviceID, flags);
    }
    btnSaveTran->setEnabled(CanModify());
}

// The column list is rebuilt from both boxes at each call: with only `chbtranRemark` checked it
// holds just the remark column, with both it holds remark and number, so unchecking a box takes
// its column out of later copies.
void TGPRSTransferPage::chbtranRemarkClick()
{
    QList<int> columns;
    if (chbtranRemark->isChecked())
        columns << GPRSRemarkCol;
    if (chbTranPhone->isChecked())
        columns << GPRSNumberCol;
    CopyColumnsOfCurrentRow(asdMSg, columns);
}
