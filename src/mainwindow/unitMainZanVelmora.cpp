#include "mainwindow/unitMainZanVelmora.h"
#include "ui/controls/zanContextMenu.h"
#include "ui/grids/zanColumnWidths.h"

#include "ui/deviceviews/zanPictureFiles.h"
#include "mainwindow/accounts/unitModifyUserPassword.h"
#include "foundation/text/zanCheck.h"
#include "comm/transport/zanCommunicateWay.h"
#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanDeviceDelete.h"
#include "mainwindow/zanDeviceEditors.h"
#include "mainwindow/zanEditorEdits.h"
#include "mainwindow/zanPageReadNotice.h"
#include "mainwindow/zanReadGuard.h"
#include "ui/deviceviews/zanDeviceTables.h"
#include "ui/deviceviews/zanDevicePic.h"
#include "mainwindow/tools/zanDeviceVersionMenu.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "comm/requests/zanFamilyRequests.h"
#include "foundation/text/zanError.h"
#include "ui/controls/zanStatusPanel.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/state/zanHandBackState.h"
#include "foundation/text/zanLanguage.h"
#include "ui/grids/zanListView.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/catalogue/zanLookup.h"
#include "mainwindow/zanMainMenuActions.h"
#include "mainwindow/zanMainMenus.h"
#include "mainwindow/zanMainStartUp.h"
#include "mainwindow/zanMainWindowHooks.h"
#include "mainwindow/zanMenuWindowOpen.h"
#include "foundation/text/zanMessage.h"
#include "ui/deviceviews/zanOnlineList.h"
#include "foundation/program/zanDataFolderLock.h"
#include "foundation/program/zanPrivateCopies.h"
#include "foundation/program/zanProgramDir.h"
#include "ui/deviceviews/zanOnlineList.h"
#include "comm/requests/zanReplyWait.h"
#include "mainwindow/settings/zanSkin.h"
#include "mainwindow/accounts/zanUserRights.h"
#include "ui/events/zanWaitCursor.h"
#include "foundation/state/zanProgramState.h"
#include "foundation/database/zanPublicConnection.h"
#include "foundation/state/zanTransportState.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "ui/events/zanWaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <optional>

namespace {

const QString productName = QStringLiteral(" Tavix Configuration Software");

int Scaled(double value, double scale)
{
    return ScaleLayoutValue(value, scale);
}

// The selected rows in the list's order.
QList<QTreeWidgetItem*> SelectedRows(const QTreeWidget* list)
{
    QList<QTreeWidgetItem*> rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->isSelected())
            rows << list->topLevelItem(i);
    return rows;
}

// A list's sub-net or device text as an address byte: a whole number from 0 to 254, checked without message.
bool AddressOf(const QString& text, quint8& value)
{
    if (!IsNumeric(text.trimmed(), true, 0, 254, false))
        return false;
    value = quint8(text.trimmed().toInt());
    return true;
}

// The question before a delete: one device by its address, several by their number.
QString DeleteQuestion(const QList<QTreeWidgetItem*>& rows, const QString& subNetID, const QString& deviceID)
{
    if (rows.size() == 1)
        return GetLanguageText("frmMainZanVelmora", "00922") + '(' + GetLanguageText("frmMainZanVelmora", "00904")
               + subNetID + ',' + GetLanguageText("frmMainZanVelmora", "00905") + deviceID + ')';
    return GetLanguageText("frmMainZanVelmora", "00923") + QString::number(rows.size()) + ')';
}

} // namespace

QString MainWindowTitle()
{
    return productName + ' ' + ProductVersion();
}

QString ProductName()
{
    return productName;
}

QString ProductVersion()
{
    return QStringLiteral("V10.15.002");
}

