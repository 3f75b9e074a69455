// The editor's shortcuts (popup items and grid double clicks that stand for page buttons), the launchers of the
// dialogs the channel and zone pages open directly, the sequence and load tests and the display styles of the
// channel and scene pages.
//
// A shortcut clicks its button, so it does only what the button may do now (a disabled button ignores it).

#include "devices/dimmer/pages/unitQueControl.h"

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "ui/forms/zanFamilyDialog.h"
#include "mainwindow/unitSendUDPForTestPanel.h"
#include "devices/dimmer/dialogs/unitSetAddressNew.h"
#include "devices/dimmer/load/zanViewLoadPstLink.h"
#include "foundation/text/zanCheck.h"
#include "comm/dispatch/zanCommWindows.h"
#include "ui/controls/zanComboHelpers.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "ui/grids/zanStringGrid.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QTableView>

namespace {

// Curtain times travel as seconds and are edited as minutes and seconds.
struct TMinutesSeconds {
    int Minutes = 0;
    int Seconds = 0;
};
// Splits whole seconds for the dialog's two fields: 135 gives 2 minutes and 15 seconds, 59 gives 0
// and 59. The seconds part stays below 60 for input that is not negative.
TMinutesSeconds MinutesSecondsOf(int seconds)
{
    return {seconds / 60, seconds % 60};
}

constexpr char NotAvailableText[] = "N/A";
// These must match the column order of strgrdChnsInChns. btnCurtainDelayClick uses them to see
// whether the times have been read and whether a channel drives a curtain.
constexpr int CurtainStartColumn = 14;   // the curtain columns of the channel grid: start, close, run time
constexpr int CurtainCloseColumn = 15;
constexpr int CurtainRunColumn = 16;
// A column of the channel grid that is filled once the DALI parameters have been read.
// OpenDALIChannelDialog takes an empty cell here as "not read yet".
constexpr int DALIParameterColumn = 11;

// The def512ChnsShowStyle ID of the style a list shows.
quint8 ShowStyleOf(const QComboBox* list)
{
    // The style is found by its displayed text, not by its position in the list, so the list's
    // texts must be the notes of the table.
    TCachedQuery query;
    return GetIDFrmNote(query, QStringLiteral("def512ChnsShowStyle"), list->currentText());
}

} // namespace

void TfrmQueControl::ConnectShortcuts()
{
    // Call this once, after the pages have been built: the buttons must exist, and a second call
    // would connect each lambda again and run its handler twice per click.
    connect(tabsheetChns->btnEditChnsFateRate, &QPushButton::clicked, this, [this] { btnEditChnsFateRateClick(); });
    connect(tabsheetChns->btnEditChnsSysFail, &QPushButton::clicked, this, [this] { btnEditChnsSysFailClick(); });
    connect(tabsheetChns->btnEditChnsDLPowerOn, &QPushButton::clicked, this, [this] { btnEditChnsDLPowerOnClick(); });
    connect(tabsheetChns->btnModfilyHui, &QPushButton::clicked, this, [this] { btnModfilyHuiClick(); });
    connect(tabsheetZone->btnSetAddress, &QPushButton::clicked, this, [this] { btnSetAddressClick(); });
    connect(tabsheetChns->btnCurtainDelay, &QPushButton::clicked, this, [this] { btnCurtainDelayClick(); });
    connect(tabsheetChns->btnCurtainStatus, &QPushButton::clicked, this, [this] { btnCurtainStatusClick(); });
    connect(tabsheetChns->btnLoadTest, &QPushButton::clicked, this, [this] { btnLoadTestClick(); });
    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling or
    // presetting the style list in code does not reload the grid. It also comes when the same
    // entry is chosen again, which the handlers filter out.
    connect(tabsheetChns->cboShowStyleInChns, &QComboBox::activated, this, [this] { cboShowStyleInChnsClick(); });
    connect(tabsheetQue->cboShowStyleInScene, &QComboBox::activated, this, [this] { cboShowStyleInSceneClick(); });
}

