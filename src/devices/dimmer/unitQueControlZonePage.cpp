// The zone page: a module's zones with their remarks and channel counts, the channels of the chosen zone with
// their remarks, and the two zone dialogs. In the device way what tmpZone/tmpChns hold is shown and only the
// rest is asked of the module; the database way shows tblZone/tblChns and sends nothing.

#include "devices/dimmer/unitQueControl.h"

#include "devices/dimmer/unitQueDALIAddressPage.h"
#include "devices/dimmer/unitQueDialogEntries.h"
#include "ui/zanFamilyDialog.h"
#include "devices/dimmer/unitRecQueChnsRemark.h"
#include "devices/dimmer/unitRecQueStore.h"
#include "devices/dimmer/unitRecQueTexts.h"
#include "devices/dimmer/unitRecQueZone.h"
#include "devices/dimmer/unitUDPSentconstDeviceAreaQue.h"
#include "foundation/zanConvert.h"
#include "foundation/zanDBAccess.h"
#include "mainwindow/zanDeviceDelete.h"
#include "comm/zanDeviceRequests.h"
#include "ui/zanGauge.h"
#include "ui/zanGridHelpers.h"
#include "ui/zanDeviceTables.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanLookup.h"
#include "foundation/zanMessage.h"
#include "foundation/zanPublicVariant.h"
#include "ui/zanStringGrid.h"
#include "mainwindow/zanUserRights.h"
#include "ui/zanWaitCursor.h"
#include "foundation/zanWorkTable.h"

#include <QAction>
#include <QMenu>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlRecord>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>

namespace {

// Passed both to ReadDeviceConfig and to ShowQueCtrlConfig: change it in one place and the request
// no longer matches the way its reply is decoded.
constexpr quint16 ZonePageConfigContext = 11;
constexpr quint16 ZonePageZoneRemarkContext = 14;
constexpr quint16 ZonePageChnsRemarkContext = 60;
// Used by the read before the zone dialog, which sets no CurGridRowValue, while the page's own
// read sets the grid row first and uses ZonePageChnsRemarkContext.
constexpr quint16 StoreOnlyChnsRemarkContext = 0;
// From this many unread channel remarks on, the read before the zone dialog shows its progress.
constexpr int RemarksWithProgress = 20;

// Nothing is trimmed or left out: "3" and "Hall" give "3-Hall", "3" and an empty remark give "3-",
// two empty texts give "-". Handlers that may meet an empty row therefore test the number first
// and clear the label instead.
QString JoinedText(const QString& first, const QString& second)
{
    return first + "-" + second;
}

} // namespace

void TfrmQueControl::ConnectZonePage()
{
    connect(cboDeviceInZone, &QComboBox::activated, this, [this] { cboDeviceInZoneClick(); });
    // The two string grids serve the device way and look the module up by WorkingDIndex; the two
    // table views below serve the database way and use StoredDIndex. Each pair has its own
    // handlers, but both write the same two labels.
    ConnectRowChoice(strgrdZoneInZone, [this](int row) { strgrdZoneInZoneSelectCell(row); });
    ConnectRowChoice(strgrdChnsInZone, [this](int row) { strgrdChnsInZoneSelectCell(row); });
    connect(grdZoneInZone, &QAbstractItemView::clicked, this, [this] { grdZoneInZoneCellClick(); });
    connect(grdChnsInZone, &QAbstractItemView::clicked, this, [this] { grdChnsInZoneCellClick(); });
    connect(btnEditZone, &QPushButton::clicked, this, [this] { btnEditZoneClick(); });
    connect(btnEditZoneRemarkInZone, &QPushButton::clicked, this, [this] { btnEditZoneRemarkInZoneClick(); });
    connect(pomnuitemRefleshZone, &QAction::triggered, this, [this] { pomnuitemRefleshZoneClick(); });
    // Qt emits customContextMenuRequested only under this policy. The position arrives in the
    // tab's own coordinates, so it is mapped to the screen before the menu pops up.
    tabsheetZone->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tabsheetZone, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pomnuZone->popup(tabsheetZone->mapToGlobal(at)); });
}

// ---- Choosing the device ------------------------------------------------------------------------------------

