// The sequence page: the sequences of one zone (remark, mode, runs, steps, status) and the steps of the chosen
// sequence, and the sequence dialogs. Which sequences a zone lists depends on the module: the modules that keep
// their sequences in one zone list six of that zone, the relays 423..437 two, the others the places that the
// sequence status reports in use. Remarks and modes read before come from tmpSeries; a sequence's steps are
// always read again from the module when it is chosen.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQueDialogEntries.h"
#include "ui/zanFamilyDialog.h"
#include "devices/dimmer/unitRecQueFrame.h"
#include "devices/dimmer/unitRecQueSeries.h"
#include "devices/dimmer/unitRecQueStore.h"
#include "devices/dimmer/unitRecQueZone.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQueScene.h"
#include "foundation/zanCheck.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "foundation/zanDeviceCaps.h"
#include "comm/zanDeviceRequests.h"
#include "ui/zanGauge.h"
#include "ui/zanGridHelpers.h"
#include "ui/zanDeviceTables.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "comm/zanReplyWait.h"
#include "ui/zanStringGrid.h"
#include "mainwindow/zanUserRights.h"
#include "ui/zanWaitCursor.h"
#include "foundation/zanWorkTable.h"

#include <QAction>
#include <QMenu>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableView>

namespace {

// These numbers travel with the requests. The configuration and status contexts are also handed to
// ShowQueCtrlConfig and ShowSeriesStatus together with RecBuf, so a read and the display of its
// reply have to use the same constant.
constexpr quint16 SeriesPageConfigContext = 17;
constexpr quint16 SeriesZoneRemarkContext = 13;
constexpr quint16 SeriesStatusContext = 139;
constexpr quint16 SeriesRemarkContext = 130;
constexpr quint16 SeriesModeContext = 133;
constexpr quint16 StepContext = 134;
constexpr quint16 StepSceneRemarkContext = 91;
constexpr quint16 WhichZoneContext = 0;
// More listed sequences than this read with the gauge; so do this many steps or more.
constexpr int SequencesWithoutProgress = 10;
// The two limits are compared differently: sequences with "greater than", steps with "at least".
// Ten sequences are therefore listed without the gauge and eleven with it, while ten steps already
// show it.
constexpr int StepsWithProgress = 10;
constexpr int OneZoneSequences = 6;
constexpr int RelaySequences = 2;
constexpr int HighestSequence = 99;

// Both ends are included, so 600, 601 and 602 match. The answer only picks the number shown as
// usable in ReadSequencesOfZone; the six rows are read for every type that takes that branch.
bool KeepsSixSequences(quint16 deviceType)
{
    return deviceType >= 600 && deviceType <= 602;
}

// A range edit holds a sequence number 1..99; otherwise (after the message) it gets the focus, its text selected.
bool IsSequenceNumber(QLineEdit* edit)
{
    // Both limits are valid numbers: 1 and 99 pass, while 0, 100 and any text that is no number
    // fail. The focus moves only after the check has failed, so the user can type over the
    // selected text at once.
    if (IsNumeric(edit->text(), true, 1, HighestSequence, true))
        return true;
    edit->setFocus();
    edit->selectAll();
    return false;
}

} // namespace

// Call this once per window. Each connect to a lambda adds another connection, so a second call
// would run every handler twice for one click.
void TfrmQueControl::ConnectSeriesPage()
{
    // The activated signal comes only from a choice by the user, and also when the same entry is
    // chosen again. Filling or clearing the box from code therefore starts no read, and choosing
    // the current device again reloads it.
    connect(cboDeviceInSeries, &QComboBox::activated, this, [this] { cboDeviceInSeriesClick(); });
    connect(cboZoneInSeries, &QComboBox::activated, this, [this] { cboZoneInSeriesClick(); });
    // textEdited is sent for typing only, not for setText, so code can fill the range edits
    // without setting off the range message.
    connect(editFrmSeries, &QLineEdit::textEdited, this, [this] { editFrmSeriesChange(); });
    connect(editToSeries, &QLineEdit::textEdited, this, [this] { editToSeriesChange(); });
    connect(bitbtnOKInSeries, &QPushButton::clicked, this, [this] { bitbtnOKInSeriesClick(); });
    ConnectRowChoice(strgrdSeriesInSeries, [this](int row) { strgrdSeriesInSeriesSelectCell(row); });
    ConnectRowChoice(strgrdStepInSeries, [this](int row) { strgrdStepInSeriesSelectCell(row); });
    connect(grdSeriesInSeries, &QAbstractItemView::clicked, this, [this] { grdSeriesInSeriesCellClick(); });
    connect(grdStepInSeries, &QAbstractItemView::clicked, this, [this] { grdStepInSeriesCellClick(); });
    const std::pair<QPushButton*, void (TfrmQueControl::*)()> buttons[] = {
        {btnEditSeriesModeAndStep, &TfrmQueControl::btnEditSeriesModeAndStepClick},
        {btnEditSeriesRemark, &TfrmQueControl::btnEditSeriesRemarkClick},
        {btnEditStep, &TfrmQueControl::btnEditStepClick},
        {btnAddSeries, &TfrmQueControl::btnAddSeriesClick},
        {btnFreeRoom, &TfrmQueControl::btnFreeRoomClick},
        {btnResumeRoom, &TfrmQueControl::btnResumeRoomClick},
        {btnDeleteSeries, &TfrmQueControl::btnDeleteSeriesClick},
    };
    // The member pointer is copied into the lambda. The table is a local array that is gone when
    // this method returns, so a reference into it would dangle by the first click.
    for (const auto& [button, handler] : buttons)
        connect(button, &QPushButton::clicked, this, [this, handler = handler] { (this->*handler)(); });
    connect(pomnuitemDevolveOnZone, &QAction::triggered, this, [this] { pomnuitemDevolveOnZoneClick(); });
    connect(pomnuitemRefleshSeries, &QAction::triggered, this, [this] { pomnuitemRefleshSeriesClick(); });
    // Without this policy Qt does not send customContextMenuRequested. The signal gives the
    // position in the tab sheet's own coordinates, whereas popup wants screen coordinates, hence
    // the mapping.
    tabsheetSeries->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabsheetSeries, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pomnuSeries->popup(tabsheetSeries->mapToGlobal(at)); });
}