TfrmMainZanVelmora::TfrmMainZanVelmora(QWidget* parent)
    : TZanFormOf<QMainWindow>(parent, MainFormName)
{
    auto* central = new QWidget(this);
    setCentralWidget(central);
    central->installEventFilter(this);
    panMain = NewControl<QFrame>("panMain", central);
    pageMain = NewControl<QTabWidget>("pageMain", panMain);
    TabSheet1 = NewControl<QWidget>("TabSheet1", nullptr);
    TabSheet2 = NewControl<QWidget>("TabSheet2", nullptr);
    pageMain->addTab(TabSheet1, QString());
    pageMain->addTab(TabSheet2, QString());
    // The stored list is kept up to date but not offered: nothing shows its tab.
    pageMain->setTabVisible(1, false);
    TabSheet1->installEventFilter(this);
    TabSheet2->installEventFilter(this);

    lsvDeviceOnLine = NewControl<QTreeWidget>("lsvDeviceOnLine", TabSheet1);
    lsvDeviceFrmDB = NewControl<QTreeWidget>("lsvDeviceFrmDB", TabSheet2);
    const QIcon onLine = ReadIconFile(GetStateIconPath(true));
    const QIcon offLine = ReadIconFile(GetStateIconPath(false));
    const QIcon stored = style()->standardIcon(QStyle::SP_DriveHDIcon);
    for (QTreeWidget* list : {lsvDeviceOnLine, lsvDeviceFrmDB}) {
        SetUpListView(list, {});
        list->setSelectionMode(QAbstractItemView::ExtendedSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->header()->setSectionsClickable(true);
        list->header()->setStretchLastSection(false);
        SetListImages(list, {onLine, offLine, stored});
    }

    lblCurDIndex = NewControl<QLabel>("lblCurDIndex", TabSheet2);
    lblCurDIndexValue = NewControl<QLabel>("lblCurDIndexValue", TabSheet2);
    lblCurSubNetIDInDB = NewControl<QLabel>("lblCurSubNetIDInDB", TabSheet2);
    lblCurSubNetIDValueInDB = NewControl<QLabel>("lblCurSubNetIDValueInDB", TabSheet2);
    lblCurDeviceIDInDB = NewControl<QLabel>("lblCurDeviceIDInDB", TabSheet2);
    lblCurDeviceIDValueInDB = NewControl<QLabel>("lblCurDeviceIDValueInDB", TabSheet2);
    lblCurModelInDB = NewControl<QLabel>("lblCurModelInDB", TabSheet2);
    lblCurModelValueInDB = NewControl<QLabel>("lblCurModelValueInDB", TabSheet2);
    lblCountDeviceInDB = NewControl<QLabel>("lblCountDeviceInDB", TabSheet2);
    lblCountDeviceValueInDB = NewControl<QLabel>("lblCountDeviceValueInDB", TabSheet2);

    SkinData1 = new TSkinData(this);
    // A page's or a button's read that waits names itself and can be stopped; what a failed read did not bring shows
    // no value, and a Save asks for it before it sends.
    new TPageReadWatch(this, new TReadGuard(this));
    new TEditorEditsWatch(this);   // an editor holding the installer's unsaved edits asks before it closes
    CreateMainMenus(this, lsvDeviceOnLine);
    CreateStatusBar();
    ConnectHandlers();
    resize(1024, 768);
    CreateForm(false);
    LayoutMainForm();
}

TfrmMainZanVelmora::~TfrmMainZanVelmora() = default;

void TfrmMainZanVelmora::CreateStatusBar()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("stabarMain"));
    const int widths[] = {200, 100, 50, 50, 50};
    // Panel 1 carries messages of any length: it takes the bar's spare room and gives way when a message is
    // longer than that room, so the address, the count and the hint after it always stay whole.
    constexpr int messagePanel = 1;
    for (int i = 0; i < int(statusPanels_.size()); ++i) {
        QLabel* panel = i == messagePanel ? new TStatusPanel(widths[i], bar) : new QLabel(bar);
        panel->setObjectName(QStringLiteral("stabarMainPanel%1").arg(i));
        panel->setMinimumWidth(widths[i]);
        panel->setContentsMargins(6, 0, 6, 0);   // texts of neighbouring panels and the window's edge apart
        panel->setAlignment(i == 3 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        bar->addWidget(panel, i == messagePanel ? 1 : 0);
        statusPanels_[std::size_t(i)] = panel;
    }
}

