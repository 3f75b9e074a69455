// The zone page (see unitQueZonePage.h).

#include "devices/dimmer/pages/unitQueZonePage.h"

#include "devices/dimmer/pages/unitQueGridMenu.h"
#include "devices/dimmer/dialogs/unitQueDialogEntries.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/pages/unitQueWorkingRows.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanFamilyDialog.h"
#include "devices/dimmer/protocol/unitRecQueChnsRemark.h"
#include "devices/dimmer/protocol/unitRecQueStore.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "devices/dimmer/protocol/unitRecQueZone.h"
#include "devices/dimmer/protocol/unitUDPSentconstDeviceAreaQue.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "devices/dimmer/protocol/zanChnsRemarkReads.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanDeviceDelete.h"
#include "comm/requests/zanDeviceRequests.h"
#include "ui/forms/zanForm.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/grids/zanGridHelpers.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "ui/grids/zanStringGrid.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanWaitCursor.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/controls/zanChoiceKind.h"

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>

namespace {

// The context numbers travel with this page's read requests. The configuration context is also
// given to ShowQueCtrlConfig with the reply, so both calls must use the same constant.
constexpr quint16 ZonePageConfigContext = 11;
constexpr quint16 ZonePageZoneRemarkContext = 14;
constexpr quint16 ZonePageChnsRemarkContext = 60;
// From this many unread channel remarks on, the read before the zone dialog shows its progress.
constexpr int RemarksWithProgress = 20;


} // namespace

TQueZonePage::TQueZonePage(IQueDataPageHost& host, QTabWidget* pages) : host_(host)
{
    AddQuePage(pages, this, "tabsheetZone");
    grpSelWayGetDataInZone = NewControl<QGroupBox>("grpSelWayGetDataInZone", this);
    MarkChoosesNoSetting(grpSelWayGetDataInZone);
    rdobtnReadFrmDeviceInZone = NewControl<QRadioButton>("rdobtnReadFrmDeviceInZone", grpSelWayGetDataInZone);
    rdobtnReadFrmDBInZone = NewControl<QRadioButton>("rdobtnReadFrmDBInZone", grpSelWayGetDataInZone);
    // Reading from the device is the way the page starts with. ClearGrid looks at the other button
    // of this pair, so one of the two should be checked before the first clearing.
    rdobtnReadFrmDeviceInZone->setChecked(true);
    grpSelDeviceInZone = NewControl<QGroupBox>("grpSelDeviceInZone", this);
    cboDeviceInZone = NewControl<QComboBox>("cboDeviceInZone", grpSelDeviceInZone);
    grpZoneInfo = NewControl<QGroupBox>("grpZoneInfo", this);
    lblCountZoneInZone = NewControl<QLabel>("lblCountZoneInZone", grpZoneInfo);
    lblCountZoneValueInZone = NewControl<QLabel>("lblCountZoneValueInZone", grpZoneInfo);
    lblZoneInZone = NewControl<QLabel>("lblZoneInZone", grpZoneInfo);
    lblZoneValueInZone = NewControl<QLabel>("lblZoneValueInZone", grpZoneInfo);
    lblCurChnsInZone = NewControl<QLabel>("lblCurChnsInZone", grpZoneInfo);
    lblCurChnsValueInZone = NewControl<QLabel>("lblCurChnsValueInZone", grpZoneInfo);
    grpZoneInZone = NewControl<QGroupBox>("grpZoneInZone", this);
    strgrdZoneInZone = NewQueStringGrid("strgrdZoneInZone", grpZoneInZone);
    // The string grid has to exist first, because NewDataGrid takes it as an argument. The two are
    // partners for the same list: the string grid for rows read from the module, the data grid for
    // stored rows.
    grdZoneInZone = host_.NewDataGrid("grdZoneInZone", grpZoneInZone, strgrdZoneInZone);
    grpChnsInZone = NewControl<QGroupBox>("grpChnsInZone", this);
    strgrdChnsInZone = NewQueStringGrid("strgrdChnsInZone", grpChnsInZone);
    grdChnsInZone = host_.NewDataGrid("grdChnsInZone", grpChnsInZone, strgrdChnsInZone);
    grpEditInZone = NewControl<QGroupBox>("grpEditInZone", this);
    btnEditZone = NewControl<QPushButton>("btnEditZone", grpEditInZone);
    btnEditZoneRemarkInZone = NewControl<QPushButton>("btnEditZoneRemarkInZone", grpEditInZone);
    gbSetAddress = NewControl<QGroupBox>("gbSetAddress", this);
    btnSetAddress = NewControl<QPushButton>("btnSetAddress", gbSetAddress);
    bitbtnCloseInZone = NewControl<QPushButton>("bitbtnCloseInZone", this);
    pomnuZone = new QMenu(this);
    pomnuZone->setObjectName(QStringLiteral("pomnuZone"));
    pomnuitemModifyAreaRemark = NewMenuItem(pomnuZone, "pomnuitemModifyAreaRemark");
    pomnuitemSubzone = NewMenuItem(pomnuZone, "pomnuitemSubzone");
    pomnuitemRefleshZone = NewMenuItem(pomnuZone, "pomnuitemRefleshZone");

    // The activated signal comes only from a choice by the user. Filling the combo or setting its
    // index in code therefore starts no read; code that wants one calls cboDeviceInZoneClick
    // itself, as the reload and the refresh do.
    connect(cboDeviceInZone, &QComboBox::activated, this, [this] { cboDeviceInZoneClick(); });
    ConnectQueRowChoice(this, host_, strgrdZoneInZone, [this](int row) { strgrdZoneInZoneSelectCell(row); });
    ConnectQueRowChoice(this, host_, strgrdChnsInZone, [this](int row) { strgrdChnsInZoneSelectCell(row); });
    // The data grids have click handlers of their own, because their values come from a table
    // model and not from string grid cells.
    connect(grdZoneInZone, &QAbstractItemView::clicked, this, [this] { grdZoneInZoneCellClick(); });
    connect(grdChnsInZone, &QAbstractItemView::clicked, this, [this] { grdChnsInZoneCellClick(); });
    connect(btnEditZone, &QPushButton::clicked, this, [this] { btnEditZoneClick(); });
    connect(btnEditZoneRemarkInZone, &QPushButton::clicked, this, [this] { btnEditZoneRemarkInZoneClick(); });
    connect(pomnuitemRefleshZone, &QAction::triggered, this, [this] { pomnuitemRefleshZoneClick(); });
    PopUpOnRightClick(this, pomnuZone);
    // The popup items and the grids' double clicks press the page's buttons (a disabled button ignores them).
    connect(pomnuitemModifyAreaRemark, &QAction::triggered, btnEditZoneRemarkInZone, &QPushButton::click);
    connect(strgrdZoneInZone, &QAbstractItemView::doubleClicked, btnEditZoneRemarkInZone, &QPushButton::click);
    connect(pomnuitemSubzone, &QAction::triggered, btnEditZone, &QPushButton::click);
    connect(strgrdChnsInZone, &QAbstractItemView::doubleClicked, btnEditZone, &QPushButton::click);
}

