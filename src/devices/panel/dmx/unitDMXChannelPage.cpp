// The DMX input editor's channel page: controls, the window's rules of them, the channel list in both ways of
// data, choosing a channel, the refresh and the remark and threshold dialogs. The targets: unitDMXTargets.cpp.

#include "devices/panel/dmx/unitDMXChannelPage.h"

#include "devices/panel/dmx/unitDMXDialogEntries.h"
#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "familylinks/zanKeyRemarkDialogLinks.h"
#include "familylinks/zanPanelKeyPageLinks.h"
#include "devices/panel/pages/unitPanelTargetGrids.h"
#include "devices/panel/pages/unitPanelPage.h"
#include "devices/panel/protocol/zanPanelKeyRemark.h"
#include "devices/panel/protocol/zanPanelKeyRequests.h"
#include "devices/panel/protocol/zanPanelSettingsRequests.h"
#include "foundation/text/zanCheck.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/database/zanDeviceInfoStore.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanMessage.h"
#include "foundation/database/zanPublicConnection.h"
#include "mainwindow/tools/zanBusToolHelpers.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanCellEditors.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/forms/zanFamilyDialog.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/events/zanWaitCursor.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>

namespace {

constexpr quint8 DMXInputArea = 14;

TZanStringGrid* NewGrid(const char* name, QWidget* parent, int cols)
{
    auto* grid = NewControl<TZanStringGrid>(name, parent);
    grid->SetColCount(cols);
    // Row 0 holds the titles, so two rows mean one blank data row before a list is loaded.
    grid->SetRowCount(2);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->SetEditing(false);
    return grid;
}

} // namespace

