// The key page's key list: the way of data, choosing a panel and loading the keys of its page (in the device way
// only what tmpKey lacks), the database way, choosing a key row, the refresh and the key-mode and key-remark
// dialogs.

#include "devices/panel/pages/unitPanelKeyPage.h"

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/pages/unitPanelTargetGrids.h"
#include "devices/panel/protocol/zanPanelKeyModeRequests.h"
#include "devices/panel/protocol/zanPanelKeyModes.h"
#include "devices/panel/protocol/zanPanelKeyRemark.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "familylinks/zanKeyRemarkDialogLinks.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "foundation/text/zanCheck.h"
#include "foundation/catalogue/zanConst.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceAreas.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanReplyState.h"
#include "foundation/state/zanTransportState.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "devices/panel/protocol/zanPanelTestRequests.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableView>
#include <QToolButton>

namespace {

// For this type LoadKeysFromPanel skips the mode column, and LoadChosenPanel stops once the keys
// are listed, without reading targets.
constexpr quint16 NoKeyModesType = 800;
// The two grid numbers tell ReadDataFrmDB which statement to run and which view to fill. The test
// there is against DataGridKeys, so another number is handled as the target grid.
constexpr int DataGridKeys = 7;
constexpr int DataGridTargets = 8;

// The data grid's columns as parts of its width.
void SetDataGridWidths(QTableView* view, std::initializer_list<double> parts)
{
    // The parts need not add up to 1. A view 500 wide with the parts 0.2, 0.35 and 0.3 gets
    // columns of 100, 175 and 150, and 75 stays free.
    int col = 0;
    for (const double part : parts)
        view->setColumnWidth(col++, int(std::lround(part * view->width())));
}

// The texts that the door and card panels add to their key numbers.
QStringList KeyTextsOfType(quint16 type)
{
    // The place in the list is the row: AppendKeyTexts puts the first text on row 1, the second on
    // row 2. Both languages must therefore keep the same order and number of texts.
    if (type == 3056 || type == 3061)
        return ByLanguage({QStringLiteral("门铃"), QStringLiteral("RF刷卡"), QStringLiteral("干接点一"),
                           QStringLiteral("干接点二")},
                          {QStringLiteral("DoorBell"), QStringLiteral("RF switch"), QStringLiteral("Dry Connect 1"),
                           QStringLiteral("Dry Connect 2")});
    if (type == 3064 || type == 3065)
        return ByLanguage({QStringLiteral("客人卡"), QStringLiteral("服务卡"), QStringLiteral("清洁卡"),
                           QStringLiteral("维修卡"), QStringLiteral("管理员卡")},
                          {QStringLiteral("Visiter"), QStringLiteral("Waiter"), QStringLiteral("Purifler"),
                           QStringLiteral("Mender"), QStringLiteral("Manager")});
    // An empty list makes AppendKeyTexts leave the bare numbers as they are.
    return {};
}

// A close delay is shown only for keys whose mode switches off after a time.
bool ModeHasNoCloseDelay(int mode)
{
    // LoadKeyCloseDelays writes N/A for these modes and sends no request for the key.
    return mode == 0 || mode == 2 || mode == 4 || mode == 6;
}

} // namespace

