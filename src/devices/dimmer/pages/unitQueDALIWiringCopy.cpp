/*
 * Two boxes that act on the module chosen on the address page: one opens the wiring dialog, the
 * other starts the module's copy job. Each reads the address table into the shared reply buffer
 * first, the wiring box for its dialog and the copy box to refuse a line without an address in
 * use. Both disable their button during the work, and the copy box also shows the gauge, which it
 * has to put back on every way out except closing.
 */
#include "devices/dimmer/pages/unitQueDALIWiringCopy.h"

#include "devices/dimmer/pages/unitQueDALITable.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanFamilyDialog.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/state/zanWayOfData.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQueDALI.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "ui/forms/zanForm.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "ui/events/zanWaitCursor.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

namespace {

constexpr int CopyGaugeMaximum = 23;

// Looks through the whole buffer, so it is meaningful only straight after a table read. An address
// used twice (128) does not count as in use.
bool HasAddressInUse()
{
    return std::any_of(QueReplyBytes.begin(), QueReplyBytes.end(), [](quint8 b) { return b == QueDALIAddressInUse; });
}

} // namespace

TQueDALIWiringBox::TQueDALIWiringBox(IQueEditorHost& host, IQueDALIModuleChoice& choice, QWidget* page)
    : QGroupBox(page), host_(host), choice_(choice)
{
    setObjectName(QStringLiteral("gbWireNew"));
    bitbtnNewWire = NewControl<QPushButton>("bitbtnNewWire", this);
    connect(bitbtnNewWire, &QPushButton::clicked, this, [this] { bitbtnNewWireClick(); });
}

void TQueDALIWiringBox::bitbtnNewWireClick()
{
    if (!choice_.IsModuleChosen())
        return;
    bitbtnNewWire->setEnabled(false);
    // An exception from opening or filling the dialog is shown here, so that the button is still
    // enabled again below.
    try {
        const auto [dialog, wiring] = OpenFamilyDialog<IEditChnsDistributeTableEntry>(EditChnsDistributeTableFormName,
                                                                                      host_.Window());
        if (wiring) {
            // The dialog offers the addresses in use: the table is read first, whatever the module says.
            const TQueModule module = ParseQueModule(choice_.ModuleText());
            // Two views of the same module: the parsed text addresses the table read, while the
            // page's own record also supplies the type, maximum and table row the dialog needs.
            const TQueModule chosen = choice_.Module();
            // Lives until the end of this block, so the host stays busy during the read and for as
            // long as the modal dialog is open.
            const TQueHostBusy busy(host_);
            // The table read is the dialog's opening read, named after it; what its buttons do once open is not.
            const bool entered = ReceiveIntoDialog(*dialog, *wiring, [&](IEditChnsDistributeTableEntry& entry) {
                SendAndWaitReply(module.SubNetID, module.DeviceID, BytesOf({1}), 1, 0xA008, false, QString(),
                                 host_.Caption(), 0);
                // A program that ended during the read opens no modal dialog: it would hold the closing program.
                return !IsAppClosing
                       && entry.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), host_.DeviceArea(),
                                                       chosen.Model, QString(), chosen.SubNetID, chosen.DeviceID,
                                                       chosen.MaxValue, chosen.DeviceType, chosen.DIndex);
            });
            // False when the program is closing or the dialog did not take the values; it is then
            // never shown.
            if (entered)
                dialog->exec();
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnNewWireClick)"));
    }
    bitbtnNewWire->setEnabled(true);
}

TQueDALICopyBox::TQueDALICopyBox(IQueEditorHost& host, IQueDALIModuleChoice& choice, QWidget* page)
    : QGroupBox(page), host_(host), choice_(choice)
{
    setObjectName(QStringLiteral("gbCopyNew"));
    lbCopyHint = NewControl<QLabel>("lbCopyHint", this);
    lbCopyHint->setWordWrap(true);
    lbCopyHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    BitBtn10 = NewControl<QPushButton>("BitBtn10", this);
    connect(BitBtn10, &QPushButton::clicked, this, [this] { BitBtn10Click(); });
}

void TQueDALICopyBox::BitBtn10Click()
{
    BitBtn10->setEnabled(false);
    const TWaitCursor hourglass;
    // Shown before the module check and the question, so a refusal or a "no" must also pass the
    // clean-up after the lambda.
    host_.ShowProgress(true);
    host_.SetGaugeMaximum(CopyGaugeMaximum);
    [&] {
        if (!choice_.IsModuleChosen() || !AskYesNo(host_.Window(), GetLanguageText("DALI", "00065"), host_.Caption()))
            return;
        const TQueModule module = ParseQueModule(choice_.ModuleText());
        const TQueHostBusy busy(host_);
        // The flag may still be set from an earlier cancel, which would end the new wait at once.
        IsStopChnsRead = false;
        if (!DALIExitSetStatus(module.SubNetID, module.DeviceID, true))
            return;
        // Without this, addresses left from an earlier read could pass the check below as if they
        // belonged to this module.
        ClearQueReplyBytes();
        if (!DALIViewDeviceTable(module.SubNetID, module.DeviceID, 1))
            return;
        if (!HasAddressInUse()) {
            ShowMessageBox(GetLanguageText("DALI", "00061"), host_.Caption());
            return;
        }
        // The copy may take minutes: the cancel button ends the wait (the module finishes on its own).
        if (DALIExitSetStatusA018(module.SubNetID, module.DeviceID, [] { return IsStopChnsRead; })
            && !IsStopChnsRead && !IsAppClosing)
            ShowMessageBox(GetLanguageText("DALI", "00062"), host_.Caption());
    }();
    // When the program is closing, the gauge and the button are left as they are; otherwise every
    // outcome, cancelling included, hides the gauge and sets its maximum from 23 back to 100.
    if (IsAppClosing)
        return;
    StopQueDALIJobProgress(host_);
    BitBtn10->setEnabled(true);
}