// ---- Choosing the device ------------------------------------------------------------------------------------

void TfrmQueControl::cboDeviceInSeriesClick()
{
    {
        // The blocker lives only inside these braces. The emptying of the zone box goes unnoticed,
        // while signals work again when the zones of the new device are filled in further down.
        const QSignalBlocker quiet(cboZoneInSeries);
        cboZoneInSeries->clear();
    }
    ClearCtrls(ClearSequences, false, false);
    ClearCtrls(ClearSteps, false, false);
    const TWaitCursor hourglass;
    // Cleared ahead of the early return: with an empty choice the type stays 0 and not that of the
    // previous device, by which ReadSequencesOfZone would choose its way of listing.
    SelDeviceType = 0;
    const QString text = cboDeviceInSeries->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
        return;
    }
    const TQueHostBusy busy(*this, tabsheetSeries);
    try {
        const TChosenDevice device = TakePageDevice(text, false);
        SetFireTabVisible(SelDeviceType);
        setWindowTitle(GetDescribeFrmDeviceType(SelDeviceType));
        SetDevolveOnZoneVisible(SelDeviceType);
        ClearCtrls(ClearSequences, false, true);

        if (WayOfGetData == TWayOfData::Database) {
            // The stored project supplies the zones by itself, so this way ends before any request
            // to the module.
            FillStoredZones(cboZoneInSeries, lblCountZoneValueInSeries, device);
            return;
        }
        // When the work tables can already fill the page, the handler ends here and the module is
        // not asked. An empty index has nothing to look up by and goes straight to the module.
        const QString dIndex = WorkingDIndex(device);
        if (!dIndex.isEmpty() && ShowSeriesFrmTmp(19, dIndex, QString(), QString(), QString(), 0))
            return;
        bool read = ReadDeviceConfig(device.SubNetID, device.DeviceID, SeriesPageConfigContext, IsShowController,
                                     CurMaxValue);
        if (read) {
            // The order matters: the number of zones is taken back from the label on the next
            // line, so the configuration has to be shown before the zone remarks are requested. If
            // the label holds no number, no remarks are read and this does not count as a failure.
            ShowQueCtrlConfig(RecBuf, SeriesPageConfigContext);
            if (const std::optional<int> zones = TextToInt(lblCountZoneValueInSeries->text()))
                read = ReadAllZoneRemark(quint8(*zones), device.SubNetID, device.DeviceID, SeriesZoneRemarkContext);
        }
        // A failed read may leave part of the zones in the box. Emptying it also lets
        // cboZoneInSeriesDropDown try again, since that handler reloads only when the box has no
        // entries.
        if (!read)
            cboZoneInSeries->clear();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboDeviceInSeriesClick)"));
    }
}

void TfrmQueControl::cboZoneInSeriesDropDown()
{
    // Opening an empty zone list repeats the device choice, which gives a second chance after a
    // failed read. Without a chosen device nothing happens, so the message for an empty device is
    // not raised from here.
    if (!cboDeviceInSeries->currentText().trimmed().isEmpty() && cboZoneInSeries->count() == 0)
        cboDeviceInSeriesClick();
}

// ---- Choosing the zone --------------------------------------------------------------------------------------------