// Meant to run once for a page: a second call would connect each signal again, and one click would
// then run its handler twice.
void TPanelKeyPage::ConnectKeyList()
{
    connect(rdobtnReadFrmDeviceInKey, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDeviceInKeyClick(); });
    connect(rdobtnReadFrmDBInKey, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDBInKeyClick(); });
    // QComboBox::activated comes from the user's choice and not from setCurrentIndex, so filling
    // the list or restoring an index in code loads no panel.
    connect(cboDeviceInKey, &QComboBox::activated, this, [this] { cboDeviceInKeyClick(); });
    connect(cboRemoteAddr, &QComboBox::activated, this, [this] { cboRemoteAddrClick(); });
    // A row chosen by the user; rows the page changes itself while it works (busy) choose nothing.
    connect(strgrdKeyInKey, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        // The signal also comes when the current cell moves within a row or is lost (row -1).
        // Comparing with previousRow keeps a move between columns from reading the key's targets
        // again.
        if (row >= 0 && row != previousRow && !host_.IsBusy())
            strgrdKeyInKeySelectCell(strgrdKeyInKey->GridRow(row));
    });
    connect(strgrdKeyFunInKey, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row >= 0 && row != previousRow && !host_.IsBusy())
            StrgrdOnSelectCell(PanelKeyFunList, strgrdKeyFunInKey->GridRow(row));
    });
    // QTableView::clicked is not sent by selectRow, so code that picks a row in a database view
    // has to call the click handler itself, as ReadDataFrmDB does.
    connect(grdKeyInKey, &QTableView::clicked, this, [this] { grdKeyInKeyCellClick(); });
    connect(grdKeyFunInKey, &QTableView::clicked, this, [this] { grdKeyFunInKeyCellClick(); });
    connect(pomnuitemRefleshPanelConfig, &QAction::triggered, this, [this] { pomnuitemRefleshPanelConfigClick(); });
    connect(btnEditKeyMode, &QPushButton::clicked, this, [this] { btnEditKeyModeClick(); });
    connect(btnEditKeyRemark, &QPushButton::clicked, this, [this] { btnEditKeyRemarkClick(); });
    connect(btnEditKeyFun, &QPushButton::clicked, this, [this] { btnEditKeyFunClick(); });
    connect(btnDownloadPic, &QPushButton::clicked, this, [this] { btnDownloadPicClick(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
}

// ---- Way of data and the device list --------------------------------------------------------------------------

void TPanelKeyPage::FillDeviceList(TWayOfData way)
{
    // Clearing and refilling moves the current index several times, and none of these steps may
    // reach a listener as a choice.
    const QSignalBlocker quiet(cboDeviceInKey);
    cboDeviceInKey->clear();
    if (way == TWayOfData::Device)
        FillDeviceComboByArea(cboDeviceInKey, host_.State().DeviceArea, false, QString());
    else
        FillDeviceComboFromTblDevice(cboDeviceInKey, 2);
    // Qt makes the first item added to an empty combo box the current one. Going back to -1 leaves
    // the text empty until the user picks a panel.
    cboDeviceInKey->setCurrentIndex(-1);
}

// Changes the way of data and empties the page, but loads no keys: that waits until a panel is
// chosen from the new list. The way is stored first because LoadChosenPanel, ReadTargetsOfShownKey
// and the dialogs take it from the state.
void TPanelKeyPage::SwitchWayOfData(TWayOfData way)
{
    const TWaitCursor hourglass;
    host_.State().PanelWayOfData = way;
    host_.SetCtrlsEnable(PanelKeyPage, false);
    ShowStringGrids(way == TWayOfData::Device);
    host_.ClearCtrls(PanelKeyPage, true);
    host_.ClearCtrls(PanelKeyFunList, false);
    FillDeviceList(way);
    host_.SetCtrlsEnable(PanelKeyPage, true);
}

void TPanelKeyPage::rdobtnReadFrmDeviceInKeyClick()
{
    SwitchWayOfData(TWayOfData::Device);
}

void TPanelKeyPage::rdobtnReadFrmDBInKeyClick()
{
    SwitchWayOfData(TWayOfData::Database);
}

// ---- Choosing a panel -----------------------------------------------------------------------------------------

std::pair<int, int> TPanelKeyPage::PageKeyRange() const
{
    const TPanelWindowState& state = host_.State();
    const int perPage = state.PanelKeysPerPage;
    // With 8 keys to a page, page 2 gives (2 - 1) * 8 + 1 = 9 to 2 * 8 = 16. A page of 0 counts as
    // page 1, since it would otherwise give the range -7 to 0. Panels without pages get 1 to 8,
    // whatever PanelCurPage holds.
    if (state.PanelHasPagination || state.DeviceType == 285) {
        const int page = std::max<int>(state.PanelCurPage, 1);
        return {(page - 1) * perPage + 1, page * perPage};
    }
    return {1, perPage};
}

int TPanelKeyPage::KeyOfRow(int row) const
{
    // Rows count from 1, as row 0 is the heading. With 8 keys to a page, row 3 of page 2 is key 9
    // + 3 - 1 = 11.
    return PageKeyRange().first + row - 1;
}

int TPanelKeyPage::ShownKeyNo() const
{
    // The label may carry a text after the number, so "3-DoorBell" gives 3. An empty label or one
    // that doesn't begin with a number gives 0.
    return StrToIntDef(GetSubString(lblKeyValueInKey->text().trimmed(), 1, QStringLiteral("-")).trimmed(), 0);
}

quint8 TPanelKeyPage::ShownKeyModeID() const
{
    // The mode's number is kept nowhere on the page but worked out from the shown note, so the
    // label must hold a wording that GetKeyModeIDFrmNote knows. The result 0 can mean mode 0 or
    // that no mode is shown.
    const QString note = lblKeyModeValue->text().trimmed();
    return note.isEmpty() ? 0 : quint8(GetKeyModeIDFrmNote(note));
}

void TPanelKeyPage::Warn(QString text, const QString& placeholder)
{
    // The test is for a null string and not for an empty one: an empty but non-null placeholder
    // still takes the place of each % in the text.
    if (!placeholder.isNull())
        text.replace(QLatin1Char('%'), placeholder);
    ShowMessageBox(text, host_.Caption());
}

// Looks the panel up by the subnet and device numbers in the state, not by the combo box's text,
// so the panel must have been chosen before. An empty result means that the lookup found nothing;
// with tell the user gets a message as well.
QString TPanelKeyPage::StoredDIndex(bool tell) const
{
    QString dIndex;
    const TPanelWindowState& state = host_.State();
    GetDIndexFrmSubNetIDAndDeviceID(state.PanelSubNetID, state.PanelDeviceID, dIndex);
    if (dIndex.isEmpty() && tell)
        ShowMessageBox(GetLanguageText("frmPanel", "00294"), host_.Caption());
    return dIndex;
}

void TPanelKeyPage::cboDeviceInKeyClick()
{
    const TWaitCursor hourglass;
    // While this object lives the host counts as busy, so the row changes made by the load don't
    // start the row handlers set up in ConnectKeyList.
    const TPanelHostBusy busy(host_);
    try {
        const QString text = cboDeviceInKey->currentText().trimmed();
        const std::optional<TPanelDeviceText> panel = ParsePanelDeviceText(text);
        if (!text.isEmpty() && panel) {
            host_.ClearCtrls(PanelKeyPage, false);
            host_.ClearCtrls(PanelKeyFunList, false);
            // The panel's type sets up the page (ApplyDeviceType): groups, grids, pages and the buttons' rules. A panel
            // without keys has the window leave this page, and its keys are never asked for.
            if (host_.ChoosePanel(text) && host_.IsPageShown(this))
                LoadChosenPanel(*panel, false);
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.cboDeviceInKeyClick)"));
    }
    // LoadChosenPanel disables the controls and can return early from several places without
    // enabling them. Doing it here, after the try block, covers those returns and a caught
    // exception too.
    host_.SetCtrlsEnable(PanelKeyPage, true);
}

// The common end of choosing a panel and choosing a remote address: it fixes the page, loads the
// keys by the current way of data and then reads the targets of the shown key. The caller has to
// enable the controls again afterwards.
void TPanelKeyPage::LoadChosenPanel(const TPanelDeviceText& panel, bool ofRemote)
{
    TPanelWindowState& state = host_.State();
    host_.SetCtrlsEnable(PanelKeyPage, false);
    // A text that is no number counts as page 1. With 3 pages a text of 5 gives page 3, and with
    // an empty page list the upper bound is raised to 1, because std::clamp needs a lower bound
    // that isn't above the upper one.
    const int page = std::clamp(StrToIntDef(spbtnPage->text(), 1), 1, std::max(cboPage->count(), 1));
    state.PanelCurPage = quint8(page);
    {
        // The page is being put right, not chosen, so the combo box must not report a change in
        // the middle of the load.
        const QSignalBlocker quiet(cboPage);
        cboPage->setCurrentIndex(page - 1);
    }
    SetPageButtons(page);
    state.PanelHasDownloadPic = false;
    // A wireless receiver's keys load when a remote address is chosen.
    if (state.IsWirelessPanel && !ofRemote)
        return;
    bool loaded = false;
    if (state.PanelWayOfData == TWayOfData::Device) {
        loaded = LoadKeysFromPanel(panel.SubNetID, panel.DeviceID);
    } else {
        // StoredDIndex is called quietly, so a panel that isn't stored ends the load without a
        // message from here. ReadDataFrmDB also selects the first key and loads its targets.
        state.PanelDIndex = StoredDIndex(false);
        loaded = !state.PanelDIndex.isEmpty() && ReadDataFrmDB(DataGridKeys, state.PanelDIndex);
    }
    if (!loaded || IsAppClosing || state.DeviceType == NoKeyModesType)
        return;
    // The side buttons are set up for the key's mode first, because ReadTargetsOfShownKey asks
    // which side is chosen.
    ShowOpenCloseChoice(ShownKeyModeID());
    ReadTargetsOfShownKey();
}

// Fills the key grid column by column: numbers and remarks, modes, close delays. The modes come
// before the delays because the delay step looks up each key's mode in tmpKey. A failed step or a
// closing program returns false, and the cells filled so far stay.
bool TPanelKeyPage::LoadKeysFromPanel(quint8 subNetID, quint8 deviceID)
{
    TPanelWindowState& state = host_.State();
    InitKeyFunGrids();
    {
        // One row more than there are keys, for the heading in row 0. Changing the row count can
        // move the current cell, which must not count as the user's choice of a key.
        const QSignalBlocker quiet(strgrdKeyInKey);
        strgrdKeyInKey->SetRowCount(state.PanelKeysPerPage + 1);
    }
    // The tmpKey lookups below go by this index; without it no row could be found or matched, so
    // the load ends here.
    state.PanelDIndex = WorkingDIndexOfPanel(state);
    if (state.PanelDIndex.isEmpty())
        return false;
    state.PanelHasDownloadPic = DeviceTypeIsHasDownloadPic(state.DeviceType);
    // The request counts pages from 0, so page 1 is sent as 0. LoadChosenPanel has made
    // PanelCurPage at least 1, which keeps the subtraction from wrapping round to 255.
    if (state.PanelHasPagination
        && !ReadPanelAssembled(subNetID, deviceID, quint8(state.PanelCurPage - 1), 0))
        return false;
    const auto [first, last] = PageKeyRange();
    if (!LoadKeyRemarks(subNetID, deviceID, first, last) || IsAppClosing)
        return false;
    AppendKeyTexts();
    if (state.DeviceType != NoKeyModesType && !LoadKeyModes(subNetID, deviceID, first, last))
        return false;
    if (IsAppClosing || !LoadKeyCloseDelays(subNetID, deviceID, first, last) || IsAppClosing)
        return false;
    // With no key row current the first one, row 1, is used. The selection is run by hand since
    // the row handlers do nothing while the host is busy.
    const int keyRow = std::max(strgrdKeyInKey->Row(), 1);
    const int funRow = std::max(strgrdKeyFunInKey->Row(), 1);
    StrgrdOnSelectCell(PanelKeyPage, keyRow);
    StrgrdOnSelectCell(PanelKeyFunList, funRow);
    return true;
}

// The panel is asked only for keys whose remark isn't marked as read in tmpKey. If 3 of 8 keys are
// marked, 5 requests go out. The first request that fails ends the loop and the whole load.
bool TPanelKeyPage::LoadKeyRemarks(quint8 subNetID, quint8 deviceID, int first, int last)
{
    const QString& dIndex = host_.State().PanelDIndex;
    const bool wireless = host_.State().IsWirelessPanel;
    const quint8 remote = RemoteIndexOfRows();
    for (int key = first; key <= last; ++key) {
        const int row = key - first + 1;
        // The cell holds the row on the page and not the panel's key number: with 8 keys to a
        // page, key 9 shows as 1 on page 2. KeyOfRow turns a row back into the key.
        strgrdKeyInKey->SetCells(KeyGridKeyCol, row, QString::number(row));
        const TSqlParams params{dIndex.toInt(), key, remote};
        const QString stored = QStringLiteral("select Remark from tmpKey where DIndex=? and KeyIndex=? and "
                                              "RemodeAddrIndex=? and IsHadUpdatedRemark=1");
        // The test and the fetch below share one statement, so a remark just read reaches the grid
        // by way of tmpKey, the same as one read earlier. Once the program is closing no further
        // request is sent.
        if (!IsExsitData(stored, params)) {
            if (IsAppClosing
                || !ReadPanelKeyRemark(quint8(key), subNetID, deviceID, PanelKeyRemarkContext, wireless, remote))
                return false;
        }
        QString remark;
        GetSearchResultFrmDB(stored, QStringLiteral("Remark"), QString(), remark, params);
        strgrdKeyInKey->SetCells(KeyGridRemarkCol, row, remark);
    }
    return true;
}

// Has to follow LoadKeyRemarks, which writes the bare numbers: "1" becomes "1-DoorBell" here. A
// second run without that step would add the text twice. The dash matters, as ShownKeyNo and the
// row choice cut the number off there.
void TPanelKeyPage::AppendKeyTexts()
{
    const QStringList texts = KeyTextsOfType(host_.State().DeviceType);
    for (int i = 0; i < texts.size(); ++i)
        strgrdKeyInKey->SetCells(KeyGridKeyCol, i + 1, strgrdKeyInKey->Cells(KeyGridKeyCol, i + 1) + "-" + texts[i]);
}

bool TPanelKeyPage::LoadKeyModes(quint8 subNetID, quint8 deviceID, int first, int last)
{
    const QString& dIndex = host_.State().PanelDIndex;
    const quint8 remote = RemoteIndexOfRows();
    // The mode request names no key, so one marked row for this panel and remote index is taken as
    // proof that the modes have been read, even if it lies outside the page.
    if (!IsExsitData(QStringLiteral("select * from tmpKey where DIndex=? and RemodeAddrIndex=? and "
                                    "IsHadUpdatedMode=1 limit 1"),
                     {dIndex.toInt(), remote})) {
        if (!ReadPanelKeyMode(subNetID, deviceID, PanelKeyModeContext, remote, host_.State().IsWirelessPanel))
            return false;
        // RecBuf is shared by the requests, so the reply is copied and stored in tmpKey at once,
        // before another request can overwrite it.
        SaveKeyModesFromReply(QByteArray(reinterpret_cast<const char*>(RecBuf.data()), int(RecBuf.size())),
                              PanelKeyModeContext);
    }
    // Each key's mode goes to its own row, whatever keys the table lacks, named in the language now chosen (the
    // table keeps the note of the language it was read in).
    TCachedQuery query;
    // A statement that fails leaves the mode column as it is but doesn't end the load; the close
    // delays are still tried.
    if (!RunStatement(query,
                      QStringLiteral("select KeyIndex, KeyModeID from tmpKey where DIndex=? and KeyIndex>=? and "
                                     "KeyIndex<=? and RemodeAddrIndex=? and IsHadUpdatedMode=1 order by KeyIndex"),
                      {dIndex.toInt(), first, last, remote}))
        return true;
    // The rows are taken out of the query before the notes are looked up, so the query isn't being
    // stepped through while GetKeyModeNoteFrmID runs.
    std::vector<std::pair<int, quint8>> modes;
    while (query.next())
        modes.emplace_back(query.value(0).toInt(), quint8(query.value(1).toUInt()));
    // The row comes from the key's number and not from a running count, so a key missing from the
    // table leaves its own row without shifting the rest. With first = 9, key 11 goes to row 3.
    for (const auto& [key, mode] : modes)
        strgrdKeyInKey->SetCells(KeyGridModeCol, key - first + 1, GetKeyModeNoteFrmID(mode));
    return true;
}

// Works on remote index 0 alone, unlike the remark and mode steps. It relies on the modes in
// tmpKey to decide which keys have a delay to ask for.
bool TPanelKeyPage::LoadKeyCloseDelays(quint8 subNetID, quint8 deviceID, int first, int last)
{
    // Only the five-column layout has the close-delay column.
    if (strgrdKeyInKey->ColCount() <= KeyGridDelayCol)
        return true;
    const QString& dIndex = host_.State().PanelDIndex;
    for (int key = first; key <= last; ++key) {
        const int row = key - first + 1;
        const TSqlParams params{dIndex.toInt(), key};
        TCachedQuery query;
        const bool hasRow = RunStatement(query,
                                         QStringLiteral("select KeyModeID from tmpKey where DIndex=? and KeyIndex=? "
                                                        "and RemodeAddrIndex=0"),
                                         params)
                            && query.next();
        // A key without a row in tmpKey is handled like a key whose mode has no delay, so no
        // request is sent for it either.
        if (!hasRow || ModeHasNoCloseDelay(query.value(0).toInt())) {
            strgrdKeyInKey->SetCells(KeyGridDelayCol, row, QStringLiteral("N/A"));
            continue;
        }
        const QString stored = QStringLiteral("select CloseDelayMinute, CloseDelaySecond from tmpKey where DIndex=? "
                                              "and KeyIndex=? and RemodeAddrIndex=0 and IsHadUpdatedDelay=1");
        if (!IsExsitData(stored, params)) {
            // This request counts keys from 0, so key 1 is sent as 0, while the remark request
            // above takes the key's number unchanged.
            if (IsAppClosing || !ReadPanelCloseDelay(subNetID, deviceID, quint8(key - 1), 0))
                return false;
        }
        QString minute;
        QString second;
        GetSearchResultFrmDB(stored, QStringLiteral("CloseDelayMinute"), QString(), minute, params);
        GetSearchResultFrmDB(stored, QStringLiteral("CloseDelaySecond"), QString(), second, params);
        // The two values are joined as they are stored, with no padding: 1 minute and 5 seconds
        // show as "1:5".
        strgrdKeyInKey->SetCells(KeyGridDelayCol, row, minute + ":" + second);
    }
    return true;
}

// Remark and mode rows in tmpKey are told apart by panel, key and remote index. Panels that aren't
// wireless use 0 whatever PanelRemoteIndex holds, so that their rows are found again.
quint8 TPanelKeyPage::RemoteIndexOfRows() const
{
    const TPanelWindowState& state = host_.State();
    return state.IsWirelessPanel ? state.PanelRemoteIndex : 0;
}

void TPanelKeyPage::ReloadKeyList()
{
    // For a wireless receiver cboDeviceInKeyClick stops before the keys are loaded, so the reload
    // has to go through the remote address.
    if (host_.State().DeviceArea == DeviceArea::Wireless)
        cboRemoteAddrClick();
    else
        cboDeviceInKeyClick();
}

void TPanelKeyPage::ReloadKeyListKeepingRow()
{
    const bool deviceWay = host_.State().PanelWayOfData == TWayOfData::Device;
    // The two grids count differently: the string grid's first key is row 1, the database view's
    // is row 0, and -1 there means no row. The bounds checked below differ for the same reason.
    const int row = deviceWay ? strgrdKeyInKey->Row() : grdKeyInKey->currentIndex().row();
    ReloadKeyList();
    if (deviceWay) {
        // If the reloaded list is too short for the old row, the row chosen by the load stays.
        if (row >= 1 && row < strgrdKeyInKey->RowCount()) {
            // Chosen quietly: the selection's own reload runs once below.
            const QSignalBlocker quiet(strgrdKeyInKey);
            strgrdKeyInKey->SetRow(row);
            StrgrdOnSelectCell(PanelKeyPage, row);
        }
    } else if (row >= 0 && row < QueryModelOf(grdKeyInKey)->rowCount()) {
        // selectRow sends no clicked signal, so the handler is called to bring the labels and
        // targets to this row.
        grdKeyInKey->selectRow(row);
        grdKeyInKeyCellClick();
    }
}

void TPanelKeyPage::cboRemoteAddrClick()
{
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    try {
        const QString text = cboDeviceInKey->currentText().trimmed();
        const std::optional<TPanelDeviceText> panel = ParsePanelDeviceText(text);
        if (!text.isEmpty() && panel && cboRemoteAddr->currentIndex() >= 0) {
            host_.ClearCtrls(PanelKeyPage, false);
            host_.ClearCtrls(PanelKeyFunList, false);
            if (host_.ChoosePanel(text) && host_.IsPageShown(this)) {
                // The index is read after ChoosePanel, so that call must leave the remote address
                // chosen. It has to be in the state before LoadChosenPanel, whose remark and mode
                // steps get it through RemoteIndexOfRows.
                host_.State().PanelRemoteIndex = quint8(cboRemoteAddr->currentIndex());
                LoadChosenPanel(*panel, true);
            }
        }
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.cboRemoteAddrClick)"));
    }
    host_.SetCtrlsEnable(PanelKeyPage, true);
}

void TPanelKeyPage::ShowKeyRemark(int keyNo, const QString& remark)
{
    // Takes the panel's key number and not a row. With 8 keys to a page, page 2 puts key 10 on row
    // 2 and ignores key 3, which has no row there.
    const auto [first, last] = PageKeyRange();
    if (keyNo >= first && keyNo <= last)
        strgrdKeyInKey->SetCells(KeyGridRemarkCol, keyNo - first + 1, remark);
}

void TPanelKeyPage::ShowOpenCloseChoice(quint8 keyMode)
{
    // Both buttons are hidden first, so a mode without a case below, or a panel without
    // PanelHasAdjust, leaves none from the key shown before.
    rbClose->hide();
    rbOpen->hide();
    const TPanelWindowState& state = host_.State();
    if (!state.PanelHasAdjust)
        return;
    const auto show = [&](const QString& close, const QString& open, bool shown = true) {
        rbClose->setText(close);
        rbOpen->setText(open);
        rbClose->setVisible(shown);
        rbOpen->setVisible(shown);
    };
    switch (keyMode) {
    case 8:
        // On type 79 the texts are still set but the buttons stay hidden.
        show(GetLanguageText("frmPanel", "03380"), GetLanguageText("frmPanel", "03381"), state.DeviceType != 79);
        break;
    case 9: show(GetLanguageText("frmPanel", "03353"), GetLanguageText("frmPanel", "03354")); break;
    case 10:
    case 11: show(GetLanguageText("frmPanel", "03361"), GetLanguageText("frmPanel", "03362")); break;
    case 12: show(GetLanguageText("frmPanel", "03367"), GetLanguageText("frmPanel", "03368")); break;
    case 14:
        // The same two texts as for mode 9; on these four types they change places between the
        // buttons.
        if (IsPanelTypeOf(state.DeviceType, {3061, 3063, 3064, 3065}))
            show(GetLanguageText("frmPanel", "03354"), GetLanguageText("frmPanel", "03353"));
        else
            show(GetLanguageText("frmPanel", "03353"), GetLanguageText("frmPanel", "03354"));
        break;
    default: break;
    }
}

// Runs after a panel has been loaded and starts the key's targets at 1 to 1.
// SelectKeyWithTargetRange is its counterpart for a chosen row, where a range already entered may
// be kept.
void TPanelKeyPage::ReadTargetsOfShownKey()
{
    const TPanelWindowState& state = host_.State();
    // Only panels with 99 key targets read a range; the database way sends nothing.
    if (!state.PanelHas99KeyObject || state.PanelWayOfData != TWayOfData::Device)
        return;
    const quint8 mode = ShownKeyModeID();
    const auto setRange = [this](bool enabled) {
        editFrmObject->setEnabled(enabled);
        editToObject->setEnabled(enabled);
    };
    if (IsCombinationKeyMode(mode)) {
        setRange(true);
        editFrmObject->setText(QStringLiteral("1"));
        editToObject->setText(QStringLiteral("1"));
        if (IsValidObjectRange(editFrmObject->text(), editToObject->text(), false))
            bitbtnEnterClick();
        return;
    }
    // From here on the range is locked unless the next test opens it. That takes mode 10, one of
    // the listed types and the open side chosen, and then the range is read with the values it
    // already has.
    setRange(false);
    if (state.PanelHasAdjust && mode >= 8 && mode <= 12 && IsOpenSideChosen()
        && IsPanelTypeOf(state.DeviceType, {260, 79, 84, 86, 87, 88, 149}) && mode == 10) {
        setRange(true);
        bitbtnEnterClick();
        return;
    }
    editFrmObject->setText(QStringLiteral("1"));
    editToObject->setText(QStringLiteral("1"));
    bitbtnEnterClick();
}

// ---- Choosing a key row -----------------------------------------------------------------------------------------

void TPanelKeyPage::strgrdKeyInKeySelectCell(int row)
{
    const TWaitCursor hourglass;
    const TPanelHostBusy busy(host_);
    TPanelWindowState& state = host_.State();
    // The button belongs to mode 13 alone; SelectKeyWithTargetRange shows it again if the new key
    // has that mode.
    btnClock->hide();
    host_.SetCtrlsEnable(PanelKeyPage, false);
    host_.ClearCtrls(PanelKeyFunList, false);
    // The labels are filled first because the steps below take the mode from them. The text after
    // the dash is dropped, so "3-DoorBell" leaves "3".
    lblKeyValueInKey->setText(
        GetSubString(strgrdKeyInKey->Cells(KeyGridKeyCol, row).trimmed(), 1, QStringLiteral("-")));
    lblKeyModeValue->setText(strgrdKeyInKey->Cells(KeyGridModeCol, row).trimmed());
    // Panels without the 99 targets go through StrgrdOnSelectCell for the key and then for target
    // row 1. On the others a key without a mode note reads nothing, and its target list stays
    // cleared.
    if (!state.PanelHas99KeyObject) {
        StrgrdOnSelectCell(PanelKeyPage, row);
        StrgrdOnSelectCell(PanelKeyFunList, 1);
    } else if (!lblKeyModeValue->text().isEmpty()) {
        SelectKeyWithTargetRange();
    }
    host_.SetCtrlsEnable(PanelKeyPage, true);
}

// Sets up the side buttons, btnClock and the target range for the shown mode, then starts the
// reading through bitbtnEnterClick. Each path needs its range in place before that call.
void TPanelKeyPage::SelectKeyWithTargetRange()
{
    TPanelWindowState& state = host_.State();
    const quint8 mode = ShownKeyModeID();
    const auto setRange = [this](bool enabled, bool reset) {
        editFrmObject->setEnabled(enabled);
        editToObject->setEnabled(enabled);
        if (reset) {
            editFrmObject->setText(QStringLiteral("1"));
            editToObject->setText(QStringLiteral("1"));
        }
    };
    rbClose->hide();
    rbOpen->hide();
    // Whether the boxes are enabled is settled again further down for each mode. What lasts from
    // this block are the texts set back to 1, the side buttons and btnClock.
    if (state.PanelHasAdjust && mode <= 14) {
        if (mode == 4 || mode == 5 || mode == 7) {
            setRange(true, false);
        } else if (mode == 8) {
            ShowOpenCloseChoice(mode);
            setRange(false, true);
        } else if (mode == 13) {
            setRange(true, false);
            btnClock->show();
        } else if ((mode >= 9 && mode <= 12) || mode == 14) {
            ShowOpenCloseChoice(mode);
        } else {
            setRange(false, true);
        }
    }
    state.CurKeyModeID = mode;
    const bool twoSided = mode >= 9 && mode <= 12;
    // These modes keep the range of the key chosen before, as long as it is usable. Each box is
    // checked by itself against the bounds 1 and 49: 20 stays, 60 becomes 1.
    if (twoSided) {
        for (QLineEdit* box : {editFrmObject, editToObject})
            if (!IsNumericOrNA(box->text().trimmed(), true, 1, 49, false))
                box->setText(QStringLiteral("1"));
    }
    if (IsCombinationKeyMode(mode)) {
        setRange(true, false);
        // A range that isn't valid sends nothing. The boxes stay enabled, so the user can correct
        // it.
        if (IsValidObjectRange(editFrmObject->text(), editToObject->text(), false))
            bitbtnEnterClick();
        return;
    }
    // Other modes lock the range. Modes 9 to 12 keep the numbers in it, and on the listed types
    // mode 10 with the open side chosen unlocks it again; the rest are set to 1 to 1.
    setRange(false, false);
    if (twoSided) {
        if (IsPanelTypeOf(state.DeviceType, {79, 84, 86, 87, 88, 149, 260}) && IsOpenSideChosen() && mode == 10)
            setRange(true, false);
    } else {
        setRange(false, true);
    }
    bitbtnEnterClick();
}

// ---- The database way ---------------------------------------------------------------------------------------------

bool TPanelKeyPage::ReadDataFrmDB(int grid, const QString& dIndex, int key)
{
    try {
        const bool chinese = LanguageType == 0;
        QString sql;
        TSqlParams params{dIndex.toInt()};
        if (grid == DataGridKeys) {
            // The aliases become the view's headings. The columns' order matters more than their
            // names, since grdKeyInKeyCellClick takes number, remark and mode from positions 0, 1
            // and 2.
            sql = chinese ? QStringLiteral("select tblKey.KeyIndex as 按键号, tblKey.Remark as 备注, "
                                           "defKeyMode.NoteInChn as 模式")
                          : QStringLiteral("select tblKey.KeyIndex as KeyIndex, tblKey.Remark as Remark, "
                                           "defKeyMode.NoteInEng as Mode");
            // The inner join leaves out keys whose mode has no row in defKeyMode.
            sql += QStringLiteral(" from (tblDevice inner join tblKey on tblKey.DIndex=tblDevice.DIndex) "
                                  "inner join defKeyMode on defKeyMode.KeyMode=tblKey.KeyMode "
                                  "where tblKey.DIndex=? order by KeyIndex");
        } else {
            sql = chinese ? QStringLiteral("select KeyFunIndex as 功能号, (select defKeyFunType.NoteInChn from "
                                           "defKeyFunType where defKeyFunType.KeyFunType=tblKeyFun.KeyFunType) as "
                                           "功能类型, ObjDeviceInfo as 目标设备, "
                                           "tblKeyFun.ObjFirstLevelInfo as 目标区域, "
                                           "tblKeyFun.ObjSecondLevelInfo as 目标场景")
                          : QStringLiteral("select KeyFunIndex, (select defKeyFunType.NoteInEng from defKeyFunType "
                                           "where defKeyFunType.KeyFunType=tblKeyFun.KeyFunType) as KeyFunType, "
                                           "ObjDeviceInfo, tblKeyFun.ObjFirstLevelInfo as ObjFirstLevelInfo, "
                                           "tblKeyFun.ObjSecondLevelInfo as ObjSecondLevelInfo");
            sql += QStringLiteral(" from tblKeyFun inner join tblKey on tblKey.KeyIndex=tblKeyFun.KeyIndex and "
                                  "tblKey.DIndex=tblKeyFun.DIndex where tblKey.DIndex=? and tblKey.KeyIndex=? "
                                  "order by KeyFunIndex");
            // The marks in the statement are filled by position, so the key must follow the DIndex
            // already in the list.
            params << key;
        }
        QSqlQuery query(PublicConnection);   // handed to the model
        QString error;
        if (!RunStatement(query, sql, params, &error))
            throw EZanError(error);
        QTableView* view = grid == DataGridKeys ? grdKeyInKey : grdKeyFunInKey;
        QSqlQueryModel* model = QueryModelOf(view);
        // The model takes over a query that has already been run, with its values bound, and keeps
        // it; query must not be used after the move.
        model->setQuery(std::move(query));
        // QSqlQueryModel may fetch large results in portions, and rowCount then counts just the
        // rows fetched so far. Fetching to the end makes the row counts used by the callers and
        // the mode dialog complete.
        while (model->canFetchMore())
            model->fetchMore();
        if (model->lastError().isValid())
            throw EZanError(model->lastError().text());
        if (grid == DataGridKeys) {
            SetDataGridWidths(view, {0.2, 0.35, 0.3});
            view->selectRow(0);
            // Selecting a row in code sends no clicked signal, so the labels and targets of the
            // first key are loaded by this call.
            grdKeyInKeyCellClick();
        } else {
            SetDataGridWidths(view, {0.15, 0.15, 0.2, 0.2, 0.2});
        }
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.ReadDataFrmDB)"));
        return false;
    }
}

