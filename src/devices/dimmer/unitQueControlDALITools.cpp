// The DALI address page's flash, wiring and copy boxes, which act on the page's device, and the DALI status
// page, which lists each address in use with the six status values the module reports.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQueDialogLinks.h"
#include "ui/zanFamilyDialog.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQueDALI.h"
#include "foundation/zanConst.h"
#include "foundation/zanConvert.h"
#include "comm/zanFrame.h"
#include "ui/zanGauge.h"
#include "foundation/zanLanguage.h"
#include "ui/zanListView.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "comm/zanReplyWait.h"
#include "ui/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <algorithm>

namespace {

constexpr int CopyGaugeMaximum = 23;
// Covers status bits 0 and 1, the two whose set text is "Bad". A status of 0x02 therefore marks
// the row with the fault image, while 0x04 does not.
constexpr quint8 BallastOrLoadFault = 0x03;

// The value is handed to DALIFlash as a plain byte, so renumbering the modes would change what is
// requested.
enum TFlashMode : quint8 { FlashAll = 0, FlashZone = 1, FlashAddress = 2 };

// The texts of the status bits 0..5, for a clear and for a set bit.
const QStringList StatusClearChn{"正常", "正常", "关", "范围内", "调光已完成", "否"};
// The position in each list is the bit number. All four lists need six entries in the same order,
// because cboDevInNewDLChange indexes them with bits 0 to 5.
const QStringList StatusSetChn{"损坏", "损坏", "开", "范围外", "调光中", "是"};
const QStringList StatusClearEng{"Work", "Work", "OFF", "In", "Dimming Over", "NO"};
const QStringList StatusSetEng{"Bad", "Bad", "ON", "Out", "Dimming", "YES"};

// Judges whatever reply is held at the moment, so the address table must have been read just
// before. An empty reply gives false, and an address marked as used twice doesn't count as in use.
bool HasAddressInUse()
{
    return std::any_of(QueReplyBytes.begin(), QueReplyBytes.end(), [](quint8 b) { return b == TfrmQueControl::DALIAddressInUse; });
}

} // namespace

// ---- Flash ----------------------------------------------------------------------------------------------------

void TfrmQueControl::bibtnFlashNewClick()
{
    // Cleared before any check, so that a success text from an earlier click can't be taken for
    // the result of this one.
    lbFHResult->clear();
    if (!IsDeviceChosen(cboDevDaliNew))
        return;
    const TWaitCursor hourglass;
    bibtnFlashNew->setEnabled(false);
    // The lambda gives the checks early returns that still reach the line enabling the button
    // again. TDALIBusy ends with it, so the page is released first.
    [&] {
        const TDALIBusy busy(*this);
        // The choice is checked before anything goes out, the stop command included.
        quint8 mode = FlashAll;
        quint8 zoneIndex = 0;
        quint8 address = 0;
        if (rbtnNewDL2->isChecked()) {
            if (cboNewDLArea->currentText().isEmpty()) {
                ShowMessageBox(GetLanguageText("DALI", "00056"), windowTitle());
                return;
            }
            // The list's zone number counts from one, the request's index from zero: zone 3 goes
            // out as 2.
            zoneIndex = quint8(GetSubString(cboNewDLArea->currentText(), 1, "-").toInt() - 1);
            mode = FlashZone;
        } else if (rbtnNewDL3->isChecked()) {
            // The empty box needs its own test because edtAddrDLNewChange accepts an empty text as
            // valid.
            if (edtNewDLAddr->text().isEmpty()) {
                ShowMessageBox(GetLanguageText("DALI", "00057"), windowTitle());
                return;
            }
            // Only a DALI address may go out: a larger number would flash a zone or every lamp.
            if (!edtAddrDLNewChange(edtNewDLAddr))
                return;
            // The check has limited the number to 1..DALIAddresses, and it is passed on as typed,
            // without the subtraction made for a zone.
            address = quint8(edtNewDLAddr->text().toInt());
            mode = FlashAddress;
        }
        const TChosenDevice module = ChosenDevice(cboDevDaliNew->currentText());
        // The stop command goes out before each flash, and a module that doesn't accept it gets no
        // flash request.
        if (!DALIExitSetStatus(module.SubNetID, module.DeviceID, true))
            return;
        if (DALIFlash(module.SubNetID, module.DeviceID, mode, zoneIndex, address))
            lbFHResult->setText(GetLanguageText("DALI", "00058"));
    }();
    bibtnFlashNew->setEnabled(true);
}

// Sends the same stop command that precedes a flash. The result label stays empty if the command
// fails.
void TfrmQueControl::bibtnStopDLNewClick()
{
    lbFHResult->clear();
    if (!IsDeviceChosen(cboDevDaliNew))
        return;
    const TWaitCursor hourglass;
    bibtnStopDLNew->setEnabled(false);
    {
        const TDALIBusy busy(*this);
        const TChosenDevice module = ChosenDevice(cboDevDaliNew->currentText());
        if (DALIExitSetStatus(module.SubNetID, module.DeviceID, true))
            lbFHResult->setText(GetLanguageText("DALI", "00059"));
    }
    bibtnStopDLNew->setEnabled(true);
}

// ---- Wiring ---------------------------------------------------------------------------------------------------