void TfrmQueControl::cboDeviceInZoneClick()
{
    const TWaitCursor hourglass;
    const TQueHostBusy busy(*this, tabsheetZone);
    // Both lists are cleared before the combo's text is looked at, so an empty choice leaves an
    // empty page and a failed read leaves no rows of the device shown before.
    ClearCtrls(ClearZonesOfZonePage, false, false);
    ClearCtrls(ClearChannelsOfZonePage, false, false);
    try {
        const QString text = cboDeviceInZone->currentText().trimmed();
        if (text.isEmpty())
            return;
        const TChosenDevice device = TakePageDevice(text, true);
        SetPowerOnResumeQueVisible();
        SetTabsVisible(CurDeviceAreaValue, SelDeviceType);
        SetFireTabVisible(SelDeviceType);
        setWindowTitle(GetDescribeFrmDeviceType(SelDeviceType));

        // The database way ends inside this branch: it takes the device's stored index, not the
        // working one, and never reaches the requests below.
        if (WayOfGetData == TWayOfData::Database) {
            ReadDataFrmDB(DBZonesOfZonePage, StoredDIndex(device), QString(), QString(), QString(), 0, 0);
            return;
        }
        // The zones read before are shown from tmpZone; the module is asked only for what it lacks, so that
        // a second visit sends nothing and the remarks read before are kept.
        const QString dIndex = WorkingDIndex(device);
        // Called with false and no zone, this shows the module's zone list as a whole; called with
        // true and a number, as in the loop below, it shows the remark of that one zone. False
        // means the working rows lack it and the module has to be asked.
        if (!ShowZoneFrmTmp(dIndex, false, QString())) {
            if (!ReadDeviceConfig(device.SubNetID, device.DeviceID, ZonePageConfigContext, IsShowController,
                                  CurMaxValue))
                return;
            ShowQueCtrlConfig(RecBuf, ZonePageConfigContext);
        }
        // The zone count is taken back from the label, whichever of the two ways above supplied
        // the configuration. An empty or non-numeric label gives 0 and the loop asks for nothing.
        const int zones = lblCountZoneValueInZone->text().toInt();
        for (int zone = 1; zone <= zones; ++zone) {
            if (ShowZoneFrmTmp(dIndex, true, QString::number(zone)))
                continue;
            // Reached only for a zone whose remark is not in tmpZone: with 4 zones of which 1 and
            // 2 are known, two requests go out, for 3 and 4. The first failed read leaves the
            // method, so later zones get no remark and no channels are listed.
            if (!ReadZoneRemark(quint8(zone), device.SubNetID, device.DeviceID, ZonePageZoneRemarkContext, true))
                return;
        }
        lblZoneValueInZone->setText(JoinedText(strgrdZoneInZone->Cells(1, 1), strgrdZoneInZone->Cells(2, 1)));
        // Row 0 holds the titles, so a current row below 1 is replaced by the first zone. This
        // call comes after the loop because it takes the zone's number and remark from the grid
        // cells; it then rewrites the zone label for the chosen row.
        StrgrdOnSelectCellInZone(2, std::max(strgrdZoneInZone->Row(), 1));
    } catch (...) {
        // The page shows what it read.
    }
}

// ---- Zones and their channels ---------------------------------------------------------------------------------

void TfrmQueControl::strgrdZoneInZoneSelectCell(int row)
{
    const TQueHostBusy busy(*this, tabsheetZone);
    // The order matters: the first call refills the channel grid for the chosen zone, and the
    // second puts that grid's first channel in the label. Swapped, the label would name a channel
    // of the zone chosen before.
    StrgrdOnSelectCellInZone(2, row);
    StrgrdOnSelectCellInZone(10, 1);
}

void TfrmQueControl::strgrdChnsInZoneSelectCell(int row)
{
    StrgrdOnSelectCellInZone(10, row);
}

