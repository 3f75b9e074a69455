#pragma once
// The multi-function sensor's logic page ("tabLogic", page 2): its logic blocks. A block combines up to nine
// conditions (temperature, brightness, humidity and gas ranges, an air-quality level, the two dry contacts and two
// universal switches 1..99) with OR, AND, NOR or NAND; when the combination has held for the block's delay the
// sensor drives the block's ten targets.
//
// Choosing a device reads the live readings (0x1604), the enables (0x161C; the settings page shows them and the
// condition boxes follow them) and the block list. The list (edtFrm..edtTo, 1..32) reads the valid flags (0x1618)
// and each block's remark (0x1606); the device keeps blocks 1..24, so blocks 25..32 are listed by number only and
// are never read, chosen or edited. The remark and valid cells of a listed block are edited in the grid; with
// chbEable ticked a valid flag chosen goes to every listed block. A row chosen loads its block's conditions
// (0x160E) into the controls below and the universal switches it names (remark 0x160A, state 0xE018); leaving a
// switch's remark writes it (0x160C).
//
// The save checks the ranges and the switches, then writes the valid flags of all 32 blocks (0x161A), after
// 100 ms the remark of every block edited since the window opened (0x1608), and after 200 ms the current block's
// conditions (0x1610), stopping at the first failure. The target button reads the current block's ten targets
// (0x1612) into strgridobject and opens the control-target editor on them, which writes what is changed (0x1614).
// Every write and the target editor need the modify right.

#include "devices/sensor/area30/unitSensorsHEditorHost.h"
#include "devices/sensor/area30/unitSensorsHLogicHost.h"
#include "devices/sensor/area30/unitSensorsHLogicKit.h"
#include "devices/sensor/area30/zanMultiSensorLogic.h"

#include <QWidget>
#include <array>
#include <bitset>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TGridCellDelegate;
class TZanStringGrid;

class TSensorsHLogicPage final : public QWidget, public ISensorsHPage, public TSensorsHTargetCaller {
public:
    // Grid columns of strgdLogicInfo.
    static constexpr int ColBlock = 1;
    static constexpr int ColRemark = 2;
    static constexpr int ColValid = 3;
    static constexpr int TargetSlots = 10;

    TSensorsHLogicPage(ISensorsHEditorHost& host, ISensorsHLogicHost& window, QTabWidget* pages);

    // ISensorsHPage
    QComboBox* DeviceList() const override { return cboDevInLogic; }
    // The switch numbers "0", the condition boxes unticked, the condition lists without a choice, the block grid
    // emptied.
    void ClearPage() override;
    void DeviceChosen() override { cboDevInLogicClick(); }
    // The save and target buttons and the grid's cells follow the user's modify right.
    void ApplyRights();
    // Grid titles and the list texts of the active language.
    void SetCaptions();
    // The grids' columns and the relation's items after the layout file placed the page.
    void LayOutGrids();

    // The live readings as the window composed them from the settings page's captions.
    void ShowStatusTexts(const QString& first, const QString& second);
    // Each condition box enabled as the settings page's enable of its sensor is ticked; a box's controls follow
    // it, so a sensor switched off drops out of the block's conditions.
    void FollowSensorEnables();
    // Whether the block's remark was edited in the grid since the window opened (each save writes it again).
    bool IsRemarkChanged(int block) const;

    void cboDevInLogicClick();
    void btnReadInlogicClick();
    // A cell of the block grid chosen: its row's block is loaded (rows without a readable block: nothing).
    void strgdLogicInfoSelectCell(int col, int row);
    // A remark or valid cell edited in the grid.
    void CellEdited(int col, int row);
    // A condition box ticked or unticked: its controls follow it.
    void chbLogicClick(int condition);
    // The number of universal switch 1 or 2 changed: its remark and state are read. Left holding no number
    // 1..99, it becomes "1".
    void SwitchNumberChange(int which);
    void SwitchNumberExit(int which);
    // The remark of universal switch 1 or 2 left: it is written.
    void SwitchRemarkExit(int which);
    void btnTargetInlogicClick();
    void btnSaveInLogicClick();