// ---- DALI parameters of the channel page ---------------------------------------------------------------------

void TfrmQueControl::OpenDALIChannelDialog(quint8 parameterKind, const QString& errorTag)
{
    // Common course of the three DALI parameter buttons, which differ in the parameter kind and
    // the tag for errors. The checks run from the general to the special: page ready, channels
    // listed, parameters read. Each failed check ends the call before a dialog is made.
    try {
        if (!tabsheetChns->IsChnsReady())
            return;
        // Row 0 holds the headings, so a count of 1 means no channels. An empty first cell of row
        // 1 covers a grid that keeps one blank row.
        if (tabsheetChns->strgrdChnsInChns->RowCount() <= 1 || tabsheetChns->strgrdChnsInChns->Cells(1, 1).isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00615"), windowTitle());
            return;
        }
        const bool fromDevice = tabsheetChns->rdobtnReadFrmDeviceInChns->isChecked();
        // In the device way the values come from the module, so the first channel's parameter must
        // be there. In the database way the grid's emptiness says nothing about them and the test
        // is skipped.
        if (fromDevice && tabsheetChns->strgrdChnsInChns->Cells(DALIParameterColumn, 1).isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00624"), windowTitle());
            return;
        }
        RunFamilyDialog<IEditDLChnsParaEntry>(EditDLChnsParaFormName, this, [&](IEditDLChnsParaEntry& entry) {
            // In the device way the number of channels is the row count without the heading, so 9
            // rows give 8. In the database way 0 is passed, as the string grid is not the one on
            // show.
            return entry.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), parameterKind,
                                                tabsheetChns->lblZoneValueInChns->text(), SelDIndex,
                                                fromDevice ? tabsheetChns->strgrdChnsInChns->RowCount() - 1 : 0, SelModel,
                                                SelDeviceType, SelDeviceID, SelSubNetID, CurDeviceAreaValue);
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, errorTag);
    }
}

void TfrmQueControl::btnEditChnsFateRateClick()
{
    OpenDALIChannelDialog(DLFadeRate, QStringLiteral("(TfrmQueControl.btnEditChnsFateRateClick)"));
}

void TfrmQueControl::btnEditChnsSysFailClick()
{
    OpenDALIChannelDialog(DLSysFail, QStringLiteral("(TfrmQueControl.btnEditChnsFateRateClick)"));
}

void TfrmQueControl::btnEditChnsDLPowerOnClick()
{
    OpenDALIChannelDialog(DLPowerOn, QStringLiteral("(TfrmQueControl.btnEditChnsDLPowerOnClick)"));
}

// ---- Other dialogs of the chosen module -------------------------------------------------------------------------

void TfrmQueControl::btnModfilyHuiClick()
{
    // Switched off while the dialog is in use, so that a second click can't start another one.
    tabsheetChns->btnModfilyHui->setEnabled(false);
    try {
        // The module is taken from the list's text and its type looked up from the model, so this
        // does not depend on SelDeviceType being up to date.
        const TChosenDevice module = ChosenDevice(tabsheetChns->cboDeviceInChns->currentText());
        RunFamilyDialog<IModifilyHuiluEntry>(ModifilyHuiluFormName, this, [&](IModifilyHuiluEntry& entry) {
            return entry.ReceiveValueFrmSrcForm(
                module.SubNetID, module.DeviceID, module.Model,
                GetDeviceTypeFrmModel(module.Model, module.SubNetID, module.DeviceID, true));
        });
    } catch (...) {
        // The launcher stays usable whatever the dialog did.
    }
    tabsheetChns->btnModfilyHui->setEnabled(true);
}

