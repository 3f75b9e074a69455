#pragma once
// The channel page of the editor ("tabsheetChns"): every channel of the chosen zone with all its settings in one
// grid, and one dialog per setting. In the device way each setting is shown from tmpChns when it was read before
// and asked of the module otherwise, setting by setting (remarks channel by channel), with the gauge and the stop
// button for zones of many channels; the database way shows tblZone/tblChns (the window's data grids) and sends
// nothing. The page reaches the window only through IQueDataPageHost.

#include "devices/dimmer/pages/unitQueDataPageHost.h"
#include "devices/dimmer/pages/unitQueResults.h"

#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class TZanStringGrid;

class TQueChnsPage final : public QWidget, public IQueResultView {
    Q_OBJECT
public:
    TQueChnsPage(IQueDataPageHost& host, QTabWidget* pages);

    // The zone grid laid out with its titles, at each entry (a show controller's zones have no channel count).
    void Init(quint8 deviceArea);
    // The channel grid's titles and column widths for the window's current device (area and type).
    void InitStrgrdChnsInChns();
    // The level columns' titles in the 512 models' show style (0: with the unit, 1: without).
    void SetChnsLevelTitle(int style);
    // The string grids (device way) or the data grids (database way) shown; the wiring box with the string grids
    // of a module with wiring.
    void SetGridsVisible(bool showStringGrids);
    // The page's controls while the window is busy (`enabled` false) and after it; `modify`: the user may write.
    // The setting buttons a module's channels have are shown (a reused window shows again what a module hid).
    void SetControlsEnabled(bool enabled, bool modify);
    // The DALI parameter buttons of area 23 shown, the maximum-level and delay buttons hidden for it.
    void SetDALIControlsVisible(quint8 deviceArea);

    // The zone list with its labels, or the channel list with its labels, emptied (in the database way by the
    // data grid's select of no device).
    void ClearZones();
    void ClearChannels();

    // What the working tables hold for a topic (3: zones, 35: a zone's remark, 9: the channels' remarks, 10..43:
    // a setting of the zone's channels); false when nothing was stored for it.
    bool ShowChnsFrmTmp(int code, const QString& dIndex, const QString& zone);
    // A device and a zone chosen (otherwise the user is told).
    bool IsChnsReady();
    // The zone the page shows ("zone-remark" label) and the device of its list.
    QString ShownZoneText() const;
    QString ShownDeviceText() const;

    // Handlers.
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
    // The database zone grid's current zone shown again (its click runs), after a channel dialog saved.
    void RefreshZoneChnsGrid();

    // The count and the zones listed; a zone's remark in its row; a channel's remark in the row it was read for;
    // an attribute's column for the channels of the zone shown of that module.
    void ShowResult(const TZoneConfigResult& zones) override;
    void ShowResult(const TZoneRemarkResult& remark) override;
    void ShowResult(const TChannelRemarkResult& remark) override;
    void ShowResult(const TChannelAttributeResult& attribute) override;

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

private:
    void ClearGrid(int dbKind, TZanStringGrid* grid);
    void LoadChannelsOfZone(const QString& dIndex, const QString& zone);
    bool ReadZonesOfChnsPage(const IQueDataPageHost::TPageDevice& device, const QString& dIndex);
    // The checks before a channel dialog: device, zone, channels (the change button has its own message), and
    // in the device way the setting's column read (`column`; 0: none).
    bool IsChnsSettingReady(bool changeAttribute, int column);
    int ChannelCountOfPage() const;
    void RunChnsLimitDialog(quint8 lower, int column);
    // The maximum-level, delay and change dialogs (one setting each, the same arguments).
    void RunChnsSettingDialog(const char* formName, int column, bool changeAttribute);
    IQueDataPageHost::TPageDevice ChosenDevice() const;

    IQueDataPageHost& host_;
};