    QLabel* lblDevInLogic;
    QComboBox* cboDevInLogic;

    QGroupBox* grpLogicInfo;
    QLabel* lblFrm;
    QLineEdit* edtFrm;
    QLabel* lblTo;
    QLineEdit* edtTo;
    QPushButton* btnReadInlogic;
    QCheckBox* chbEable;
    TZanStringGrid* strgdLogicInfo;

    QGroupBox* grpstatusInLogic;
    QLabel* lbStatusInlogic;
    QLabel* lbStatusInlogic1;

    QGroupBox* grpsetInLogic;
    QGroupBox* RagRelation;
    std::array<QRadioButton*, MultiSensorRelations> RagRelationItems{};   // OR, AND, NOR, NAND
    QLabel* lbDelay;
    QSpinBox* speH;
    QSpinBox* speM;
    QSpinBox* speS;
    std::array<QCheckBox*, MultiSensorConditions> chbLogic{};   // chbLogic1..chbLogic9
    QComboBox* cbologic11;
    QLabel* lbTempTo;
    QComboBox* cbologic12;
    QComboBox* cbologic21;
    QLabel* lbLuxTo;
    QComboBox* cbologic22;
    QComboBox* cbologic31;
    QLabel* lbHumTo;
    QComboBox* cbologic32;
    QComboBox* cbologic41;
    QComboBox* cbologic42;   // the air level "to": hidden, the device takes 255
    QComboBox* cbologic51;
    QLabel* lbGasTo;
    QComboBox* cbologic52;
    QComboBox* cbologic6;
    QComboBox* cbologic7;
    QLineEdit* edtNo1Inlogic;
    QComboBox* cbologic8;
    QLabel* lbUVstatus1;
    QLabel* Label29;
    QLineEdit* edtmark1Inlogic;
    QLineEdit* edtNo2Inlogic;
    QComboBox* cbologic9;
    QLabel* lbUVstatus2;
    QLabel* Label30;
    QLineEdit* edtmark2Inlogic;

    TZanStringGrid* strgridobject;
    QPushButton* btnTargetInlogic;
    QPushButton* btnSaveInLogic;

protected:
    // TSensorsHTargetCaller
    TZanStringGrid* TargetGrid() const override { return strgridobject; }
    QPushButton* TargetButton() const override { return btnTargetInlogic; }

private:
    // The controls of universal switch 1 or 2.
    struct TSwitchControls {
        QLineEdit* Number;
        QLineEdit* Remark;
        QLabel* Status;
    };
    TSwitchControls SwitchControls(int which) const;
    // The controls a condition box enables.
    std::vector<QWidget*> ConditionControls(int condition) const;
    // The from- and to-list of the temperature, brightness, humidity or gas range.
    std::pair<QComboBox*, QComboBox*> RangeLists(MultiSensorCondition condition) const;
    // Every condition list the block load sets.
    std::vector<QComboBox*> ConditionLists() const;

    void BuildControls();
    void BuildConditions();
    void ConnectControls();
    void FillRangeLists();

    bool HasDevice() const;
    bool ReadDeviceAndBlocks();
    bool ReadBlockList();
    // The row's block number when the device keeps it (1..24), 0 otherwise.
    int BlockOfRow(int row) const;
    void LoadBlock(int block);
    void ShowConditions(const TMultiSensorConditions& conditions);
    void ReadSwitch(int which, int number);
    // The typed conditions; nothing (with the message and the control focused) when a range is reversed or both
    // switch conditions name one switch.
    std::optional<TMultiSensorConditions> TypedConditions();
    bool SaveBlocks(int block);
    void ReadTargetsAndEdit(int block);

    ISensorsHEditorHost& host_;
    ISensorsHLogicHost& window_;
    TGridCellDelegate* cellEditors_ = nullptr;
    std::bitset<MultiSensorBlocks> remarkChanged_;   // RemarkChanged: block 1 first
};
