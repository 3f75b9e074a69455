#pragma once
// The scene page of the editor ("tabsheetQue"): the scenes of one zone over a range of scene numbers, each with
// its remark and run time, and the channel levels of the chosen scene; the scene remark, scene level and
// power-on scene dialogs. In the device way what tmpQue/tmpQueBright hold is shown and only the rest is read from
// the module, scene by scene, with the gauge and the stop button for long ranges; the database way shows
// tblQue/tblQueBright (the window's data grids) and sends nothing. The page reaches the window only through
// IQueDataPageHost.

#include "devices/dimmer/pages/unitQueDataPageHost.h"
#include "devices/dimmer/pages/unitQueResults.h"

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableView;
class TZanStringGrid;

class TQueScenePage final : public QWidget, public IQueResultView {
    Q_OBJECT
public:
    TQueScenePage(IQueDataPageHost& host, QTabWidget* pages);

    // The grids laid out with their titles, at each entry (a relay module's levels are states).
    void Init(quint8 deviceArea);
    // The level column's title in the 512 models' show style (0: with the unit, 1: without).
    void SetQueLevelTitle(int style);
    // The string grids (device way) or the data grids (database way) shown.
    void SetGridsVisible(bool showStringGrids);
    // The page's controls while the window is busy (`enabled` false) and after it; `modify`: the user may write.
    void SetControlsEnabled(bool enabled, bool modify);
    // The scene list with its label, or the level list with its label, emptied (in the database way by the data
    // grid's select of no device).
    void ClearScenes();
    void ClearChannels();

    // What the working tables hold for a topic (4: the zones, 5: a scene's remark, 15: the zone's channel
    // remarks, 16: a scene's levels); false when nothing was stored for it.
    bool ShowQueFrmTmp(int code, const QString& dIndex, const QString& zone, const QString& scene,
                       const QString& unused);
    bool ShowQueRunTimeFrmTmp(const QString& dIndex, const QString& zone, const QString& scene);
    // Kind 5: the scene's remark; 16: its channel levels (tmpQue / tmpQueBright), in one transaction.
    bool SaveQueGridToTmp(int kind, const QString& scene);
    // A device, a zone and a scene chosen, and in the device way the scenes' (`checkScenes`) and the levels'
    // (`checkChannels`) rows complete (otherwise the user is told).
    bool IsQueReady(bool checkScenes, bool checkChannels);
    // The row of the scene grid that lists the scene (the range starts at the "from" box); 0 without a range.
    int SceneRowOf(int scene) const;

    // Handlers.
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

    // The count of the zones; a zone added to the zone list unless it is there; a channel's label and remark in
    // the row it was read for; a scene's run time and remark in the row that lists it.
    void ShowResult(const TZoneConfigResult& zones) override;
    void ShowResult(const TZoneRemarkResult& remark) override;
    void ShowResult(const TChannelRemarkResult& remark) override;
    void ShowResult(const TSceneRunTimeResult& runTime) override;
    void ShowResult(const TSceneRemarkResult& remark) override;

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


private:
    void ClearGrid(int dbKind, TZanStringGrid* grid);
    quint16 HighestSceneOfRangeEnd() const;
    // Reads the scenes first..last into the grid; the number of scenes read whole before a stop or a failure
    // (last - first + 1 when all were).
    int ReadSceneRange(const IQueDataPageHost::TPageDevice& device, const QString& dIndex, const QString& zone,
                       int first, int last);
    IQueDataPageHost::TPageDevice ChosenDevice() const;

    IQueDataPageHost& host_;
};