void TPanelKeyPage::grdKeyInKeyCellClick()
{
    const QString text = cboDeviceInKey->currentText().trimmed();
    // The combo box's text must begin with two numbers from 0 to 254, such as "1-25-", for the
    // subnet and the device. An empty or different text ends the click without a message.
    if (!IsNumeric(GetSubString(text, 1, QStringLiteral("-")).trimmed(), true, 0, 254, true)
        || !IsNumeric(GetSubString(text, 2, QStringLiteral("-")).trimmed(), true, 0, 254, true))
        return;
    const QString dIndex = StoredDIndex(true);
    QSqlQueryModel* keys = QueryModelOf(grdKeyInKey);
    if (dIndex.isEmpty() || keys->rowCount() == 0)
        return;
    // With no current cell the row is -1, which is taken as the first row. The check above has
    // made sure that one exists.
    const int row = std::max(grdKeyInKey->currentIndex().row(), 0);
    const QSqlRecord record = keys->record(row);
    const QString key = record.value(0).toString();
    // The remark follows the number, as in "3-Lamp". Further dashes in the remark do no harm,
    // because ShownKeyNo uses the part before the first one.
    lblKeyValueInKey->setText(key + "-" + record.value(1).toString());
    lblKeyModeValue->setText(record.value(2).toString());
    if (key.isEmpty() || !ReadDataFrmDB(DataGridTargets, dIndex, key.toInt()))
        return;
    if (QueryModelOf(grdKeyFunInKey)->rowCount() > 0) {
        grdKeyFunInKey->selectRow(0);
        grdKeyFunInKeyCellClick();
    }
}