// Serves both grids: kind 2 takes a row of the zone grid and lists its channels, kind 10 takes a
// row of the channel grid and only sets the channel label; other kinds do nothing. Standard
// exceptions end here in an error box and do not reach the calling handler.
void TfrmQueControl::StrgrdOnSelectCellInZone(int kind, int row)
{
    try {
        if (kind == 10) {
            const QString channel = strgrdChnsInZone->Cells(1, row);
            lblCurChnsValueInZone->setText(channel.isEmpty() ? QString()
                                                             : JoinedText(channel, strgrdChnsInZone->Cells(2, row)));
            return;
        }
        if (kind != 2)
            return;
        const QString text = cboDeviceInZone->currentText().trimmed();
        if (text.isEmpty())
            return;
        const TChosenDevice device = ChosenDevice(text);
        const QString dIndex = WorkingDIndex(device);
        if (dIndex.isEmpty())
            return;
        // The zone and device handlers already hold a TQueHostBusy when they call this, so the
        // busy state has to bear nesting: the end of this inner one must not end the caller's.
        const TQueHostBusy busy(*this, tabsheetZone);
        // Done before the zone cell is tested, so choosing a row without a zone leaves the channel
        // list empty as well as the label.
        ClearGridCells(strgrdChnsInZone);
        const QString zone = strgrdZoneInZone->Cells(1, row);
        if (zone.isEmpty()) {
            lblZoneValueInZone->clear();
            return;
        }
        lblZoneValueInZone->setText(JoinedText(zone, strgrdZoneInZone->Cells(2, row)));
        const auto channels = ReadQueRecords(
            QStringLiteral("select * from tmpChns where DIndex=? and ZoneIndex=? order by ChnsIndex"),
            {DIndexParam(dIndex), DIndexParam(zone)});
        // One title row plus the channels, but at least one blank row below the titles: 6 channels
        // give 7 rows, none gives 2.
        strgrdChnsInZone->SetRowCount(std::max(int(channels.size()), 1) + 1);
        for (int r = 1; r <= int(channels.size()); ++r) {
            const QSqlRecord& channel = channels[std::size_t(r - 1)];
            const int number = channel.value(QStringLiteral("ChnsIndex")).toInt();
            // The grid gets the label made for the device type, while the plain number from
            // tmpChns is kept for the request below; do not read the number back from the cell.
            strgrdChnsInZone->SetCells(1, r, QueChannelLabel(SelDeviceType, number));
            // Area-7 modules keep no channel remarks that this page shows.
            if (CurDeviceAreaValue == 7)
                continue;
            // A nonzero flag means the remark in tmpChns is already known, even if it is empty, so
            // no request is sent for this channel.
            if (channel.value(QStringLiteral("IsHadUpdatedChnsName")).toInt() != 0) {
                strgrdChnsInZone->SetCells(2, r, channel.value(QStringLiteral("Remark")).toString());
                continue;
            }
            // ShowChnsRemark is handed only the reply buffer, so the row being filled is put in
            // this member before each request.
            CurGridRowValue = quint16(r);
            // A failed read ends the whole list, since labels are written in the same loop. If the
            // third of 6 channels fails, rows 1 and 2 are complete, row 3 has its label only, and
            // rows 4 to 6 stay blank.
            if (!ReadChnsRemark(quint16(number), device.SubNetID, device.DeviceID, ZonePageChnsRemarkContext, false))
                break;
            ShowChnsRemark(RecBuf);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.StrgrdOnSelectCellInZone)"));
    }
}

void TfrmQueControl::grdZoneInZoneCellClick()
{
    try {
        const QString text = cboDeviceInZone->currentText().trimmed();
        if (text.isEmpty() || !grdZoneInZone->model())
            return;
        const TQueHostBusy busy(*this, tabsheetZone);
        const QString dIndex = StoredDIndex(ChosenDevice(text));
        const QString zone = RecordText(grdZoneInZone, 0).trimmed();
        lblZoneValueInZone->setText(zone.isEmpty() ? QString() : JoinedText(zone, RecordText(grdZoneInZone, 1)));
        // An empty index or zone is passed on as "0". Without a device index both become "0", even
        // if a zone was read from the grid; with an index but no zone only the zone does.
        ReadDataFrmDB(DBChannelsOfZone, dIndex.isEmpty() ? QStringLiteral("0") : dIndex,
                      zone.isEmpty() || dIndex.isEmpty() ? QStringLiteral("0") : zone, QString(), QString(), 0, 0);
        // Run after the channels are loaded, because it takes the number and remark from the
        // channel table's columns 0 and 1. In the string grids the same two values stand in
        // columns 1 and 2.
        grdChnsInZoneCellClick();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.grdZoneInZoneCellClick)"));
    }
}

void TfrmQueControl::grdChnsInZoneCellClick()
{
    const QString channel = RecordText(grdChnsInZone, 0);
    lblCurChnsValueInZone->setText(channel.isEmpty() ? QString() : JoinedText(channel, RecordText(grdChnsInZone, 1)));
}

// ---- Zone dialogs -------------------------------------------------------------------------------------------------

bool TfrmQueControl::ReadChnsRemarksBeforeZoneDialog(const QString& dIndex, const TChosenDevice& device)
{
    // Covers the unread channels of the whole module, not only those of the chosen zone. The
    // result is true when every one was read or none was missing, and false on a stop or a failed
    // read, in which case the caller does not open the dialog.
    const auto unread = ReadQueRecords(QStringLiteral("select ChnsIndex from tmpChns where DIndex=?"
                                                      " and IsHadUpdatedChnsName=0 order by ChnsIndex"),
                                       {DIndexParam(dIndex)});
    const int total = int(unread.size());
    const bool withProgress = total >= RemarksWithProgress;
    if (withProgress)
        ShowProgress(true);
    for (int n = 1; n <= total; ++n) {
        // Tested before each request, so a stop set during one read keeps the next from being
        // sent.
        if (IsStopChnsRead)
            return false;
        const quint16 channel = quint16(unread[std::size_t(n - 1)].value(0).toUInt());
        if (!ReadChnsRemark(channel, device.SubNetID, device.DeviceID, StoreOnlyChnsRemarkContext, Is512Device))
            return false;
        ShowChnsRemark(RecBuf);
        if (withProgress)
            SetProgress(quint16(n), quint16(total));
    }
    // The test in the loop cannot see a stop that came during the last request, so the flag is
    // looked at once more before the dialog is allowed.
    if (IsStopChnsRead)
        return false;
    if (withProgress)
        stabarPanel0->setText(GetLanguageText("public", "99926"));
    return true;
}

