#pragma once
// The panel-grouping page of the room-division window ("tabsheetGroup"). Two variants by the device type:
// the group model (every type but 200) lists the device's groups and, for the chosen group, its panels (of 8)
// with number, remark and address; the combination model 200 lists its 16 combinations with their six state
// marks ("★" for a set bit of the combination's input state) and, for the chosen combination, its groups,
// remark and, for the chosen group, its panels (of 12). What the device keeps is read once into the working
// tables (the combinations and their remarks while tmpDivisionGroupNEW holds none of the device, each
// combination's panel remarks once, the group model's missing panel remarks) and shown from them.
// The grouping and combination-state dialogs open by name.

#include "devices/room/division/unitRoomDivisionHost.h"

#include <QRect>
#include <QWidget>
#include <utility>
#include <vector>

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QPushButton;
class QTabWidget;
class TGauge;
class TZanStringGrid;

class TRoomDivisionGroupPage final : public QWidget, public IRoomDivisionPage {
public:
    TRoomDivisionGroupPage(IRoomDivisionHost& host, QTabWidget* pages);

    // IRoomDivisionPage
    QComboBox* DeviceList() const override { return cboDeviceInGroup; }
    void DeviceListClick() override { cboDeviceInGroupClick(); }
    void SetCaptions() override;

    void cboDeviceInGroupClick();
    void strGrdSelectCell(int row);
    void strgrdGroupSelectCell(int row);
    void strgrdGroupDtlSelectCell(int row);
    void pomnuitemRefreshGroupClick();
    // The grouping dialog (button, popup item, double click on either grid) and the combination-state dialog.
    void bitbtnDivisionGroupClick();
    void nChangStateClick();
    // Combination n's twelve panels into tmpDivisionGroupNEWTemp, their remarks read once. False when a read failed.
    bool ShowCombination(int combination);
    void ShowGroupPanels(int groupRow);
    // The combination model's controls shown (type 200) or hidden, the boxes placed for the variant.
    void ShowVariant(bool combination);
    // The grids' columns by their shares of the grids' widths, and the gauge beside the combination label (after
    // the layout placed them).
    void FitColumns();

    QGroupBox* grpSelDeviceInGroup;
    QComboBox* cboDeviceInGroup;
    QLabel* lblGroupIndex;
    QLabel* lblGroupIndexValue;
    TGauge* gaProcess;
    QGroupBox* gbCombNumber;
    TZanStringGrid* strGrd;
    QGroupBox* grpCurGroupInfo;
    TZanStringGrid* strgrdGroup;
    QLabel* lblCurGroup;
    QLabel* lblCurGroupValue;
    QLabel* lblGroupRemark;
    QLabel* lblGroupRemarkValue;
    QGroupBox* grpPanel;
    TZanStringGrid* strgrdGroupDtl;
    QLabel* lblPanelID;
    QLabel* lblCurPanelValue;
    QGroupBox* grpEdit;
    QPushButton* bitbtnDivisionGroup;
    QPushButton* bitbtnCloseInGroup;
    QMenu* pomnuGroup;
    QAction* pomnuitemGrouping;
    QAction* pomnuitemRefreshGroup;
    QAction* nChangState;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetUpGrids();
    void ClearGrid(TZanStringGrid* grid);
    bool ReadCombinations();
    void ShowCombinationGrid();
    // The chosen combination's remark, its groups and the panels of the chosen group.
    void ShowCombinationRow(int row);
    bool ReadMissingPanelRemarks();
    void Advance(int step);

    IRoomDivisionHost& host_;
    bool filling_ = false;
    bool combinationShown_ = false;
    std::vector<std::pair<QWidget*, QRect>> fileGeometry_;   // the boxes where the layout file put them
};