void TfrmQueControl::cboZoneInSeriesClick()
{
    const TWaitCursor hourglass;
    // A stop left over from an earlier read would make ReadSequenceRows give up before its first
    // row, so the flag is reset at the start of each new action.
    IsStopChnsRead = false;
    if (!IsSeriesReady(false, false))
        return;
    bool withProgress = false;
    try {
        const TChosenDevice device = ChosenDevice(cboDeviceInSeries->currentText());
        // Entries begin with the number and a dash: from an entry such as "3-Hall" this takes "3".
        // The sequence labels are put together and taken apart in the same way.
        const QString zone = GetSubString(cboZoneInSeries->currentText(), 1, "-");
        // The pending request of another window keeps its expected source.
        if (!IsRequestPending()) {
            CurSubNetID = device.SubNetID;
            CurDeviceID = device.DeviceID;
        }
        const quint16 deviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID,
                                                         WayOfGetData == TWayOfData::Device);
        // Only the low byte is kept: a maximum of 6 stays 6, while 260 would become 4.
        SeriesZoneNo = quint8(GetMaxValueFrmDeviceType(deviceType) & 0xFF);
        const QString dIndex = WorkingDIndex(device);
        // The sequences belong to the zone's channels as the module reported them; the stored project needs no
        // module on line.
        if (WayOfGetData == TWayOfData::Device && !IsExsitedChnsOfZone(dIndex, zone))
            return;
        const TQueHostBusy busy(*this, tabsheetSeries);
        // The lists are cleared only after the zone check above has passed, so a zone that is
        // refused leaves the previous sequences and steps on the page.
        ClearCtrls(ClearSequences, false, false);
        ClearCtrls(ClearSteps, false, false);
        if (WayOfGetData == TWayOfData::Database) {
            ReadDataFrmDB(DBSequences, StoredDIndex(device), zone, QString(), QString(), 0, 0);
            return;
        }
        // The result does not tell whether the reading succeeded. It says that the gauge was shown
        // and must be hidden below, which also holds when the user stopped or a read failed
        // halfway.
        withProgress = ReadSequencesOfZone(device, zone);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.cboZoneInSeriesClick)"));
    }
    if (withProgress)
        ShowProgress(false);
}

// Lists the zone's sequences by the module's kind; true when the gauge was shown.
bool TfrmQueControl::ReadSequencesOfZone(const TChosenDevice& device, const QString& zone)
{
    const quint8 zoneNo = quint8(zone.toUInt());
    const quint16 type = SelDeviceType;
    // Row 0 is the heading, so six sequences need seven rows. Column 1 receives the numbers 1 to
    // 6, and ReadSequenceRows takes the sequence to request from that column.
    const auto sequenceRows = [this](int rows) {
        strgrdSeriesInSeries->SetRowCount(rows + 1);
        for (int r = 1; r <= rows; ++r)
            strgrdSeriesInSeries->SetCells(1, r, QString::number(r));
    };
    bool withProgress = false;
    if (DeviceTypeIsOnlyOneZoneHasSeries(type)) {
        // Reset before the request, so that the comparison below cannot work with the zone found
        // for a device chosen earlier.
        ZoneWithSeries = 0;
        SetDevolveOnZoneVisible(type);
        if (!ReadWhichZoneHasSeries(device.SubNetID, device.DeviceID, WhichZoneContext))
            return false;
        // Sequences can be listed only in the zone that holds them. With four zones in the list
        // and a type maximum of 4, a reported zone 2 while zone 3 is chosen gives the second
        // message, naming zone 2. A reported zone 5 lies outside the list and gives the first
        // message, naming the maximum.
        if (ZoneWithSeries != zoneNo) {
            const quint16 maxValue = GetMaxValueFrmDeviceType(type);
            if (maxValue < ZoneWithSeries || cboZoneInSeries->count() < ZoneWithSeries)
                ShowMessageBox(GetLanguageText("frmQueControl", "00677").replace('%', QString::number(maxValue)),
                               windowTitle());
            else
                ShowMessageBox(GetLanguageText("frmQueControl", "00678") + "\n"
                                   + GetLanguageText("frmQueControl", "00679").replace('%', QString::number(ZoneWithSeries))
                                   + "\n" + GetLanguageText("frmQueControl", "00680"),
                               windowTitle());
            return false;
        }
        // The chosen zone already holds the sequences, so there is nothing to move here and the
        // menu entry made visible above goes away again.
        pomnuitemDevolveOnZone->setVisible(false);
        sequenceRows(OneZoneSequences);
        // False is right for a failed read as well: no gauge was shown on this way, so the caller
        // has nothing to hide.
        if (!ReadSequenceRows(device, zone, OneZoneSequences, false))
            return false;
        lblCanUseedSeriesValue->setText(KeepsSixSequences(type) ? QString::number(OneZoneSequences)
                                                                : QString::number(GetMaxValueFrmDeviceType(type)));
    } else if (!IsRelaySeriesType(type)) {
        // Reset before the status is shown. If it is still 0 after ShowSeriesStatus, the zone
        // counts as having no list and the handler ends with a message.
        IsSeriesListed = 0;
        if (!ReadSeriesTotal(zoneNo, device.SubNetID, device.DeviceID, SeriesStatusContext))
            return false;
        ShowSeriesStatus(RecBuf, SeriesStatusContext);
        if (IsSeriesListed == 0) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00626"), windowTitle());
            return false;
        }
        // The grid keeps one empty row when no sequence is in use: only numbered rows count.
        int listed = 0;
        // Counts from row 1 up to the first row without a number. A heading with rows 4 and 9
        // gives 2; a heading with one empty row gives 0, and then no remarks or modes are
        // requested.
        while (listed + 1 < strgrdSeriesInSeries->RowCount() && TextToInt(strgrdSeriesInSeries->Cells(1, listed + 1)))
            ++listed;
        // The label is more than display: IsSequenceEditable, btnEditStepClick and
        // btnFreeRoomClick read the text "0" in it as "no sequences here".
        lblCanUseedSeriesValue->setText(QString::number(listed));
        if (listed > 0) {
            withProgress = listed > SequencesWithoutProgress;
            if (withProgress) {
                ShowProgress(true);
                stabarPanel0->setText(GetLanguageText("other", "00004"));
            }
            // Returns the gauge flag and not plain false, because the gauge may be on screen when
            // a read fails or is stopped, and the caller must still hide it.
            if (!ReadSequenceRows(device, zone, listed, withProgress))
                return withProgress;
        }
    } else {
        lblCanUseedSeriesValue->setText(QString::number(RelaySequences));
        sequenceRows(RelaySequences);
        if (!ReadSequenceRows(device, zone, RelaySequences, false))
            return false;
    }
    // Selecting the row also loads its steps through StrgrdOnSelectCell and ReadStepsOfSequence.
    // The lower limit of 1 keeps the heading from being taken for a sequence when no row is
    // current.
    StrgrdOnSelectCell(7, std::max(strgrdSeriesInSeries->Row(), 1));
    return withProgress;
}