void TfrmQueControl::btnSetAddressClick()
{
    try {
        const TChosenDevice module = ChosenDevice(tabsheetZone->cboDeviceInZone->currentText());
        // The other launchers hand back the answer of the dialog's ReceiveValueFrmSrcForm. Here
        // the lambda supplies true itself after passing on the module.
        RunFamilyDialog<TfrmSetAddressNew>("frmSetAddressNew", this, [&](TfrmSetAddressNew& entry) {
            entry.ReceiveValueFrmSrcForm(module.SubNetID, module.DeviceID, module.Model);
            return true;
        });
    } catch (...) {
    }
}

void TfrmQueControl::btnCurtainDelayClick()
{
    try {
        // Checks in order that the page is ready, channels are listed, curtain times are read and
        // at least one channel has a curtain. The dialog opens after these have passed, because it
        // starts from the times last read.
        if (!tabsheetChns->IsChnsReady())
            return;
        const int rows = tabsheetChns->strgrdChnsInChns->RowCount();
        if (rows <= 1 || tabsheetChns->strgrdChnsInChns->Cells(1, 1).isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00615"), windowTitle());
            return;
        }
        // The first channel stands for the whole list: if one of its three times is missing in the
        // device way, the times count as not read and the user is told so.
        if (tabsheetChns->rdobtnReadFrmDeviceInChns->isChecked()
            && (tabsheetChns->strgrdChnsInChns->Cells(CurtainStartColumn, 1).isEmpty()
                || tabsheetChns->strgrdChnsInChns->Cells(CurtainCloseColumn, 1).isEmpty()
                || tabsheetChns->strgrdChnsInChns->Cells(CurtainRunColumn, 1).isEmpty())) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00624"), windowTitle());
            return;
        }
        bool hasCurtain = false;
        // The loop looks at the channel rows below the heading, as the first channel need not be a
        // curtain. Start cells of "N/A", "N/A" and "5" make hasCurtain true; a column of nothing
        // but "N/A" ends with the message below.
        for (int row = 1; row < rows; ++row)
            hasCurtain = hasCurtain || tabsheetChns->strgrdChnsInChns->Cells(CurtainStartColumn, row) != NotAvailableText;
        if (!hasCurtain) {
            ShowMessageBox(GetLanguageText("Hotel", "00002"), windowTitle());
            return;
        }
        const TChosenDevice module = ChosenDevice(tabsheetChns->cboDeviceInChns->currentText());
        // The three times are shared values in seconds, not read from the grid's cells. They are
        // split here because the dialog takes minutes and seconds apart.
        const TMinutesSeconds start = MinutesSecondsOf(CurtainStartDelay);
        const TMinutesSeconds close = MinutesSecondsOf(CurtainCloseDelay);
        const TMinutesSeconds run = MinutesSecondsOf(CurtainRunTime);
        // Cleared just before the dialog opens, so that a save made earlier elsewhere is not
        // mistaken for one made in this dialog.
        IsHadSaved = false;
        const bool shown =
            RunFamilyDialog<IEditCurtainDelayEntry>(EditCurtainDelayFormName, this, [&](IEditCurtainDelayEntry& entry) {
                return entry.ReceiveValueFrmSrcForm(module.SubNetID, module.DeviceID, start.Minutes, start.Seconds,
                                                    close.Minutes, close.Seconds, run.Minutes, run.Seconds);
            });
        // The channels are shown again when the dialog was shown and something was saved. After a
        // plain close the grid is still right and is left alone.
        if (shown && IsHadSaved)
            ShowRowDetail(3, ZoneRowOfChnsPage());
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(btnCurtainDelayClick)"));
    }
}