void TQueZonePage::Init(quint8 deviceArea)
{
    const QString zone = GetLanguageText("frmQueControl", "00634");
    const QString remark = GetLanguageText("frmQueControl", "00635");
    const QString channels = GetLanguageText("frmQueControl", "00636");
    const QString channel = GetLanguageText("frmQueControl", "00637");
    // The string grids must be laid out before their geometry is copied to the data grids below;
    // the other order would leave the data grids at the old place and size.
    LayOutQueStringGrid(strgrdZoneInZone, grpZoneInZone, {zone, remark, channels}, {0.2, 0.55, 0.25});
    if (deviceArea == 7)
        LayOutQueStringGrid(strgrdChnsInZone, grpChnsInZone, {channel}, {0.97});
    else
        LayOutQueStringGrid(strgrdChnsInZone, grpChnsInZone, {channel, remark}, {0.22, 0.78});
    // Each data grid lies over its string grid.
    grdZoneInZone->setGeometry(strgrdZoneInZone->geometry());
    grdChnsInZone->setGeometry(strgrdChnsInZone->geometry());
}

// The two flags are independent: `enabled` governs choosing and the zone grid, `modify` the
// buttons. The edit buttons sit inside grpEditInZone, and Qt keeps a child disabled while its
// parent is, so they can be pressed only when both flags are true.
void TQueZonePage::SetControlsEnabled(bool enabled, bool modify)
{
    for (QWidget* control : std::initializer_list<QWidget*>{grpSelWayGetDataInZone, grpEditInZone, strgrdZoneInZone})
        control->setEnabled(enabled);
    for (QPushButton* button : {btnEditZone, btnEditZoneRemarkInZone, bitbtnCloseInZone})
        button->setEnabled(modify);
}

