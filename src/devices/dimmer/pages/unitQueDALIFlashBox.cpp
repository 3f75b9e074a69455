/*
 * Finds ballasts on the line by making lamps of the chosen module flash. The radio buttons pick
 * the target and decide which input shows; the flash handler checks that input, sends the stop
 * command and then the flash command, while the stop handler sends the stop command alone. The
 * module is asked from the page through choice_ at each click, so the box keeps no module of its
 * own. Both handlers hold the host busy while they talk to the module.
 */
#include "devices/dimmer/pages/unitQueDALIFlashBox.h"

#include "devices/dimmer/pages/unitQueDALITable.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueDALI.h"
#include "foundation/text/zanConvert.h"
#include "ui/forms/zanForm.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanSettingControls.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

// The value is passed to DALIFlash as its mode argument, so the numbers must stay as they are. The
// enum is unscoped so that it converts to quint8 without a cast.
enum TFlashMode : quint8 { FlashAll = 0, FlashZone = 1, FlashAddress = 2 };

} // namespace

TQueDALIFlashBox::TQueDALIFlashBox(IQueEditorHost& host, IQueDALIModuleChoice& choice, QWidget* page)
    : QGroupBox(page), host_(host), choice_(choice)
{
    setObjectName(QStringLiteral("gbFlashNew"));
    rbtnNewDL1 = NewControl<QRadioButton>("rbtnNewDL1", this);
    rbtnNewDL2 = NewControl<QRadioButton>("rbtnNewDL2", this);
    rbtnNewDL3 = NewControl<QRadioButton>("rbtnNewDL3", this);
    lbNewDLArea = NewControl<QLabel>("lbNewDLArea", this);
    cboNewDLArea = NewControl<QComboBox>("cboNewDLArea", this);
    lbNewDLAddr = NewControl<QLabel>("lbNewDLAddr", this);
    edtNewDLAddr = NewControl<QLineEdit>("edtNewDLAddr", this);
    // A tool to find a ballast on the line: nothing of it is a setting a read brings.
    ReadsLeaveAlone({rbtnNewDL1, rbtnNewDL2, rbtnNewDL3, cboNewDLArea, edtNewDLAddr});
    // The zone list and the address box share one place; only the one of the chosen mode shows.
    host_.DeclarePageOverlap(lbNewDLArea, lbNewDLAddr);
    host_.DeclarePageOverlap(cboNewDLArea, edtNewDLAddr);
    bibtnFlashNew = NewControl<QPushButton>("bibtnFlashNew", this);
    bibtnStopDLNew = NewControl<QPushButton>("bibtnStopDLNew", this);
    lbFHResult = NewControl<QLabel>("lbFHResult", this);
    lbFHHint4 = NewControl<QLabel>("lbFHHint4", this);
    lbFHHint4->setWordWrap(true);
    lbFHHint4->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    for (QRadioButton* mode : {rbtnNewDL1, rbtnNewDL2, rbtnNewDL3})
        connect(mode, &QRadioButton::clicked, this, [this] { rbtnNewDL1Click(); });
    connect(bibtnFlashNew, &QPushButton::clicked, this, [this] { bibtnFlashNewClick(); });
    connect(bibtnStopDLNew, &QPushButton::clicked, this, [this] { bibtnStopDLNewClick(); });
    // The box starts with all lamps.
    rbtnNewDL1->setChecked(true);
    // Checking a button in code does not emit clicked, so the handler is called by hand; without
    // it both inputs would start out shown on top of each other.
    rbtnNewDL1Click();
}

void TQueDALIFlashBox::Init()
{
    // The box's font is taken as it is at this call, so the box needs its own font before Init
    // runs.
    for (QLabel* label : {lbFHResult, lbFHHint4})
        label->setFont(font());
    for (QRadioButton* mode : {rbtnNewDL1, rbtnNewDL2, rbtnNewDL3})
        mode->setFont(font());
}

void TQueDALIFlashBox::SetNewDLAreaVisible(bool visible)
{
    lbNewDLArea->setVisible(visible);
    cboNewDLArea->setVisible(visible);
}

void TQueDALIFlashBox::SetNewDLAddrVisible(bool visible)
{
    lbNewDLAddr->setVisible(visible);
    edtNewDLAddr->setVisible(visible);
}

// Serves all three buttons: it reads their state and not the sender, so with the first one checked
// neither input shows.
void TQueDALIFlashBox::rbtnNewDL1Click()
{
    SetNewDLAreaVisible(rbtnNewDL2->isChecked());
    SetNewDLAddrVisible(rbtnNewDL3->isChecked());
}

void TQueDALIFlashBox::bibtnFlashNewClick()
{
    // Cleared before any check, so that an earlier result does not stand beside an attempt that is
    // refused or fails.
    lbFHResult->clear();
    if (!choice_.IsModuleChosen())
        return;
    const TWaitCursor hourglass;
    bibtnFlashNew->setEnabled(false);
    // The lambda lets each refusal return early and still reach the line that enables the button
    // again. The busy state ends with it, before the button comes back.
    [&] {
        const TQueHostBusy busy(host_);
        // The choice is checked before anything goes out, the stop command included.
        quint8 mode = FlashAll;
        quint8 zoneIndex = 0;
        quint8 address = 0;
        if (rbtnNewDL2->isChecked()) {
            if (cboNewDLArea->currentText().isEmpty()) {
                ShowMessageBox(GetLanguageText("DALI", "00056"), host_.Caption());
                return;
            }
            // The item's text starts with the zone's number counted from 1, while the index sent
            // counts from 0: "3-Hall" gives 2.
            zoneIndex = quint8(GetSubString(cboNewDLArea->currentText(), 1, "-").toInt() - 1);
            mode = FlashZone;
        } else if (rbtnNewDL3->isChecked()) {
            if (edtNewDLAddr->text().isEmpty()) {
                ShowMessageBox(GetLanguageText("DALI", "00057"), host_.Caption());
                return;
            }
            // Only a DALI address may go out: a larger number would flash a zone or every lamp.
            if (!CheckDALIAddressBox(edtNewDLAddr))
                return;
            // The check has let only 1..48 through, so the cast loses nothing. Unlike the zone,
            // the address goes out as typed: 12 is sent as 12, with zoneIndex left at 0.
            address = quint8(edtNewDLAddr->text().toInt());
            mode = FlashAddress;
        }
        const TQueModule module = ParseQueModule(choice_.ModuleText());
        // The same command the stop button sends; when it fails, no flash command follows and the
        // result label stays empty.
        if (!DALIExitSetStatus(module.SubNetID, module.DeviceID, true))
            return;
        if (DALIFlash(module.SubNetID, module.DeviceID, mode, zoneIndex, address))
            lbFHResult->setText(GetLanguageText("DALI", "00058"));
    }();
    bibtnFlashNew->setEnabled(true);
}

void TQueDALIFlashBox::bibtnStopDLNewClick()
{
    lbFHResult->clear();
    if (!choice_.IsModuleChosen())
        return;
    const TWaitCursor hourglass;
    bibtnStopDLNew->setEnabled(false);
    {
        const TQueHostBusy busy(host_);
        const TQueModule module = ParseQueModule(choice_.ModuleText());
        if (DALIExitSetStatus(module.SubNetID, module.DeviceID, true))
            lbFHResult->setText(GetLanguageText("DALI", "00059"));
    }
    bibtnStopDLNew->setEnabled(true);
}