// Remark, mode and steps of the sequences in column 1 of rows 1..rows, read from the module.
bool TfrmQueControl::ReadSequenceRows(const TChosenDevice& device, const QString& zone, int rows, bool withGauge)
{
    const quint8 zoneNo = quint8(zone.toUInt());
    for (int r = 1; r <= rows; ++r) {
        // Tested before each row, so a stop takes effect between two sequences and the rows
        // already filled remain in the grid.
        if (IsStopChnsRead)
            return false;
        // The reads below are not told the row, so it is passed through this shared member and
        // must be set before them.
        CurGridRowValue = quint16(r);
        const quint8 sequence = quint8(strgrdSeriesInSeries->Cells(1, r).toUInt());
        // The remark is requested first, and the mode only if that worked. Nothing held in
        // tmpSeries is looked up on this way; only the range button tries that first.
        if (!ReadSeriesRemark(zoneNo, sequence, device.SubNetID, device.DeviceID, SeriesRemarkContext, true)
            || !ReadSeriesOfZone(zoneNo, sequence, device.SubNetID, device.DeviceID, SeriesModeContext))
            return false;
        // Whole percent of the rows done: row 3 of 12 gives 25, and the last row always gives 100.
        if (withGauge)
            gauge->SetProgress(r * 100 / rows);
    }
    return true;
}

// ---- The range ----------------------------------------------------------------------------------------------------

void TfrmQueControl::editFrmSeriesChange()
{
    // An empty edit is let through while typing, otherwise deleting the old number would bring up
    // the message. The OK button checks again and does not accept an empty edit.
    if (!editFrmSeries->text().isEmpty())
        IsSequenceNumber(editFrmSeries);
}

void TfrmQueControl::editToSeriesChange()
{
    if (!editToSeries->text().isEmpty())
        IsSequenceNumber(editToSeries);
}