// The zone count label is left as it was. It is written again when a zone list or a configuration
// reply is shown.
void TQueZonePage::ClearZones()
{
    lblZoneValueInZone->clear();
    ClearGrid(DBZonesOfZonePage, strgrdZoneInZone);
}

void TQueZonePage::ClearChannels()
{
    lblCurChnsValueInZone->clear();
    ClearGrid(DBChannelsOfZone, strgrdChnsInZone);
}

// In the database way the grid is emptied by a read with "0" for both keys, the same value that
// grdZoneInZoneCellClick passes when it has no device or zone. In the device way only the cells
// are cleared, so the row count stays until a list sets it again.
void TQueZonePage::ClearGrid(int dbKind, TZanStringGrid* grid)
{
    if (rdobtnReadFrmDBInZone->isChecked())
        host_.ReadPageFrmDB(dbKind, QStringLiteral("0"), QStringLiteral("0"));
    else
        ClearGridCells(grid);
}

// ---- What the working tables hold ---------------------------------------------------------------------------------

bool TQueZonePage::ShowZoneFrmTmp(const QString& dIndex, bool oneZone, const QString& zone)
{
    // This works in two modes: with oneZone it fills the remark of a single zone, otherwise it
    // lists all zones of the module. The result tells cboDeviceInZoneClick whether it still has to
    // ask the module, so an error while reading the tables counts as "not stored" and leads to a
    // request.
    try {
        if (oneZone) {
            // The zone number serves as the row number, so zone 3 goes to row 3. That holds while
            // zones are numbered from 1 without gaps, as the list is ordered by ZoneIndex.
            const auto remark = StoredZoneRemark(dIndex, zone);
            if (remark)
                strgrdZoneInZone->SetCells(QueRemarkColumn, zone.toInt(),
                                           remark->value(QStringLiteral("Remark")).toString());
            // An empty remark that was read before still counts as found; testing the text instead
            // would send a request for it on every visit.
            return remark.has_value();
        }
        const auto zones = ModuleZones(dIndex);
        if (!zones.empty())
            ListZones(strgrdZoneInZone, lblCountZoneValueInZone, zones);
        return !zones.empty();
    } catch (...) {
        return false;
    }
}

// ---- Replies ------------------------------------------------------------------------------------------------

void TQueZonePage::ShowResult(const TZoneConfigResult& zones)
{
    // Besides the rows this writes the count label, from which cboDeviceInZoneClick takes the
    // number of remarks to go through.
    ShowZoneConfigInGrid(zones, strgrdZoneInZone, lblCountZoneValueInZone);
}

// A zone remark reply is placed by zone number, under the same rule that zone n stands in row n.
void TQueZonePage::ShowResult(const TZoneRemarkResult& remark)
{
    strgrdZoneInZone->SetCells(QueRemarkColumn, remark.Zone, remark.Remark);
}

// A channel remark is placed by the row it carries and not by channel number, since a zone's
// channels need not start at 1: channel 5 can stand in row 1.
void TQueZonePage::ShowResult(const TChannelRemarkResult& remark)
{
    strgrdChnsInZone->SetCells(QueRemarkColumn, remark.Row, remark.Remark);
}

// ---- Choosing the device ------------------------------------------------------------------------------------

