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
// While a page reads or writes, SetCtrlsEnable(page, false) disables the page control and sets the busy flag:
// the window then refuses to close (before anything is cleared) and refuses a new entry. The cancel button in
// the status bar stays usable and only sets IsStopChnsRead, which the read loops test before each request.
//
// The reply decoders write the pages' controls by name (IQueControlLink); the remark, MAC and network replies
// of the device page arrive through the device-info links.
//
// Choices that the page change or an entry passes on to a page (its device combo, its first data-grid row) run
// the page's own handler by emitting the control's user signal: QComboBox::activated for a device combo,
// QAbstractItemView::clicked for a data grid. Each page connects its handlers to those signals.
//
// The window's state is held per instance (the design kept it per unit); replies find the window by Hint
// "frmQueControl" and Tag = its device area.

#include "devices/dimmer/unitQueControlLink.h"
#include "devices/dimmer/zanDimmerState.h"
#include "mainwindow/zanWayOfData.h"
#include "mainwindow/zanDeviceInfoLinks.h"
#include "ui/zanForm.h"
#include "ui/zanPageBusy.h"
#include "mainwindow/zanMenuWindowLinks.h"

#include <QPointer>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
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
class QPlainTextEdit;
class QStatusBar;
class QTabWidget;
class QTableView;
class QTreeWidget;
class TGauge;
class TZanStringGrid;