// The page keeps a reference to its host and reaches the window, the shared state and the busy
// count through it, so the host must outlive the page. Signals are connected at the end, once the
// controls they use exist.
TDMXChannelPage::TDMXChannelPage(IDMXEditorHost& host, QTabWidget* pages) : host_(host)
{
    setObjectName(QStringLiteral("tabsheetKeyFun"));
    pages->addTab(this, QString());
    grpSelWayGetDataInKey = NewControl<QGroupBox>("grpSelWayGetDataInKey", this);
    MarkChoosesNoSetting(grpSelWayGetDataInKey);
    rdobtnReadFrmDeviceInKey = NewControl<QRadioButton>("rdobtnReadFrmDeviceInKey", grpSelWayGetDataInKey);
    rdobtnReadFrmDBInKey = NewControl<QRadioButton>("rdobtnReadFrmDBInKey", grpSelWayGetDataInKey);
    rdobtnReadFrmDeviceInKey->setChecked(true);
    lblDeviceInKey = NewControl<QLabel>("lblDeviceInKey", this);
    cboDeviceInKey = NewControl<QComboBox>("cboDeviceInKey", this);

    grpKey = NewControl<QGroupBox>("grpKey", this);
    strgrdKeyInKey = NewGrid("strgrdKeyInKey", grpKey, 4);
    grdKeyInKey = NewControl<QTableView>("grdKeyInKey", grpKey);
    // The model is owned by the view and stays for the page's life: a load replaces its query and
    // ClearChannels empties it.
    grdKeyInKey->setModel(new QSqlQueryModel(grdKeyInKey));
    grdKeyInKey->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdKeyInKey->setSelectionMode(QAbstractItemView::SingleSelection);
    grdKeyInKey->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdKeyInKey->verticalHeader()->setVisible(false);
    grdKeyInKey->hide();

    grpKeyFun = NewControl<QGroupBox>("grpKeyFun", this);
    lblKeyNo = NewControl<QLabel>("lblKeyNo", grpKeyFun);
    lblKeyValueInKey = NewControl<QLabel>("lblKeyValueInKey", grpKeyFun);
    lblCurKeyFunType = NewControl<QLabel>("lblCurKeyFunType", grpKeyFun);
    lblKeyFunTypeValue = NewControl<QLabel>("lblKeyFunTypeValue", grpKeyFun);
    lblInputObjectIDFrm = NewControl<QLabel>("lblInputObjectIDFrm", grpKeyFun);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", grpKeyFun);
    lblInputObjectIDTo = NewControl<QLabel>("lblInputObjectIDTo", grpKeyFun);
    editToObject = NewControl<QLineEdit>("editToObject", grpKeyFun);
    ReadsLeaveAlone({editFrmObject, editToObject});   // the range the page reads
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", grpKeyFun);
    for (QLineEdit* edit : {editFrmObject, editToObject})
        edit->setMaxLength(3);
    // The range must hold valid numbers before a channel is chosen, because an invalid one makes
    // strgrdKeyInKeySelectCell skip the target load without a message.
    editFrmObject->setText(QStringLiteral("1"));
    editToObject->setText(QStringLiteral("10"));
    pageOnOffStatus = NewControl<QTabWidget>("pageOnOffStatus", grpKeyFun);
    tabsheetONStatus = new QWidget();
    tabsheetONStatus->setObjectName(QStringLiteral("tabsheetONStatus"));
    tabsheetOFFStatus = new QWidget();
    tabsheetOFFStatus->setObjectName(QStringLiteral("tabsheetOFFStatus"));
    pageOnOffStatus->addTab(tabsheetONStatus, QString());
    pageOnOffStatus->addTab(tabsheetOFFStatus, QString());
    strgrdObjectON = NewGrid("strgrdObjectON", tabsheetONStatus, 8);
    strgrdObjectOFF = NewGrid("strgrdObjectOFF", tabsheetOFFStatus, 8);
    // The OFF list is the one shown at first.
    pageOnOffStatus->setCurrentWidget(tabsheetOFFStatus);
    btnEditKeyFun = NewControl<QPushButton>("btnEditKeyFun", grpKeyFun);
    btnEditKeyRemark = NewControl<QPushButton>("btnEditKeyRemark", this);
    btnEditTarryvalue = NewControl<QPushButton>("btnEditTarryvalue", this);
    bitbtnEditKeyLock = NewControl<QPushButton>("bitbtnEditKeyLock", this);

    pomnuConfig = new QMenu(this);
    pomnuConfig->setObjectName(QStringLiteral("pomnuConfig"));
    pomnuitemRefleshPanelConfig = pomnuConfig->addAction(QString());
    pomnuitemRefleshPanelConfig->setObjectName(QStringLiteral("pomnuitemRefleshPanelConfig"));
    PopUpOnRightClick(this, pomnuConfig);

    for (QObject* watched : std::initializer_list<QObject*>{strgrdKeyInKey, strgrdObjectON, strgrdObjectOFF,
                                                            editFrmObject, editToObject})
        watched->installEventFilter(this);

    // clicked comes from the user, not from setChecked, so the host can set the way of data
    // without emptying the lists.
    connect(rdobtnReadFrmDeviceInKey, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDeviceInKeyClick(); });
    connect(rdobtnReadFrmDBInKey, &QRadioButton::clicked, this, [this] { rdobtnReadFrmDBInKeyClick(); });
    // activated is emitted for the user's choice only; filling the list or setting its index in
    // code starts no load.
    connect(cboDeviceInKey, &QComboBox::activated, this, [this] { cboDeviceInKeyClick(); });
    // A row chosen by the user; rows the page changes itself while it works (busy) choose nothing.
    connect(strgrdKeyInKey, &QTableWidget::currentCellChanged, this, [this](int row, int, int previousRow, int) {
        if (row >= 0 && row != previousRow && !host_.IsBusy())
            strgrdKeyInKeySelectCell(strgrdKeyInKey->GridRow(row));
    });
    connect(grdKeyInKey, &QTableView::clicked, this, [this] { grdKeyInKeyCellClick(); });
    connect(bitbtnEnter, &QPushButton::clicked, this, [this] { bitbtnEnterClick(); });
    for (QLineEdit* edit : {editFrmObject, editToObject})
        connect(edit, &QLineEdit::textEdited, this, [this, edit] { editObjectChange(edit); });
    connect(pageOnOffStatus, &QTabWidget::currentChanged, this, [this] { pageOnOffStatusChange(); });
    for (TZanStringGrid* grid : {strgrdObjectON, strgrdObjectOFF})
        connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { btnEditKeyFunClick(); });
    connect(btnEditKeyFun, &QPushButton::clicked, this, [this] { btnEditKeyFunClick(); });
    connect(btnEditKeyRemark, &QPushButton::clicked, this, [this] { btnEditKeyRemarkClick(); });
    connect(btnEditTarryvalue, &QPushButton::clicked, this, [this] { btnEditTarryvalueClick(); });
    // The window's closeEvent still decides, so a click during a running load does not close it.
    connect(bitbtnEditKeyLock, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    connect(pomnuitemRefleshPanelConfig, &QAction::triggered, this, [this] { pomnuitemRefleshPanelConfigClick(); });
}

