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

#include "devices/sensor/area30/unitSensorsHEditorHost.h"
#include "devices/sensor/area30/unitSensorsHLogicHost.h"
#include "devices/sensor/area30/unitSensorsHLogicKit.h"
#include "devices/sensor/ultrasonic/zanUltrasonicLogic.h"

#include <QWidget>
#include <array>
#include <functional>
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
struct TUltrasonicLiveStatus;

class TUltrasonicLogicPage final : public QWidget, public ISensorsHPage, public TSensorsHTargetCaller {
public:
    // Grid columns of strgdLogicInfo.
    static constexpr int ColBlock = 1;
    static constexpr int ColRemark = 2;
    static constexpr int ColValid = 3;
    static constexpr int ColPowerOn = 4;
    static constexpr int TargetSlots = 20;

    TUltrasonicLogicPage(ISensorsHEditorHost& host, ISensorsHLogicHost& window, QTabWidget* pages);

    // ISensorsHPage
    QComboBox* DeviceList() const override { return cboDevInLogic; }
    // Condition boxes 1..8 unticked, the condition lists without a choice, the block grid emptied.
    void ClearPage() override;
    void DeviceChosen() override { cboDevInLogicClick(); }
    // The save button follows the user's modify right.
    void ApplyRights();
    // Grid titles and the list texts of the active language.
    void SetCaptions();
    // The grids' columns and the relation's items after the layout file placed the page.
    void LayOutGrids();

    // What the reply unit decoded, through the window: the status texts the window composed, the power-on delay.
    void ShowStatusTexts(const QString& first, const QString& second, const QString& third);
    void ShowPowerOnDelay(int seconds);

    void cboDevInLogicClick();
    void btnReadInlogicClick();
    // A cell of the block grid chosen: its row's block is loaded (column 0 and rows without a block: nothing).
    void strgdLogicInfoSelectCell(int col, int row);
    void btnSaveInLogicClick();
    // The true list (false: the false list) of the current row's block to the control-target editor.
    void btnTargetClick(bool falseList);
    // A condition box ticked or unticked: its controls follow it.
    void chbLogicClick(int condition);
    // The switch number of condition 1 or 2 changed: its record and state are read.
    void SwitchNumberChange(int condition);
    void SwitchNumberExit(int condition);
    // A switch condition's remark, automatic switch-off or delay left: its record is written.
    void SwitchRecordExit(int condition);
    void edtPonDelayExit();
    // An edit of the block grid's cell; with chbEable ticked its column takes it in every row.
    void CellEdited(int col, int row);
    void chbEableClick();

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
    QLabel* Label3;
    QLineEdit* edtPonDelay;

    QGroupBox* grpstatusInLogic;
    QLabel* lbStatusInlogic;
    QLabel* lbStatusInlogic1;
    QLabel* lbStatusInlogic2;

    QGroupBox* grpsetInLogic;
    QGroupBox* RagRelation;
    std::array<QRadioButton*, 2> RagRelationItems{};   // OR, AND
    QLabel* lbDelayTrue;
    QSpinBox* speH;
    QSpinBox* speM;
    QSpinBox* speS;
    QLabel* lbDelayFalse;
    QSpinBox* speh1;
    QSpinBox* spem1;
    QSpinBox* spes1;
    std::array<QCheckBox*, UltrasonicConditions> chbLogic{};   // chbLogic1..chbLogic9
    QComboBox* cbologic11;
    QLabel* lbTempTo;
    QComboBox* cbologic12;
    QComboBox* cbologic21;
    QLabel* lbLuxTo;
    QComboBox* cbologic22;
    QComboBox* cbologic31;
    QComboBox* cbologic41;
    QComboBox* cbologic51;
    QComboBox* cbologic61;
    QLineEdit* edtNo1Inlogic;
    QComboBox* cbologic71;
    QLabel* lbUVstatus1;
    QLabel* Label29;
    QLineEdit* edtmark1Inlogic;
    QCheckBox* chbUVswitch1;
    QLineEdit* edtUVdelay1;
    QLineEdit* edtNo2Inlogic;
    QComboBox* cbologic81;
    QLabel* lbUVstatus2;
    QLabel* Label30;
    QLineEdit* edtmark2Inlogic;
    QCheckBox* chbUVswitch2;
    QLineEdit* edtUVdelay2;
    QComboBox* cbologic91;
    QComboBox* cbologic92;

    TZanStringGrid* strgridobject;
    QPushButton* btnTargetInlogic;
    QPushButton* Button1;
    QPushButton* btnSaveInLogic;

protected:
    // TSensorsHTargetCaller
    TZanStringGrid* TargetGrid() const override { return strgridobject; }
    QPushButton* TargetButton() const override { return btnTargetInlogic; }

private:
    // The controls of one universal switch condition (1 or 2).
    struct TSwitchControls {
        QLineEdit* Number;
        QLineEdit* Remark;
        QCheckBox* AutoOff;
        QLineEdit* Delay;
        QLabel* Status;
    };
    TSwitchControls SwitchControls(int condition) const;
    // The controls a condition box enables.
    std::vector<QWidget*> ConditionControls(int condition) const;
    // Every condition list (the lists the block load gives their first item when none is chosen).
    std::vector<QComboBox*> ConditionLists() const;

    void BuildControls();
    void BuildConditions();
    void ConnectControls();
    void FillConditionLists();

    bool HasDevice() const;
    std::function<bool()> Step(quint16 op, const QByteArray& payload, const QString& text);
    bool ReadDeviceAndBlocks();
    bool ReadBlockList();
    // The row's block number, 0 when the row shows none.
    int BlockOfRow(int row) const;
    void LoadBlock(int block);
    void ShowConditions(const TUltrasonicConditions& conditions);
    // The condition boxes 1..8 enabled as the settings page's sensor enables are; each box's controls follow.
    void FollowSensorEnables();
    void ReadSwitch(int condition, int number);
    // The typed conditions; nothing (with the message and the list focused) when a range or the switches clash.
    std::optional<TUltrasonicConditions> TypedConditions();
    // The grid's valid and power-on cells into the blocks they list.
    void TakeGridStates();
    bool SaveBlocks();
    void ReadTargetsAndEdit(bool falseList);

    ISensorsHEditorHost& host_;
    ISensorsHLogicHost& window_;
    TGridCellDelegate* cellEditors_ = nullptr;
};