void TfrmMainZanVelmora::ConnectHandlers()
{
    auto on = [this](const char* item, auto handler) {
        if (QAction* action = MenuItem(QLatin1String(item)))
            connect(action, &QAction::triggered, this, handler);
    };
    on("tobtnDeleteDevice", [this] { tobtnDeleteDeviceClick(); });
    on("pomnuitemDeleteOLDevice", [this] { tobtnDeleteDeviceClick(); });
    on("N9", [this] { N9Click(); });
    on("tobtnExit", [this] { close(); });
    on("mnuitemExitSystem", [this] { close(); });
    on("mnuitemAddNewAccount", [this] { mnuitemAddNewAccountClick(); });
    on("mnuitemModifyPassword", [this] { mnuitemModifyPasswordClick(); });
    on("pomnuitemReadDeviceVersion",
       [this] { ReadDeviceVersionOfSelectedDevice(MenuItem(QStringLiteral("pomnuitemReadDeviceVersion"))); });

    ConnectMainMenuActions(this);

    PopUpOnRightClick(lsvDeviceOnLine, MainSubMenu(this, QStringLiteral("pomnuOnLineDevice")));
    connect(lsvDeviceOnLine, &QTreeWidget::itemDoubleClicked, this, [this] { lsvDeviceOnLineDblClick(); });
    // Enter on the chosen row opens its editor as a double click does.
    for (const Qt::Key enter : {Qt::Key_Return, Qt::Key_Enter}) {
        auto* open = new QShortcut(QKeySequence(enter), lsvDeviceOnLine, nullptr, nullptr, Qt::WidgetShortcut);
        connect(open, &QShortcut::activated, this, [this] { lsvDeviceOnLineDblClick(); });
    }
    connect(lsvDeviceOnLine->header(), &QHeaderView::sectionClicked, this,
            [this](int column) { lsvDeviceOnLineColumnClick(column); });
    connect(lsvDeviceFrmDB, &QTreeWidget::itemSelectionChanged, this, [this] { lsvDeviceFrmDBClick(); });
    connect(lsvDeviceFrmDB, &QTreeWidget::itemDoubleClicked, this, [this] { lsvDeviceFrmDBDblClick(); });
    connect(pageMain, &QTabWidget::currentChanged, this, [this](int index) { pageMainChange(index); });
}

QAction* TfrmMainZanVelmora::MenuItem(const QString& name) const
{
    return MainMenuItem(this, name);
}

// ---- Start-up and shut-down -------------------------------------------------------------------------------

bool TfrmMainZanVelmora::FormCreate()
{
    isStarted_ = true;
    std::optional<TWaitCursor> hourglass(std::in_place);
    try {
        QApplication::setApplicationName(productName.trimmed());
        const QIcon appIcon = ReadIconFile(GetAppIconPath());
        QApplication::setWindowIcon(appIcon);
        setWindowIcon(appIcon);

        Is305TargetEdit = false;
        IsOnLineListBusy = false;
        IsLogIn = false;
        IsCancelRead = false;
        IsAutoCheckRoundDone = false;
        IsUDPOpen = false;
        CurRemark.clear();
        RecordScreenScale();
        IsStopSearch = false;

        // The first start makes the user's folder; the project in it is created from the schema when opened.
        QString why;
        if (!PrepareUserDir(&why))
            throw EZanError(why);
        qCInfo(lcStartUp).noquote() << "shipped files:" << ShippedDir() << "user's files:" << UserDir();
        SetLanguage();
        // One program to a data folder: a second start on it says which program holds it and opens nothing.
        if (QString refusal; !dataFolderLock_.Take(UserDir(), &refusal)) {
            ShowMessageBox(refusal);
            FormCloseQuery();
            return false;
        }
        // Copies that a stopped run left in the temporary folder (a restore's copy of a backup) go.
        RemoveLeftoverPrivateCopies();
        // Without its project database (refused as newer, or not opened or upgraded) the program cannot work:
        // the reason has been shown, and nothing may touch the file.
        if (!OpenProject()) {
            FormCloseQuery();
            return false;
        }
        ApplyCurSkin();
        InitForm(this, LanguageType, false);
        hourglass.reset();   // not over the login dialog
        if (!ShowLogIn()) {
            FormCloseQuery();
            return false;
        }
        hourglass.emplace();
        StartUpAfterLogIn();
        setWindowState(Qt::WindowMaximized);
        ApplyMenuVisibilityByLanguage();
        // The language step shows the command test item to everybody: the rights come after it.
        ApplyUserRights();
        if (MainWindowHooks().CreateDesignerData)
            MainWindowHooks().CreateDesignerData();
        return true;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.FormCreate)"));
        if (!IsLogIn)
            FormCloseQuery();
        return IsLogIn;
    }
}

void TfrmMainZanVelmora::ShowStarted()
{
    show();
    raise();
    activateWindow();
}

bool TfrmMainZanVelmora::ShowLogIn()
{
    const std::unique_ptr<QWidget> window(CreateRegisteredForm(QStringLiteral("frmLogIn")));
    auto* dialog = qobject_cast<QDialog*>(window.get());
    if (!dialog) {
        ShowFormNotAvailable(QStringLiteral("frmLogIn"));
        return false;
    }
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    QTimer::singleShot(0, dialog, [dialog] {
        if (dialog->isVisible())
            qCInfo(lcStartUp, "log-in dialog shown");
    });
    dialog->exec();
    return IsLogIn;
}