class TfrmQueControl : public TZanFormOf<QWidget>,
                       public IQueControlLink,
                       public IDeviceRemarkLink,
                       public IDeviceMACLink,
                       public IDeviceNetInfoLink,
                       public IStoredDevicesLink,
                       public TBusyPages {
    Q_OBJECT
public:
    // The network control host: a module of area 1 with a bus page instead of zones.
    static constexpr quint16 NetworkControlHostType = 29;

    // Page numbers of SetCtrlsVisible and SetCtrlsEnable.
    enum TDataPage : int { DevicePage = 1, ZonePage = 2, ChannelPage = 3, ScenePage = 4, SeriesPage = 5 };

    // What ClearCtrls empties: the device page, or one grid with its labels.
    enum TClearKind : int {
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

    // The selects of ReadDataFrmDB, each with its data grid.
    enum TDBKind : int {
        DBDevice = 20,          // the device page's fields from tblDevice
        DBZonesOfZonePage = 25, // grdZoneInZone
        DBChannelsOfZone = 26,  // grdChnsInZone
        DBZonesOfChannelPage = 30,
        DBChannels = 31,        // grdChnsInChns
        DBScenes = 35,          // grdQueInQue
        DBSceneLevels = 36,     // grdChnsInQue
        DBSequences = 37,       // grdSeriesInSeries (status 1 only)
        DBSteps = 38,           // grdStepInSeries
    };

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
    void RefreshZoneChnsGrid();

    // ---- Window rules (the pages call them) ----------------------------------------------------------------

    void SetTabsVisible(quint8 deviceArea, quint16 deviceType);
    void SetFireTabVisible(quint16 deviceType);
    void SetCtrlsVisible(int page, bool showStringGrids);
    void SetCtrlsEnable(int page, bool enable);
    // A page handler's TPageBusy: SetCtrlsEnable.
    void SetPageEnabled(int page, bool enabled) override { SetCtrlsEnable(page, enabled); }
    void InitCtrlsEnable();
    void SetUserRight();
    void SetDevolveOnZoneVisible(quint16 deviceType);
    void SetDALIChnsCtrlsVisible(quint8 deviceArea);
    void SetPowerOnResumeQueVisible();
    void ClearCtrls(int kind, bool clearDeviceCombo, bool clearZoneCombo);
    // Binds the data grid of the kind to its select on the project tables (every value bound); the kind 20
    // fills the device page. False after an error (shown with "(TfrmQueControl.ReadDataFrmDB)").
    bool ReadDataFrmDB(int kind, const QString& dIndex, const QString& zone, const QString& scene,
                       const QString& sequence, quint16 firstScene, quint16 lastScene);
    void SetProgress(quint16 done, quint16 total);
    void ShowProgress(bool show);

    // ---- Layout and texts ----------------------------------------------------------------------------------

    void InitStrgrdChnsInChns();
    void SetChnsLevelTitle(int style);
    void SetQueLevelTitle(int style);

    // ---- Working-table display (true when rows were found and shown) ----------------------------------------

    bool ShowZoneFrmTmp(const QString& dIndex, bool oneZone, const QString& zone);
    bool ShowChnsFrmTmp(int code, const QString& dIndex, const QString& zone);
    bool ShowQueFrmTmp(int code, const QString& dIndex, const QString& zone, const QString& scene,
                       const QString& unused);
    bool ShowQueRunTimeFrmTmp(const QString& dIndex, const QString& zone, const QString& scene);
    bool ShowSeriesRemarkFrmTmp(const QString& dIndex, const QString& zone, const QString& sequence, int row);
    bool ShowSeriesModeFrmTmp(const QString& dIndex, const QString& zone, const QString& sequence, int row);
    bool ShowSeriesFrmTmp(int code, const QString& dIndex, const QString& zone, const QString& sequence,
                          const QString& scene, int row);
    // The hotel channel type of channel 1..9 (HotelChns); 0 for other channels.
    static quint8 GetHotelChnsType(int channel);
    void SetStrgrdStepNum(int steps);

    // ---- Grid saving and input checks --------------------------------------------------------------------

    // Kind 5: the scene's remark; 16: its channel levels (tmpQue / tmpQueBright), in one transaction.
    bool SaveQueGridToTmp(int kind, const QString& scene);
    // Kind 17: the sequence rows; 18: the steps of the sequence (tmpSeries / tmpStep), in one transaction.
    bool SaveSeriesGridToTmp(int kind, const QString& sequence);
    bool IsDeviceChosen(const QComboBox* combo);
    bool IsZoneChosen(const QComboBox* combo);
    bool IsGroupDeviceChosen();
    bool IsQueReady(bool checkScenes, bool checkChannels);
    bool IsSeriesReady(bool checkSequences, bool checkSteps);
    bool IsChnsReady();
    bool IsExsitedChnsOfZone(const QString& dIndex, const QString& zone);
    static void ClearQueReplyBytes();

    // ---- Handlers -------------------------------------------------------------------------------------------

    // The way radio buttons of the data pages: the page's device combo refilled for the way.
    void rdobtnReadFrmDeviceInDeviceClick();
    void rdobtnReadFrmDBInDeviceClick();
    void ChooseWayOfData(int page, TWayOfData way);
    // Device page.
    void cboDeviceInDeviceClick();
    void pomnuitemRefleshDeviceClick();
    void editDeviceRemarkChange();
    void bitbtnModifyDeviceRemarkClick();
    void editObjSubNetIDChange();
    void editObjDeviceIDChange();
    void bitbtnModifySubNetIDAndDeviceIDClick();
    void NetInfoEdited();   // maskeditIPChange, maskeditRouteIPChange, editPortChange
    void editIPMAC4Change(QLineEdit* edit);
    void editDMXChannelsChange();
    void editDMXPortChange();
    void bitbtnModifyNetInfoClick();
    void bitbtnUpLoadPicClick();
    void bitbtnDeletePicClick();
    void btnEditWiringClick();
    void btnEditDMXClick();
    // Status bar and closing.
    void bitbtnCancelClick();
    void bitbtnCloseInDeviceClick();
    void stabarDrawPanel(int panel, const QRect& rect);

    // ---- IQueControlLink ----------------------------------------------------------------------------------

    void SetGridCell(const QString& grid, int col, int row, const QString& text) override;
    void SetGridRowCount(const QString& grid, int rows) override;
    QString ControlText(const QString& control) const override;
    void SetControlText(const QString& control, const QString& text) override;
    QStringList ComboItems(const QString& combo) const override;
    void AddComboItem(const QString& combo, const QString& item) override;
    void AdvanceGauge() override;
    void SetGaugeFull() override;
    void AddMemoLine(const QString& line) override;
    void SetZoneWithSeries(quint8 zone) override { ZoneWithSeries = zone; }
    quint16 CurChnsRow() const override { return CurChnsRowValue; }
    quint16 CurGridRow() const override { return CurGridRowValue; }
    quint8 CurDeviceArea() const override { return CurDeviceAreaValue; }
    void SetSeriesListed(quint8 places) override { IsSeriesListed = places; }

    // ---- Device-info links --------------------------------------------------------------------------------

    void ShowDeviceRemark(const QString& remark) override;
    void ShowDeviceMAC(const QString& mac) override;
    void ShowDeviceNetInfo(const TDeviceNetInfo& info) override;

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
    bool SelHasIP = false;
    bool SelHasDMXPort = false;
    quint16 CurMaxValue = 0;
    quint8 SelSubNetID = 0;
    quint8 SelDeviceID = 0;
    quint16 SelDeviceType = 0;
    QString SelModel;
    QString SelDIndex;
    quint8 CurDeviceAreaValue = 0;   // CurDeviceArea, also the window's Tag
    quint16 CurChnsRowValue = 0;     // CurChnsRow
    quint16 CurGridRowValue = 0;     // CurGridRow
    quint8 IsSeriesListed = 0;
    bool IsSeriesChanged = false;
    quint8 ZoneWithSeries = 0;

    // ---- Controls -----------------------------------------------------------------------------------------

    QTabWidget* pageQueControl;
    QWidget* tabsheetDevice;
    QWidget* tabsheetZone;
    QWidget* tabsheetChns;
    QWidget* tabsheetQue;
    QWidget* tabsheetSeries;
    QWidget* tabFire;
    QWidget* tabGroup;
    QWidget* tabNetBus;
    QWidget* tabNewDALI;
    QWidget* TabSheet2;

    QStatusBar* stabar;
    QLabel* stabarPanel0;
    QWidget* stabarPanel1;
    TGauge* gauge;
    QPushButton* bitbtnCancel;

    // Device page.
    QGroupBox* grpSelWayGetDataInDevice;
    QRadioButton* rdobtnReadFrmDeviceInDevice;
    QRadioButton* rdobtnReadFrmDBInDevice;
    QGroupBox* grpSelDeviceInDevice;
    QComboBox* cboDeviceInDevice;
    QGroupBox* grpDeviceConfig;
    QLabel* lblSubNetIDInDevice;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceIDInDevice;
    QLabel* lblDeviceIDValue;
    QLabel* lblDeviceTypeInDevice;
    QLabel* lblDeviceTypeValue;
    QGroupBox* grpDeviceRemark;
    QLineEdit* editDeviceRemark;
    QPushButton* bitbtnModifyDeviceRemark;
    QGroupBox* grpMACAddr;
    QLineEdit* maskeditMAC;
    QPushButton* bitbtnModifyMAC;
    QGroupBox* grpSubNetIDAndDeviceID;
    QLabel* lblObjSubNetID;
    QLineEdit* editObjSubNetID;
    QLabel* lblObjDeviceID;
    QLineEdit* editObjDeviceID;
    QPushButton* bitbtnModifySubNetIDAndDeviceID;
    QGroupBox* grpNetInfo;
    QLabel* lblIP;
    QLineEdit* maskeditIP;
    QLabel* lblRouteIP;
    QLineEdit* maskeditRouteIP;
    QLabel* lblPort;
    QLineEdit* editPort;
    QLabel* lblIPMAC;
    QLineEdit* editIPMAC1;
    QLineEdit* editIPMAC2;
    QLineEdit* editIPMAC3;
    QLineEdit* editIPMAC4;
    QLineEdit* editIPMAC5;
    QLineEdit* editIPMAC6;
    QLabel* lblDMXChannels;
    QLineEdit* editDMXChannels;
    QLabel* lblDMXPort;
    QLineEdit* editDMXPort;
    QPushButton* bitbtnModifyNetInfo;
    QGroupBox* grpDevicePic;
    QLabel* imgDevice;
    QLabel* lblPicTitle;
    QGroupBox* grpPic;
    QPushButton* bitbtnUpLoadPic;
    QPushButton* bitbtnDeletePic;
    QPushButton* bitbtnCloseInDevice;
    QMenu* pomnuDevice;
    QAction* pomnuitemRefleshDevice;

    // Zone page.
    QGroupBox* grpSelWayGetDataInZone;
    QRadioButton* rdobtnReadFrmDeviceInZone;
    QRadioButton* rdobtnReadFrmDBInZone;
    QGroupBox* grpSelDeviceInZone;
    QComboBox* cboDeviceInZone;
    QGroupBox* grpZoneInfo;
    QLabel* lblCountZoneInZone;
    QLabel* lblCountZoneValueInZone;
    QLabel* lblZoneInZone;
    QLabel* lblZoneValueInZone;
    QLabel* lblCurChnsInZone;
    QLabel* lblCurChnsValueInZone;
    QGroupBox* grpZoneInZone;
    TZanStringGrid* strgrdZoneInZone;
    QTableView* grdZoneInZone;
    QGroupBox* grpChnsInZone;
    TZanStringGrid* strgrdChnsInZone;
    QTableView* grdChnsInZone;
    QGroupBox* grpEditInZone;
    QPushButton* btnEditZone;
    QPushButton* btnEditZoneRemarkInZone;
    QGroupBox* gbSetAddress;
    QPushButton* btnSetAddress;
    QPushButton* bitbtnCloseInZone;
    QMenu* pomnuZone;
    QAction* pomnuitemRefleshZone;
    QAction* pomnuitemModifyAreaRemark;
    QAction* pomnuitemSubzone;

    // Channel page.
    QGroupBox* grpSelWayGetDataInChns;
    QRadioButton* rdobtnReadFrmDeviceInChns;
    QRadioButton* rdobtnReadFrmDBInChns;
    QGroupBox* grpSelDeviceInChns;
    QComboBox* cboDeviceInChns;
    QLabel* lblShowStyleInChns;
    QComboBox* cboShowStyleInChns;
    QGroupBox* grpCurtainStatus;
    QLabel* lblCurStatus;
    QLabel* lblCurStatusValue;
    QGroupBox* gbModfily;
    QPushButton* btnModfilyHui;
    QGroupBox* grpZoneInChns;
    TZanStringGrid* strgrdZoneInChns;
    QTableView* grdZoneInChns;
    QGroupBox* grpChnsInfo;
    QLabel* lblCountZoneInChns;
    QLabel* lblCountZoneValueInChns;
    QLabel* lblZoneInChns;
    QLabel* lblZoneValueInChns;
    QLabel* lblChnsInChns;
    QLabel* lblChnsValueInChns;
    QGroupBox* grpChnsInChns;
    TZanStringGrid* strgrdChnsInChns;
    QTableView* grdChnsInChns;
    QGroupBox* grpEditInChns;
    QPushButton* btnEditChnsRemark;
    QPushButton* btnEditChnsLoadType;
    QPushButton* btnEditChnsLowLimit;
    QPushButton* btnEditChnsHighLimit;
    QPushButton* btnEditChnsMaxLevel;
    QPushButton* btnEditChnsTurnOnDelayTime;
    QPushButton* btnEditChnsPowerOnDelayTime;
    QPushButton* btnEditChnsChange;
    QPushButton* btnEditChnsFateRate;
    QPushButton* btnEditChnsSysFail;
    QPushButton* btnEditChnsDLPowerOn;
    QPushButton* btnCurtainDelay;
    QPushButton* btnCurtainStatus;
    QPushButton* btnLoadTest;
    QGroupBox* grpEditWiring;
    QPushButton* btnEditWiring;
    QPushButton* bitbtnCloseInChns;
    QMenu* pomnuChns;
    QAction* pomnuitemRefleshChns;
    QMenu* pomnuEditChnsInChns;
    QAction* pomnuitemModifyChnsRemark;
    QAction* pomnuitemModifyChnsLoad;
    QAction* pomnuitemModifyLowerLimit;
    QAction* pomnuitemModifyHighLimit;
    QAction* pomnuitemModifyChnsMaxLevel;
    QAction* pomnuitemModifyChnsTurnOnDelay;
    QAction* pomnuitemModifyChnsPoweronDelay;
    QAction* pomnuitemModifyChnsChangeProperty;
    QAction* pomnuitemModifyChnsFateRate;
    QAction* pomnuitemModifytChnsSysFail;
    QAction* pomnuitemModifyChnsPoweronForDL;
    QAction* pomnuitemRefreshInChnsOfChns;

    // Scene page.
    QGroupBox* grpSelWayGetDataInQue;
    QRadioButton* rdobtnReadFrmDeviceInQue;
    QRadioButton* rdobtnReadFrmDBInQue;
    QGroupBox* grpSelDeviceInQue;
    QLabel* lblDeviceInQue;
    QComboBox* cboDeviceInQue;
    QLabel* lblZoneInQue;
    QComboBox* cboZoneInQue;
    QLabel* lblCountZoneInQue;
    QLabel* lblCountZoneValueInQue;
    QGroupBox* grpSelQueInQue;
    QLabel* lblInputFrmQueInQue;
    QLineEdit* editFrmQue;
    QLabel* lblInputToQueInQue;
    QLineEdit* editToQue;
    QPushButton* bitbtnEnter;
    QCheckBox* chkIsReadQueRemark;
    QLabel* lblShowStyleInScene;
    QComboBox* cboShowStyleInScene;
    QGroupBox* grpQueInQue;
    TZanStringGrid* strgrdQueInQue;
    QTableView* grdQueInQue;
    QGroupBox* grpChnsInQue;
    TZanStringGrid* strgrdChnsInQue;
    QTableView* grdChnsInQue;
    QGroupBox* grpQueInfo;
    QLabel* lblFrmQueInQue;
    QLabel* lblFrmQueValueInQue;
    QLabel* lblToQueInQue;
    QLabel* lblToQueValueInQue;
    QLabel* lblCurQueInQue;
    QLabel* lblCurQueValueInQue;
    QLabel* lblChnsInQue;
    QLabel* lblChnsValueInQue;
    QGroupBox* grpEditInQue;
    QPushButton* btnEditQueRemark;
    QPushButton* btnEditQueBright;
    QPushButton* btnEditDMX;
    QGroupBox* grpSetPowerOnResumeQue;
    QPushButton* btnSetPowerOnResumeQue;
    QPushButton* bitbtnCloseInQue;
    QMenu* pomnuQue;
    QAction* pomnuitemRefleshQue;
    QAction* pomnuitemModifySceneRemark;
    QAction* pomnuitemSetScene;
    QAction* pomnuitemRefreshQueInQue;

    // Sequence page.
    QGroupBox* grpSelWayGetDataInSeries;
    QRadioButton* rdobtnReadFrmDeviceInSeries;
    QRadioButton* rdobtnReadFrmDBInSeries;
    QGroupBox* grpSelDeviceInSeries;
    QComboBox* cboDeviceInSeries;
    QGroupBox* grpSelZoneInSeries;
    QComboBox* cboZoneInSeries;
    QLabel* lblCountZoneInSeries;
    QLabel* lblCountZoneValueInSeries;
    QGroupBox* grpRangeInSeries;
    QLabel* lblInputSeriesFrm;
    QLineEdit* editFrmSeries;
    QLabel* lblInputSeriesTo;
    QLineEdit* editToSeries;
    QPushButton* bitbtnOKInSeries;
    QGroupBox* grpSeries;
    TZanStringGrid* strgrdSeriesInSeries;
    QTableView* grdSeriesInSeries;
    QGroupBox* grpStep;
    TZanStringGrid* strgrdStepInSeries;
    QTableView* grdStepInSeries;
    QGroupBox* grpSeriesInfo;
    QLabel* lblSeriesInSeries;
    QLabel* lblSeriesValueInSeries;
    QLabel* lblModeInSeries;
    QLabel* lblModeValueInSeries;
    QLabel* lblCountStep;
    QLabel* lblCountStepValue;
    QLabel* lblStepInSeries;
    QLabel* lblStepValueInSeries;
    QLabel* lblCanUseedSeries;
    QLabel* lblCanUseedSeriesValue;
    QLabel* lbSeriesValue;
    QGroupBox* grpEditInSeries;
    QPushButton* btnEditSeriesModeAndStep;
    QPushButton* btnEditSeriesRemark;
    QGroupBox* grpEditStep;
    QPushButton* btnEditStep;
    QGroupBox* grpAddSeries;
    QPushButton* btnAddSeries;
    QPushButton* btnFreeRoom;
    QPushButton* btnResumeRoom;
    QPushButton* btnDeleteSeries;
    QGroupBox* grpExitInSeries;
    QPushButton* bitbtnCloseInSeries;
    QMenu* pomnuSeries;
    QAction* pomnuitemRefleshSeries;
    QAction* pomnuitemAddSequence;
    QAction* pomnuitemFreeSequence;
    QAction* pomnuitemResumeSequence;
    QAction* pomnuitemDelSequence;
    QAction* pomnuitemModifySequenceRemark;
    QAction* pomnuitemModifySequenceConfig;
    QAction* pomnuitemModifyStep;
    QAction* pomnuitemDevolveOnZone;

    // The device choice of the fire, group, network and DALI pages (their other controls come with them).
    QLabel* lblDeviceInFire;
    QComboBox* cboDeviceInFire;
    QLabel* lblDeviceInGroup;
    QComboBox* cboDeviceInGroup;
    QGroupBox* grpSelDeviceInBUS;
    QLabel* lblDeviceInBUS;
    QComboBox* cboDeviceInBUS;
    QLabel* lblDevDaliNew;
    QComboBox* cboDevDaliNew;
    QLabel* lblDevInNewDL;
    QComboBox* cboDevInNewDL;

    // ---- Fire-interface and channel-group pages: the module chosen on them ----------------------------------------

    // SetCtrlsEnable for a page without a way of data: only the busy state and the page control.
    static constexpr int NoDataPage = 0;
    quint8 PageSubNetID = 0;
    quint8 PageDeviceID = 0;
    QString PageModel;
    // The module of a combo item "SubNetID-DeviceID-Model" becomes the pages' module; SelDeviceType is its type,
    // which the caption names.
    void TakeSharedPageDevice(const QString& comboText);

    // ---- Fire-interface page (unitQueControlFirePage.cpp) -----------------------------------------------------

    void CreateFirePage();
    void SetFirePageCaptions();
    void InitFirePage();
    void cboDeviceInFireClick();
    void cboKeyClick();
    void bitbtnEditFireLevelClick();
    void mnuRefreshInFireClick();
    QGroupBox* grpKey;
    QLabel* lblKey;
    QComboBox* cboKey;
    QGroupBox* grpFire;
    TZanStringGrid* strgrdFire;
    QPushButton* bitbtnEditFireLevel;
    QMenu* pomnuFire;
    QAction* mnuRefreshInFire;

    // ---- Channel-group page (unitQueControlGroupPage.cpp) -----------------------------------------------------

    void CreateGroupPage();
    void SetGroupPageCaptions();
    void InitGroupPage();
    void cboDeviceInGroupClick();
    void editFrmGroupKeyPress();
    void editToGroupKeyPress();
    // The range check of either box; false after the box was reset.
    bool editFrmGroupExit(QLineEdit* box);
    void rbtnRelaysClick();
    void bitbtnOkInGroupClick();
    void strgrdGroupSelectCell(int row);
    void ShowChnsOfGroup(int row);
    void pomnuitemRefreshGroupClick();
    void btnEditGroupRemarkClick();
    void btnEditChnsRemarkInGroupClick();
    void btnEditGroupLevelClick();
    void btnEditWiringInGroupClick();
    bool IsGroupGridFilled();
    bool IsGroupChnsFilled();
    // Whether the relay (or dimmer) groups of a dimmer/relay module are chosen; false while the buttons are hidden.
    bool IsRelayGroupChosen() const;
    bool IsDimmerGroupChosen() const;
    QString CurQueDIndex;
    QRadioButton* RbtnDimmer;
    QRadioButton* rbtnRelays;
    QGroupBox* grpRangeInGroup;
    QLabel* lblFrmGroup;
    QLineEdit* editFrmGroup;
    QLabel* lblToGroup;
    QLineEdit* editToGroup;
    QPushButton* bitbtnOkInGroup;
    QGroupBox* grpGroup;
    TZanStringGrid* strgrdGroup;
    QGroupBox* grpChnsInGroup;
    TZanStringGrid* strgrdChnsInGroup;
    QGroupBox* grpEditInGroup;
    QPushButton* btnEditGroupRemark;
    QPushButton* btnEditChnsRemarkInGroup;
    QPushButton* btnEditGroupLevel;
    QGroupBox* grpEditWireInGroup;
    QPushButton* btnEditWiringInGroup;
    QMenu* pomnuGroup;
    QAction* pomnuitemRefreshGroup;

    // ---- Network-bus page (unitQueControlNetBusPage.cpp) ------------------------------------------------------

    void CreateNetBusPage();
    void InitNetBusPage();
    void cboDeviceInBUSClick();
    void strACaddressSelectCell(int row);
    // Lays the row editors over columns 2-5 of the current row (hidden without one).
    void strACaddressDrawCell();
    void SubNetIDChange(QLineEdit* edit);
    // The editors' exits write their text into `row` (the current row) of the grid.
    void SubNetIDExit(int row);
    void DeviceIDExit(int row);
    void cboValidExit(int row);
    void cboValid1Exit(int row);
    void cboValidChange();
    void btnSaveACNetClick();
    QGroupBox* grpACaddress;
    TZanStringGrid* strACaddress;
    QComboBox* cboValid;
    QComboBox* cboValid1;
    QLineEdit* SubNetID;
    QLineEdit* DeviceID;
    QPushButton* btnSaveACNet;
    // The module whose table the grid shows (its item flags were read); nothing before a read succeeded.
    std::optional<std::pair<quint8, quint8>> ACNetDevice;
    // ---- DALI address page, DALI flash, wiring and copy boxes, DALI status page (unitQueControlDALI*) ------------
    //
    // They act on the window's current device (SelSubNetID, SelDeviceID, SelModel, SelDeviceType, SelDIndex,
    // CurMaxValue), which the address page's device list sets; the status page on the device of its own list.
    // An address job runs until the module's end message, the time-out (two ticks of DALIJobTickMs), the cancel
    // button or the program's end; meanwhile the window is busy (it refuses to close or change page).

    static constexpr int DALIJobTickMs = 180000;
    static constexpr int DALIAddresses = 48;
    static constexpr quint8 DALIAddressInUse = 255;   // a byte of the address table (else 128 used twice, else free)
    static constexpr int DALIFaultImage = 6;   // the status list's image of a ballast or lamp that reports a fault
    // Byte i of the module's last table read (0 when none was read).
    static quint8 DALITableByte(int index);

    void cboDevDaliNewChange();
    void bibtnViewNewClick();
    void bibtnNewDlClick();
    void bibtnDLNewAddrClick();
    void bibtnRDLAddrClick();
    // Delete (bibtnDLDel) or change (bitbtnModifyDL) one address.
    void bibtnDLDelClick(QPushButton* sender);
    // An address box holds 1..48; anything else becomes "1", selected. False when it had to be replaced.
    bool edtAddrDLNewChange(QLineEdit* edit);
    void BitBtn1Click();
    void timTimeoutInFormTimer();
    void SetNewDLAreaVisible(bool visible);
    void SetNewDLAddrVisible(bool visible);
    void rbtnNewDL1Click();
    void bibtnFlashNewClick();
    void bibtnStopDLNewClick();
    void bitbtnNewWireClick();
    void BitBtn10Click();
    void cboDevInNewDLChange();

    bool IsTimeoutArmed = false;
    bool IsTimeout = false;

    QGroupBox* gbDALIAddrNew;
    QLabel* lbHintNew;
    QPushButton* bibtnNewDl;
    QLabel* lbDlNewAddr;
    QPushButton* bibtnDLNewAddr;
    QLabel* lbNewDl;
    QLabel* lblRDLAddr;
    QLineEdit* edtRDLAddr;
    QPushButton* bibtnRDLAddr;
    QLabel* lblAddrDLNew;
    QLineEdit* edtAddrDLNew;
    QPushButton* bibtnDLDel;
    QLabel* lblOldDLAddr;
    QLineEdit* edtOldDLAddr;
    QLabel* lblNewAddrDL;
    QLineEdit* edtNewAddrDL;
    QPushButton* bitbtnModifyDL;
    QPushButton* bibtnViewNew;
    QPushButton* BitBtn1;
    QPlainTextEdit* MemoNew;
    QGroupBox* gbFlashNew;
    QRadioButton* rbtnNewDL1;
    QRadioButton* rbtnNewDL2;
    QRadioButton* rbtnNewDL3;
    QLabel* lbNewDLArea;
    QComboBox* cboNewDLArea;
    QLabel* lbNewDLAddr;
    QLineEdit* edtNewDLAddr;
    QPushButton* bibtnFlashNew;
    QPushButton* bibtnStopDLNew;
    QLabel* lbFHResult;
    QLabel* lbFHHint4;
    QGroupBox* gbWireNew;
    QPushButton* bitbtnNewWire;
    QGroupBox* gbCopyNew;
    QLabel* lbCopyHint;
    QPushButton* BitBtn10;
    QTreeWidget* lvNew;

    // ---- Shortcuts, dialog launchers, sequence and load tests, show styles (unitQueControlShortcuts.cpp) -------

    void btnEditChnsFateRateClick();
    void btnEditChnsSysFailClick();
    void btnEditChnsDLPowerOnClick();
    void btnModfilyHuiClick();
    void btnSetAddressClick();
    void btnCurtainDelayClick();
    void btnCurtainStatusClick();
    void btnLoadTestClick();
    void btnTestSeriesClick();
    void cboShowStyleInChnsClick();
    void cboShowStyleInSceneClick();
    void ShowRowDetail(int pageCode, int row);

    QPushButton* btnTestSeries;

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
    void CreateDevicePage();
    void CreateZonePage();
    void CreateChannelPage();
    void CreateScenePage();
    void CreateSeriesPage();
    void CreateLaterPages();
    void CreateMenus();
    void ConnectHandlers();
    TZanStringGrid* NewStringGrid(const char* name, QGroupBox* box);
    QTableView* NewDataGrid(const char* name, QGroupBox* box, TZanStringGrid* overlaps);

    // Creation steps and layout of the grids.
    void InitStatusBar();
    void HideOptionalCtrls();
    void InitShowStyle();
    void LoadSaveGlyph();
    void SetCtrlsCaption();
    void LoadHotelChns();
    void InitCtrl();
    void SetCaptionFrmDeviceArea();
    void LayOutStringGrid(TZanStringGrid* grid, QGroupBox* box, const QStringList& titles,
                          const std::vector<double>& widths, int heightCut = 30);
    void SetDBGridTitle(int kind);
    void SetDBGridColWidth(int kind);

    // The page change: the page left, the page entered, and the data pages' part of it.
    void pageQueControlChanging(QWidget* leftPage);
    void pageQueControlChange();
    void EnterDataPage(int page);
    void SelectDeviceOnPage(QComboBox* combo, bool run);
    void SetCurrentPageQuietly(QWidget* page);
    // Shows or hides a page; when the page shown goes, the page control's own switch to another page is not a
    // page change of the user's (it runs no handler).
    void SetPageVisible(QWidget* page, bool visible);
    int DataPageOf(const QWidget* page) const;
    const TDataPageControls& DataPage(int page) const;

    // Device page steps.
    bool ShowNetInfoFrmTmp(const QString& dIndex, int kind);
    bool SaveDeviceInfoToTmp(int kind, quint8 subNetID, quint8 deviceID);
    bool IsValidSubNetIDAndDeviceID();
    bool IsValidNetInfo();
    void ShowDMXFields(bool shown);
    void ReadDevicePageFromModule(quint8 subNetID, quint8 deviceID);
    void ShowDeviceRowFromDB(const QSqlQuery& row);

    // Helpers.
    // A device combo's item "SubNetID-DeviceID-Model".
    struct TChosenDevice {
        quint8 SubNetID = 0;
        quint8 DeviceID = 0;
        QString Model;
    };
    static TChosenDevice ChosenDevice(const QString& comboText);
    std::array<QLineEdit*, 6> IPMACEdits() const;
    // The stored network fields (IP, RouteIP, IPMAC1..IPMAC6) of a device row, by column name.
    void ShowStoredNetFields(const std::function<QString(const char* column)>& field);
    void EmitFirstRowClick(QTableView* grid);
    TDBGrid DBGridOfKind(int kind) const;
    QString CaptionBeforeBracket() const;
    QWidget* NamedControl(const QString& name) const;
    void FillDeviceCombo(QComboBox* combo, TWayOfData way, const QString& extraClause = QString());

    // DALI pages (unitQueControlDALI*).
    void CreateDALIPages();
    void ConnectDALIPages();
    void InitDALIPages();
    // Runs an address job after its request was accepted: waits for the module's end message; false when the
    // wait ended otherwise (refusal, time-out, cancel, closing), with the message that belongs to it.
    enum class TDALIJobEnd { Finished, Refused, TimedOut, Cancelled, Closing };
    TDALIJobEnd WaitForDALIJob();
    void RunDALIAddressJob(QPushButton* button, const QByteArray& payload, bool allDevices);
    // The window busy while a DALI page waits for its module: it refuses to close and to change page. Nested
    // guards keep the outer state; nothing is restored once the program closes.
    class TDALIBusy {
    public:
        explicit TDALIBusy(TfrmQueControl& window);
        ~TDALIBusy();
        TDALIBusy(const TDALIBusy&) = delete;
        TDALIBusy& operator=(const TDALIBusy&) = delete;

    private:
        QPointer<TfrmQueControl> window_;
        bool wasBusy_;
    };
    void ListDALIAddresses(const QString& title);
    bool IsDALIDeviceChosen();
    void StopDALIJobProgress();
    // Shortcuts (unitQueControlShortcuts.cpp).
    void ConnectShortcuts();
    int ZoneRowOfChnsPage() const;
    void OpenDALIChannelDialog(quint8 parameterKind, const QString& errorTag);

    std::vector<TDataPageControls> dataPages_;   // pages 1..5 at 0..4
    std::vector<TDBGrid> dbGrids_;
    QPointer<QWidget> currentPage_;
    bool pageChangeQuiet_ = false;

    // ---- Zone, channel, scene and sequence pages: shared steps (unitQueControlPages.cpp) --------------------
public:
private:
    // The device of a page's combo text: SelSubNetID, SelDeviceID, SelModel, SelDeviceType (from the table of
    // the page's way of data; 0 when it has no row), CurMaxValue and Is512Device of that type; CurDeviceArea
    // and IsShowController too when `takeArea`.
    TChosenDevice TakePageDevice(const QString& comboText, bool takeArea);
    QString WorkingDIndex(const TChosenDevice& device) const;
    QString StoredDIndex(const TChosenDevice& device) const;
    // The DIndex the dialogs get: the stored device's key in the database way, empty in the device way.
    QString DialogDIndex(const TChosenDevice& device) const;
    // The user's choice of a row of a string grid (a click, or the keyboard while the grid has the focus) runs
    // `choose` with the grid's row number; choices made while the page is busy are ignored.
    void ConnectRowChoice(TZanStringGrid* grid, const std::function<void(int row)>& choose);
    // A data grid's current record, column `col` (from 0); empty without a record.
    static QString RecordText(const QTableView* grid, int col);
    static bool HasRecords(const QTableView* grid);
    // Runs a handler's body; an exception is shown with the handler's tag ("(TfrmQueControl.xClick)").
    static void RunGuarded(const char* tag, const std::function<void()>& body);
    // A button's handler: the button disabled while the body runs, then enabled by the user's rights.
    static void RunButtonHandler(QPushButton* button, const char* tag, const std::function<void()>& body);
    // The zone combo of the scene or sequence page filled with the stored device's zones (tblZone), none chosen.
    void FillStoredZones(QComboBox* zones, QLabel* count, const TChosenDevice& device);
    // The show-style combo's item of the style (def512ChnsShowStyle).
    static void SelectShowStyle(QComboBox* combo, quint8 style);

    // ---- Zone page (unitQueControlZonePage.cpp) ------------------------------------------------------------
public:
    void cboDeviceInZoneClick();
    void strgrdZoneInZoneSelectCell(int row);
    void strgrdChnsInZoneSelectCell(int row);
    void grdZoneInZoneCellClick();
    void grdChnsInZoneCellClick();
    void btnEditZoneClick();
    void btnEditZoneRemarkInZoneClick();
    void pomnuitemRefleshZoneClick();
    // Kind 2: the channels of zone row `row`; kind 10: the channel of channel row `row` in its label.
    void StrgrdOnSelectCellInZone(int kind, int row);

private:
    void ConnectZonePage();
    bool ReadChnsRemarksBeforeZoneDialog(const QString& dIndex, const TChosenDevice& device);
    void ReloadZonePageAfterDialog();

    // ---- Channel page (unitQueControlChnsPage.cpp) ---------------------------------------------------------
public:
    void cboDeviceInChnsClick();
    void strgrdZoneInChnsSelectCell(int row);
    void strgrdChnsInChnsSelectCell(int row);
    void grdZoneInChnsCellClick();
    void grdChnsInChnsCellClick();
    void btnEditChnsRemarkClick();
    void btnEditChnsLoadTypeClick();
    void btnEditChnsLowLimitClick();
    void btnEditChnsHighLimitClick();
    void btnEditChnsMaxLevelClick();
    void btnEditChnsTurnOnDelayTimeClick();
    void btnEditChnsPowerOnDelayTimeClick();
    void btnEditChnsChangeClick();
    void pomnuitemRefleshChnsClick();
    // Kind 3: the channels and settings of zone row `row`; kind 4: the channel of channel row `row` in its label.
    void StrgrdOnSelectCellInChns(int kind, int row);

private:
    void ConnectChnsPage();
    void LoadChannelsOfZone(const QString& dIndex, const QString& zone);
    bool ReadZonesOfChnsPage(const TChosenDevice& device, const QString& dIndex);
    // The checks before a channel dialog: device, zone, channels (the change button has its own message), and
    // in the device way the setting's column read (`column`; 0: none).
    bool IsChnsSettingReady(bool changeAttribute, int column);
    int ChannelCountOfPage() const;
    void RunChnsLimitDialog(quint8 lower, int column);
    // The maximum-level, delay and change dialogs (one setting each, the same arguments).
    void RunChnsSettingDialog(const char* formName, int column, bool changeAttribute);

    // ---- Scene page (unitQueControlScenePage.cpp) ----------------------------------------------------------
public:
    void cboDeviceInQueClick();
    void cboZoneInQueClick();
    void editFrmQueChange();
    void editToQueChange();
    void editFrmQueKeyPress();
    void editToQueKeyPress();
    void bitbtnEnterClick();
    void strgrdQueInQueSelectCell(int row);
    void strgrdChnsInQueSelectCell(int row);
    void grdQueInQueCellClick();
    void grdChnsInQueCellClick();
    void btnEditQueRemarkClick();
    void btnEditQueBrightClick();
    void btnSetPowerOnResumeQueClick();
    void pomnuitemRefleshQueClick();
    // Kind 5: the channels and levels of scene row `row`; kind 6: the channel of channel row `row`.
    void ShowChnsOfQue(int kind, int row);

private:
    void ConnectScenePage();
    quint16 HighestSceneOfRangeEnd() const;
    bool ReadSceneRange(const TChosenDevice& device, const QString& dIndex, const QString& zone, int first, int last);

    // ---- Sequence page (unitQueControlSeriesPage.cpp) ------------------------------------------------------
public:
    void cboDeviceInSeriesClick();
    void cboZoneInSeriesClick();
    void cboZoneInSeriesDropDown();
    void editFrmSeriesChange();
    void editToSeriesChange();
    void bitbtnOKInSeriesClick();
    void strgrdSeriesInSeriesSelectCell(int row);
    void strgrdStepInSeriesSelectCell(int row);
    void grdSeriesInSeriesCellClick();
    void grdStepInSeriesCellClick();
    void btnEditSeriesModeAndStepClick();
    void btnEditSeriesRemarkClick();
    void btnEditStepClick();
    void btnAddSeriesClick();
    void btnFreeRoomClick();
    void btnResumeRoomClick();
    void btnDeleteSeriesClick();
    void pomnuitemDevolveOnZoneClick();
    void pomnuitemRefleshSeriesClick();
    // After the step dialog changed the sequence: its steps shown again.
    void RefreshSeriesAfterStepEdit();
    // Kind 7: the sequence of row `row` and its steps; kind 8: the step of step row `row`.
    void StrgrdOnSelectCell(int kind, int row);

private:
    void ConnectSeriesPage();
    bool ReadSequencesOfZone(const TChosenDevice& device, const QString& zone);
    bool ReadSequenceRows(const TChosenDevice& device, const QString& zone, int rows, bool withGauge);
    void ReadStepsOfSequence(int row);
    bool RunSeriesPlacesDialog(const char* formName);
    // The checks of the mode and remark dialogs: complete sequence rows and a usable sequence.
    bool IsSequenceEditable();
};