void TQueZonePage::cboDeviceInZoneClick()
{
    const TWaitCursor hourglass;
    const TQueHostBusy busy(host_, this);
    // Both lists are cleared before the choice is looked at, so an empty choice or a failed read
    // does not leave another device's zones on the page.
    ClearZones();
    ClearChannels();
    try {
        const QString text = cboDeviceInZone->currentText().trimmed();
        if (text.isEmpty())
            return;
        // Only this handler goes through ChoosePageDevice; the page's other handlers take the same
        // combo text apart with ParsePageDevice.
        const IQueDataPageHost::TPageDevice device = host_.ChoosePageDevice(text);

        if (host_.WayOfData() == TWayOfData::Database) {
            // The database way ends here. The channels follow when a zone is clicked in the data
            // grid.
            host_.ReadPageFrmDB(DBZonesOfZonePage, host_.StoredDIndex(device), QString());
            return;
        }
        // The zones read before are shown from tmpZone; the module is asked only for what it lacks, so that
        // a second visit sends nothing and the remarks read before are kept.
        const QString dIndex = host_.WorkingDIndex(device);
        if (!ShowZoneFrmTmp(dIndex, false, QString())) {
            // The reply is left in RecBuf, from where ShowQueCtrlConfig takes it. The read must
            // therefore succeed first, and no other read may come between the two calls.
            if (!ReadDeviceConfig(device.SubNetID, device.DeviceID, ZonePageConfigContext,
                                  host_.IsCurrentShowController(), host_.CurrentMaxValue()))
                return;
            if (!ShowQueCtrlConfig(RecBuf, ZonePageConfigContext))
                return;
        }
        // The count is taken back from the label because both sources, tmpZone and the module's
        // reply, write it there. A text that is not a number gives 0 and the loop does not run.
        const int zones = lblCountZoneValueInZone->text().toInt();
        for (int zone = 1; zone <= zones; ++zone) {
            // Each zone is checked by itself, so a read that was broken off goes on where remarks
            // are lacking: with 4 zones and the remarks of 1 and 2 stored, only 3 and 4 are
            // requested.
            if (ShowZoneFrmTmp(dIndex, true, QString::number(zone)))
                continue;
            // The first remark that cannot be read ends the whole handler, so an absent module is
            // not asked again for each further zone. The zones listed so far stay visible, but no
            // channels are loaded.
            if (!ReadZoneRemark(quint8(zone), device.SubNetID, device.DeviceID, ZonePageZoneRemarkContext, true))
                return;
        }
        lblZoneValueInZone->setText(QueZoneLabel(strgrdZoneInZone->Cells(1, 1), strgrdZoneInZone->Cells(2, 1)));
        // Row 0 is the title row, so the grid's current row is raised to at least 1. The call
        // fills the channel list and names the zone of that row in the label, replacing the text
        // set just before.
        StrgrdOnSelectCellInZone(2, std::max(strgrdZoneInZone->Row(), 1));
    } catch (...) {
        // The page shows what it read.
    }
}

// ---- Zones and their channels ---------------------------------------------------------------------------------

void TQueZonePage::strgrdZoneInZoneSelectCell(int row)
{
    const TQueHostBusy busy(host_, this);
    // The zone must come first: it refills the channel grid, and only then does row 1 belong to
    // the chosen zone. The other way round, the channel label would name a channel of the zone
    // shown before.
    StrgrdOnSelectCellInZone(2, row);
    StrgrdOnSelectCellInZone(10, 1);
}

void TQueZonePage::strgrdChnsInZoneSelectCell(int row)
{
    StrgrdOnSelectCellInZone(10, row);
}

// Kind 2 means that a zone row was chosen and kind 10 a channel row; other kinds do nothing. A
// channel row only changes the label, while a zone row reloads the channel grid and may send
// requests for missing remarks.
void TQueZonePage::StrgrdOnSelectCellInZone(int kind, int row)
{
    try {
        if (kind == 10) {
            const QString channel = strgrdChnsInZone->Cells(1, row);
            // A blank row clears the label, so that no label is built from an empty channel
            // number.
            lblCurChnsValueInZone->setText(channel.isEmpty() ? QString()
                                                             : QueZoneLabel(channel, strgrdChnsInZone->Cells(2, row)));
            return;
        }
        if (kind != 2)
            return;
        const QString text = cboDeviceInZone->currentText().trimmed();
        if (text.isEmpty())
            return;
        const IQueDataPageHost::TPageDevice device = ParsePageDevice(text);
        const QString dIndex = host_.WorkingDIndex(device);
        if (dIndex.isEmpty())
            return;
        const TQueHostBusy busy(host_, this);
        // The old channels go before the zone is looked at, so choosing a blank zone row leaves an
        // empty channel list.
        ClearGridCells(strgrdChnsInZone);
        const QString zone = strgrdZoneInZone->Cells(1, row);
        if (zone.isEmpty()) {
            lblZoneValueInZone->clear();
            return;
        }
        lblZoneValueInZone->setText(QueZoneLabel(zone, strgrdZoneInZone->Cells(2, row)));
        // Which channels belong to the zone comes from the working table alone; the module is
        // asked only for remarks further down.
        const auto channels = ReadQueRecords(
            QStringLiteral("select * from tmpChns where DIndex=? and ZoneIndex=? order by ChnsIndex"),
            {DIndexParam(dIndex), DIndexParam(zone)});
        // A zone without channels keeps one blank row under the titles: 0 channels give 2 rows, 6
        // give 7.
        strgrdChnsInZone->SetRowCount(std::max(int(channels.size()), 1) + 1);
        for (int r = 1; r <= int(channels.size()); ++r) {
            const QSqlRecord& channel = channels[std::size_t(r - 1)];
            const int number = channel.value(QStringLiteral("ChnsIndex")).toInt();
            strgrdChnsInZone->SetCells(1, r, QueChannelLabel(host_.CurrentDeviceType(), number));
            // Area-7 modules keep no channel remarks that this page shows.
            if (host_.DeviceArea() == 7)
                continue;
            // A channel marked as read is not requested again, even when its remark is empty.
            if (channel.value(QStringLiteral("IsHadUpdatedChnsName")).toInt() != 0) {
                strgrdChnsInZone->SetCells(2, r, channel.value(QStringLiteral("Remark")).toString());
                continue;
            }
            // The host gets the row before the request goes out, because a channel remark is
            // written by row and the reply has to find the one being filled.
            host_.SetCurGridRow(quint16(r));
            // A failed read ends the loop. The channel of this row is already shown, but the rows
            // below stay blank, as number and remark are written in the same pass.
            if (!ReadChnsRemark(quint16(number), device.SubNetID, device.DeviceID, ZonePageChnsRemarkContext, false))
                break;
            // The reply has to be shown before the next pass, which may read again.
            ShowChnsRemark(RecBuf);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.StrgrdOnSelectCellInZone)"));
    }
}