void TfrmMainZanVelmora::StartUpAfterLogIn()
{
    LayoutMainForm();
    InitMainCaptions();
    ResetReplyState();
    SetPCDeviceType();
    LoadToolBarIcons(this);
    LoadMenuIcons(this);
    GetSysSubNetID();
    SetAllDevicesOffLine();
    SetCommunicateWay(false);
    // The bus switch's answer carries the PC's sub-net, which its reply entry stores.
    ReadSwitchCurPortInfo();
    if (MainWindowHooks().StartSystemAutoCheck)
        MainWindowHooks().StartSystemAutoCheck();
}

void TfrmMainZanVelmora::FormCloseQuery()
{
    if (isShutDown_)
        return;
    isShutDown_ = true;
    try {
        if (PublicConnection.isOpen())
            ClearWorkingTables();
        IsAppClosing = true;
        SkinData1->SetActive(false);
        if (MainWindowHooks().StopSystemAutoCheck)
            MainWindowHooks().StopSystemAutoCheck();
        CloseCommunicateWay();
        if (openedConnection_ && PublicConnection.isOpen())
            CloseDatabase();
        openedConnection_ = false;
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.FormCloseQuery)"));
    }
    // Once the project is closed: a start after this one finds the folder free.
    dataFolderLock_.Release();
}

void TfrmMainZanVelmora::closeEvent(QCloseEvent* event)
{
    event->accept();
    // A window that never started the program (the gallery's) has nothing to shut down.
    if (!isStarted_)
        return;
    FormCloseQuery();
    emit ProgramClosed();
}

void TfrmMainZanVelmora::SetLanguage()
{
    try {
        const quint8 language = ReadLanguageChoice();
        if (QAction* chinese = MenuItem(QStringLiteral("mnuitemChinese")))
            chinese->setChecked(language == 0);
        if (QAction* english = MenuItem(QStringLiteral("mnuitemEnglish")))
            english->setChecked(language == 1);
        OpenLanguageFile(language);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.SetLanguage)"));
    }
}

bool TfrmMainZanVelmora::OpenCnn()
{
    if (PublicConnection.isOpen())
        return true;
    QString error;
    if (!OpenPublicConnection(EnvironmentDatabasePath(), &error)) {
        // The reason may end in a path (a kept copy): the tag goes on a line of its own so the path reads whole.
        ShowErrorBox(error + "\n", QStringLiteral("(TfrmMain.OpenCnn)"));
        return false;
    }
    openedConnection_ = true;
    return true;
}

bool TfrmMainZanVelmora::OpenProject()
{
    if (!OpenCnn())
        return false;
    ClearWorkingTables();
    return true;
}

void TfrmMainZanVelmora::ApplyCurSkin()
{
    const int skin = StoredSkinNumber();
    if (skin < 0)
        return;
    if (QAction* item = MenuItem(QLatin1String(SkinItemNames[std::size_t(skin)])))
        item->trigger();
}

void TfrmMainZanVelmora::ApplyMenuVisibilityByLanguage()
{
    ::ApplyMenuVisibilityByLanguage(this, LanguageType);
}

void TfrmMainZanVelmora::ApplyUserRights()
{
    ApplyMenuRights(this, CanModify(), CurUserIsAdmin);
}

// ---- Layout and captions ----------------------------------------------------------------------------------

void TfrmMainZanVelmora::LayoutMainForm()
{
    try {
        const QSize screen = LayoutScreenSize();
        const double sx = screen.width() / 1024.0;
        const double sy = screen.height() / 768.0;
        QTabBar* tabs = pageMain->tabBar();
        tabs->setStyleSheet(QStringLiteral("QTabBar::tab { min-width: %1px; }").arg(LanguageType == 0 ? 80 : 100));
        // A maximised window (also one minimised from there, as the language switch does) has the size its window
        // manager gives it: asked for the screen's, a manager may keep its own while the window takes the size
        // asked for, and the status bar would lie below the screen.
        if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)))
            resize(screen);
        pageMain->setTabText(0, GetLanguageText("public", "99820"));
        pageMain->setTabText(1, GetLanguageText("public", "99916"));
        for (QLabel* value : {lblCurDIndexValue, lblCurSubNetIDValueInDB, lblCurDeviceIDValueInDB, lblCurModelValueInDB,
                              lblCountDeviceValueInDB})
            value->setFont(font());

        panMain->setGeometry(Scaled(2, sx), 1, Scaled(1015, sx), panMain->height());
        pageMain->setGeometry(Scaled(1, sx), Scaled(2, sy), Scaled(1005, sx), pageMain->height());
        pageMain->setCurrentIndex(0);
        lsvDeviceOnLine->setGeometry(0, 1, Scaled(996, sx), lsvDeviceOnLine->height());
        lsvDeviceFrmDB->setGeometry(0, 1, Scaled(996, sx), lsvDeviceFrmDB->height());
        SetListColumns();
        // The message panel gets a fifth of the window at least; the address, way and count panels are as wide as
        // their texts, so that a message such as "No editor for this kind of device yet" has their spare room.
        statusPanels_[1]->setMinimumWidth(int(0.2 * width()));
        LayOutHeights();
    } catch (...) {
        // A layout that cannot be completed leaves the window as it is.
    }
}