void TfrmQueControl::bitbtnOKInSeriesClick()
{
    IsStopChnsRead = false;
    // The range is checked for every module: a text that is no sequence number never reaches the reads.
    if (!IsSequenceNumber(editFrmSeries) || !IsSequenceNumber(editToSeries))
        return;
    if (!IsSeriesReady(false, false))
        return;
    const TWaitCursor hourglass;
    // Declared outside the block and set before the gauge appears, so the gauge is also hidden
    // when one of the reads throws.
    bool withProgress = false;
    {
        const TQueHostBusy busy(*this, tabsheetSeries);
        try {
            ClearCtrls(ClearSequences, false, false);
            ClearCtrls(ClearSteps, false, false);
            const int first = editFrmSeries->text().toInt();
            const int last = editToSeries->text().toInt();
            const TChosenDevice device = ChosenDevice(cboDeviceInSeries->currentText());
            const QString zone = GetSubString(cboZoneInSeries->currentText(), 1, "-");
            if (WayOfGetData == TWayOfData::Database) {
                ReadDataFrmDB(DBSequences, StoredDIndex(device), zone, QString(), QString(), 0, 0);
            } else {
                const QString dIndex = WorkingDIndex(device);
                // Both ends belong to the range: 5 to 8 gives 4 sequences and 5 grid rows. A
                // reversed range such as 8 to 5 gives -2, which is shown as 0; only the heading
                // row stays and the loop does not run.
                const int count = last - first + 1;
                strgrdSeriesInSeries->SetRowCount(std::max(count, 0) + 1);
                lblCanUseedSeriesValue->setText(QString::number(std::max(count, 0)));
                withProgress = count > SequencesWithoutProgress;
                if (withProgress) {
                    ShowProgress(true);
                    stabarPanel0->setText(GetLanguageText("other", "00004"));
                }
                const quint8 zoneNo = quint8(zone.toUInt());
                bool complete = true;
                for (int number = first; number <= last && complete; ++number) {
                    if (IsStopChnsRead)
                        break;
                    // The grid row follows the position in the range and not the sequence number:
                    // in a range from 5, sequence 7 stands in row 3.
                    const int row = number - first + 1;
                    const QString sequence = QString::number(number);
                    // For a number over the limit the remark is neither looked up nor requested.
                    // Its mode is still fetched, so the row stays in the list.
                    const bool over = IsQueNumberOverLimit(CurDeviceAreaValue, quint16(number),
                                                           quint8(cboZoneInSeries->count()), false, false);
                    strgrdSeriesInSeries->SetCells(1, row, sequence);
                    CurGridRowValue = quint16(row);
                    // Without a device index or a zone there is no key for the work tables, so
                    // remark and mode both come from the module.
                    const bool known = !dIndex.isEmpty() && !zone.isEmpty();
                    const bool remarkHeld = known && !over && ShowSeriesRemarkFrmTmp(dIndex, zone, sequence, row);
                    const bool modeHeld = known && ShowSeriesModeFrmTmp(dIndex, zone, sequence, row);
                    // Only what the work tables did not supply is requested. The stop is tested
                    // again before each request, since the user may cancel between remark and
                    // mode. A failed or stopped request ends the loop through complete, and no
                    // later sequence is tried.
                    if (!over && !remarkHeld
                        && (IsStopChnsRead
                            || !ReadSeriesRemark(zoneNo, quint8(number), device.SubNetID, device.DeviceID,
                                                 SeriesRemarkContext, true)))
                        complete = false;
                    else if (!modeHeld
                             && (IsStopChnsRead
                                 || !ReadSeriesOfZone(zoneNo, quint8(number), device.SubNetID, device.DeviceID,
                                                      SeriesModeContext)))
                        complete = false;
                    if (withProgress)
                        gauge->SetProgress(row * 100 / count);
                }
                // The steps of the selected sequence are loaded only after a complete run. After a
                // stop or a failed read, another round of requests would follow otherwise.
                if (complete && !IsStopChnsRead)
                    StrgrdOnSelectCell(7, std::max(strgrdSeriesInSeries->Row(), 1));
            }
        } catch (const std::exception& e) {
            ShowErrorBox(e, QStringLiteral("(TfrmQueControl.bitbtnOKInSeriesClick)"));
        }
    }
    stabarPanel0->setText(GetLanguageText("frmEIB", "00015"));
    if (withProgress) {
        gauge->hide();
        bitbtnCancel->hide();
    }
}

// ---- Sequences and their steps --------------------------------------------------------------------------------------

void TfrmQueControl::strgrdSeriesInSeriesSelectCell(int row)
{
    const TWaitCursor hourglass;
    IsStopChnsRead = false;
    const TQueHostBusy busy(*this, tabsheetSeries);
    lbSeriesValue->setText(QString::number(row));
    // The sequence goes first, because selecting it refills the step grid; the step label set by
    // the next line then belongs to the new steps.
    StrgrdOnSelectCell(7, row);
    StrgrdOnSelectCell(8, std::max(strgrdStepInSeries->Row(), 1));
}

void TfrmQueControl::strgrdStepInSeriesSelectCell(int row)
{
    StrgrdOnSelectCell(8, row);
}

void TfrmQueControl::StrgrdOnSelectCell(int kind, int row)
{
    // Kind 8 is the step grid and kind 7 the sequence grid; other values do nothing. A step grid
    // with only its heading gets one empty row, and the step label is left alone in that case.
    if (kind == 8) {
        if (strgrdStepInSeries->RowCount() <= 1)
            strgrdStepInSeries->SetRowCount(2);
        else
            lblStepValueInSeries->setText(strgrdStepInSeries->Cells(1, row));
        return;
    }
    if (kind != 7)
        return;
    IsStopChnsRead = false;
    const QString text = cboDeviceInSeries->currentText().trimmed();
    if (text.isEmpty())
        return;
    if (cboZoneInSeries->currentText().trimmed().isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00613"), windowTitle());
        return;
    }
    // The empty row kept for a zone without sequences has no number in column 1. The labels are
    // cleared so that they do not go on naming the sequence selected before.
    if (!TextToInt(strgrdSeriesInSeries->Cells(1, row))) {
        lblSeriesValueInSeries->clear();
        lblModeValueInSeries->clear();
        return;
    }
    // Number and remark are joined with a dash. The dialogs receive this text, and
    // RefreshSeriesAfterStepEdit takes the number back out of it, so the form must stay as it is.
    lblSeriesValueInSeries->setText(strgrdSeriesInSeries->Cells(1, row) + "-" + strgrdSeriesInSeries->Cells(2, row));
    lblModeValueInSeries->setText(strgrdSeriesInSeries->Cells(3, row));
    lblCountStepValue->setText(strgrdSeriesInSeries->Cells(5, row));
    // Column 5 holds the step count. Until it holds a number, it is not known how many steps to
    // request, and nothing is read.
    if (!TextToInt(lblCountStepValue->text()))
        return;
    const TQueHostBusy busy(*this, tabsheetSeries);
    ReadStepsOfSequence(row);
}

