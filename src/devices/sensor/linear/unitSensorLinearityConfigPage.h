#pragma once
// The configuration page ("tabsheetConfig") of the linear sensor editor: the device's sensor type, maximum level
// and eight blocks (read from the device when the working tables lack them) in the block grid, the objects of the
// chosen block in the object grid (0..7 for types 81 and 91, the range typed for the others), the control-target
// editor for one object, and the buttons that open the level-start, maximum-level, change-value and jumpiness
// dialogs by name.

#include "devices/sensor/linear/unitSensorLinearityHost.h"

#include <QWidget>

class QAction;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTabWidget;
class TZanStringGrid;

class TSensorLinearityConfigPage final : public QWidget, public ISensorsHPage {
public:
    TSensorLinearityConfigPage(ISensorLinearityHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cboDeviceInSetup; }
    // Both grids and the current block and object emptied.
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInSetupClick(); }

    // The page's controls on or off; the dialog buttons follow the modify right.
    void SetEnabled(bool on);
    // Grid heads and column widths.
    void SetCaptions();
    // The grids' columns as shares of their width, once the layout file has sized them.
    void LayOutGrids();

    // The reading sequence of the chosen device: sensor type, maximum level, blocks, then the current block's
    // objects. A read that fails ends it (the request has said why).
    void cboDeviceInSetupClick();
    void pomnuitemRefreshInConfigClick();
    void strgrdBlockSelectCell(int row);
    void strgrdObjectSelectCell(int row);
    void editFrmObjectChange();
    void editToObjectChange();
    void editFrmObjectKeyPress();
    void editToObjectKeyPress();
    void bitbtnEnterClick();
    void btnEditObjectClick();
    void btnEditLevelClick();
    void btnEditMaxLevelClick();
    void btnEditChangeValueClick();
    void btnSetJumpinessValueClick();
    void btnCloseClick();

    // The block grid from the working tables: the maximum level and the level starts of the sensor type.
    void ShowBlockGrid(const QString& dIndex, quint8 sensorType);
    // Reads the objects of the block in the grid's row that the working tables lack, then shows them.
    void ReadBlockObjects(int row);
    // Block 8's level range (the maximum-level dialog).
    void SetLastBlockRange(const QString& range);

    QGroupBox* grpSelDeviceInSetup;
    QComboBox* cboDeviceInSetup;
    QGroupBox* grpBlockInfo;
    TZanStringGrid* strgrdBlock;
    QLabel* lblCurBlock;
    QLabel* lblCurBlockValue;
    QPushButton* btnEditLevel;
    QPushButton* btnEditMaxLevel;
    QPushButton* btnEditChangeValue;
    QPushButton* btnSetJumpinessValue;
    QGroupBox* grpObjectInfo;
    QLabel* lblInputObjectIDFrm;
    QLineEdit* editFrmObject;
    QLabel* lblInputObjectIDTo;
    QLineEdit* editToObject;
    QPushButton* bitbtnEnter;
    TZanStringGrid* strgrdObject;
    QLabel* lblCurObject;
    QLabel* lblCurObjectValue;
    QPushButton* btnEditObject;
    QPushButton* btnClose;
    QMenu* pomnuRefreshInConfig;
    QAction* pomnuitemRefreshInConfig;

private:
    bool IsDeviceChosen() const;
    // Reads every block of the sensor type that the working table lacks; false at the first that fails.
    bool ReadMissingBlocks(const QString& dIndex, quint8 sensorType);
    void ShowObjectGrid(const QString& dIndex, quint8 sensorType, int block, int first, int last);
    void ClearObjectGrid();
    // A range field typed: a text that is no number 1..99 (nor N/A) is said so and reset to "1".
    void CheckRangeField(QLineEdit* edit);
    // The working row of the list's device, empty when it has none.
    QString ChosenDIndex() const;

    ISensorLinearityHost& host_;
};