// The heights follow the space the window gives: the main panel fills the area between the tool bar and the
// status bar, the lists their tab. The stored list's labels stand in a row under it, each at its place for the
// screen or, when the caption before it is wider, just after that caption.
void TfrmMainZanVelmora::LayOutHeights()
{
    const QWidget* central = centralWidget();
    panMain->resize(panMain->width(), std::max(0, central->height() - panMain->y() - 5));
    pageMain->resize(pageMain->width(), std::max(0, panMain->height() - 2 * pageMain->y() - 5));
    lsvDeviceOnLine->resize(lsvDeviceOnLine->width(), std::max(0, TabSheet1->height() - lsvDeviceOnLine->y()));
    const int labelRow = lblCurDIndex->sizeHint().height() + 6;
    lsvDeviceFrmDB->resize(lsvDeviceFrmDB->width(),
                           std::max(0, TabSheet2->height() - lsvDeviceFrmDB->y() - labelRow));
    const double sx = LayoutScreenSize().width() / 1024.0;
    const std::pair<QLabel*, int> storedLabels[] = {
        {lblCurDIndex, 8},         {lblCurDIndexValue, 74},      {lblCurSubNetIDInDB, 124},
        {lblCurSubNetIDValueInDB, 191}, {lblCurDeviceIDInDB, 237}, {lblCurDeviceIDValueInDB, 311},
        {lblCurModelInDB, 363},    {lblCurModelValueInDB, 417},  {lblCountDeviceInDB, 608},
        {lblCountDeviceValueInDB, 689}};
    int nextFree = 0;
    for (const auto& [label, left] : storedLabels) {
        label->move(std::max(Scaled(left, sx), nextFree), lsvDeviceFrmDB->geometry().bottom() + 4);
        nextFree = label->geometry().right() + 4;
    }
}

bool TfrmMainZanVelmora::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize
        && (watched == centralWidget() || watched == TabSheet1 || watched == TabSheet2))
        LayOutHeights();
    return TZanFormOf<QMainWindow>::eventFilter(watched, event);
}

void TfrmMainZanVelmora::SetFormCaptions()
{
    InitMainCaptions();
}

void TfrmMainZanVelmora::InitMainCaptions()
{
    try {
        setWindowTitle(MainWindowTitle());
        SetMainMenuCaptions(this);
        if (PublicConnection.isOpen())
            SetMainMenuCatalogueCaptions(this);
        SetListColumns();
        lblCurDIndex->setText(GetLanguageText("frmMainZanVelmora", "00914"));
        lblCurSubNetIDInDB->setText(GetLanguageText("frmMainZanVelmora", "00904"));
        lblCurDeviceIDInDB->setText(GetLanguageText("frmMainZanVelmora", "00905"));
        lblCurModelInDB->setText(GetLanguageText("frmMainZanVelmora", "00906"));
        lblCountDeviceInDB->setText(GetLanguageText("frmMainZanVelmora", "00917"));
        for (QLabel* label : TabSheet2->findChildren<QLabel*>())
            label->adjustSize();
        SetStatusPanel(4, GetLanguageText("frmMainZanVelmora", "01006"));
        pageMain->setCurrentIndex(0);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(in TfrmDevice.InitCtrl)"));
    }
}