void TfrmQueControl::ReadStepsOfSequence(int row)
{
    const int steps = lblCountStepValue->text().toInt();
    // A sequence without steps needs no request. The grid cells are emptied and the step label is
    // set again from the now empty first row.
    if (steps <= 0) {
        ClearGridCells(strgrdStepInSeries);
        StrgrdOnSelectCell(8, 1);
        return;
    }
    const bool withProgress = steps >= StepsWithProgress;
    try {
        const TChosenDevice device = ChosenDevice(cboDeviceInSeries->currentText());
        const QString zone = GetSubString(cboZoneInSeries->currentText(), 1, "-");
        const quint8 zoneNo = quint8(zone.toUInt());
        const QString sequence = strgrdSeriesInSeries->Cells(1, row);
        const QString dIndex = WorkingDIndex(device);
        if (withProgress) {
            ShowProgress(true);
            stabarPanel0->setText(GetLanguageText("other", "00092"));
        }
        // True only when every step was read, no stop came and the result was stored. The grid is
        // sized first, so that each step has its row before the first reply.
        const auto readSteps = [&] {
            if (IsStopChnsRead)
                return false;
            SetStrgrdStepNum(steps);
            lblCountStepValue->setText(QString::number(steps));
            for (int s = 1; s <= steps; ++s) {
                if (IsStopChnsRead
                    || !ReadStepOfSeries(zoneNo, quint8(sequence.toUInt()), quint8(s), device.SubNetID,
                                         device.DeviceID, StepContext))
                    return false;
                if (withProgress)
                    gauge->SetProgress(s * 100 / steps);
            }
            // A sequence whose steps were not all read keeps its stored steps.
            return !IsStopChnsRead && SaveSeriesGridToTmp(18, sequence);
        };
        if (readSteps()) {
            bool stopped = false;
            // Second round, which adds the scene remarks to the steps just read. Column 2 starts
            // with the scene number; a row without one is skipped.
            if (CurDeviceAreaValue != 7) {
                for (int r = 1; r < strgrdStepInSeries->RowCount(); ++r) {
                    const QString scene = GetSubString(strgrdStepInSeries->Cells(2, r), 1, "-").trimmed();
                    if (!TextToInt(scene))
                        continue;
                    // A remark held in the work tables spares the request; the module is asked
                    // only for the others.
                    if (ShowSeriesFrmTmp(38, dIndex, zone, sequence, scene, r))
                        continue;
                    CurGridRowValue = quint16(r);
                    // A failed remark ends this round but does not set stopped. The steps
                    // themselves are complete by then, so the count and the step label are still
                    // brought up to date below.
                    if (!ReadQueRemark(zoneNo, quint16(scene.toUInt()), device.SubNetID, device.DeviceID,
                                       StepSceneRemarkContext, 0, true, false))
                        break;
                    if (withProgress)
                        ShowProcess(2, 0);
                    if (IsStopChnsRead) {
                        stopped = true;
                        break;
                    }
                }
            }
            if (!stopped) {
                // The heading row is taken off: eleven grid rows are ten steps.
                lblCountStepValue->setText(QString::number(strgrdStepInSeries->RowCount() - 1));
                StrgrdOnSelectCell(8, std::max(strgrdStepInSeries->Row(), 1));
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.StrgrdOnSelectCell)"));
    }
    // Reached after success, stop, failed read and exception alike, because the early returns
    // above belong to the inner function and not to this method.
    if (withProgress)
        ShowProgress(false);
}

void TfrmQueControl::grdSeriesInSeriesCellClick()
{
    try {
        if (!HasRecords(grdSeriesInSeries))
            return;
        const TQueHostBusy busy(*this, tabsheetSeries);
        // The record grid counts its columns from 0, so 0, 1, 2 and 4 are the same fields as
        // columns 1, 2, 3 and 5 of the string grid: number, remark, mode and step count.
        lblSeriesValueInSeries->setText(RecordText(grdSeriesInSeries, 0) + "-" + RecordText(grdSeriesInSeries, 1));
        lblModeValueInSeries->setText(RecordText(grdSeriesInSeries, 2));
        lblCountStepValue->setText(RecordText(grdSeriesInSeries, 4));
        const TChosenDevice device = ChosenDevice(cboDeviceInSeries->currentText());
        ReadDataFrmDB(DBSteps, StoredDIndex(device), GetSubString(cboZoneInSeries->currentText(), 1, "-"), QString(),
                      RecordText(grdSeriesInSeries, 0), 0, 0);
        grdStepInSeriesCellClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.grdSeriesCellClick)"));
    }
}

void TfrmQueControl::grdStepInSeriesCellClick()
{
    lblStepValueInSeries->setText(RecordText(grdStepInSeries, 0));
}