void TDMXChannelPage::SetCaptions()
{
    pomnuitemRefleshPanelConfig->setText(GetLanguageText("public", "99830"));
    pageOnOffStatus->setTabText(0, GetLanguageText("frmDMX", "00004"));
    pageOnOffStatus->setTabText(1, GetLanguageText("frmDMX", "00005"));
    InitKeyGrid();
    InitObjectGrids();
}

void TDMXChannelPage::InitKeyGrid()
{
    strgrdKeyInKey->SetCells(KeyGridKeyCol, 0, GetLanguageText("frmDMX", "00001"));
    strgrdKeyInKey->SetCells(KeyGridRemarkCol, 0, GetLanguageText("frmPanel", "00283"));
    strgrdKeyInKey->SetCells(KeyGridThresholdCol, 0, GetLanguageText("frmDMX", "00002"));
    LayOutGridColumns();
}

void TDMXChannelPage::InitObjectGrids()
{
    // One title for each of the columns 1 to 7, so titles[0] belongs to column 1; column 0 is left
    // as it is.
    const QString titles[] = {GetLanguageText("frmDMX", "00003"),
                              GetLanguageText("frmSensorTouchPoint", "03313"),
                              GetLanguageText("frmSensorTouchPoint", "03314"),
                              GetLanguageText("frmSensorTouchPoint", "03315"),
                              GetLanguageText("frmSensorTouchPoint", "03316"),
                              GetLanguageText("frmSensorTouchPoint", "03317"),
                              GetLanguageText("frmSensorTouchPoint", "03319")};
    for (TZanStringGrid* grid : {strgrdObjectON, strgrdObjectOFF})
        for (int col = 1; col <= 7; ++col)
            grid->SetCells(col, 0, titles[col - 1]);
    LayOutGridColumns();
}

void TDMXChannelPage::FitSheets()
{
    // The room below the tab bar: contents of 400 by 300 with a bar 30 high leave 400 by 270. Both
    // sheets get that size by hand, the one not in front included.
    const QRect room =
        pageOnOffStatus->contentsRect().adjusted(0, pageOnOffStatus->tabBar()->sizeHint().height(), 0, 0);
    if (auto* stack = pageOnOffStatus->findChild<QStackedWidget*>())
        stack->setGeometry(room);
    for (QWidget* sheet : {tabsheetONStatus, tabsheetOFFStatus})
        sheet->resize(room.size());
}

// The calls with :: go to the free function that takes a grid and its width shares; without the
// prefix the name would resolve to this method. It has to run again after a resize and after a new
// query.
void TDMXChannelPage::LayOutGridColumns()
{
    // The channel title needs a quarter of the width in the skins' padding.
    ::LayOutGridColumns(strgrdKeyInKey, {0.25, 0.44, 0.3});
    for (TZanStringGrid* grid : {strgrdObjectON, strgrdObjectOFF})
        ::LayOutGridColumns(grid, {0.1, 0.1, 0.1, 0.15, 0.15, 0.185, 0.2});
    // At a width of 500 the columns get 100, 175 and 150. Widths for columns the model does not
    // have yet are ignored, so ReadDataFrmDB calls this again after setting its query.
    const int width = grdKeyInKey->width();
    grdKeyInKey->setColumnWidth(0, int(std::lround(0.2 * width)));
    grdKeyInKey->setColumnWidth(1, int(std::lround(0.35 * width)));
    grdKeyInKey->setColumnWidth(2, int(std::lround(0.3 * width)));
}