void TfrmMainZanVelmora::SetListColumns()
{
    lsvDeviceOnLine->setHeaderLabels({GetLanguageText("frmMainZanVelmora", "00908"),
                                      GetLanguageText("frmMainZanVelmora", "00909"),
                                      GetLanguageText("frmMainZanVelmora", "00910"),
                                      GetLanguageText("frmMainZanVelmora", "00911"),
                                      GetLanguageText("frmMainZanVelmora", "00912"),
                                      GetLanguageText("frmMainZanVelmora", "00913"),
                                      GetLanguageText("frmMainZanVelmora", "01011")});
    FitListColumns(lsvDeviceOnLine, {0.06, 0.08, 0.08, 0.12, 0.175, 0.36, LanguageType == 0 ? 0.0 : 0.12});

    lsvDeviceFrmDB->setHeaderLabels({GetLanguageText("frmMainZanVelmora", "00915"),
                                     GetLanguageText("frmMainZanVelmora", "00909"),
                                     GetLanguageText("frmMainZanVelmora", "00910"),
                                     GetLanguageText("frmMainZanVelmora", "00911"),
                                     GetLanguageText("frmMainZanVelmora", "00912"),
                                     GetLanguageText("frmMainZanVelmora", "00913")});
    FitListColumns(lsvDeviceFrmDB, {0.04, 0.08, 0.08, 0.12, 0.175, 0.5});
}

// ---- Main-window link -------------------------------------------------------------------------------------

void TfrmMainZanVelmora::SetStatusPanel(int panel, const QString& text)
{
    if (panel < 0 || panel >= int(statusPanels_.size()))
        return;
    if (auto* givingWay = qobject_cast<TStatusPanel*>(statusPanels_[std::size_t(panel)]))
        givingWay->SetText(text);
    else
        statusPanels_[std::size_t(panel)]->setText(text);
}

QString TfrmMainZanVelmora::StatusPanel(int panel) const
{
    return panel >= 0 && panel < int(statusPanels_.size()) ? statusPanels_[std::size_t(panel)]->text() : QString();
}

bool TfrmMainZanVelmora::IsActiveForm() const
{
    return isActiveWindow();
}

bool TfrmMainZanVelmora::RefreshOnLineDeviceList(bool forSearchWindow, quint8 subNetID, quint8 deviceID)
{
    return RefreshOnLineDeviceList(forSearchWindow, true, subNetID, deviceID);
}

// ---- Device lists -----------------------------------------------------------------------------------------

namespace {

// One device comes with a frame (a search answer, an announcement): a stream of them refits a few times a
// second. A whole list refilled (sorted, added from the search) is refitted at once.
void RefitColumnsAfterFill(QTreeWidget* list, bool oneDevice)
{
    if (oneDevice)
        RefitListColumnsSoon(list);
    else
        RefitListColumns(list);
}

} // namespace

bool TfrmMainZanVelmora::RefreshOnLineDeviceList(bool forSearchWindow, bool oneDevice, quint8 subNetID,
                                                 quint8 deviceID, const TOnLineSort& sort)
{
    try {
        if (forSearchWindow) {
            QTreeWidget* results = SearchResultList();
            if (!results)
                return true;
            FillSearchResultList(results, oneDevice, subNetID, deviceID, sort);
            RefitColumnsAfterFill(results, oneDevice);
        } else {
            FillOnLineList(lsvDeviceOnLine, oneDevice, subNetID, deviceID, sort);
            RefitColumnsAfterFill(lsvDeviceOnLine, oneDevice);
        }
        SetStatusPanel(3, GetLanguageText("frmSearchDevice", "00803")
                              + QString::number(lsvDeviceOnLine->topLevelItemCount()));
        return true;
    } catch (...) {
        return false;
    }
}

void TfrmMainZanVelmora::ShowDeviceListFrmDB()
{
    try {
        lblCountDeviceValueInDB->setText(QString::number(FillStoredList(lsvDeviceFrmDB)));
        lblCountDeviceValueInDB->adjustSize();
    } catch (...) {
        // The list stays as far as it was filled.
    }
}

void TfrmMainZanVelmora::lsvDeviceOnLineColumnClick(int column)
{
    const TOnLineOrder order = OnLineOrderOfColumn(column);
    if (order == TOnLineOrder::Address)
        return;
    int& tag = columnTags_[std::size_t(column)];
    const bool descending = tag == 0;
    tag = descending ? 1 : 0;
    RefreshOnLineDeviceList(false, false, 0, 0, {order, descending});
}