void TfrmQueControl::btnEditZoneClick()
{
    const TWaitCursor hourglass;
    const TQueHostBusy busy(*this, tabsheetZone);
    // Without this reset a stop from an earlier read would end the new one before its first
    // request.
    IsStopChnsRead = false;
    btnEditZone->setEnabled(false);
    try {
        const QString text = cboDeviceInZone->currentText().trimmed();
        if (text.isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
        } else {
            const TChosenDevice device = ChosenDevice(text);
            const quint16 deviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
            // The short circuit keeps the database way from sending anything: the remarks are read
            // only when the device way is on.
            const bool ready = WayOfGetData == TWayOfData::Database
                               || ReadChnsRemarksBeforeZoneDialog(WorkingDIndex(device), device);
            if (ready) {
                // Cleared just before the dialog runs, so that a save made in an earlier dialog is
                // not taken for one made in this dialog.
                IsHadSaved = false;
                RunFamilyDialog<IEditZoneEntry>(EditZoneFormName, this, [&](IEditZoneEntry& dialog) {
                    return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), device.Model, device.SubNetID,
                                                         device.DeviceID, CurMaxValue, CurDeviceAreaValue, deviceType,
                                                         DialogDIndex(device));
                });
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditZoneClick)"));
    }
    // Placed after the catch, so the progress display goes away after a stop, a failed read or a
    // caught exception as well as after the dialog.
    ShowProgress(false);
    if (IsHadSaved)
        ReloadZonePageAfterDialog();
    // The button comes back according to the user's rights, not simply enabled, since it was
    // switched off above whatever those rights are.
    btnEditZone->setEnabled(CanModify());
}

void TfrmQueControl::btnEditZoneRemarkInZoneClick()
{
    try {
        const QString text = cboDeviceInZone->currentText().trimmed();
        if (text.isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
            return;
        }
        // The label is the source of the zone in both ways, since both zone grids' handlers write
        // it. The dialog receives its text as shown, number and remark together, such as "2-Hall".
        if (lblZoneValueInZone->text().trimmed().isEmpty()) {
            ShowMessageBox(GetLanguageText("frmQueControl", "00613"), windowTitle());
            return;
        }
        const TChosenDevice device = ChosenDevice(text);
        IsHadSaved = false;
        RunFamilyDialog<IEditZoneRemarkEntry>(EditZoneRemarkFormName, this, [&](IEditZoneRemarkEntry& dialog) {
            return dialog.ReceiveValueFrmSrcForm(DialogWayOf(WayOfGetData), CurDeviceAreaValue, device.Model,
                                                 device.SubNetID, device.DeviceID, DialogDIndex(device),
                                                 lblZoneValueInZone->text().trimmed());
        });
        if (IsHadSaved)
            ReloadZonePageAfterDialog();
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmQueControl.btnEditZoneRemarkInZoneClick)"));
    }
}

void TfrmQueControl::ReloadZonePageAfterDialog()
{
    cboDeviceInZoneClick();
    if (WayOfGetData != TWayOfData::Device)
        return;
    // The other pages showed the zones as they were: they load the device again when it is chosen again.
    for (QComboBox* combo : {cboDeviceInChns, cboDeviceInQue, cboDeviceInSeries}) {
        // Removes the items as well as the choice. Neither call emits activated, so the choice
        // handlers of those pages do not run and nothing is requested for them here.
        combo->clear();
        combo->setCurrentIndex(-1);
    }
    tabNewDALI->ReloadModule(cboDeviceInZone->currentText());
}

// ---- Refresh ------------------------------------------------------------------------------------------------------

void TfrmQueControl::pomnuitemRefleshZoneClick()
{
    const QString text = cboDeviceInZone->currentText().trimmed();
    if (text.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmQueControl", "00612"), windowTitle());
        return;
    }
    const TQueHostBusy busy(*this, tabsheetZone);
    try {
        // The page's own way decides: in the device way the module's working rows go, so that everything is
        // read again.
        if (WayOfGetData == TWayOfData::Device) {
            const QString dIndex = WorkingDIndex(ChosenDevice(text));
            // Without a working index, or when the rows could not be deleted, the page is left as
            // it stands.
            if (dIndex.isEmpty() || !DeleteQueData(CurDeviceAreaValue, false, dIndex, true))
                return;
        }
        // Has to follow the deletion: this handler shows whatever tmpZone still holds and would
        // otherwise ask for nothing new. In the database way it simply runs the stored query
        // again.
        cboDeviceInZoneClick();
    } catch (...) {
        // The page keeps what it showed.
    }
}