void TfrmQueControl::btnCurtainStatusClick()
{
    try {
        // Needs just a chosen module, not a filled channel grid, since the status belongs to the
        // module and the dialog gets nothing but its address.
        if (!IsDeviceChosen(tabsheetChns->cboDeviceInChns))
            return;
        const TChosenDevice module = ChosenDevice(tabsheetChns->cboDeviceInChns->currentText());
        const bool shown =
            RunFamilyDialog<IEditCurtainStatusEntry>(EditCurtainStatusFormName, this, [&](IEditCurtainStatusEntry& entry) {
                return entry.ReceiveValueFrmSrcForm(module.SubNetID, module.DeviceID);
            });
        // The dialog leaves the status the module last read or took.
        if (shown) {
            // CurtainStatus is a shared code. It is turned into its text through the table, so the
            // label follows the status left there when the dialog closes.
            QString note;
            GetNoteFrmIDInTable(QStringLiteral("defCurtainStatus"), CurtainStatus, note);
            tabsheetChns->lblCurStatusValue->setText(note.trimmed());
        }
    } catch (...) {
    }
}

void TfrmQueControl::btnLoadTestClick()
{
    try {
        // The load output test is shown without waiting; an open one only takes the module and comes to the front.
        QWidget* window = OpenOrCreateForm(ViewLoadPstFormName);
        // The cast gives null both for a missing window and for one that lacks the interface, so a
        // single test covers the two cases.
        auto* test = dynamic_cast<IViewLoadPstLink*>(window);
        if (!test) {
            ShowFormNotAvailable(ViewLoadPstFormName);
            return;
        }
        // The module is set before the window is shown, so a window still open from an earlier
        // test does not come to the front with the former module.
        test->SetTestedDevice(SelSubNetID, SelDeviceID);
        // Calling show has no effect on a window that is already visible, so raise and
        // activateWindow are needed to bring an open one forward and give it the focus.
        window->show();
        window->raise();
        window->activateWindow();
    } catch (...) {
    }
}

// ---- Display styles ------------------------------------------------------------------------------

void TfrmQueControl::cboShowStyleInChnsClick()
{
    if (!IsDeviceChosen(tabsheetChns->cboDeviceInChns))
        return;
    const quint8 style = ShowStyleOf(tabsheetChns->cboShowStyleInChns);
    // Choosing the current style again ends here and spares a reload of the page.
    if (style == ChnsShowStyle)
        return;
    // Stored before the signal below, because the handlers run within the emit and must find the
    // new style.
    ChnsShowStyle = style;
    // Raises the signal by hand with the unchanged index, which has the same effect as the user
    // choosing the module again and so shows the channels in the new style.
    emit tabsheetChns->cboDeviceInChns->activated(tabsheetChns->cboDeviceInChns->currentIndex());
}

void TfrmQueControl::cboShowStyleInSceneClick()
{
    if (!IsDeviceChosen(tabsheetQue->cboDeviceInQue) || !IsZoneChosen(tabsheetQue->cboZoneInQue))
        return;
    // The highest scene number depends on the module's area, type and maximum, so the limits of
    // both range boxes are worked out anew on each change of style.
    const int highest = GetMaxQueNum(CurDeviceAreaValue, SelDeviceType, CurMaxValue);
    // The range is tested before the style is stored, because the click at the end uses it. With a
    // wrong box the style stays as it was, and choosing it again after the correction still works.
    if (!IsNumericOrNA(tabsheetQue->editFrmQue->text(), true, 0, highest, true)) {
        tabsheetQue->editFrmQue->setFocus();
        return;
    }
    if (!IsNumericOrNA(tabsheetQue->editToQue->text(), true, 0, highest, false))
        return;
    const quint8 style = ShowStyleOf(tabsheetQue->cboShowStyleInScene);
    if (style == QueShowStyle)
        return;
    QueShowStyle = style;
    // Goes through the page's own button, so the scenes are listed again for the range in the two
    // boxes by the same path as a user's click.
    tabsheetQue->bitbtnEnter->click();
}