void TfrmMainZanVelmora::lsvDeviceOnLineDblClick()
{
    const TWaitCursor hourglass;
    IsOnLineListBusy = true;
    try {
        SetStatusPanel(1, QString());
        const QList<QTreeWidgetItem*> rows = SelectedRows(lsvDeviceOnLine);
        TDeviceToOpen device;
        if (!rows.isEmpty() && AddressOf(SubItem(rows[0], 0), device.SubNetID)
            && AddressOf(SubItem(rows[0], 1), device.DeviceID) && !IsAppClosing) {
            device.Model = SubItem(rows[0], 2).trimmed();
            device.Remark = SubItem(rows[0], 3).trimmed();
            device.DeviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, true);
            device.DeviceArea = GetDeviceAreaFrmDeviceType(device.DeviceType);
            // A device whose model is not in the working table has no type and opens nothing, silently.
            if (device.DeviceArea != 0 && OpenDeviceEditor(device) == TOpenEditorResult::NoEditor)
                SetStatusPanel(1, GetLanguageText("frmMainZanVelmora", "01100").replace('%', device.Model));
        }
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.lsvDeviceOnLineDblClick)"));
    }
    IsOnLineListBusy = false;
}

void TfrmMainZanVelmora::lsvDeviceFrmDBClick()
{
    const QList<QTreeWidgetItem*> rows = SelectedRows(lsvDeviceFrmDB);
    if (rows.isEmpty()) {
        for (QLabel* label : {lblCurSubNetIDValueInDB, lblCurDeviceIDValueInDB, lblCurModelValueInDB})
            label->clear();
        return;
    }
    lblCurDIndexValue->setText(rows[0]->text(0));
    lblCurSubNetIDValueInDB->setText(SubItem(rows[0], 0));
    lblCurDeviceIDValueInDB->setText(SubItem(rows[0], 1));
    lblCurModelValueInDB->setText(SubItem(rows[0], 2));
    for (QLabel* label : {lblCurDIndexValue, lblCurSubNetIDValueInDB, lblCurDeviceIDValueInDB, lblCurModelValueInDB})
        label->adjustSize();
}

void TfrmMainZanVelmora::lsvDeviceFrmDBDblClick()
{
    const TWaitCursor hourglass;
    try {
        TDeviceToOpen device;
        const QList<QTreeWidgetItem*> rows = SelectedRows(lsvDeviceFrmDB);
        if (rows.isEmpty() || !AddressOf(lblCurSubNetIDValueInDB->text(), device.SubNetID)
            || !AddressOf(lblCurDeviceIDValueInDB->text(), device.DeviceID))
            return;
        device.FromDevice = false;
        device.Model = lblCurModelValueInDB->text();
        device.Remark = SubItem(rows[0], 3).trimmed();
        device.DeviceArea = GetDeviceAreaFrmModel(device.Model);
        device.DeviceType = GetDeviceTypeFrmModel(device.Model, device.SubNetID, device.DeviceID, false);
        // The project's data is edited only by the dimmer, relay and panel editors.
        if (device.DeviceArea == 1 || device.DeviceArea == 6 || device.DeviceArea == 2)
            OpenDeviceEditor(device);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), QStringLiteral("(TfrmMain.lsvDeviceOnLineDblClick)"));
    }
}

void TfrmMainZanVelmora::pageMainChange(int index)
{
    if (index != 1)
        return;
    if (lsvDeviceFrmDB->topLevelItemCount() == 0)
        ShowDeviceListFrmDB();
    lsvDeviceFrmDBClick();
}

// ---- Deleting devices -------------------------------------------------------------------------------------

void TfrmMainZanVelmora::tobtnDeleteDeviceClick()
{
    try {
        if (!CanModify()) {
            ShowMessageBox(GetLanguageText("frmMainZanVelmora", "00920"), windowTitle());
            return;
        }
        if (pageMain->currentIndex() != 0)
            DeleteStoredDevices();
        else
            DeleteOnLineDevices();
    } catch (...) {
        // Whatever was deleted stays deleted; the lists show what remains after the next refill.
    }
}


void TfrmMainZanVelmora::DeleteOnLineDevices()
{
    const QList<QTreeWidgetItem*> rows = SelectedRows(lsvDeviceOnLine);
    const std::optional<bool> deleted =
        DeleteSelectedDevices(rows, lsvDeviceOnLine, SubItem(rows.value(0), 0), SubItem(rows.value(0), 1),
                              [](QTreeWidgetItem* row, quint8 subNetID, quint8 deviceID) {
                                  const QString model = SubItem(row, 2).trimmed();
                                  const quint8 area = GetDeviceAreaFrmDeviceType(
                                      GetDeviceTypeFrmModel(model, subNetID, deviceID, true));
                                  QString dIndex;
                                  GetTmpDIndexFrmSubNetIDAndDeviceID(QString::number(subNetID),
                                                                     QString::number(deviceID), model, dIndex);
                                  if (!dIndex.isEmpty())
                                      return DeleteQueData(area, true, dIndex, true);
                                  return ExecSQLOnQuery(
                                      PublicQuery1, QStringLiteral("delete from tmpDevice where SubNetID=? and DeviceID=?"),
                                      {subNetID, deviceID});
                              });
    // A device whose rows could not be deleted stays listed.
    if (deleted && rows.size() == 1 && *deleted)
        delete rows[0];
    else if (deleted && rows.size() > 1)
        RefreshOnLineDeviceList(false, false, 0, 0);
}