void TfrmQueControl::RefreshSeriesAfterStepEdit()
{
    const TWaitCursor hourglass;
    // The page's own way decides where the changed steps are shown from.
    if (WayOfGetData == TWayOfData::Database) {
        if (HasRecords(grdSeriesInSeries))
            grdSeriesInSeriesCellClick();
        return;
    }
    // The sequence is found again by its number and not by the row it had. From a label such as
    // "5-Evening" the text "5" is compared with column 1; with an empty label or no matching row
    // nothing is read.
    const QString sequence = GetSubString(lblSeriesValueInSeries->text(), 1, "-").trimmed();
    for (int r = 1; r < strgrdSeriesInSeries->RowCount(); ++r)
        if (!sequence.isEmpty() && strgrdSeriesInSeries->Cells(1, r).trimmed() == sequence) {
            // Selecting the row reads the steps from the module again. Step 1 is shown afterwards,
            // since the step selected before the dialog may no longer exist.
            StrgrdOnSelectCell(7, r);
            StrgrdOnSelectCell(8, 1);
            return;
        }
}

// ---- Sequence dialogs -----------------------------------------------------------------------------------------------

bool TfrmQueControl::IsSequenceEditable()
{
    if (!IsSeriesReady(true, false))
        return false;
    if (lblCanUseedSeriesValue->text() != "0")
        return true;
    ShowMessageBox(GetLanguageText("frmQueControl", "00627"), windowTitle());
    return false;
}

void TfrmQueControl::btnEditSeriesModeAndStepClick()
{
    RunButtonHandler(btnEditSeriesModeAndStep, "(TfrmQueControl.btnEditSeriesModeAndStepClick)", [this] {
        if (!IsSequenceEditable())
            return;
        const TChosenDevice device = ChosenDevice(cboDeviceInSeries->currentText());
        // Cleared before the dialog opens, so that a change marked by an earlier dialog does not
        // cause a reload of the whole zone now.
        SeriesChangedMark = false;
        RunFamilyDialog<IEditSeriesModeAndTotalstepsEntry>(
            EditSeriesModeAndTotalstepsFormName, this, [&](IEditSeriesModeAndTotalstepsEntry& dialog) {
                return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), CurDeviceAreaValue, device.Model,
                                                     device.SubNetID, device.DeviceID, cboZoneInSeries->currentText(),
                                                     lblSeriesValueInSeries->text(), lblModeValueInSeries->text(),
                                                     lblCountStepValue->text().toInt(), DialogDIndex(device));
            });
        if (SeriesChangedMark)
            cboZoneInSeriesClick();
    });
}

void TfrmQueControl::btnEditSeriesRemarkClick()
{
    RunButtonHandler(btnEditSeriesRemark, "(TfrmQueControl.btnEditSeriesRemarkClick)", [this] {
        if (!IsSequenceEditable())
            return;
        const TChosenDevice device = ChosenDevice(cboDeviceInSeries->currentText());
        RunFamilyDialog<IEditSeriesRemarkEntry>(EditSeriesRemarkFormName, this, [&](IEditSeriesRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), CurDeviceAreaValue, cboZoneInSeries->count(),
                                                 device.Model, device.SubNetID, device.DeviceID,
                                                 cboZoneInSeries->currentText(), lblSeriesValueInSeries->text(),
                                                 DialogDIndex(device));
        });
    });
}

void TfrmQueControl::btnEditStepClick()
{
    RunButtonHandler(btnEditStep, "(TfrmQueControl.btnEditStepClick)", [this] {
        if (lblCanUseedSeriesValue->text() == "0") {
            ShowMessageBox(GetLanguageText("frmQueControl", "00627"), windowTitle());
            return;
        }
        // Kept outside the inner block, because the refresh runs after that block has ended and
        // its busy guard has been released.
        bool shown = false;
        {
            const TQueHostBusy busy(*this, tabsheetSeries);
            if (lblCountStepValue->text() == "0") {
                ShowMessageBox(GetLanguageText("frmQueControl", "00628"), windowTitle());
            } else if (IsSeriesReady(true, true)) {
                const TChosenDevice device = ChosenDevice(cboDeviceInSeries->currentText());
                SeriesChangedMark = false;
                shown = RunFamilyDialog<IEditStepEntry>(EditStepFormName, this, [&](IEditStepEntry& dialog) {
                    return dialog.ReceiveValueFrmSrcForm(
                        DialogWayOf(WayOfGetData), CurDeviceAreaValue, device.SubNetID, device.DeviceID, device.Model,
                        cboZoneInSeries->currentText(), lblSeriesValueInSeries->text(), lblStepValueInSeries->text(),
                        QString(), 0, 0, lblCountStepValue->text().toInt(), CurDeviceAreaValue == 7,
                        DialogDIndex(device));
                });
            }
        }
        if (shown) {
            // Waiting events, such as the repainting where the dialog stood, are handled before
            // the refresh starts its own reads.
            QCoreApplication::processEvents();
            if (SeriesChangedMark)
                RefreshSeriesAfterStepEdit();
        }
    });
}

