#pragma once
// TfrmQueControl ("frmQueControl"): the editor window of the dimmer and relay modules (device areas 1, 6, 7, 17
// and 23). Its page control pageQueControl holds, in this order, the device page, the zone, channel, scene and
// sequence pages, and the fire-interface, channel-group, network-bus, DALI-address and DALI-status pages, each
// shown or hidden by the module's area, type and capability flags.
//
// The five data pages (device, zones, channels, scenes, sequences) work in one of two ways of data, chosen by
// their radio buttons: the device way shows the working tables (tmp...) and asks the module for what they lack;
// the database way binds the page's data grids to selects on the project tables (tbl...) and sends nothing.
// Each data page carries a string grid and a data grid on one rectangle; only the current way's grid shows.
//
// While a page reads or writes it holds the window's one busy guard (TQueHostBusy; a data page's outermost hold
// runs SetCtrlsEnable(page, false) and, at its end, true): the window then refuses to close (before anything is
// cleared), to change page and to take a new entry. The cancel button in
// the status bar stays usable and only sets IsStopChnsRead, which the read loops test before each request.
//
// The zone, channel, scene, sequence, fire-interface, channel-group, network-bus, DALI-address (with its flash,
// wiring and copy boxes) and DALI-status pages are classes of their own (unitQue<Page>Page): the window holds them
// by their tabs' names (tabsheetZone, tabsheetChns, tabsheetQue, tabsheetSeries, tabFire, tabGroup, tabNetBus,
// tabNewDALI, TabSheet2) and they reach it only through IQueEditorHost (the data pages through IQueDataPageHost).
// Replies reach those pages as typed results through the context table (unitQueContextTable.h); the remark, MAC
// and network replies of the device page arrive through the device-info links.
//
// Choices that the page change or an entry passes on to a page (its device combo, its first data-grid row) run
// the page's own handler by emitting the control's user signal: QComboBox::activated for a device combo,
// QAbstractItemView::clicked for a data grid. Each page connects its handlers to those signals.
//
// The window's state is held per instance (the design kept it per unit); replies find the window by Hint
// "frmQueControl" and Tag = its device area.

#include "devices/dimmer/pages/unitQueChnsPage.h"
#include "devices/dimmer/pages/unitQueDevicePage.h"
#include "devices/dimmer/pages/unitQueControlLink.h"
#include "devices/dimmer/pages/unitQueScenePage.h"
#include "devices/dimmer/pages/unitQueSeriesPage.h"
#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "devices/dimmer/pages/unitQueEditorHost.h"
#include "devices/dimmer/pages/unitQueNetBusPage.h"
#include "devices/dimmer/pages/unitQuePageKit.h"
#include "devices/dimmer/pages/unitQueZonePage.h"
#include "devices/dimmer/protocol/zanDimmerState.h"
#include "foundation/state/zanWayOfData.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/forms/zanForm.h"
#include "mainwindow/zanMenuWindowLinks.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QSqlQuery;
class QSqlQueryModel;
class QStatusBar;
class QTabWidget;
class QTableView;
class TGauge;
class TQueFirePage;
class TQueDALIAddressPage;
class TQueDALIStatusPage;
class TQueGroupPage;
class TZanStringGrid;

// What ClearCtrls empties: the device page, or one grid with its labels.
enum TQueClearKind : int {
    ClearDevicePage = 0,
    ClearZonesOfZonePage = 2,
    ClearZonesOfChannelPage = 3,
    ClearChannelsOfChannelPage = 4,
    ClearScenes = 5,
    ClearChannelsOfScene = 6,
    ClearSequences = 7,
    ClearSteps = 8,
    ClearChannelsOfZonePage = 10,
};

