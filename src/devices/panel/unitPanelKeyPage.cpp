/*
 * Builds the key tab of the panel editor and applies the window's rules to it: what is visible,
 * enabled or cleared for a panel type, a user right and a running operation. Keys and key
 * functions each have two grids, a string grid for data read from the device and a table view for
 * data from the project database; PanelWayOfData in the host's state tells which one the clearing
 * methods empty. The rules read the panel's type and abilities from that shared state, so it must
 * describe the new panel before they are called.
 */
#include "devices/panel/unitPanelKeyPage.h"

#include "foundation/zanLanguage.h"
#include "mainwindow/zanUserRights.h"
#include "ui/zanForm.h"
#include "ui/zanStringGrid.h"

#include <QAction>
#include <QComboBox>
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
#include <algorithm>

namespace {

bool IsOneOf(quint16 type, std::initializer_list<quint16> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The large-screen panels (75, 77, 79, 82, 84, 86-88, 149) and the newer 604 and 605 have no close-delay dialog.
bool HasNoCloseDelay(quint16 type)
{
    return IsOneOf(type, {75, 77, 79, 82, 84, 86, 87, 88, 149, 604, 605});
}

// A paged panel passes whatever its type. Both ranges include their ends, so without paging 64,
// 68, 71 and 284 pass while 69, 70 and 285 do not.
bool HasMutex(quint16 type, bool paginated)
{
    return paginated || (type >= 64 && type <= 68) || type == 71 || type == 72 || type == 249
           || (type >= 260 && type <= 284);
}

// Users can choose one whole row but type nothing; the cells change only through code such as
// SetCells.
TZanStringGrid* NewKeyGrid(const char* name, QGroupBox* box)
{
    auto* grid = NewControl<TZanStringGrid>(name, box);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    return grid;
}

QTableView* NewKeyDataGrid(const char* name, QGroupBox* box)
{
    auto* view = NewControl<QTableView>(name, box);
    // The view is the model's parent and deletes it. The model starts without a query, so the view
    // has no rows until one is set.
    view->setModel(new QSqlQueryModel(view));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->setVisible(false);
    // Hidden because the page starts in the device way, where the string grids show;
    // ShowStringGrids swaps the two kinds.
    view->hide();
    return view;
}

// Row 0 and column 0 are the fixed cells and keep their text, and the grid keeps its size. In a
// grid of 4 columns and 2 rows, columns 1 to 3 of row 1 are emptied.
void EmptyBody(TZanStringGrid* grid)
{
    for (int row = 1; row < grid->RowCount(); ++row)
        for (int col = 1; col < grid->ColCount(); ++col)
            grid->SetCells(col, row, QString());
}

void ForgetDataSource(QTableView* grid)
{
    // Clearing drops the query and its rows but leaves the model attached, so the same view can
    // take another query later. With a model of another class, or none, the cast gives null and
    // nothing happens.
    if (auto* model = qobject_cast<QSqlQueryModel*>(grid->model()))
        model->clear();
}

} // namespace

TPanelKeyPage::TPanelKeyPage(IPanelEditorHost& host, QTabWidget* pages) : TPanelPage(host, pages, "tabsheetKeyFun")
{
    grpSelWayGetDataInKey = NewControl<QGroupBox>("grpSelWayGetDataInKey", this);
    rdobtnReadFrmDeviceInKey = NewControl<QRadioButton>("rdobtnReadFrmDeviceInKey", grpSelWayGetDataInKey);
    rdobtnReadFrmDBInKey = NewControl<QRadioButton>("rdobtnReadFrmDBInKey", grpSelWayGetDataInKey);
    // The choice counts even while its group is hidden, so the device way is set before anything
    // is shown.
    rdobtnReadFrmDeviceInKey->setChecked(true);
    grpSelWayGetDataInKey->hide();
    lblDeviceInKey = NewControl<QLabel>("lblDeviceInKey", this);
    cboDeviceInKey = NewControl<QComboBox>("cboDeviceInKey", this);

    grpSelRemote = NewControl<QGroupBox>("grpSelRemote", this);
    lblRemoteAddr = NewControl<QLabel>("lblRemoteAddr", grpSelRemote);
    cboRemoteAddr = NewControl<QComboBox>("cboRemoteAddr", grpSelRemote);
    lblCurRemoteAddr = NewControl<QLabel>("lblCurRemoteAddr", grpSelRemote);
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
    // The target range boxes show only for panels with 99 key targets.
    for (QWidget* range : std::initializer_list<QWidget*>{lblInputObjectIDFrm, editFrmObject, lblInputObjectIDTo,
                                                          editToObject})
        range->hide();
    strgrdKeyFunInKey = NewKeyGrid("strgrdKeyFunInKey", grpKeyFun);
    // Keys: number, remark, mode; functions: number, device, kind, two parameters and the run time.
    strgrdKeyInKey->SetColCount(4);
    // Two rows are the fixed title row and one empty body row.
    strgrdKeyInKey->SetRowCount(2);
    strgrdKeyFunInKey->SetColCount(8);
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
    grpKeyLock = NewControl<QGroupBox>("grpKeyLock", this);
    bitbtnEditKeyLock = NewControl<QPushButton>("bitbtnEditKeyLock", grpKeyLock);
    bitbtnCloseInKey = NewControl<QPushButton>("bitbtnCloseInKey", this);

    pomnuConfig = new QMenu(this);
    pomnuConfig->setObjectName(QStringLiteral("pomnuConfig"));
    pomnuitemRefleshPanelConfig = pomnuConfig->addAction(QString());
    pomnuitemRefleshPanelConfig->setObjectName(QStringLiteral("pomnuitemRefleshPanelConfig"));
    pomnuitemCopyKeyFun = pomnuConfig->addAction(QString());
    pomnuitemCopyKeyFun->setObjectName(QStringLiteral("pomnuitemCopyKeyFun"));
    pomnuitemPasteKeyFun = pomnuConfig->addAction(QString());
    pomnuitemPasteKeyFun->setObjectName(QStringLiteral("pomnuitemPasteKeyFun"));
    // There is no copied key function to paste when the page is built.
    pomnuitemPasteKeyFun->setEnabled(false);
    popuSetState = pomnuConfig->addAction(QString());
    popuSetState->setObjectName(QStringLiteral("popuSetState"));
    popuAdjustSave = pomnuConfig->addAction(QString());
    popuAdjustSave->setObjectName(QStringLiteral("popuAdjustSave"));
    strgrdKeyFunInKey->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position in the coordinates of its viewport, not of its frame, so
    // the viewport has to map it; otherwise the menu would open beside the pointer.
    connect(strgrdKeyFunInKey, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { pomnuConfig->popup(strgrdKeyFunInKey->viewport()->mapToGlobal(at)); });

    {
        // The first item added to an empty combo box becomes the current one and would signal a
        // change. The blocker ends with this block, so later choices are signalled; the box starts
        // at "1".
        const QSignalBlocker quiet(cboRemoteAddr);
        for (int index = 1; index <= 4; ++index)
            cboRemoteAddr->addItem(QString::number(index));
    }
    // Closes the whole editor window, not just this tab.
    connect(bitbtnCloseInKey, &QPushButton::clicked, this, [this] { host_.Window()->close(); });
}

void TPanelKeyPage::SetCaptions()
{
    pomnuitemRefleshPanelConfig->setText(GetLanguageText("public", "99830"));
    pomnuitemCopyKeyFun->setText(GetLanguageText("frmPanel", "03337"));
    pomnuitemPasteKeyFun->setText(GetLanguageText("frmPanel", "03338"));
    popuSetState->setText(GetLanguageText("frmPanel", "03363"));
    popuAdjustSave->setText(GetLanguageText("frmSetState", "00003") + QStringLiteral("..."));
}

void TPanelKeyPage::ApplyDeviceType(quint16 deviceType)
{
    const TPanelWindowState& state = host_.State();
    const bool keyLock = deviceType != 73;
    grpKeyLock->setVisible(keyLock);
    bitbtnEditKeyLock->setVisible(keyLock);
    const bool wireless = state.DeviceArea == 22;
    grpSelRemote->setVisible(wireless);
    btnMutexForWireless->setVisible(wireless);
    // A wireless panel never gets the button here, nor does type 75; type 64 gets it even without
    // pages. SetControlsEnabled sets the same visibility by its own rule, so the later of the two
    // calls decides.
    bitbtnEditCloseDelay->setVisible((state.PanelHasPagination || deviceType == 64) && !wireless && deviceType != 75);
}

void TPanelKeyPage::SetControlsEnabled(bool enable)
{
    const TPanelWindowState& state = host_.State();
    const quint16 type = state.DeviceType;
    const bool modify = CanModify();
    // The two conditions are kept apart: the lists and groups follow the operation alone, so a
    // user without the right to modify can still choose a panel and look at its keys, while the
    // editing buttons need both.
    const bool both = modify && enable;
    for (QWidget* control : std::initializer_list<QWidget*>{cboDeviceInKey, grpSelWayGetDataInKey, grpKeysStatus,
                                                            strgrdKeyInKey, grpKeyFun, bitbtnEditRelation, btnRemote})
        control->setEnabled(enable);
    for (QPushButton* button : {btnEditKeyRemark, btnTestPanel, btnEditKeyMode, btnEditKeyFun})
        button->setEnabled(both);
    btnDownloadPic->setEnabled(both && state.PanelHasDownloadPic);
    // The button sits in grpKeyLock, and Qt also requires the parent to be enabled before a child
    // can be used.
    bitbtnEditKeyLock->setEnabled(both && state.PanelHas99KeyObject);
    // The rule is built in three steps, and the later ones win. A paged type 75 starts as true and
    // is turned off by its type; type 3054 ends as true even without pages or when wireless.
    bool closeDelay = state.PanelHasPagination && !state.IsWirelessPanel;
    if (HasNoCloseDelay(type))
        closeDelay = false;
    if (IsOneOf(type, {3054, 3056, 3059, 3061}))
        closeDelay = true;
    bitbtnEditCloseDelay->setVisible(closeDelay);
    // Visibility depends on the panel only. A user without the right, or a running operation,
    // leaves the button in place but greyed.
    bitbtnEditCloseDelay->setEnabled(closeDelay && both);
    bitbtnEditAssembled->setEnabled(both && state.PanelHasPagination);
    btnMutex->setEnabled(both && HasMutex(type, state.PanelHasPagination));
}

// Looks at the right alone and at three buttons only; the buttons that also depend on the panel's
// abilities are left to SetControlsEnabled.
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
    // Only the grid of the current way is emptied, so a caller that changes the way must clear
    // before the state names the new one if the old grid is meant.
    if (host_.State().PanelWayOfData == TWayOfData::Database)
        ForgetDataSource(grdKeyInKey);
    else
        EmptyBody(strgrdKeyInKey);
    if (clearList) {
        // Clearing sets the current index to -1, which would reach the combo box's listeners as if
        // another panel had been chosen.
        const QSignalBlocker quiet(cboDeviceInKey);
        cboDeviceInKey->clear();
    }
}