// This is the database way's counterpart to choosing a zone row: it looks up the stored index and
// not the working one, and sends nothing to the module.
void TQueZonePage::grdZoneInZoneCellClick()
{
    try {
        const QString text = cboDeviceInZone->currentText().trimmed();
        // Without a model the data grid has not been filled yet, so there is no record to take a
        // zone from.
        if (text.isEmpty() || !grdZoneInZone->model())
            return;
        const TQueHostBusy busy(host_, this);
        const QString dIndex = host_.StoredDIndex(ParsePageDevice(text));
        const QString zone = QueRecordText(grdZoneInZone, 0).trimmed();
        lblZoneValueInZone->setText(QueZoneLabel(zone, QueRecordText(grdZoneInZone, 1)));
        // When the device has no stored index, the zone is replaced by "0" as well, so a zone
        // number is not looked up without its device.
        host_.ReadPageFrmDB(DBChannelsOfZone, dIndex.isEmpty() ? QStringLiteral("0") : dIndex,
                            zone.isEmpty() || dIndex.isEmpty() ? QStringLiteral("0") : zone);
        // The channel label is renewed at once, since it would otherwise still name a channel of
        // the zone shown before.
        grdChnsInZoneCellClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.grdZoneInZoneCellClick)"));
    }
}

// The data grid's columns count from 0, so number and remark are columns 0 and 1 here, against 1
// and 2 in the string grid.
void TQueZonePage::grdChnsInZoneCellClick()
{
    const QString channel = QueRecordText(grdChnsInZone, 0);
    lblCurChnsValueInZone->setText(channel.isEmpty() ? QString()
                                                     : QueZoneLabel(channel, QueRecordText(grdChnsInZone, 1)));
}

// ---- Zone dialogs -------------------------------------------------------------------------------------------------

bool TQueZonePage::ReadChnsRemarksBeforeZoneDialog(const QString& dIndex, const IQueDataPageHost::TPageDevice& device)
{
    // The stop flag is looked at before the read, at each step and once more afterwards.
    // btnEditZoneClick resets it before calling, so a stop from an earlier read does not block
    // this one.
    if (IsStopChnsRead)
        return false;
    bool withProgress = false;
    const bool read = ReadUnknownChnsRemarks(dIndex, device.SubNetID, device.DeviceID, host_.IsCurrent512(),
                                             [&](int n, int total) {
                                                 if (IsStopChnsRead)
                                                     return false;
                                                 // The total decides, not the step: 19 unread remarks
                                                 // run without a progress display, while 20 open it
                                                 // at step 1 and move it at each step.
                                                 withProgress = total >= RemarksWithProgress;
                                                 if (withProgress) {
                                                     if (n == 1)
                                                         host_.ShowProgress(true);
                                                     host_.SetProgress(quint16(n), quint16(total));
                                                 }
                                                 return true;
                                             });
    // A stop that arrives after the last step is seen only here; without this test the dialog
    // would still open.
    if (!read || IsStopChnsRead)
        return false;
    if (withProgress)
        host_.SetStatusText(GetLanguageText("public", "99926"));
    return true;
}