class TfrmQueControl : public TZanFormOf<QWidget>,
                       public IQueControlLink,
                       public IDeviceRemarkLink,
                       public IDeviceMACLink,
                       public IDeviceNetInfoLink,
                       public IStoredDevicesLink,
                       public IQueDataPageHost,
                       public IQueEditorDialogHost {
    Q_OBJECT
public:
    // The network control host: a module of area 1 with a bus page instead of zones.
    static constexpr quint16 NetworkControlHostType = QueNetworkControlHostType;

    // Page numbers of SetCtrlsVisible and SetCtrlsEnable.
    enum TDataPage : int { DevicePage = 1, ZonePage = 2, ChannelPage = 3, ScenePage = 4, SeriesPage = 5 };

    // What ClearCtrls empties, and the selects of ReadDataFrmDB (unitQueDataPageHost.h).
    using enum TQueClearKind;
    using enum TQueDBKind;

    explicit TfrmQueControl(QWidget* owner = nullptr);
    ~TfrmQueControl() override;

    // ---- Entry ---------------------------------------------------------------------------------------------

    // Opens the window for a device (the on-line list, a menu entry with an empty model and address 0/0, or the
    // stored list): `wayFlag` is the editor's own coding (1 device way, 0 database way). The remark and the
    // extra text are accepted and not used. An entry while a transfer runs is refused with the busy message.
    void ReceiveValueFrmSrcForm(quint8 wayFlag, quint8 deviceArea, const QString& model, const QString& remark,
                                quint8 subNetID, quint8 deviceID, const QString& extra);
    // The channel dialogs' refresh after they saved: the channel page's database zone grid shows its zone's
    // channels again (its first column's click runs).
    void RefreshZoneChnsGrid() override;

    // ---- Window rules (the pages call them) ----------------------------------------------------------------

    void SetTabsVisible(quint8 deviceArea, quint16 deviceType);
    void SetFireTabVisible(quint16 deviceType);
    void SetCtrlsVisible(int page, bool showStringGrids);
    void SetCtrlsEnable(int page, bool enable);
    void InitCtrlsEnable();
    void SetUserRight();
    void SetPowerOnResumeQueVisible();
    void ClearCtrls(int kind, bool clearDeviceCombo, bool clearZoneCombo);
    // Binds the data grid of the kind to its select on the project tables (every value bound); the kind 20
    // fills the device page. False after an error (shown with "(TfrmQueControl.ReadDataFrmDB)").
    bool ReadDataFrmDB(int kind, const QString& dIndex, const QString& zone, const QString& scene,
                       const QString& sequence, quint16 firstScene, quint16 lastScene);
    void SetProgress(quint16 done, quint16 total) override;
    void ShowProgress(bool show) override;

    // ---- Grid saving and input checks --------------------------------------------------------------------

    bool IsDeviceChosen(const QComboBox* combo);
    bool IsZoneChosen(const QComboBox* combo);

    // ---- Handlers -------------------------------------------------------------------------------------------

    // The way radio buttons of the data pages: the page's device combo refilled for the way.
    void rdobtnReadFrmDeviceInDeviceClick();
    void rdobtnReadFrmDBInDeviceClick();
    void ChooseWayOfData(int page, TWayOfData way);
    // Status bar and closing.
    void bitbtnCancelClick();
    void bitbtnCloseInDeviceClick();
    void stabarDrawPanel(int panel, const QRect& rect);

    // ---- IQueControlLink ----------------------------------------------------------------------------------

    std::optional<int> ShownZone(TQuePage page) const override;
    QString ShownDevice(TQuePage page) const override;
    void AdvanceGauge() override;
    void SetGaugeFull() override;
    void AddMemoLine(const QString& line) override;
    void SetZoneWithSeries(quint8 zone) override;
    quint16 CurChnsRow() const override { return CurChnsRowValue; }
    quint16 CurGridRow() const override { return CurGridRowValue; }
    int SceneRowOf(int scene) const override;
    quint8 CurDeviceArea() const override { return CurDeviceAreaValue; }
    void SetSeriesListed(quint8 places) override;
    IQueResultView* ShownPageView(TQuePage page) override;

    // ---- IQueEditorHost: what the pages ask of the window ------------------------------------------------------

    TQueModule TakeModule(const QString& comboText) override;
    quint8 DeviceArea() const override { return CurDeviceAreaValue; }
    void FillModuleCombo(QComboBox* combo, const QString& extraClause) override;
    void EnterBusy(QWidget* page) override;
    void LeaveBusy(QWidget* page) override;
    bool IsBusy() const override { return IsTransferring; }
    bool IsPageShown(const QWidget* page) const override;
    TQueModule TakeDevice(const QString& comboText) override;
    void SetGaugeMaximum(int maximum) override;
    QString Caption() const override { return windowTitle(); }
    void SetPageCaption(QWidget* page, const QString& caption) override;
    void SetStatusText(const QString& text) override;
    void DeclarePageOverlap(const QWidget* first, const QWidget* second) override { DeclareOverlap(first, second); }
    QWidget* Window() override { return this; }

    // ---- IQueDataPageHost: what the data pages ask of the window ---------------------------------------------------

    TWayOfData WayOfData() const override { return WayOfGetData; }
    TPageDevice ChoosePageDevice(const QString& comboText) override;
    TPageDevice TakeCurrentDevice(const QString& comboText) override { return TakePageDevice(comboText, true); }
    TPageDevice TakeDeviceKeepingArea(const QString& comboText) override;
    void SetCurrentDeviceType(quint16 deviceType) override { SelDeviceType = deviceType; }
    quint16 CurrentDeviceType() const override { return SelDeviceType; }
    quint16 CurrentMaxValue() const override { return CurMaxValue; }
    bool IsCurrent512() const override { return Is512Device; }
    bool IsCurrentShowController() const override { return IsShowController; }
    QString WorkingDIndex(const TPageDevice& device) const override;
    QString StoredDIndex(const TPageDevice& device) const override;
    QString DialogDIndex(const TPageDevice& device) const override;
    void SetCurGridRow(quint16 row) override { CurGridRowValue = row; }
    void SetCurChnsRow(quint16 row) override { CurChnsRowValue = row; }
    void SetCurrentDIndex(const QString& dIndex) override { SelDIndex = dIndex; }
    QTableView* NewDataGrid(const char* name, QGroupBox* box, TZanStringGrid* overlaps) override;
    bool ReadPageFrmDB(int kind, const QString& dIndex, const QString& zone, const QString& item = QString(),
                       quint16 first = 0, quint16 last = 0) override
    {
        return ReadDataFrmDB(kind, dIndex, zone, item, item, first, last);
    }
    void ForgetDeviceOnOtherPages(const QString& deviceText) override;
    void ShowDevicePageType(quint16 deviceType) override;

    // ---- IQueEditorDialogHost: what the family's dialogs ask of the open editor ---------------------------------

    QList<QStringList> GridRows(TQueGrid grid) const override;
    void RefreshPage(TQuePage page) override;
    bool IsSeriesChanged() const override;
    void SetSeriesChanged(bool changed) override;
    quint16 ChosenDeviceType() const override { return SelDeviceType; }
    void SetChosenDeviceType(quint16 deviceType) override { SelDeviceType = deviceType; }
    void SetGridColumn(TQueGrid grid, int column, const QStringList& texts) override;
    void ChooseDeviceAgain(TQuePage page) override;
    void ShowChannelsOfChosenZone() override;
    void ShowLevelsOfChosenScene() override;
    void ShowSequencesOfChosenZone() override;
    // The page grid a dialog names; nullptr for none.
    TZanStringGrid* GridOf(TQueGrid grid) const;

    // ---- Device-info links --------------------------------------------------------------------------------

    // The device page shows them.
    void ShowDeviceRemark(const QString& remark) override { tabsheetDevice->ShowDeviceRemark(remark); }
    void ShowDeviceMAC(const QString& mac) override { tabsheetDevice->ShowDeviceMAC(mac); }
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override { tabsheetDevice->ShowDeviceNetInfo(info); }

    // ---- IStoredDevicesLink: the device record dialogs changed the stored devices ---------------------------

    QString SelectedStoredDevice() const override;
    void RefreshStoredDevices(const QString& deviceText) override;

    // ---- State --------------------------------------------------------------------------------------------

    TWayOfData WayOfGetData = TWayOfData::Device;
    bool IsTransferring = false;
    bool IsInitializing = true;
    bool IsShowController = false;
    bool Is512Device = false;
    QString CurDeviceText;
    quint16 CurMaxValue = 0;
    quint8 SelSubNetID = 0;
    quint8 SelDeviceID = 0;
    quint16 SelDeviceType = 0;
    QString SelModel;
    QString SelDIndex;
    quint8 CurDeviceAreaValue = 0;   // CurDeviceArea, also the window's Tag
    quint16 CurChnsRowValue = 0;     // CurChnsRow
    quint16 CurGridRowValue = 0;     // CurGridRow

    // ---- Controls -----------------------------------------------------------------------------------------

    QTabWidget* pageQueControl;
    TQueDevicePage* tabsheetDevice;   // the device page (unitQueDevicePage.h)
    TQueZonePage* tabsheetZone;   // the zone page (unitQueZonePage.h)
    TQueChnsPage* tabsheetChns;   // the channel page (unitQueChnsPage.h)
    TQueScenePage* tabsheetQue;   // the scene page (unitQueScenePage.h)
    TQueSeriesPage* tabsheetSeries;   // the sequence page (unitQueSeriesPage.h)
    TQueFirePage* tabFire;
    TQueGroupPage* tabGroup;
    TQueNetBusPage* tabNetBus;
    TQueDALIAddressPage* tabNewDALI;
    TQueDALIStatusPage* TabSheet2;

    QStatusBar* stabar;
    QLabel* stabarPanel0;
    QWidget* stabarPanel1;
    TGauge* gauge;
    QPushButton* bitbtnCancel;

    // ---- Shortcuts, dialog launchers, sequence and load tests, show styles (unitQueControlShortcuts.cpp) -------

    void btnEditChnsFateRateClick();
    void btnEditChnsSysFailClick();
    void btnEditChnsDLPowerOnClick();
    void btnModfilyHuiClick();
    void btnSetAddressClick();
    void btnEditWiringClick();
    void btnEditDMXClick();
    void btnCurtainDelayClick();
    void btnCurtainStatusClick();
    void btnLoadTestClick();
    void cboShowStyleInChnsClick();
    void cboShowStyleInSceneClick();
    void ShowRowDetail(int pageCode, int row);

protected:
    void SetFormCaptions() override;
    // The close query: refused while a transfer runs (nothing is cleared then); otherwise the working tables are
    // emptied, a DALI module left in its setting state is released, and the window is freed.
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The controls that make one data page.
    struct TDataPageControls {
        QWidget* Tab = nullptr;
        QRadioButton* Device = nullptr;
        QRadioButton* Database = nullptr;
        QComboBox* Devices = nullptr;
        std::vector<int> GridClears;          // both grids, when the way changes
        std::vector<int> PageChangeClears;    // before the page takes the device of the page left
        bool ClearOnlyInDatabaseWay = false;  // the zone page clears on a page change only in the database way
    };
    struct TDBGrid {
        QTableView* View = nullptr;
        QSqlQueryModel* Model = nullptr;
    };

    // Creation of the controls, page by page.
    void CreatePages();
    void CreateStatusBar();
    void ConnectHandlers();

    // Creation steps and layout of the grids.
    void InitStatusBar();
    void HideOptionalCtrls();
    void InitShowStyle();
    void LoadSaveGlyph();
    void SetCtrlsCaption();
    void LoadHotelChns();
    void InitCtrl();
    void SetCaptionFrmDeviceArea();
    void SetDBGridTitle(int kind);
    void SetDBGridColWidth(int kind);

    // The page change: the page left, the page entered, and the data pages' part of it.
    void pageQueControlChanging(QWidget* leftPage);
    void pageQueControlChange();
    void EnterDataPage(int page);
    void SelectDeviceOnPage(QComboBox* combo);
    void SetCurrentPageQuietly(QWidget* page);
    // Shows or hides a page; when the page shown goes, the page control's own switch to another page is not a
    // page change of the user's (it runs no handler).
    void SetPageVisible(QWidget* page, bool visible);
    int DataPageOf(const QWidget* page) const;
    const TDataPageControls& DataPage(int page) const;

    // Helpers.
    // A device combo's item "SubNetID-DeviceID-Model".
    using TChosenDevice = TPageDevice;
    static TChosenDevice ChosenDevice(const QString& comboText);
    void EmitFirstRowClick(QTableView* grid);
    TDBGrid DBGridOfKind(int kind) const;
    void FillDeviceCombo(QComboBox* combo, TWayOfData way, const QString& extraClause = QString());

    // Shortcuts (unitQueControlShortcuts.cpp).
    void ConnectShortcuts();
    int ZoneRowOfChnsPage() const;
    void OpenDALIChannelDialog(quint8 parameterKind, const QString& errorTag);

    std::vector<TDataPageControls> dataPages_;   // pages 1..5 at 0..4
    std::vector<TDBGrid> dbGrids_;
    QPointer<QWidget> currentPage_;
    bool pageChangeQuiet_ = false;

    // ---- Shared steps of the data pages (unitQueControlPages.cpp) ---------------------------------------
    // The device of a page's combo text: SelSubNetID, SelDeviceID, SelModel, SelDeviceType (from the table of
    // the page's way of data; 0 when it has no row), CurMaxValue and Is512Device of that type; CurDeviceArea
    // and IsShowController too when `takeArea`.
    TChosenDevice TakePageDevice(const QString& comboText, bool takeArea);
    int busyDepth_ = 0;
    bool hostWasBusy_ = false;

};