bool TDMXChannelPage::eventFilter(QObject* watched, QEvent* event)
{
    // The layout file and the window's scaling size the grids after they got their columns.
    if (event->type() == QEvent::Resize
        && (watched == strgrdKeyInKey || watched == strgrdObjectON || watched == strgrdObjectOFF))
        LayOutGridColumns();
    // Enter in the range boxes: from the first to the last, from the last to the load.
    if (event->type() == QEvent::KeyPress && (watched == editFrmObject || watched == editToObject)) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            if (watched == editFrmObject) {
                editToObject->setFocus();
                editToObject->selectAll();
            } else {
                bitbtnEnterClick();
            }
            // The key is used up here and not passed on to the box or its parents.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// ---- The window's rules ------------------------------------------------------------------------------------------

void TDMXChannelPage::SetControlsEnabled(bool enable, bool keyPageLoaded)
{
    // A running step disables all the controls listed next; the edit buttons also need the right
    // to modify, and bitbtnEditKeyLock a channel page already marked as loaded.
    const bool modify = CanModify();
    for (QWidget* control : std::initializer_list<QWidget*>{cboDeviceInKey, grpSelWayGetDataInKey, grpKey,
                                                            strgrdKeyInKey, grpKeyFun})
        control->setEnabled(enable);
    btnEditKeyRemark->setEnabled(modify && enable);
    btnEditKeyFun->setEnabled(modify && enable);
    bitbtnEditKeyLock->setEnabled(modify && enable && keyPageLoaded);
    // The threshold button, the range boxes and their load button follow the right only.
    btnEditTarryvalue->setEnabled(modify);
}

void TDMXChannelPage::SetUserRight()
{
    // bitbtnEditKeyLock is left out, as its state also depends on the page having been loaded,
    // which only SetControlsEnabled is told.
    const bool modify = CanModify();
    for (QPushButton* button : {btnEditKeyRemark, btnEditKeyFun, btnEditTarryvalue})
        button->setEnabled(modify);
}

void TDMXChannelPage::ClearChannels(bool withList)
{
    // The way-of-data handlers pass true and refill the list; cboDeviceInKeyClick passes false to
    // keep the chosen module.
    if (withList) {
        const QSignalBlocker quiet(cboDeviceInKey);
        cboDeviceInKey->clear();
    }
    lblKeyValueInKey->clear();
    // The present way of data decides which grid is emptied, so a caller that changes the way must
    // store it in the state first.
    if (host_.State().DMXWayOfData == TWayOfData::Device) {
        // Blocked signals keep the clearing from being taken as a choice of channel.
        const QSignalBlocker quiet(strgrdKeyInKey);
        ClearGridCells(strgrdKeyInKey);
    } else if (QSqlQueryModel* model = QueryModelOf(grdKeyInKey)) {
        // This also drops the last query, which EnterChannelPage reads as a list not loaded yet.
        model->clear();
    }
}

void TDMXChannelPage::ClearTargets(TSide side)
{
    // The function type label serves both sides, so clearing one side blanks it for the other as
    // well.
    lblKeyFunTypeValue->clear();
    TZanStringGrid* grid = GridOf(side);
    const QSignalBlocker quiet(grid);
    ClearGridCells(grid);
}

void TDMXChannelPage::ShowStringGrids(bool deviceWay)
{
    grdKeyInKey->setVisible(!deviceWay);
    strgrdKeyInKey->setVisible(deviceWay);
    strgrdObjectON->setVisible(deviceWay);
}

// ---- Way of data and the module list -----------------------------------------------------------------------------

void TDMXChannelPage::FillDeviceList(TWayOfData way)
{
    const QSignalBlocker quiet(cboDeviceInKey);
    cboDeviceInKey->clear();
    if (way == TWayOfData::Device)
        FillDeviceComboByArea(cboDeviceInKey, DMXInputArea, false, QString());
    else
        FillDeviceComboFromTblDevice(cboDeviceInKey, DMXInputArea);
    // A combo box selects its first entry by itself when it is filled; -1 leaves no module chosen
    // until the user or the host picks one.
    cboDeviceInKey->setCurrentIndex(-1);
}

void TDMXChannelPage::rdobtnReadFrmDeviceInKeyClick()
{
    try {
        // Stored first: ClearCtrls below picks the grid to empty by it, and the grid about to be
        // shown must start blank.
        host_.State().DMXWayOfData = TWayOfData::Device;
        host_.SetCtrlsEnable(DMXChannelList, false);
        host_.SetCtrlsVisible(DMXChannelList, true);
        host_.ClearCtrls(DMXChannelList, true);
        ClearTargets(OnSide);
        ClearTargets(OffSide);
        FillDeviceList(TWayOfData::Device);
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.rdobtnReadFrmDeviceInDeviceClick)"));
    }
    // Outside the try block, so a failed fill does not leave the window disabled.
    host_.SetCtrlsEnable(DMXChannelList, true);
}