void TfrmQueControl::bitbtnNewWireClick()
{
    if (!IsDeviceChosen(cboDevDaliNew))
        return;
    bitbtnNewWire->setEnabled(false);
    try {
        // If the opened dialog doesn't provide the wiring interface, nothing is read or shown and
        // the button is simply enabled again.
        const auto [dialog, wiring] = OpenFamilyDialog<IEditChnsDistributeTableEntry>(EditChnsDistributeTableFormName, this);
        if (wiring) {
            // The dialog offers the addresses in use: the table is read first, whatever the module says.
            const TChosenDevice module = ChosenDevice(cboDevDaliNew->currentText());
            // Lives until the modal dialog has closed, so IsTransferring stays set and the pages
            // stay disabled for as long as the dialog is open.
            const TDALIBusy busy(*this);
            SendAndWaitReply(module.SubNetID, module.DeviceID, BytesOf({1}), 1, 0xA008, false, QString(),
                             windowTitle(), 0);
            // A program that ended during the read opens no modal dialog: it would hold the closing program.
            if (!IsAppClosing
                && wiring->ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), CurDeviceAreaValue, SelModel,
                                                  QString(), SelSubNetID, SelDeviceID, CurMaxValue, SelDeviceType,
                                                  SelDIndex))
                dialog->exec();
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnNewWireClick)"));
    }
    bitbtnNewWire->setEnabled(true);
}

// ---- Copy into the ballasts -------------------------------------------------------------------------------------

void TfrmQueControl::BitBtn10Click()
{
    BitBtn10->setEnabled(false);
    const TWaitCursor hourglass;
    // Shown before the checks and the question, so each way out of the lambda has to pass
    // StopDALIJobProgress, which hides the gauge and restores its range to 0..100.
    ShowProgress(true);
    gauge->setRange(0, CopyGaugeMaximum);
    [&] {
        if (!IsDeviceChosen(cboDevDaliNew) || !AskYesNo(this, GetLanguageText("DALI", "00065"), windowTitle()))
            return;
        const TChosenDevice module = ChosenDevice(cboDevDaliNew->currentText());
        const TDALIBusy busy(*this);
        // A cancel left over from an earlier job would otherwise end the copy's wait at once. It
        // is reset before the first request, so a cancel during the table read still counts.
        IsStopChnsRead = false;
        if (!DALIExitSetStatus(module.SubNetID, module.DeviceID, true))
            return;
        // Removes older bytes, so that HasAddressInUse judges only what the following read brings.
        ClearQueReplyBytes();
        if (!DALIViewDeviceTable(module.SubNetID, module.DeviceID, 1))
            return;
        if (!HasAddressInUse()) {
            ShowMessageBox(GetLanguageText("DALI", "00061"), windowTitle());
            return;
        }
        // The copy may take minutes: the cancel button ends the wait (the module finishes on its own).
        if (DALIExitSetStatusA018(module.SubNetID, module.DeviceID, [] { return IsStopChnsRead; })
            && !IsStopChnsRead && !IsAppClosing)
            ShowMessageBox(GetLanguageText("DALI", "00062"), windowTitle());
    }();
    // A closing program gets no further changes to its controls, just as the destructor of
    // TDALIBusy leaves the window alone then.
    if (IsAppClosing)
        return;
    StopDALIJobProgress();
    BitBtn10->setEnabled(true);
}

// ---- Status page ----------------------------------------------------------------------------------------------

void TfrmQueControl::cboDevInNewDLChange()
{
    // Two reads fill the list: the table requested with 1 tells which addresses are in use and
    // creates their rows, then the one requested with 0 supplies a status byte for each row. A
    // choice made during another transfer is ignored and leaves the list as it was.
    const QString text = cboDevInNewDL->currentText().trimmed();
    if (text.isEmpty() || IsTransferring)
        return;
    cboDevInNewDL->setEnabled(false);
    const TWaitCursor hourglass;
    lvNew->clear();
    [&] {
        const TDALIBusy busy(*this);
        const TChosenDevice module = ChosenDevice(text);
        if (!DALIViewDeviceTable(module.SubNetID, module.DeviceID, 1))
            return;
        for (int i = 0; i < DALIAddresses; ++i) {
            if (DALITableByte(i) != DALIAddressInUse)
                continue;
            auto* item = new QTreeWidgetItem(lvNew);
            // Table positions count from zero and addresses from one, so byte 4 becomes the row of
            // address 5.
            SetSubItem(item, 0, QString::number(i + 1));
            // The dashes remain if the status read fails, which keeps an unknown status distinct
            // from one with all bits clear.
            for (int k = 1; k <= 6; ++k)
                SetSubItem(item, k, QStringLiteral("-"));
        }
        if (lvNew->topLevelItemCount() == 0)
            return;
        // Otherwise bytes of the address table could be shown as status values. DALITableByte
        // returns 0 for a position beyond the reply.
        ClearQueReplyBytes();
        if (!DALIViewDeviceTable(module.SubNetID, module.DeviceID, 0))
            return;
        const QStringList& clear = ByLanguage(StatusClearChn, StatusClearEng);
        const QStringList& set = ByLanguage(StatusSetChn, StatusSetEng);
        for (int k = 0; k < lvNew->topLevelItemCount(); ++k) {
            QTreeWidgetItem* item = lvNew->topLevelItem(k);
            // The status byte is taken by row, not by address: with addresses 2 and 5 in use, byte
            // 0 belongs to 2 and byte 1 to 5. The rows must therefore keep the order in which they
            // were added.
            const quint8 status = DALITableByte(k);
            if (status & BallastOrLoadFault)
                SetItemImageIndex(item, DALIFaultImage);
            // Bit n fills column n + 1, as column 0 holds the address. In English, status 0x06 has
            // bits 1 and 2 set, so columns 2 and 3 show "Bad" and "ON" and the others their clear
            // texts.
            for (int bit = 0; bit < 6; ++bit)
                SetSubItem(item, bit + 1, (status >> bit) & 1 ? set[bit] : clear[bit]);
        }
    }();
    if (IsAppClosing)
        return;
    cboDevInNewDL->setEnabled(true);
}