void TPanelKeyPage::grdKeyFunInKeyCellClick()
{
    if (cboDeviceInKey->currentText().trimmed().isEmpty()) {
        Warn(GetLanguageText("frmPanel", "00296"));
        return;
    }
    QSqlQueryModel* targets = QueryModelOf(grdKeyFunInKey);
    if (targets->rowCount() == 0)
        return;
    const int row = std::max(grdKeyFunInKey->currentIndex().row(), 0);
    // Column 0 is KeyFunIndex in both language forms of the target statement.
    lblKeyFunValue->setText(targets->record(row).value(0).toString());
}

// ---- Refresh and the key dialogs ----------------------------------------------------------------------------------

void TPanelKeyPage::pomnuitemRefleshPanelConfigClick()
{
    const TPanelWindowState& state = host_.State();
    if (cboDeviceInKey->currentText().trimmed().isEmpty()) {
        Warn(GetLanguageText("frmPanel", "00296"));
        return;
    }
    // A wireless receiver's keys are listed for one remote address, so without one there is
    // nothing to reload. The check comes before the working rows are deleted.
    if (state.IsWirelessPanel && cboRemoteAddr->currentIndex() < 0) {
        Warn(GetLanguageText("frmPanel", "03344"));
        return;
    }
    const TWaitCursor hourglass;
    host_.SetCtrlsEnable(PanelKeyPage, false);
    if (state.PanelWayOfData == TWayOfData::Device) {
        // Everything of the panel is read anew: its keys and their targets go from the working tables.
        const QString dIndex = WorkingDIndexOfPanel(state);
        if (!dIndex.isEmpty())
            RunInTransaction([&] {
                // With these rows gone the loading steps find nothing marked as read and ask the
                // panel again. The deletes go by DIndex alone, so the rows of the panel's other
                // pages and remote addresses go too. Both run in one transaction, and the second
                // is skipped if the first fails.
                return ExecSQL(QStringLiteral("delete from tmpKeyFun where DIndex=?"), {dIndex.toInt()})
                       && ExecSQL(QStringLiteral("delete from tmpKey where DIndex=?"), {dIndex.toInt()});
            });
    }
    ReloadKeyList();
    host_.SetCtrlsEnable(PanelKeyPage, true);
}

