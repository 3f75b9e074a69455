#pragma once
// The ultrasonic sensor's logic page ("tabLogic", page 4): the sensor's 24 logic blocks. A block is a condition
// over the sensor's own inputs (temperature, brightness, IR motion, ultrasonic presence, the two dry contacts,
// two universal switches 201..248 and the state of another block), OR or AND, with a delay before it becomes
// true and one before it becomes false; becoming true it sends its true list n, becoming false its false list
// n + 24. Each block also has a remark, a valid flag and a power-on state; the sensor has one power-on delay.
//
// Choosing a device reads the live readings (0x1645), the enables (0x165E; the settings page shows them and the
// condition boxes 1..8 follow them) and the block list. The block list (edtFrm..edtTo, 1..24) reads the valid
// flags (0x165A), the power-on states and delay (0x169E) and each block's remark (0x1648), and shows them in
// strgdLogicInfo, whose remark, valid and power-on cells are edited in the cell. A row chosen loads its block's
// conditions (0x1650) into the controls below and the universal switches it names (their record 0x164C, their
// state 0xE018); leaving a switch's remark, automatic switch-off or delay writes its record (0x164E).
//
// The save checks the ranges, then writes the power-on states and delay of all 24 blocks (0x16A0), their valid
// flags (0x165C), each remark changed in the grid (0x164A) and the current block's conditions (0x1652), 200 ms
// apart, stopping at the first failure. The two target buttons read a list's 20 targets (0x1654) into
// strgridobject and open the control-target editor on it, which writes what is changed (0x1656). Every write
// needs the modify right.

#include "devices/sensor/area30/pages/unitSensorsHLogicPageBase.h"
#include "devices/sensor/ultrasonic/zanUltrasonicLogic.h"

#include <functional>
#include <optional>

class TUltrasonicLogicPage final : public TSensorsHLogicPageBase {
public:
    // Grid column of strgdLogicInfo beyond the shared ones.
    static constexpr int ColPowerOn = 4;
    static constexpr int TargetSlots = 20;

    TUltrasonicLogicPage(ISensorsHEditorHost& host, ISensorsHLogicHost& window, QTabWidget* pages);

    // The save button follows the user's modify right.
    void ApplyRights();
    // What the reply unit decoded, through the window: the power-on delay.
    void ShowPowerOnDelay(int seconds);

    // A switch condition's remark, automatic switch-off or delay left: its record is written.
    void SwitchRecordExit(int condition);
    void edtPonDelayExit();
    // An edit of the block grid's cell; with chbEable ticked its column takes it in every row.
    void CellEdited(int col, int row) override;
    void chbEableClick() override;

    QLabel* Label3;
    QLineEdit* edtPonDelay;
    QLabel* lbDelayFalse;
    QSpinBox* speh1;
    QSpinBox* spem1;
    QSpinBox* spes1;
    QComboBox* cbologic31;
    QComboBox* cbologic41;
    QComboBox* cbologic51;
    QComboBox* cbologic61;
    QComboBox* cbologic71;
    QCheckBox* chbUVswitch1;
    QLineEdit* edtUVdelay1;
    QComboBox* cbologic81;
    QCheckBox* chbUVswitch2;
    QLineEdit* edtUVdelay2;
    QComboBox* cbologic91;
    QComboBox* cbologic92;

private:
    void SetUpBlockGrid(TGridCellDelegate* editors) override;
    void AddBlockListControls(QGroupBox* box) override;
    void AddDelayControls(QWidget* box) override;
    void AddConditionControls(QWidget* box) override;
    void FillConditionLists() override;
    void ConnectOwnControls() override;
    void SetListTexts() override;
    std::vector<QComboBox*> ConditionLists() const override;
    // The block-state lists keep their choice when a block is loaded.
    std::vector<QComboBox*> ClearedLists() const override;
    std::vector<QWidget*> ConditionControls(int condition) const override;
    bool ReadBlockFlags() override;
    bool ListBlock(int row, int block) override;
    void ShowBlockConditions(int block) override;
    void SwitchNumberTyped(int condition) override;
    void ShowSwitchRecord(int condition) override;
    bool TakeBlock(int block) override;
    bool SaveBlocks(int block) override;

    // The automatic switch-off and its delay of switch condition 1 or 2.
    struct TSwitchOff {
        QCheckBox* AutoOff;
        QLineEdit* Delay;
    };
    TSwitchOff SwitchOff(int condition) const;
    std::function<bool()> Step(quint16 op, const QByteArray& payload, const QString& text);
    void ShowConditions(const TUltrasonicConditions& conditions);
    // The typed conditions; nothing (with the message and the list focused) when a range or the switches clash.
    std::optional<TUltrasonicConditions> TypedConditions();
    // The grid's valid and power-on cells into the blocks they list.
    void TakeGridStates();
};
