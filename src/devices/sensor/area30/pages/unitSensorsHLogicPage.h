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

#include "devices/sensor/area30/pages/unitSensorsHLogicPageBase.h"
#include "devices/sensor/area30/protocol/zanMultiSensorLogic.h"

#include <bitset>
#include <optional>
#include <utility>

class TSensorsHLogicPage final : public TSensorsHLogicPageBase {
public:
    static constexpr int TargetSlots = 10;

    TSensorsHLogicPage(ISensorsHEditorHost& host, ISensorsHLogicHost& window, QTabWidget* pages);

    // The save and target buttons and the grid's cells follow the user's modify right.
    void ApplyRights();
    // Whether the block's remark was edited in the grid since the window opened (each save writes it again).
    bool IsRemarkChanged(int block) const;

    // A remark or valid cell edited in the grid; with chbEable ticked a valid flag chosen goes to every listed
    // block.
    void CellEdited(int col, int row) override;
    // The remark of universal switch 1 or 2 left: it is written.
    void SwitchRemarkExit(int which);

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
    QComboBox* cbologic8;
    QComboBox* cbologic9;

private:
    void SetUpBlockGrid(TGridCellDelegate* editors) override;
    void AddConditionControls(QWidget* box) override;
    void FillConditionLists() override;
    void ConnectOwnControls() override;
    void SetListTexts() override;
    std::vector<QComboBox*> ConditionLists() const override;
    std::vector<QWidget*> ConditionControls(int condition) const override;
    void ClearOwnControls() override;
    bool ReadBlockFlags() override;
    bool ListBlock(int row, int block) override;
    void ShowBlockConditions(int block) override;
    void ShowSwitchRecord(int which) override;
    bool TakeBlock(int block) override;
    bool SaveBlocks(int block) override;

    // The from- and to-list of the temperature, brightness, humidity or gas range.
    std::pair<QComboBox*, QComboBox*> RangeLists(MultiSensorCondition condition) const;
    void ShowConditions(const TMultiSensorConditions& conditions);
    // The typed conditions; nothing (with the message and the control focused) when a range is reversed or both
    // switch conditions name one switch.
    std::optional<TMultiSensorConditions> TypedConditions();

    std::bitset<MultiSensorBlocks> remarkChanged_;   // RemarkChanged: block 1 first
};