QString TPanelKeyPage::DialogDIndex(bool tell) const
{
    const TPanelWindowState& state = host_.State();
    // The device way uses the index of the working tables and the database way that of the stored
    // panel, so the index is to be used only with the way it was made for. The tell flag has an
    // effect in the database way alone.
    return state.PanelWayOfData == TWayOfData::Device ? state.PanelDIndex : StoredDIndex(tell);
}

void TPanelKeyPage::btnEditKeyModeClick()
{
    if (!IsKeySelected(false) || !MayModifyDevices(host_.Caption()))
        return;
    const TPanelWindowState& state = host_.State();
    btnEditKeyMode->setEnabled(false);
    ReplyText.clear();
    const bool deviceWay = state.PanelWayOfData == TWayOfData::Device;
    // The string grid counts its heading row, the model doesn't, hence the 1 taken off on one
    // side.
    const int keyCount = deviceWay ? strgrdKeyInKey->RowCount() - 1 : QueryModelOf(grdKeyInKey)->rowCount();
    const QString dIndex = DialogDIndex(false);
    RunFamilyDialog<IEditPanelKeyModeEntry>(EditPanelKeyModeFormName, host_.Window(), [&](IEditPanelKeyModeEntry& d) {
        return d.ReceiveValueFrmSrcForm(DialogWayOf(state.PanelWayOfData), state.PanelModel, state.PanelSubNetID,
                                        state.PanelDeviceID, keyCount, state.DeviceType, dIndex,
                                        state.PanelHasPagination, state.PanelCurPage, state.PanelRemoteIndex);
    });
    btnEditKeyMode->setEnabled(true);
}