void TDMXChannelPage::rdobtnReadFrmDBInKeyClick()
{
    try {
        // The same steps as for the device way, with the database view in place of the string
        // grids. A failure here shows no message.
        host_.State().DMXWayOfData = TWayOfData::Database;
        host_.SetCtrlsEnable(DMXChannelList, false);
        host_.SetCtrlsVisible(DMXChannelList, false);
        host_.ClearCtrls(DMXChannelList, true);
        ClearTargets(OnSide);
        ClearTargets(OffSide);
        FillDeviceList(TWayOfData::Database);
    } catch (...) {
        // Swallowed: the list stays as it is.
    }
    host_.SetCtrlsEnable(DMXChannelList, true);
}

// ---- Loading a module's channels ---------------------------------------------------------------------------------

void TDMXChannelPage::cboDeviceInKeyClick()
{
    const TWaitCursor hourglass;
    // The whole load counts as busy: row changes made by the page then choose no channel, the
    // window refuses to close and a new entry is turned away.
    const TDMXHostBusy busy(host_);
    try {
        const QString text = cboDeviceInKey->currentText().trimmed();
        // An empty text or one that does not parse changes nothing; the controls are just enabled
        // again at the end.
        const std::optional<TPanelDeviceText> module = ParsePanelDeviceText(text);
        if (!text.isEmpty() && module) {
            host_.ClearCtrls(DMXChannelList, false);
            host_.ClearCtrls(DMXTargetList, false);
            TDMXEditorState& state = host_.State();
            // The chosen module goes into the shared state before its data is read, because
            // LoadChannelsFromDevice takes the channel count from there and the dialogs later
            // address the module by it.
            state.DMXSubNetID = module->SubNetID;
            state.DMXDeviceID = module->DeviceID;
            state.DMXDeviceType = GetDeviceTypeFrmModel(module->Model, module->SubNetID, module->DeviceID, true);
            // The model's channel count (its type's MaxValue; the model may be named in either language).
            state.DMXChannelCount = quint8(std::min<quint16>(GetMaxValueFrmDeviceType(state.DMXDeviceType), 255));
            state.DMXModel = module->Model;
            state.KeyPageDeviceArea = GetDeviceAreaFrmDeviceType(state.DMXDeviceType);
            host_.SetCtrlsEnable(DMXChannelList, false);
            bool loaded = false;
            if (state.DMXWayOfData == TWayOfData::Device) {
                loaded = LoadChannelsFromDevice(module->SubNetID, module->DeviceID);
            } else {
                // The stored tables have an index of their own for the module;
                // LoadChannelsFromDevice looks up the one of the working tables itself.
                QString dIndex;
                GetDIndexFrmSubNetIDAndDeviceID(module->SubNetID, module->DeviceID, dIndex);
                loaded = ReadDataFrmDB(dIndex);
            }
            // The label was blanked by ClearCtrls. ReadDataFrmDB fills it with the first stored
            // channel, so targets follow at once; LoadChannelsFromDevice does not fill it, so in
            // the device way the targets wait until a row is chosen.
            if (loaded && !lblKeyValueInKey->text().trimmed().isEmpty()
                && IsValidObjectRange(editFrmObject->text(), editToObject->text(), false))
                LoadTargets(ShownSide());
        }
    } catch (...) {
        // Swallowed: what was shown stays.
    }
    host_.SetCtrlsEnable(DMXChannelList, true);
}

