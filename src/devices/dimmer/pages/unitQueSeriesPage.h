#pragma once
// The sequence page of the editor ("tabsheetSeries"): the sequences of one zone (remark, mode, runs, steps,
// status) and the steps of the chosen sequence, the sequence dialogs, the move of a single-zone module's
// sequences to another zone and the sequence test. Which sequences a zone lists depends on the module: the
// modules that keep their sequences in one zone list six of that zone, the relays 423..437 two, the others the
// places that the sequence status reports in use. Remarks and modes read before come from tmpSeries; a
// sequence's steps are always read again from the module when it is chosen. The database way shows
// tblSeries/tblStep (the window's data grids) and sends nothing.
//
// The page keeps what its replies and dialogs hand back: the zone that holds a single-zone module's sequences
// (ZoneWithSeries), the places the sequence status reported (IsSeriesListed) and the sequence-changed mark of
// the sequence dialogs (IsSeriesChanged). It reaches the window only through IQueDataPageHost.

#include "devices/dimmer/pages/unitQueDataPageHost.h"
#include "devices/dimmer/pages/unitQueResults.h"

#include <QWidget>
#include <functional>

class QAction;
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

class TQueSeriesPage final : public QWidget, public IQueResultView {
    Q_OBJECT
public:
    TQueSeriesPage(IQueDataPageHost& host, QTabWidget* pages);

    // The grids laid out with their titles, at each entry (an area-7 module has no status column).
    void Init(quint8 deviceArea);
    // The menu texts of the page.
    void SetCaptions();
    // The string grids (device way) or the data grids (database way) shown; the range box is not used by
    // either way and stays hidden.
    void SetGridsVisible(bool showStringGrids);
    // The page's controls while the window is busy (`enabled` false) and after it; `modify`: the user may write.
    // The sequence-place buttons follow the current device's type.
    void SetControlsEnabled(bool enabled, bool modify);
    // The edit buttons enabled or disabled (the user's rights; disabled until the window's entry ends).
    void SetEditButtonsEnabled(bool enabled);
    // The "move the sequences to this zone" item: only in the device way, for types 15 and 25 and when the
    // window's device keeps six sequences in one zone.
    void SetDevolveOnZoneVisible(quint16 deviceType);
    // The sequence list with its labels, or the step list with its label, emptied (in the database way by the
    // data grid's select of no device).
    void ClearSequences();
    void ClearSteps();

    // What the working tables hold (19: the zones, 17: the zone's sequences, 18: a sequence's steps, 38: the
    // remark of the scene of step row `row`); false when nothing was stored for it.
    bool ShowSeriesFrmTmp(int code, const QString& dIndex, const QString& zone, const QString& sequence,
                          const QString& scene, int row);
    bool ShowSeriesRemarkFrmTmp(const QString& dIndex, const QString& zone, const QString& sequence, int row);
    bool ShowSeriesModeFrmTmp(const QString& dIndex, const QString& zone, const QString& sequence, int row);
    void SetStrgrdStepNum(int steps);
    // Kind 17: the sequence rows; 18: the steps of the sequence (tmpSeries / tmpStep), in one transaction.
    bool SaveSeriesGridToTmp(int kind, const QString& sequence);
    // A device and a zone chosen, and in the device way the sequences' (`checkSequences`) and the steps'
    // (`checkSteps`) rows complete (otherwise the user is told).
    bool IsSeriesReady(bool checkSequences, bool checkSteps);
    // The zone has channels in tmpChns (otherwise the user is told).
    static bool IsExsitedChnsOfZone(const QString& dIndex, const QString& zone);

    // The zone and the device the page shows (the zone list's choice, "zone-remark"; "SubNetID-DeviceID-Model").
    QString ShownZoneText() const;
    QString ShownDeviceText() const;

    // What the replies and the dialogs hand back.
    quint8 ZoneWithSeries = 0;
    quint8 IsSeriesListed = 0;
    bool IsSeriesChanged = false;

    // Handlers.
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
    void btnTestSeriesClick();
    void pomnuitemDevolveOnZoneClick();
    void pomnuitemRefleshSeriesClick();
    // After the step dialog changed the sequence: its steps shown again.
    void RefreshSeriesAfterStepEdit();
    // Kind 7: the sequence of row `row` and its steps; kind 8: the step of step row `row`.
    void StrgrdOnSelectCell(int kind, int row);

    // The count of the zones; a zone added to the zone list unless it is there; a step's scene remark; a
    // sequence's number and remark, the places in use, a sequence's mode, a step's scene and interval.
    void ShowResult(const TZoneConfigResult& zones) override;
    void ShowResult(const TZoneRemarkResult& remark) override;
    void ShowResult(const TSceneRemarkResult& remark) override;
    void ShowResult(const TSeriesRemarkResult& remark) override;
    void ShowResult(const TSeriesStatusResult& status) override;
    void ShowResult(const TSeriesModeResult& mode) override;
    void ShowResult(const TSeriesStepResult& step) override;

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
    QPushButton* btnTestSeries;
    QMenu* pomnuSeries;
    QAction* pomnuitemAddSequence;
    QAction* pomnuitemFreeSequence;
    QAction* pomnuitemResumeSequence;
    QAction* pomnuitemDelSequence;
    QAction* pomnuitemModifySequenceRemark;
    QAction* pomnuitemModifySequenceConfig;
    QAction* pomnuitemModifyStep;
    QAction* pomnuitemDevolveOnZone;
    QAction* pomnuitemRefleshSeries;

private:
    void ConnectHandlers();
    IQueDataPageHost::TPageDevice ChosenDevice() const;
    QString ChosenZone() const;
    void ClearGrid(int dbKind, TZanStringGrid* grid);
    bool ReadSequencesOfZone(const IQueDataPageHost::TPageDevice& device, const QString& zone);
    bool ReadSequenceRows(const IQueDataPageHost::TPageDevice& device, const QString& zone, int rows,
                          bool withGauge);
    void ReadSequenceRange(const IQueDataPageHost::TPageDevice& device, const QString& zone, int first, int last,
                           bool& withProgress);
    void ReadStepsOfSequence(int row);
    bool RunSeriesPlacesDialog(const char* formName);
    // The checks of the mode and remark dialogs: complete sequence rows and a usable sequence.
    bool IsSequenceEditable();
    // A button's handler: the button disabled while the body runs, then enabled by the user's rights.
    static void RunButtonHandler(QPushButton* button, const char* tag, const std::function<void()>& body);

    IQueDataPageHost& host_;
};