// Zone editing first completes the channel remarks in the device way, then runs the dialog, and
// reloads the page if something was saved. The button stays disabled from the start until after
// the reload, so a second click or a double click on the channel grid cannot start it again.
void TQueZonePage::btnEditZoneClick()
{
    const TWaitCursor hourglass;
    const TQueHostBusy busy(host_, this);
    IsStopChnsRead = false;
    btnEditZone->setEnabled(false);
    try {
        const QString text = cboDeviceInZone->currentText().trimmed();
        if (text.isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        } else {
            const IQueDataPageHost::TPageDevice device = ParsePageDevice(text);
            const quint16 deviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
            // In the database way the right side is not evaluated, so no remarks are requested
            // from the module and the dialog opens directly.
            const bool ready = host_.WayOfData() == TWayOfData::Database
                               || ReadChnsRemarksBeforeZoneDialog(host_.WorkingDIndex(device), device);
            if (ready) {
                // The flag is cleared right before the dialog runs, so that a save made in an
                // earlier dialog is not taken for one made in this dialog.
                IsHadSaved = false;
                RunFamilyDialog<IEditZoneEntry>(EditZoneFormName, host_.Window(), [&](IEditZoneEntry& dialog) {
                    return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), device.Model, device.SubNetID,
                                                         device.DeviceID, host_.CurrentMaxValue(), host_.DeviceArea(),
                                                         deviceType, host_.DialogDIndex(device));
                });
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditZoneClick)"));
    }
    // This stands after the catch so that the progress display is also closed when the read was
    // stopped or something threw. It runs even if no progress was shown.
    host_.ShowProgress(false);
    if (IsHadSaved)
        ReloadZonePageAfterDialog();
    // The button returns to what the user's rights allow and is not simply switched on, as the
    // page may have been opened without the right to modify.
    btnEditZone->setEnabled(CanModify());
}

// The remark dialog needs both a device and a zone, and each missing choice has its own message.
// Unlike zone editing it reads no channel remarks first.
void TQueZonePage::btnEditZoneRemarkInZoneClick()
{
    try {
        const QString text = cboDeviceInZone->currentText().trimmed();
        if (text.isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
            return;
        }
        // The label stands for the chosen zone in both ways, because the string grid and the data
        // grid both write it; asking one of the grids would cover only one way.
        if (lblZoneValueInZone->text().trimmed().isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00613"), host_.Caption());
            return;
        }
        const IQueDataPageHost::TPageDevice device = ParsePageDevice(text);
        IsHadSaved = false;
        const auto entry = [&](IEditZoneRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(host_.WayOfData()), host_.DeviceArea(), device.Model,
                                                 device.SubNetID, device.DeviceID, host_.DialogDIndex(device),
                                                 lblZoneValueInZone->text().trimmed());
        };
        RunFamilyDialog<IEditZoneRemarkEntry>(EditZoneRemarkFormName, host_.Window(), entry);
        if (IsHadSaved)
            ReloadZonePageAfterDialog();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditZoneRemarkInZoneClick)"));
    }
}

// The page goes through the same path as a new choice of the device, so the lists, labels and
// channels are all rebuilt. In the database way that is enough, and the other pages are left
// alone.
void TQueZonePage::ReloadZonePageAfterDialog()
{
    cboDeviceInZoneClick();
    if (host_.WayOfData() != TWayOfData::Device)
        return;
    // The other pages showed the zones as they were: they load the device again when it is chosen again.
    host_.ForgetDeviceOnOtherPages(cboDeviceInZone->currentText());
}

// ---- Refresh ------------------------------------------------------------------------------------------------------

void TQueZonePage::pomnuitemRefleshZoneClick()
{
    const QString text = cboDeviceInZone->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), host_.Caption());
        return;
    }
    // The page's host is held busy only after the empty choice has been dealt with, so the message
    // box appears without it.
    const TQueHostBusy busy(host_, this);
    try {
        // The page's own way decides: in the device way the module's working rows go, so that everything is
        // read again.
        if (host_.WayOfData() == TWayOfData::Device) {
            const QString dIndex = host_.WorkingDIndex(ParsePageDevice(text));
            // Without a working index there is nothing to delete, and if the deletion fails the
            // reload is skipped. The reload must come after a successful deletion:
            // cboDeviceInZoneClick prefers rows in tmpZone and would otherwise show the old ones
            // again.
            if (dIndex.isEmpty() || !DeleteQueData(host_.DeviceArea(), false, dIndex, true))
                return;
        }
        // In the database way nothing is deleted, and this call alone reads the stored zones
        // again.
        cboDeviceInZoneClick();
    } catch (...) {
        // The page keeps what it showed.
    }
}
