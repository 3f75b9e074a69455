#pragma once
// The zone page of the editor ("tabsheetZone"): a module's zones with their remarks and channel counts, the
// channels of the chosen zone with their remarks, and the two zone dialogs. In the device way what tmpZone and
// tmpChns hold is shown and only the rest is asked of the module; the database way shows tblZone and tblChns
// (the window's data grids) and sends nothing. The page reaches the window only through IQueDataPageHost.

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

class TQueZonePage final : public QWidget, public IQueResultView {
    Q_OBJECT
public:
    TQueZonePage(IQueDataPageHost& host, QTabWidget* pages);

    // The grids laid out with their titles, at each entry (a show controller's channels have no remark column).
    void Init(quint8 deviceArea);
    // The page's controls while the window is busy (`enabled` false) and after it; `modify`: the user may write.
    void SetControlsEnabled(bool enabled, bool modify);

    // The zone list with the zone label, or the channel list with the channel label, emptied (in the database way
    // by the data grid's select of no device).
    void ClearZones();
    void ClearChannels();

    // What the working tables hold: all zones (false: none listed), or one zone's remark.
    bool ShowZoneFrmTmp(const QString& dIndex, bool oneZone, const QString& zone);
    // Kind 2: the channels of zone row `row`; kind 10: the channel of channel row `row` in its label.
    void StrgrdOnSelectCellInZone(int kind, int row);

    // Handlers.
    void cboDeviceInZoneClick();
    void strgrdZoneInZoneSelectCell(int row);
    void strgrdChnsInZoneSelectCell(int row);
    void grdZoneInZoneCellClick();
    void grdChnsInZoneCellClick();
    void btnEditZoneClick();
    void btnEditZoneRemarkInZoneClick();
    void pomnuitemRefleshZoneClick();

    // The count and the zones listed; the remark in its zone's row; a channel's remark in the row it was read for.
    void ShowResult(const TZoneConfigResult& zones) override;
    void ShowResult(const TZoneRemarkResult& remark) override;
    void ShowResult(const TChannelRemarkResult& remark) override;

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
    QAction* pomnuitemModifyAreaRemark;
    QAction* pomnuitemSubzone;
    QAction* pomnuitemRefleshZone;

private:
    void ClearGrid(int dbKind, TZanStringGrid* grid);
    bool ReadChnsRemarksBeforeZoneDialog(const QString& dIndex, const IQueDataPageHost::TPageDevice& device);
    void ReloadZonePageAfterDialog();

    IQueDataPageHost& host_;
};