// Fills one row per channel from tmpKey and asks the module only for what is not marked there as
// read. A failed request ends the load with false, leaving the rows filled so far.
bool TDMXChannelPage::LoadChannelsFromDevice(quint8 subNetID, quint8 deviceID)
{
    TDMXEditorState& state = host_.State();
    const int channels = state.DMXChannelCount;
    {
        const QSignalBlocker quiet(strgrdKeyInKey);
        // One row more than there are channels, for the titles: 8 channels need 9 rows.
        strgrdKeyInKey->SetRowCount(channels + 1);
    }
    QString dIndex;
    GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID), QString::number(deviceID), QString(), dIndex);
    state.KeyPageDIndex = dIndex;
    if (dIndex.isEmpty())
        return false;
    for (int channel = 1; channel <= channels; ++channel) {
        strgrdKeyInKey->SetCells(KeyGridKeyCol, channel, QString::number(channel));
        TCachedQuery query;
        // On success the query stands on the found row, and the SetCells call after the lookups
        // reads the remark from it.
        const auto storedRemark = [&] {
            return RunStatement(query, QStringLiteral("select Remark from tmpKey where DIndex=? and KeyIndex=? and "
                                                      "RemodeAddrIndex=0 and IsHadUpdatedRemark=1"),
                                {dIndex.toInt(), channel})
                   && query.next();
        };
        // First the working table, then the module, then the table again. A channel still without
        // a marked remark is skipped with its remark left blank, while a failed request gives up
        // the rest of the list.
        if (!storedRemark()) {
            if (!ReadPanelKeyRemark(quint8(channel), subNetID, deviceID, DMXKeyRemarkContext))
                return false;
            if (!storedRemark())
                continue;
        }
        strgrdKeyInKey->SetCells(KeyGridRemarkCol, channel, query.value(0).toString());
    }
    // One marked row is enough to count the thresholds of the whole module as read. Otherwise a
    // single request is made for the module, not one per channel as for the remarks.
    if (!HasRows(QStringLiteral("select KeyIndex from tmpKey where DIndex=? and IsHadUpdatedTarryValue=1"),
                 {dIndex.toInt()})
        && !ReadDMXStartAddr(subNetID, deviceID, 0))
        return false;
    TCachedQuery thresholds;
    // A failed query here leaves the threshold column blank but still counts as a loaded list.
    if (RunStatement(thresholds, QStringLiteral("select KeyIndex, TarryValue from tmpKey where DIndex=? and "
                                                "RemodeAddrIndex=0"),
                     {dIndex.toInt()}))
        while (thresholds.next()) {
            const int channel = thresholds.value(0).toInt();
            // Key numbers index the rows directly, so 0 would overwrite the titles and a number
            // above the count has no row.
            if (channel >= 1 && channel <= channels)
                strgrdKeyInKey->SetCells(KeyGridThresholdCol, channel, thresholds.value(1).toString());
        }
    return true;
}

bool TDMXChannelPage::ReadDataFrmDB(const QString& dIndex)
{
    QSqlQueryModel* model = QueryModelOf(grdKeyInKey);
    try {
        // The note column depends on the language and is put into the text, as a placeholder
        // cannot name a column.
        const QString note = LanguageNoteColumn();
        QSqlQuery query(PublicConnection);   // handed to the model
        if (!RunStatement(query, QStringLiteral("select tblKey.KeyIndex, tblKey.Remark, defKeyMode.%1 from "
                                                "(tblDevice inner join tblKey on tblKey.DIndex=tblDevice.DIndex) "
                                                "inner join defKeyMode on defKeyMode.KeyMode=tblKey.KeyMode "
                                                "where tblKey.DIndex=? order by KeyIndex")
                                     .arg(note),
                          {dIndex.toInt()}))
            throw std::runtime_error(QStringLiteral("The stored channels cannot be read.").toStdString());
        model->setQuery(std::move(query));
        const QString titles[] = {GetLanguageText("frmDMX", "00001"), GetLanguageText("frmPanel", "00283"),
                                  GetLanguageText("frmDMX", "00006")};
        // The model accepts titles only for columns it has, so they are set after the query;
        // ClearChannels drops them with the rest.
        for (int col = 0; col < 3; ++col)
            model->setHeaderData(col, Qt::Horizontal, titles[col]);
        LayOutGridColumns();
        if (model->rowCount() > 0)
            grdKeyInKey->selectRow(0);
        // selectRow emits no clicked signal, so the handler is called directly. It sets the
        // channel label, which cboDeviceInKeyClick tests before loading targets; with no rows the
        // label stays empty and no targets are loaded.
        grdKeyInKeyCellClick();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.ReadDataFrmDB)"));
        return false;
    }
}