void TPanelKeyPage::btnEditKeyRemarkClick()
{
    if (!IsKeySelected(false) || !MayModifyDevices(host_.Caption()))
        return;
    const TPanelWindowState& state = host_.State();
    btnEditKeyRemark->setEnabled(false);
    try {
        // This dialog gets an empty index in the device way, unlike the mode dialog, which gets
        // the working index through DialogDIndex.
        const QString dIndex = state.PanelWayOfData == TWayOfData::Device ? QString() : StoredDIndex(false);
        RunFamilyDialog<IEditPanelKeyRemarkEntry>(
            EditPanelKeyRemarkFormName, host_.Window(), [&](IEditPanelKeyRemarkEntry& d) {
                return d.ReceiveValueFrmSrcForm(DialogWayOf(state.PanelWayOfData), state.PanelModel,
                                                state.PanelSubNetID, state.PanelDeviceID, dIndex,
                                                state.IsWirelessPanel ? KeyRemarkWirelessPanel : KeyRemarkPanel,
                                                state.PanelHasPagination, state.PanelCurPage, state.PanelRemoteIndex);
            });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmPanel.btnEditKeyNameClick)"));
    }
    // Placed after the try block, so the button comes back even when opening or running the dialog
    // has thrown.
    btnEditKeyRemark->setEnabled(true);
}