// Works like ClearKeys for the function grid. The panel list is the same combo box in both, so
// either method can empty it.
void TPanelKeyPage::ClearKeyFunctions(bool clearList)
{
    lblKeyFunValue->clear();
    lblKeyFunTypeValue->clear();
    if (host_.State().PanelWayOfData == TWayOfData::Database)
        ForgetDataSource(grdKeyFunInKey);
    else
        EmptyBody(strgrdKeyFunInKey);
    if (clearList) {
        const QSignalBlocker quiet(cboDeviceInKey);
        cboDeviceInKey->clear();
    }
}

// Exactly one grid of each pair shows afterwards. PanelWayOfData is not touched, so the caller has
// to keep it in step with the grids, or the clearing methods would empty the hidden ones.
void TPanelKeyPage::ShowStringGrids(bool deviceWay)
{
    strgrdKeyInKey->setVisible(deviceWay);
    strgrdKeyFunInKey->setVisible(deviceWay);
    grdKeyInKey->setVisible(!deviceWay);
    grdKeyFunInKey->setVisible(!deviceWay);
}

// The caller gives the row here, unlike in ShowKeyFunObjectText. SetCells takes the column first
// and then the row.
void TPanelKeyPage::ShowKeyFunTargetDevice(int row, const QString& text)
{
    strgrdKeyFunInKey->SetCells(3, row, text);
}

void TPanelKeyPage::ShowKeyFunObjectText(int col, const QString& text)
{
    // The text comes without a row, so ReadingKeyFunRow must be set before a target is read and
    // must stay unchanged until its text is shown. It starts at 1, the first row below the titles.
    strgrdKeyFunInKey->SetCells(col, ReadingKeyFunRow, text);
}