void TDMXChannelPage::grdKeyInKeyCellClick()
{
    try {
        const QString text = cboDeviceInKey->currentText();
        const QString sub = GetSubString(text, 1, QStringLiteral("-")).trimmed();
        const QString dev = GetSubString(text, 2, QStringLiteral("-")).trimmed();
        // The check must come before the casts to quint8, which would silently wrap a larger
        // number: 260 would become 4.
        if (!IsNumeric(sub, true, 0, 254, true) || !IsNumeric(dev, true, 0, 254, true))
            return;
        QString dIndex;
        GetDIndexFrmSubNetIDAndDeviceID(quint8(sub.toUInt()), quint8(dev.toUInt()), dIndex);
        if (dIndex.isEmpty()) {
            Warn(GetLanguageText("frmPanel", "00294"));
            return;
        }
        QSqlQueryModel* model = QueryModelOf(grdKeyInKey);
        if (!model || model->rowCount() == 0)
            return;
        const int row = std::max(grdKeyInKey->currentIndex().row(), 0);
        // Channel 3 with the remark Hall gives "3-Hall"; ShownChannel later takes the part before
        // the first dash.
        lblKeyValueInKey->setText(model->record(row).value(0).toString().trimmed() + "-"
                                  + model->record(row).value(1).toString().trimmed());
    } catch (...) {
        // Swallowed: the label stays as it was.
    }
}

void TDMXChannelPage::strgrdKeyInKeySelectCell(int row)
{
    host_.SetCtrlsEnable(DMXChannelList, false);
    try {
        // The old targets go before the new label is set, so that they do not stand beside another
        // channel when the load is skipped or fails.
        if (host_.State().DMXWayOfData == TWayOfData::Device) {
            ClearTargets(OnSide);
            ClearTargets(OffSide);
        }
        // Here the label is the bare number, without the remark it carries in the database way;
        // ShownChannel reads both forms.
        lblKeyValueInKey->setText(strgrdKeyInKey->Cells(KeyGridKeyCol, row));
        // The range is checked without a message here; an invalid one only means that no targets
        // are loaded.
        if (!lblKeyValueInKey->text().trimmed().isEmpty()
            && IsValidObjectRange(editFrmObject->text(), editToObject->text(), false))
            LoadTargets(ShownSide());
    } catch (...) {
        // Swallowed.
    }
    host_.SetCtrlsEnable(DMXChannelList, true);
}

void TDMXChannelPage::pomnuitemRefleshPanelConfigClick()
{
    if (cboDeviceInKey->currentText().trimmed().isEmpty()) {
        Warn(GetLanguageText("frmPanel", "00296"));
        return;
    }
    host_.SetCtrlsEnable(DMXChannelList, false);
    try {
        const TDMXEditorState& state = host_.State();
        // Only the device way has working rows to discard; the database way is simply queried
        // again below.
        if (state.DMXWayOfData == TWayOfData::Device) {
            const std::optional<TPanelDeviceText> module = ParsePanelDeviceText(cboDeviceInKey->currentText());
            QString dIndex;
            if (module)
                GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(module->SubNetID),
                                                   QString::number(module->DeviceID), QString(), dIndex);
            // Everything of the module is read anew: its channels and targets go from the working tables.
            if (!dIndex.isEmpty())
                RunInTransaction([&] {
                    // Both deletes belong together: the second runs only if the first succeeded,
                    // and the result tells RunInTransaction the outcome. Channels gone while their
                    // targets stayed would make the next load mix old and new data.
                    return ExecSQL(QStringLiteral("delete from tmpKeyFun where DIndex=?"), {dIndex.toInt()})
                           && ExecSQL(QStringLiteral("delete from tmpKey where DIndex=?"), {dIndex.toInt()});
                });
        }
        // With the marked rows gone, LoadChannelsFromDevice finds no stored remark or threshold
        // and requests them from the module.
        cboDeviceInKeyClick();
    } catch (...) {
        // Swallowed.
    }
    host_.SetCtrlsEnable(DMXChannelList, true);
}

// ---- Guards and dialogs --------------------------------------------------------------------------------------------

void TDMXChannelPage::Warn(QString text, const QString& placeholder)
{
    // Each "%" in the text is replaced, not just the first, so a text must use it only as a
    // placeholder.
    if (!placeholder.isEmpty())
        text.replace('%', placeholder);
    ShowMessageBox(text, host_.Caption());
}

