/*
 * Builds the key page and decides which of its controls are shown, enabled, cleared and how the
 * grids are laid out. The constructor creates the controls and connects them; ApplyDeviceType then
 * fits visibility, key columns and page list to a panel type, while SetControlsEnabled and
 * SetUserRight decide what can be pressed. These rules read the window's state through the host,
 * so it must already describe the chosen panel when they run. Each list has a string grid and a
 * data grid, and the window's way of data selects which one is cleared. Paging changes the number
 * in spbtnPage first and then reloads the key list.
 */
#include "devices/panel/pages/unitPanelKeyPage.h"

#include "devices/panel/protocol/zanPanelCombinedKeys.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/protocol/zanPanelTypeGroups.h"
#include "foundation/text/zanConvert.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/catalogue/zanDeviceCaps.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/forms/zanForm.h"
#include "ui/grids/zanGridHelpers.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/controls/zanSettingControls.h"

#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSqlQueryModel>
#include <QTableView>
#include <QToolButton>
#include <algorithm>

namespace {

// The large-screen panels (75, 77, 79, 82, 84, 86-88, 149) and the newer 604 and 605 have no close-delay dialog.
bool HasNoCloseDelay(quint16 type)
{
    return IsPanelTypeOf(type, {75, 77, 79, 82, 84, 86, 87, 88, 149, 604, 605});
}

// Decides only whether btnMutex is enabled. Its visibility comes from the type list in
// SetKeyPageCtrlsByType, so a new type with this button has to be considered in both places.
bool HasMutex(quint16 type, bool paginated)
{
    return paginated || (type >= 64 && type <= 68) || type == 71 || type == 72 || type == 249
           || (type >= 260 && type <= 284);
}

// Nothing is typed into the cells and a click selects the whole row, so the handlers can work with
// a row number alone.
TZanStringGrid* NewKeyGrid(const char* name, QGroupBox* box)
{
    auto* grid = NewControl<TZanStringGrid>(name, box);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

// The model is a child of the view and is freed with it. The view starts hidden because the page
// opens in the device way; ShowStringGrids swaps the two kinds of grid.
QTableView* NewKeyDataGrid(const char* name, QGroupBox* box)
{
    auto* view = NewControl<QTableView>(name, box);
    view->setModel(new QSqlQueryModel(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    view->hide();
    return view;
}

// Each column from 1 on gets its part of the grid's width beside the fixed column (the parts may add up to more
// than the width: the grid then scrolls).
void SetColumnParts(TZanStringGrid* grid, std::initializer_list<double> parts)
{
    // The share is taken from the space inside the frame and right of column 0. A grid 400 wide
    // with a frame of 1 and a fixed column of 20 leaves 378, so the parts 0.23, 0.5 and 0.27 give
    // 87, 189 and 102.
    const int rest = grid->width() - 2 * grid->frameWidth() - grid->ColWidths(0);
    int col = 1;
    for (const double part : parts)
        grid->SetColWidths(col++, int(std::lround(part * rest)));
}

// Row 0 holds the titles and column 0 gets none, so a grid of five columns takes four titles. The
// column count must be set before.
void SetTitles(TZanStringGrid* grid, std::initializer_list<QString> titles)
{
    int col = 1;
    for (const QString& title : titles)
        grid->SetCells(col++, 0, title);
}

void ForgetDataSource(QTableView* grid)
{
    // Only the query result is dropped. The model stays attached to the view, so a later load can
    // set a new query on it.
    if (auto* model = qobject_cast<QSqlQueryModel*>(grid->model()))
        model->clear();
}

} // namespace

// The control members are plain pointers without an initial value, so each must be created here,
// even those that few panel types show. The connecting calls stand at the end because they use the
// finished controls.
TPanelKeyPage::TPanelKeyPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabsheetKeyFun")
{
    grpSelWayGetDataInKey = NewControl<QGroupBox>("grpSelWayGetDataInKey", this);
    MarkChoosesNoSetting(grpSelWayGetDataInKey);
    rdobtnReadFrmDeviceInKey = NewControl<QRadioButton>("rdobtnReadFrmDeviceInKey", grpSelWayGetDataInKey);
    rdobtnReadFrmDBInKey = NewControl<QRadioButton>("rdobtnReadFrmDBInKey", grpSelWayGetDataInKey);
    // Checked before the page connects its handlers, so this first choice does not set off a load.
    rdobtnReadFrmDeviceInKey->setChecked(true);
    grpSelWayGetDataInKey->hide();
    lblDeviceInKey = NewControl<QLabel>("lblDeviceInKey", this);
    cboDeviceInKey = NewControl<QComboBox>("cboDeviceInKey", this);

    grpSelRemote = NewControl<QGroupBox>("grpSelRemote", this);
    lblRemoteAddr = NewControl<QLabel>("lblRemoteAddr", grpSelRemote);
    cboRemoteAddr = NewControl<QComboBox>("cboRemoteAddr", grpSelRemote);
    MarkChoosesNoSetting(cboRemoteAddr);
    grpSelRemote->hide();

    grpKeysStatus = NewControl<QGroupBox>("grpKeysStatus", this);
    strgrdKeyInKey = NewKeyGrid("strgrdKeyInKey", grpKeysStatus);
    grdKeyInKey = NewKeyDataGrid("grdKeyInKey", grpKeysStatus);

    grpKeyFun = NewControl<QGroupBox>("grpKeyFun", this);
    lblKeyNo = NewControl<QLabel>("lblKeyNo", grpKeyFun);
    lblKeyValueInKey = NewControl<QLabel>("lblKeyValueInKey", grpKeyFun);
    lblKeyMode = NewControl<QLabel>("lblKeyMode", grpKeyFun);
    lblKeyModeValue = NewControl<QLabel>("lblKeyModeValue", grpKeyFun);
    lblKeyFun = NewControl<QLabel>("lblKeyFun", grpKeyFun);
    lblKeyFunValue = NewControl<QLabel>("lblKeyFunValue", grpKeyFun);
    lblCurKeyFunType = NewControl<QLabel>("lblCurKeyFunType", grpKeyFun);
    lblKeyFunTypeValue = NewControl<QLabel>("lblKeyFunTypeValue", grpKeyFun);
    lblInputObjectIDFrm = NewControl<QLabel>("lblInputObjectIDFrm", grpKeyFun);
    editFrmObject = NewControl<QLineEdit>("editFrmObject", grpKeyFun);
    lblInputObjectIDTo = NewControl<QLabel>("lblInputObjectIDTo", grpKeyFun);
    editToObject = NewControl<QLineEdit>("editToObject", grpKeyFun);
    ReadsLeaveAlone({editFrmObject, editToObject});   // the range the page reads
    // The target range boxes show only for panels with 99 key targets.
    for (QWidget* range : std::initializer_list<QWidget*>{lblInputObjectIDFrm, editFrmObject, lblInputObjectIDTo,
                                                          editToObject})
        range->hide();
    bitbtnEnter = NewControl<QPushButton>("bitbtnEnter", grpKeyFun);
    rbClose = NewControl<QRadioButton>("rbClose", grpKeyFun);
    rbOpen = NewControl<QRadioButton>("rbOpen", grpKeyFun);
    // The close side is the starting choice, so until it changes a two-sided mode is checked
    // against 49.
    rbClose->setChecked(true);
    btnClock = NewControl<QPushButton>("btnClock", grpKeyFun);
    for (QWidget* hidden : std::initializer_list<QWidget*>{bitbtnEnter, rbClose, rbOpen, btnClock})
        hidden->hide();
    strgrdKeyFunInKey = NewKeyGrid("strgrdKeyFunInKey", grpKeyFun);
    // Keys: number, remark, mode (and close delay); functions: the 6- or 8-column layout of the panel's type.
    strgrdKeyInKey->SetColCount(4);
    // Two rows are the smallest layout used here: the titles in row 0 and one empty row below
    // them.
    strgrdKeyInKey->SetRowCount(2);
    strgrdKeyFunInKey->SetColCount(6);
    strgrdKeyFunInKey->SetRowCount(2);
    grdKeyFunInKey = NewKeyDataGrid("grdKeyFunInKey", grpKeyFun);

    btnEditKeyRemark = NewControl<QPushButton>("btnEditKeyRemark", this);
    btnEditKeyMode = NewControl<QPushButton>("btnEditKeyMode", this);
    btnEditKeyFun = NewControl<QPushButton>("btnEditKeyFun", this);
    btnTestPanel = NewControl<QPushButton>("btnTestPanel", this);
    bitbtnEditRelation = NewControl<QPushButton>("bitbtnEditRelation", this);
    btnRemote = NewControl<QPushButton>("btnRemote", this);
    btnDownloadPic = NewControl<QPushButton>("btnDownloadPic", this);
    bitbtnEditAssembled = NewControl<QPushButton>("bitbtnEditAssembled", this);
    btnMutex = NewControl<QPushButton>("btnMutex", this);
    btnMutexForWireless = NewControl<QPushButton>("btnMutexForWireless", this);
    btnMutexForWireless->hide();
    bitbtnEditCloseDelay = NewControl<QPushButton>("bitbtnEditCloseDelay", this);
    btnKeyLighting = NewControl<QPushButton>("btnKeyLighting", this);
    grpKeyLock = NewControl<QGroupBox>("grpKeyLock", this);
    bitbtnEditKeyLock = NewControl<QPushButton>("bitbtnEditKeyLock", grpKeyLock);
    bitbtnCloseInKey = NewControl<QPushButton>("bitbtnCloseInKey", this);
    // Speed buttons take no caption from the layout file: the page steps draw their arrows.
    spbtnPrePage = NewControl<QToolButton>("spbtnPrePage", this);
    spbtnPrePage->setArrowType(Qt::LeftArrow);
    spbtnPage = NewControl<QToolButton>("spbtnPage", this);
    spbtnPage->setText(QStringLiteral("1"));
    spbtnNextPage = NewControl<QToolButton>("spbtnNextPage", this);
    spbtnNextPage->setArrowType(Qt::RightArrow);
    cboPage = NewControl<QComboBox>("cboPage", this);
    MarkChoosesNoSetting(cboPage);
    lbDBHint = NewControl<QLabel>("lbDBHint", this);
    lbDBHint->setWordWrap(true);   // shares the bottom row with the buttons, so it may take two lines
    for (QWidget* hidden : std::initializer_list<QWidget*>{spbtnPrePage, spbtnPage, spbtnNextPage, cboPage, lbDBHint})
        hidden->hide();

    pomnuConfig = new QMenu(this);
    pomnuConfig->setObjectName(QStringLiteral("pomnuConfig"));
    pomnuitemRefleshPanelConfig = pomnuConfig->addAction(QString());
    pomnuitemRefleshPanelConfig->setObjectName(QStringLiteral("pomnuitemRefleshPanelConfig"));
    popuSetState = pomnuConfig->addAction(QString());
    popuSetState->setObjectName(QStringLiteral("popuSetState"));
    popuAdjustSave = pomnuConfig->addAction(QString());
    popuAdjustSave->setObjectName(QStringLiteral("popuAdjustSave"));
    PopUpOnRightClick(strgrdKeyFunInKey, pomnuConfig);
    // The key grid's own menu: copy a key's targets, paste them onto another key, read the page again.
    pomnuCopyKey = new QMenu(this);
    pomnuCopyKey->setObjectName(QStringLiteral("pomnuCopyKey"));
    pomnuitemCopyKeyFun = pomnuCopyKey->addAction(QString());
    pomnuitemCopyKeyFun->setObjectName(QStringLiteral("pomnuitemCopyKeyFun"));
    pomnuitemPasteKeyFun = pomnuCopyKey->addAction(QString());
    pomnuitemPasteKeyFun->setObjectName(QStringLiteral("pomnuitemPasteKeyFun"));
    // Nothing has been copied yet (KeyFunClip.SourceKey is 0), so there is nothing to paste.
    pomnuitemPasteKeyFun->setEnabled(false);
    pomnuitemRefreshConfig = pomnuCopyKey->addAction(QString());
    pomnuitemRefreshConfig->setObjectName(QStringLiteral("pomnuitemRefreshConfig"));
    PopUpOnRightClick(strgrdKeyInKey, pomnuCopyKey);
    connect(pomnuitemCopyKeyFun, &QAction::triggered, this, [this] { pomnuitemCopyKeyFunClick(); });
    connect(pomnuitemPasteKeyFun, &QAction::triggered, this, [this] { pomnuitemPasteKeyFunClick(); });
    connect(pomnuitemRefreshConfig, &QAction::triggered, this, [this] { pomnuitemRefreshConfigClick(); });
    connect(strgrdKeyFunInKey, &QTableWidget::cellDoubleClicked, this, [this] { btnEditKeyFunClick(); });

    {
        // A combo box selects the first item added to it by itself, which is why the index is put
        // back to -1 after the loop. The blocker keeps both changes silent.
        const QSignalBlocker quiet(cboRemoteAddr);
        for (int index = 1; index <= 4; ++index)
            cboRemoteAddr->addItem(QString::number(index));
        // No remote address is chosen until the user picks one.
        cboRemoteAddr->setCurrentIndex(-1);
    }
    connect(bitbtnCloseInKey, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
    HideObjectRangeCtrls();
    ConnectKeyList();
    ConnectLaunchers();
    ConnectObjectRange();
    strgrdKeyInKey->installEventFilter(this);
    // Paged panels colour the keys their combined-keys pattern joins.
    strgrdKeyInKey->setItemDelegate(new TCombinedKeyDelegate(strgrdKeyInKey, [this]() -> std::optional<int> {
        // The state is read at each call and not stored, so the one delegate follows whatever
        // panel is chosen later.
        if (!host_.State().PanelHasPagination)
            return std::nullopt;
        return int(PanelAssembledType);
    }));
    connect(spbtnNextPage, &QToolButton::clicked, this, [this] { spbtnNextPageClick(); });
    connect(spbtnPrePage, &QToolButton::clicked, this, [this] { spbtnPrePageClick(); });
    // activated comes only from the user's choice, so refilling or setting the list in code does
    // not turn the page.
    connect(cboPage, &QComboBox::activated, this, [this] { cboPageClick(); });
    strgrdKeyFunInKey->installEventFilter(this);
}

// The menu actions are created with empty texts, so their entries stay blank until this has run.
void TPanelKeyPage::SetCaptions()
{
    pomnuitemRefleshPanelConfig->setText(GetLanguageText("public", "99830"));
    pomnuitemRefreshConfig->setText(GetLanguageText("public", "99830"));
    pomnuitemCopyKeyFun->setText(GetLanguageText("frmPanel", "03337"));
    pomnuitemPasteKeyFun->setText(GetLanguageText("frmPanel", "03338"));
    popuSetState->setText(GetLanguageText("frmPanel", "03363"));
    popuAdjustSave->setText(GetLanguageText("frmSetState", "00003") + QStringLiteral("..."));
}

// The order of the steps counts: several buttons are set more than once, and the last answer
// holds. The close-delay button is also decided again by SetControlsEnabled, with a rule of its
// own.
void TPanelKeyPage::ApplyDeviceType(quint16 deviceType)
{
    const TPanelWindowState& state = host_.State();
    const bool keyLock = deviceType != 73;
    // Holds only when the type is 0. For any other type SetKeyPageCtrlsByType sets the group again
    // at the end by DeviceTypeIsHasKeyLock.
    grpKeyLock->setVisible(keyLock);
    bitbtnEditKeyLock->setVisible(keyLock);
    const bool wireless = state.DeviceArea == 22;
    grpSelRemote->setVisible(wireless);
    btnMutexForWireless->setVisible(wireless);
    bitbtnEditCloseDelay->setVisible((state.PanelHasPagination || deviceType == 64) && !wireless && deviceType != 75);
    if (HasNoCloseDelay(deviceType))
        bitbtnEditCloseDelay->hide();
    // Type 0 stops here, so the grid columns, page list and type-dependent buttons stay as they
    // were.
    if (deviceType == 0)
        return;
    // The remote button of the panels that can have one, shown when the type has IR.
    if (IsPanelTypeOf(deviceType, {58, 59, 64, 65, 66, 67, 68, 69, 71, 72, 73, 74, 75, 77, 78, 79, 82, 83, 84, 85, 86, 87,
                             88, 149, 604, 605})
        || (deviceType >= 245 && deviceType <= 286)) {
        btnRemote->setVisible(IsExsitData(
            QStringLiteral("select * from defDeviceType where DeviceType=? and IsHasIR=1"), {deviceType}));
        // Picks the caption only; whether the button shows was settled by the query above. Type
        // 285 lies within 245 to 286 but in neither of the narrower ranges, so it gets the
        // frmNewRemote caption.
        const bool newRemote = IsPanelTypeOf(deviceType, {79, 82, 84, 86, 87, 88, 149, 286, 604, 605})
                               || (deviceType >= 245 && deviceType <= 249) || (deviceType >= 260 && deviceType <= 284);
        btnRemote->setText(newRemote ? GetLanguageText("frmPanel", "03383") : GetLanguageText("frmNewRemote", "00000"));
    }
    // Type 3054 loses both menu entries even when its state says it can be adjusted.
    const bool adjust = state.PanelHasAdjust && deviceType != 3054;
    popuSetState->setVisible(adjust);
    popuAdjustSave->setVisible(adjust);
    bitbtnEditRelation->setVisible(state.PanelHasKeyRelation);
    lbDBHint->setVisible(deviceType == 3061);
    SetPagingVisible(state.PanelHasPagination);
    InitKeyGrid();
    FillPageList();
    // Must come after SetPagingVisible, which shows btnMutex on every paged panel: this call hides
    // it again where the type has no key pictures.
    SetKeyPageCtrlsByType(deviceType);
}

// Controls for looking at the keys follow `enable` alone, while the buttons set from `both` also
// need the modify right. A user without that right can still choose a panel and see its keys.
void TPanelKeyPage::SetControlsEnabled(bool enable)
{
    const TPanelWindowState& state = host_.State();
    const quint16 type = state.DeviceType;
    const bool modify = CanModify();
    const bool both = modify && enable;
    for (QWidget* control : std::initializer_list<QWidget*>{cboDeviceInKey, grpSelWayGetDataInKey, grpKeysStatus,
                                                            strgrdKeyInKey, grpKeyFun, bitbtnEditRelation, btnRemote})
        control->setEnabled(enable);
    for (QPushButton* button : {btnEditKeyRemark, btnTestPanel, btnEditKeyMode, btnEditKeyFun})
        button->setEnabled(both);
    btnDownloadPic->setEnabled(both && state.PanelHasDownloadPic);
    bitbtnEditKeyLock->setEnabled(both && state.PanelHas99KeyObject);
    // Replaces what ApplyDeviceType chose for the button. A paged, wired type 77 loses it through
    // HasNoCloseDelay, while type 3054 gets it even without pages, so the second list has to be
    // applied after the first.
    bool closeDelay = state.PanelHasPagination && !state.IsWirelessPanel;
    if (HasNoCloseDelay(type))
        closeDelay = false;
    if (IsPanelTypeOf(type, {3054, 3056, 3059, 3061}))
        closeDelay = true;
    bitbtnEditCloseDelay->setVisible(closeDelay);
    bitbtnEditCloseDelay->setEnabled(closeDelay && both);
    bitbtnEditAssembled->setEnabled(both && state.PanelHasPagination);
    btnMutex->setEnabled(both && HasMutex(type, state.PanelHasPagination));
}

// Looks at the modify right and not at whether the page is enabled. These three buttons are set by
// SetControlsEnabled too, so the later of the two calls decides.
void TPanelKeyPage::SetUserRight()
{
    const bool modify = CanModify();
    for (QPushButton* button : {btnEditKeyRemark, btnEditKeyMode, btnEditKeyFun})
        button->setEnabled(modify);
}

void TPanelKeyPage::ClearKeys(bool clearList)
{
    lblKeyValueInKey->clear();
    lblKeyModeValue->clear();
    // Only the grid of the present way of data is emptied. To clear the grid of the old way, this
    // has to run before PanelWayOfData changes.
    if (host_.State().PanelWayOfData == TWayOfData::Database)
        ForgetDataSource(grdKeyInKey);
    else
        ClearGridCells(strgrdKeyInKey);
    if (clearList) {
        // Emptying the list changes its current index; without the blocker that change would be
        // signalled as if another panel had been chosen.
        const QSignalBlocker quiet(cboDeviceInKey);
        cboDeviceInKey->clear();
    }
}

// With `clearList` this empties the same panel list as ClearKeys, so it is enough to pass true to
// one of them. As there, the way of data must still be the one whose grid is to be cleared.
void TPanelKeyPage::ClearKeyFunctions(bool clearList)
{
    lblKeyFunValue->clear();
    lblKeyFunTypeValue->clear();
    if (host_.State().PanelWayOfData == TWayOfData::Database)
        ForgetDataSource(grdKeyFunInKey);
    else
        ClearGridCells(strgrdKeyFunInKey);
    if (clearList) {
        const QSignalBlocker quiet(cboDeviceInKey);
        cboDeviceInKey->clear();
    }
}

// Changes visibility only. The clearing methods go by PanelWayOfData, so the caller has to keep
// that value in step with the grids shown here.
void TPanelKeyPage::ShowStringGrids(bool deviceWay)
{
    strgrdKeyInKey->setVisible(deviceWay);
    strgrdKeyFunInKey->setVisible(deviceWay);
    grdKeyInKey->setVisible(!deviceWay);
    grdKeyFunInKey->setVisible(!deviceWay);
}

void TPanelKeyPage::ShowKeyFunTargetDevice(int row, const QString& text)
{
    strgrdKeyFunInKey->SetCells(3, row, text);
}

// The row comes from ReadingKeyFunRow, not from the caller, so that must be set before the read
// whose reply ends here; otherwise the text lands in the row read before.
void TPanelKeyPage::ShowKeyFunObjectText(int col, const QString& text)
{
    strgrdKeyFunInKey->SetCells(col, ReadingKeyFunRow, text);
}

// ---- Layout of the grids and the page buttons by the panel's type ------------------------------------------------

void TPanelKeyPage::InitKeyGrid()
{
    const TPanelWindowState& state = host_.State();
    const QSignalBlocker quiet(strgrdKeyInKey);
    // The list is that of HasNoCloseDelay with 74 and 285 added. A paged, wired type 74 therefore
    // keeps its close-delay button but shows no delay column.
    const bool withDelay = state.PanelHasPagination && !state.IsWirelessPanel
                           && !IsPanelTypeOf(state.DeviceType, {74, 75, 77, 79, 82, 84, 86, 87, 88, 149, 285, 604, 605});
    // The count comes first: the titles need their columns, and LayOutGridColumns chooses the
    // widths by the number of columns it finds.
    strgrdKeyInKey->SetColCount(withDelay ? 5 : 4);
    const QString key = GetLanguageText("frmPanel", "00282");
    const QString remark = GetLanguageText("frmPanel", "00283");
    const QString mode = GetLanguageText("frmPanel", "00284");
    if (withDelay)
        SetTitles(strgrdKeyInKey, {key, remark, mode, GetLanguageText("frmPanel", "03321")});
    else
        SetTitles(strgrdKeyInKey, {key, remark, mode});
    LayOutGridColumns();
}

void TPanelKeyPage::LayOutGridColumns()
{
    // The layout is told from the column count, not from the panel type, so this can run at any
    // resize. The five-column parts add up to 1.15: 400 pixels of room give 60, 120, 160 and 120,
    // together 460, and the grid scrolls.
    if (strgrdKeyInKey->ColCount() == 5)
        SetColumnParts(strgrdKeyInKey, {0.15, 0.3, 0.4, 0.3});
    else
        SetColumnParts(strgrdKeyInKey, {0.23, 0.5, 0.27});
    if (strgrdKeyFunInKey->ColCount() == 8)
        SetColumnParts(strgrdKeyFunInKey, {0.13, 0.13, 0.13, 0.2, 0.15, 0.185, 0.2});
    else
        SetColumnParts(strgrdKeyFunInKey, {0.08, 0.13, 0.23, 0.27, 0.27});
}

bool TPanelKeyPage::eventFilter(QObject* watched, QEvent* event)
{
    // The layout file and the window's scaling size the grids after they got their columns.
    if ((watched == strgrdKeyInKey || watched == strgrdKeyFunInKey) && event->type() == QEvent::Resize)
        LayOutGridColumns();
    if (HandleObjectBoxEvent(watched, event))
        return true;
    return TPanelPage::eventFilter(watched, event);
}

void TPanelKeyPage::InitKeyFunGrids()
{
    TZanStringGrid* grid = strgrdKeyFunInKey;
    const QSignalBlocker quiet(grid);
    // Cuts off the further rows of the last key's targets, leaving the titles and one row.
    grid->SetRowCount(2);
    const QString number = GetLanguageText("frmPanel", "00285");
    if (host_.State().PanelHas99KeyObject) {
        grid->SetColCount(8);
        SetTitles(grid, {number, GetLanguageText("frmSensorTouchPoint", "03313"),
                         GetLanguageText("frmSensorTouchPoint", "03314"), GetLanguageText("frmSensorTouchPoint", "03315"),
                         GetLanguageText("frmSensorTouchPoint", "03316"), GetLanguageText("frmSensorTouchPoint", "03317"),
                         GetLanguageText("frmSensorTouchPoint", "03319")});
    } else {
        grid->SetColCount(6);
        SetTitles(grid, {number, GetLanguageText("frmPanel", "00286"), GetLanguageText("frmPanel", "00287"),
                         GetLanguageText("frmPanel", "00288"), GetLanguageText("frmPanel", "00289")});
    }
    LayOutGridColumns();
}

void TPanelKeyPage::FillPageList()
{
    const TPanelWindowState& state = host_.State();
    // The wireless test comes first, so a wireless panel has 2 pages whatever its type. The number
    // of entries also serves SetPageButtons as the last page, so the list must be filled before
    // that runs.
    const int pages = state.IsWirelessPanel ? 2 : state.DeviceType == 285 ? 5 : 4;
    const QSignalBlocker quiet(cboPage);
    cboPage->clear();
    for (int page = 1; page <= pages; ++page)
        cboPage->addItem(QString::number(page));
}

// With four pages, page 1 allows only the next step and page 4 only the previous one. While
// cboPage is empty the last page is 0, so the next button stays off.
void TPanelKeyPage::SetPageButtons(int page)
{
    spbtnPage->setText(QString::number(page));
    const int last = cboPage->count();
    spbtnPrePage->setEnabled(page > 1);
    spbtnNextPage->setEnabled(page < last);
}

void TPanelKeyPage::SetPagingVisible(bool paginated)
{
    // Type 285 shows its keys in pages although its state may not say PanelHasPagination, so it is
    // named here.
    const bool shown = paginated || host_.State().DeviceType == 285;
    for (QWidget* control : std::initializer_list<QWidget*>{spbtnPage, spbtnPrePage, spbtnNextPage, cboPage})
        control->setVisible(shown);
    if (paginated)
        btnMutex->show();
}

void TPanelKeyPage::SetKeyPageCtrlsByType(quint16 deviceType)
{
    // The range boxes and the labels of the single function exclude each other: a type with 99 key
    // targets shows the boxes, any other type the labels.
    const bool has99 = DeviceTypeIsHas99KeyObject(deviceType);
    for (QWidget* range : std::initializer_list<QWidget*>{editFrmObject, editToObject, lblInputObjectIDFrm,
                                                          lblInputObjectIDTo, bitbtnEnter})
        range->setVisible(has99);
    for (QWidget* label : std::initializer_list<QWidget*>{lblKeyFun, lblKeyFunValue, lblCurKeyFunType,
                                                          lblKeyFunTypeValue})
        label->setVisible(!has99);
    grpKeyLock->setVisible(DeviceTypeIsHasKeyLock(deviceType));
    // The picture, combined-key and mutex buttons of the panels that have key pictures.
    const quint8 perPage = host_.State().PanelKeysPerPage;
    const bool pictures = ((perPage == 4 && deviceType != 273 && deviceType != 286)
                           || (deviceType >= 64 && deviceType <= 69) || (deviceType >= 71 && deviceType <= 73)
                           || deviceType == 249 || (deviceType >= 260 && deviceType <= 284))
                          && !IsPanelTypeOf(deviceType, {3056, 3057, 3060, 3061, 3062});
    const bool oldPictures = (deviceType >= 64 && deviceType <= 68) || (deviceType >= 71 && deviceType <= 73);
    // The types in `oldPictures` get only the mutex button of the three. Type 66 thus shows
    // btnMutex alone, type 69 shows all three, and type 3061 shows none because the exclusion list
    // comes last.
    bitbtnEditAssembled->setVisible(pictures && !oldPictures);
    btnDownloadPic->setVisible(pictures && !oldPictures);
    btnMutex->setVisible(pictures);
}

void TPanelKeyPage::spbtnNextPageClick()
{
    // A text that is not a number counts as page 1, so the step leads to page 2.
    spbtnPage->setText(QString::number((StrToIntDef(spbtnPage->text(), 1) + 1) % 256));
    ReloadKeyList();
}

void TPanelKeyPage::spbtnPrePageClick()
{
    // Adding 255 modulo 256 takes one away without going below zero: 3 gives 258 and so 2, while 0
    // would give 255.
    spbtnPage->setText(QString::number((StrToIntDef(spbtnPage->text(), 1) + 255) % 256));
    ReloadKeyList();
}

void TPanelKeyPage::cboPageClick()
{
    // The number must be in spbtnPage before the reload, since the reload takes the page from
    // there.
    spbtnPage->setText(cboPage->currentText());
    ReloadKeyList();
}