// Common way of the add, free, resume and delete buttons, which differ only in the form name. The
// whole zone is listed again after a change, because these dialogs may alter which sequences it
// has.
bool TfrmQueControl::RunSeriesPlacesDialog(const char* formName)
{
    if (!IsSeriesReady(false, false))
        return false;
    const TChosenDevice device = ChosenDevice(cboDeviceInSeries->currentText());
    SeriesChangedMark = false;
    RunFamilyDialog<ISeriesPlacesEntry>(formName, this, [&](ISeriesPlacesEntry& dialog) {
        return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), CurDeviceAreaValue, device.Model,
                                             device.SubNetID, device.DeviceID, cboZoneInSeries->currentText(),
                                             DialogDIndex(device));
    });
    if (SeriesChangedMark)
        cboZoneInSeriesClick();
    return SeriesChangedMark;
}

void TfrmQueControl::btnAddSeriesClick()
{
    RunButtonHandler(btnAddSeries, "(TfrmQueControl.btnAddSeriesClick)",
                     [this] { RunSeriesPlacesDialog(AddNewSeriesFormName); });
}

void TfrmQueControl::btnFreeRoomClick()
{
    RunButtonHandler(btnFreeRoom, "(TfrmQueControl.btnFreeRoomClick)", [this] {
        if (!IsSeriesReady(false, false))
            return;
        // An empty label means that no zone has been listed yet. It is treated like "0", and the
        // dialog is not opened.
        const QString usable = lblCanUseedSeriesValue->text().trimmed();
        if (usable.isEmpty() || usable == "0")
            ShowMessageBox(GetLanguageText("frmQueControl", "00632"), windowTitle());
        else
            RunSeriesPlacesDialog(FreeRoomSeriesFormName);
    });
}

void TfrmQueControl::btnResumeRoomClick()
{
    RunButtonHandler(btnResumeRoom, "(TfrmQueControl.btnResumeRoomClick)",
                     [this] { RunSeriesPlacesDialog(ResumeSeriesFormName); });
}

void TfrmQueControl::btnDeleteSeriesClick()
{
    RunButtonHandler(btnDeleteSeries, "(TfrmQueControl.btnDeleteSeriesClick)",
                     [this] { RunSeriesPlacesDialog(DeleteSeriesFormName); });
}

// ---- Moving the sequences and refreshing ------------------------------------------------------------------------------

void TfrmQueControl::pomnuitemDevolveOnZoneClick()
{
    try {
        if (!IsSeriesReady(false, false))
            return;
        // The user's rights are checked before the question is asked, so nobody confirms a move
        // that is then refused.
        if (!CanModify()) {
            ShowMessageBox(GetLanguageText("frmMainZanVelmora", "00920"), windowTitle());
            return;
        }
        if (!AskYesNo(this, GetLanguageText("frmQueControl", "00681").replace('%', cboZoneInSeries->currentText())))
            return;
        const TChosenDevice device = ChosenDevice(cboDeviceInSeries->currentText());
        const quint8 zone = quint8(GetSubString(cboZoneInSeries->currentText(), 1, "-").toUInt());
        // The window must outlive the wait for the module and the refresh after it.
        const TQueHostBusy busy(*this, tabsheetSeries);
        if (!ModifyWhichZoneHasSeries(device.SubNetID, device.DeviceID, zone))
            return;
        // The work data follow only after the module has accepted the move. If it does not, the
        // method has already returned and the stored zone stays as it was.
        SetZoneHasSeriesForKorvex(WorkingDIndex(device), zone);
        ShowMessageBox(GetLanguageText("frmQueControl", "00682"), windowTitle());
        pomnuitemRefleshSeriesClick();
    } catch (...) {
        // The module keeps its sequences where they were.
    }
}

void TfrmQueControl::pomnuitemRefleshSeriesClick()
{
    if (!IsSeriesReady(false, false))
        return;
    const TWaitCursor hourglass;
    {
        const TQueHostBusy busy(*this, tabsheetSeries);
        try {
            const QString dIndex = WorkingDIndex(ChosenDevice(cboDeviceInSeries->currentText()));
            // Only the work copies of a module are dropped; a stored project is simply listed
            // again. The rows go by device and not by zone, so what was held for its other zones
            // is dropped too. Both deletes share one transaction, so steps and sequences disappear
            // together or not at all.
            if (WayOfGetData == TWayOfData::Device && !dIndex.isEmpty()
                && !RunInTransaction([&] {
                       return ExecSQL(QStringLiteral("delete from tmpStep where DIndex=?"), {DIndexParam(dIndex)})
                              && ExecSQL(QStringLiteral("delete from tmpSeries where DIndex=?"), {DIndexParam(dIndex)});
                   }))
                return;
        } catch (...) {
            return;
        }
    }
    // Runs after the block, when the guard and the transaction are finished. If the deletes
    // failed, the method has already returned and the page keeps what it shows.
    cboZoneInSeriesClick();
}