bool TDMXChannelPage::IsChannelSelected()
{
    // The module is checked before the channel, so the user gets a single message, about the first
    // thing missing.
    if (cboDeviceInKey->currentText().trimmed().isEmpty()) {
        Warn(GetLanguageText("frmPanel", "00296"));
        return false;
    }
    if (lblKeyValueInKey->text().trimmed().isEmpty()) {
        Warn(GetLanguageText("frmDMX", "00012"));
        return false;
    }
    return true;
}

int TDMXChannelPage::ShownChannel() const
{
    // "3-Hall" and "3" both give 3. An empty label gives 0, which is no channel, because channels
    // count from 1.
    return StrToIntDef(GetSubString(lblKeyValueInKey->text().trimmed(), 1, QStringLiteral("-")).trimmed(), 0);
}

QString TDMXChannelPage::DialogDIndex() const
{
    const TDMXEditorState& state = host_.State();
    // In the device way the index is left empty; the database way looks it up from the module last
    // loaded, not from the text in the list.
    if (state.DMXWayOfData == TWayOfData::Device)
        return {};
    QString dIndex;
    GetDIndexFrmSubNetIDAndDeviceID(state.DMXSubNetID, state.DMXDeviceID, dIndex);
    return dIndex;
}

bool TDMXChannelPage::IsValidObjectRange(const QString& fromText, const QString& toText, bool showMessages)
{
    const TTargetRangeCheck check = CheckTargetRange(fromText, toText, LastTarget);
    // NotComparable is refused like an invalid range but gets no message, even when messages are
    // wanted.
    if (showMessages && check != TTargetRangeCheck::Valid && check != TTargetRangeCheck::NotComparable)
        Warn(TargetRangeMessage(check, LastTarget));
    return check == TTargetRangeCheck::Valid;
}

void TDMXChannelPage::editObjectChange(QLineEdit* edit)
{
    const QString text = edit->text().trimmed();
    const std::optional<int> number = TextToInt(text);
    // An empty box passes, so that the user can delete a number before typing another; 0, letters
    // and numbers above LastTarget do not.
    if (text.isEmpty() || (number && *number >= 1 && *number <= LastTarget))
        return;
    Warn(edit == editFrmObject ? GetLanguageText("frmSensorTouchPoint", "03340")
                               : GetLanguageText("frmSensorTouchPoint", "03341"),
         QString::number(LastTarget));
    edit->setFocus();
    edit->selectAll();
}

void TDMXChannelPage::btnEditKeyRemarkClick()
{
    // The channel test comes first, so the right is asked for only when there is something to
    // edit.
    if (!IsChannelSelected() || !MayModifyDevices(host_.Caption()))
        return;
    const TDMXEditorState& state = host_.State();
    // Disabled while the dialog is open, so it cannot be started twice.
    btnEditKeyRemark->setEnabled(false);
    try {
        const QString dIndex = DialogDIndex();
        RunFamilyDialog<IEditPanelKeyRemarkEntry>(
            EditPanelKeyRemarkFormName, host_.Window(), [&](IEditPanelKeyRemarkEntry& d) {
                return d.ReceiveValueFrmSrcForm(DialogWayOf(state.DMXWayOfData), state.DMXModel, state.DMXSubNetID,
                                                state.DMXDeviceID, dIndex, KeyRemarkDMX, false, 0, 0);
            });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.btnEditKeyNameClick)"));
    }
    btnEditKeyRemark->setEnabled(true);
}

void TDMXChannelPage::btnEditTarryvalueClick()
{
    if (!IsChannelSelected() || !MayModifyDevices(host_.Caption()))
        return;
    const TDMXEditorState& state = host_.State();
    btnEditTarryvalue->setEnabled(false);
    try {
        const QString dIndex = DialogDIndex();
        RunFamilyDialog<IEditTarryValueEntry>(EditTarryValueFormName, host_.Window(), [&](IEditTarryValueEntry& d) {
            // The dialog gets the whole label, so "3" in the device way and "3-Hall" in the
            // database way.
            return d.ReceiveValueFrmSrcForm(DialogWayOf(state.DMXWayOfData), state.DMXModel, state.DMXSubNetID,
                                            state.DMXDeviceID, lblKeyValueInKey->text().trimmed(), dIndex, false, 0);
        });
    } catch (const std::exception& e) {
        ShowErrorBox(e, QStringLiteral("(TfrmDMX.btnEditTarryvalueClick)"));
    }
    btnEditTarryvalue->setEnabled(true);
}