void TfrmMainZanVelmora::DeleteStoredDevices()
{
    const QList<QTreeWidgetItem*> rows = SelectedRows(lsvDeviceFrmDB);
    const std::optional<bool> deleted =
        DeleteSelectedDevices(rows, this, lblCurSubNetIDValueInDB->text(), lblCurDeviceIDValueInDB->text(),
                              [](QTreeWidgetItem* row, quint8 subNetID, quint8 deviceID) {
                                  QString dIndex;
                                  GetDIndexFrmSubNetIDAndDeviceID(subNetID, deviceID, dIndex);
                                  return dIndex.isEmpty()
                                         || DeleteQueData(GetDeviceAreaFrmModel(SubItem(row, 2).trimmed()), true, dIndex,
                                                          false);
                              });
    if (!deleted)
        return;
    if (rows.size() == 1 && *deleted) {
        delete rows[0];
        for (QLabel* label : {lblCurSubNetIDValueInDB, lblCurDeviceIDValueInDB, lblCurModelValueInDB})
            label->clear();
    } else {
        ShowDeviceListFrmDB();
    }
}

std::optional<bool> TfrmMainZanVelmora::DeleteSelectedDevices(
    const QList<QTreeWidgetItem*>& rows, QWidget* questionOwner, const QString& subNetID, const QString& deviceID,
    const std::function<bool(QTreeWidgetItem* row, quint8 subNetID, quint8 deviceID)>& deleteDevice)
{
    if (rows.isEmpty()) {
        ShowMessageBox(GetLanguageText("frmMainZanVelmora", "00921"), windowTitle());
        return std::nullopt;
    }
    if (!AskYesNo(questionOwner, DeleteQuestion(rows, subNetID, deviceID), windowTitle()))
        return std::nullopt;
    bool allDeleted = true;
    for (QTreeWidgetItem* row : rows) {
        quint8 subNet = 0;
        quint8 device = 0;
        const bool deleted = AddressOf(SubItem(row, 0), subNet) && AddressOf(SubItem(row, 1), device)
                             && deleteDevice(row, subNet, device);
        allDeleted = allDeleted && deleted;
    }
    return allDeleted;
}

void TfrmMainZanVelmora::N9Click()
{
    // Emptying the list drops everything read from its devices, so it asks first, as deleting one device does.
    const int listed = lsvDeviceOnLine->topLevelItemCount();
    const QString question = GetLanguageText("frmMainZanVelmora", "01111") + QString::number(listed) + ')';
    if (listed == 0 || !AskYesNo(lsvDeviceOnLine, question, windowTitle()))
        return;
    lsvDeviceOnLine->clear();
    // The next device found takes DIndex 1 again: no row read from a device listed before may be left for it.
    ClearWorkingTables();
    SetStatusPanel(3, GetLanguageText("frmSearchDevice", "00803") + '0');
}

// ---- Account dialogs ----------------------------------------------------------------------------------------

void TfrmMainZanVelmora::ShowModalForm(const QString& formName, const QString& errorTag, const QString& userName)
{
    try {
        TMenuWindow how;
        how.FormName = formName;
        how.Mode = TWindowOpenMode::Modal;
        how.BeforeShow = [&userName](QWidget* window) {
            if (auto* password = dynamic_cast<TfrmModifyUserPassword*>(window))
                password->ReceiveValueFrmSrcForm(userName);
        };
        OpenMenuWindow(how, this);
    } catch (const std::exception& e) {
        ShowErrorBox(ExceptionMessage(e), errorTag);
    }
}

void TfrmMainZanVelmora::mnuitemAddNewAccountClick()
{
    ShowModalForm(QStringLiteral("frmAddNewUser"), QStringLiteral("(TfrmMain.mnuitemAddNewAccountClick)"));
}

void TfrmMainZanVelmora::mnuitemModifyPasswordClick()
{
    ShowModalForm(QStringLiteral("frmModifyUserPassword"), QStringLiteral("(TfrmMain.mnuitemModifyPasswordClick)"),
                  CurUserName);
}