// The zone grid's row of the zone the channel page shows (its label: "number-remark").
int TfrmQueControl::ZoneRowOfChnsPage() const
{
    // Takes the part before the first dash: a label of "3-Hall" gives "3", which is then compared
    // with column 1 of the zone grid.
    const QString zone = GetSubString(tabsheetChns->lblZoneValueInChns->text().trimmed(), 1, "-");
    // Starts below the heading row. An empty zone matches no row, else a blank cell in the grid
    // would be taken for it.
    for (int row = 1; row < tabsheetChns->strgrdZoneInChns->RowCount(); ++row)
        if (!zone.isEmpty() && tabsheetChns->strgrdZoneInChns->Cells(1, row).trimmed() == zone)
            return row;
    // Without a match the grid's current row is used, so the caller gets the row the user stands
    // on.
    return tabsheetChns->strgrdZoneInChns->Row();
}

// Page code 3: the channels of the zone in that row of the channel page's zone grid are shown again.
void TfrmQueControl::ShowRowDetail(int pageCode, int row)
{
    // Codes other than 3 are ignored. The row should come from ZoneRowOfChnsPage, since it counts
    // in the channel page's zone grid and not in the channel grid.
    if (pageCode == 3)
        tabsheetChns->StrgrdOnSelectCellInChns(3, row);
}
// ---- Dialogs for the chosen module ----------------------------------------------------------------------------------

void TfrmQueControl::btnEditWiringClick()
{
    try {
        const TWaitCursor hourglass;
        const TChosenDevice module = ChosenDevice(tabsheetChns->cboDeviceInChns->currentText());
        const auto [dialog, wiring] = OpenFamilyDialog<IEditChnsDistributeTableEntry>(EditChnsDistributeTableFormName, this);
        // A null interface means the dialog can't be used, and nothing must be passed to it or
        // shown.
        if (!wiring)
            return;
        // The values go in before exec, which returns after the dialog is closed; passed later,
        // they would come too late for the user to see.
        ReceiveIntoDialog(*dialog, *wiring, [&](IEditChnsDistributeTableEntry& entry) {
            entry.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), CurDeviceAreaValue, module.Model, QString(),
                                         module.SubNetID, module.DeviceID, CurMaxValue, SelDeviceType, QString());
        });
        dialog->exec();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditWiringClick)"));
    }
}

void TfrmQueControl::btnEditDMXClick()
{
    // Off while the dialog is open. The last line of the method sets it again on each path, after
    // an error as well.
    tabsheetQue->btnEditDMX->setEnabled(false);
    try {
        if (tabsheetQue->IsQueReady(true, true)) {
            const TChosenDevice module = ChosenDevice(tabsheetQue->cboDeviceInQue->currentText());
            // In the device way this is the number of channel rows without the heading, so 13 rows
            // give 12. In the database way the string grid is not filled and 1 is passed instead.
            const int channels = tabsheetQue->rdobtnReadFrmDeviceInQue->isChecked() ? tabsheetQue->strgrdChnsInQue->RowCount() - 1 : 1;
            const auto [dialog, levels] = OpenFamilyDialog<IEditDMXChnsLevelEntry>(EditDMXChnsLevelFormName, this);
            if (levels) {
                ReceiveIntoDialog(*dialog, *levels, [&](IEditDMXChnsLevelEntry& entry) {
                    // The scene numbers come from labels, and toUInt gives 0 for a text that is
                    // not a number, so an empty label is sent on as scene 0.
                    entry.ReceiveValueFrmSrcForm(DialogWayOf(TWayOfData::Device), CurDeviceAreaValue, module.Model,
                                                 module.SubNetID, module.DeviceID,
                                                 tabsheetQue->cboZoneInQue->currentText(),
                                                 quint16(tabsheetQue->lblCurQueValueInQue->text().toUInt()),
                                                 quint16(tabsheetQue->lblFrmQueValueInQue->text().toUInt()),
                                                 quint16(tabsheetQue->lblToQueValueInQue->text().toUInt()), channels);
                });
                dialog->exec();
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditDMXClick)"));
    }
    // The state is worked out anew instead of being restored, so the button stays off outside area
    // 7 or when the user may not modify.
    tabsheetQue->btnEditDMX->setEnabled(CanModify() && CurDeviceAreaValue == 7);
}
