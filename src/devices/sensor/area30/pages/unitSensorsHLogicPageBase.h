#pragma once
// The logic page ("tabLogic") both area-30 sensor editors share: the multi-function sensor's and the ultrasonic
// sensor's. Both list a range of the sensor's logic blocks (edtFrm..edtTo) with their remark and valid flag in
// strgdLogicInfo, load a chosen block's conditions into the controls below (the relation, the delay, the
// condition boxes chbLogic1.. whose controls follow them and the settings page's sensor enables, the temperature
// and brightness ranges, two universal switch conditions with their remark and state), save the block, and hand
// a block's target list to the control-target editor.
//
// What differs is the family's TSensorsHLogicShape (request codes, block count, target slots, names) and a few
// steps each page gives itself: its own condition controls, how a listed block and its conditions are shown,
// how a block is taken from the controls and written. A page's constructor calls BuildPage() once.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "devices/sensor/area30/pages/unitSensorsHLogicHost.h"
#include "devices/sensor/area30/pages/unitSensorsHLogicKit.h"

#include <QStringList>
#include <QWidget>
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

struct TSensorsHLogicShape {
    // ---- The block list ----
    int Blocks = 0;                        // the highest block the range may name
    const char* LastListedText = "";       // edtTo's first text
    int RangeMaxLength = 0;                // 0: the range edits take any length
    bool RangeCheckedWhileTyping = false;  // a typed range is put right at once (else when it is read)
    int BlockColumns = 4;                  // strgdLogicInfo's columns, the fixed one included
    std::vector<double> BlockColumnParts;  // the parts of its width
    int StatusLabels = 2;                  // lbStatusInlogic, lbStatusInlogic1 (, lbStatusInlogic2)
    // ---- The conditions ----
    QStringList Relations;                 // RagRelation's items
    int CheckedRelation = 0;
    int RelationInset = 0;                 // the items share the group's width less the inset ...
    int RelationLeft = 0;                  // ... from this left edge ...
    int RelationTrim = 0;                  // ... each this much narrower than its share
    const char* DelayLabel = "lbDelay";
    int Conditions = 0;                    // chbLogic1..
    int AlwaysThereCondition = -1;         // a box no sensor enable switches off (-1: none)
    int SwitchCaptionBox = 0;              // the box whose caption names a switch in the read's messages
    int FirstSwitch = 0;                   // the universal switches a condition may name
    int LastSwitch = 0;
    int SwitchNumberLength = 0;
    const char* FirstSwitchText = nullptr; // the switch numbers' first text
    bool SwitchExitReports = false;        // a number left that names no switch is reported
    // ---- The targets ----
    int TargetSlots = 0;
    const char* FalseTargetButton = nullptr;   // Button1: a block's second list
    bool TargetsNeedModifyRight = false;
    // ---- The requests ----
    quint16 ReadLiveStatus = 0;
    quint16 ReadEnables = 0;
    quint16 ReadRemark = 0;
    quint16 ReadConditions = 0;
    quint16 ReadTarget = 0;
    quint16 ReadSwitch = 0;                // a switch's remark (or its record)
};

class TSensorsHLogicPageBase : public QWidget, public ISensorsHPage, public TSensorsHTargetCaller {
public:
    // Grid columns of strgdLogicInfo.
    static constexpr int ColBlock = 1;
    static constexpr int ColRemark = 2;
    static constexpr int ColValid = 3;

    // ISensorsHPage
    QComboBox* DeviceList() const override { return cboDevInLogic; }
    // The condition boxes unticked (but one no sensor switches off), their lists without a choice, the block grid
    // emptied.
    void ClearPage() override;
    void DeviceChosen() override { cboDevInLogicClick(); }
    // Grid titles and the list texts of the active language.
    void SetCaptions();
    // The grids' columns and the relation's items after the layout file placed the page.
    void LayOutGrids();
    // The live readings as the window composed them from the settings page's captions.
    void ShowStatusTexts(const QString& first, const QString& second, const QString& third = QString());
    // Each condition box enabled as the settings page's enable of its sensor is ticked; a box's controls follow
    // it, so a sensor switched off drops out of the block's conditions.
    void FollowSensorEnables();

    void cboDevInLogicClick();
    void btnReadInlogicClick();
    // A cell of the block grid chosen: its row's block is loaded (rows without a readable block: nothing).
    void strgdLogicInfoSelectCell(int col, int row);
    // A cell of the block grid edited.
    virtual void CellEdited(int col, int row) = 0;
    virtual void chbEableClick() {}
    // A condition box ticked or unticked: its controls follow it.
    void chbLogicClick(int condition);
    // The number of universal switch condition 1 or 2 changed: its remark and state are read. Left naming no
    // switch, it becomes the first.
    void SwitchNumberChange(int which);
    void SwitchNumberExit(int which);
    // The current row's block checked, taken from the controls and written.
    void btnSaveInLogicClick();
    // The current row's block's target list (falseList: its second list) to the control-target editor.
    void btnTargetClick(bool falseList);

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
    QLabel* lbStatusInlogic2 = nullptr;

    QGroupBox* grpsetInLogic;
    QGroupBox* RagRelation;
    std::vector<QRadioButton*> RagRelationItems;
    QLabel* DelayLabel;
    QSpinBox* speH;
    QSpinBox* speM;
    QSpinBox* speS;
    std::vector<QCheckBox*> chbLogic;   // chbLogic1..
    QComboBox* cbologic11;
    QLabel* lbTempTo;
    QComboBox* cbologic12;
    QComboBox* cbologic21;
    QLabel* lbLuxTo;
    QComboBox* cbologic22;
    QLineEdit* edtNo1Inlogic = nullptr;
    QLabel* lbUVstatus1 = nullptr;
    QLabel* Label29 = nullptr;
    QLineEdit* edtmark1Inlogic = nullptr;
    QLineEdit* edtNo2Inlogic = nullptr;
    QLabel* lbUVstatus2 = nullptr;
    QLabel* Label30 = nullptr;
    QLineEdit* edtmark2Inlogic = nullptr;

    TZanStringGrid* strgridobject;
    QPushButton* btnTargetInlogic;
    QPushButton* Button1 = nullptr;
    QPushButton* btnSaveInLogic;
    QPushButton* bitbtnCloseInLogic;

protected:
    TSensorsHLogicPageBase(ISensorsHEditorHost& host, ISensorsHLogicHost& window, QTabWidget* pages,
                           const TSensorsHLogicShape& shape);

    // Makes the controls (the hooks below add the page's own), fills the lists and connects the handlers.
    void BuildPage();

    // ---- The page's own controls ----
    // The grid's own columns and editors, after the remark and valid columns.
    virtual void SetUpBlockGrid(TGridCellDelegate* /*editors*/) {}
    // Controls of the block list's group after the grid.
    virtual void AddBlockListControls(QGroupBox* /*box*/) {}
    // Controls after the delay, before the condition boxes.
    virtual void AddDelayControls(QWidget* /*box*/) {}
    // The condition controls after the temperature and brightness ranges (AddSwitchCondition for the switches).
    virtual void AddConditionControls(QWidget* box) = 0;
    virtual void FillConditionLists() = 0;
    virtual void ConnectOwnControls() {}
    // The list texts of the active language.
    virtual void SetListTexts() = 0;
    // Every condition list, those a block's load empties, and the controls a condition box enables.
    virtual std::vector<QComboBox*> ConditionLists() const = 0;
    virtual std::vector<QComboBox*> ClearedLists() const { return ConditionLists(); }
    virtual std::vector<QWidget*> ConditionControls(int condition) const = 0;
    // What the page empties beyond the boxes, lists and grid.
    virtual void ClearOwnControls() {}

    // ---- The page's own steps ----
    // The flags of every block, read before the list.
    virtual bool ReadBlockFlags() = 0;
    // The block listed in the row (ListBlockRemark reads its remark); false when a read failed.
    virtual bool ListBlock(int row, int block) = 0;
    // The block's conditions, as read into SensorLogics, in the controls.
    virtual void ShowBlockConditions(int block) = 0;
    // A switch number typed (not empty), before its record is read.
    virtual void SwitchNumberTyped(int /*which*/) {}
    // The switch's remark (or record) the read left in RecBuf.
    virtual void ShowSwitchRecord(int which) = 0;
    // The controls taken into the block (nothing written, with a message, when they do not make one).
    virtual bool TakeBlock(int block) = 0;
    virtual bool SaveBlocks(int block) = 0;

    // ---- Steps the pages use ----
    bool HasDevice() const;
    // The row's block number when the device keeps it (1..24), 0 otherwise.
    int BlockOfRow(int row) const;
    // The block's remark read and the row showing its number, remark and valid flag.
    bool ListBlockRemark(int row, int block);
    // Universal switch condition 1 or 2: its number, list (named `listName`), state, label and remark.
    QComboBox* AddSwitchCondition(int which, const char* listName, QWidget* box);
    struct TSwitchControls {
        QLineEdit* Number;
        QLineEdit* Remark;
        QLabel* Status;
    };
    TSwitchControls SwitchControls(int which) const;

    // TSensorsHTargetCaller
    TZanStringGrid* TargetGrid() const override { return strgridobject; }
    // The button that opened the target editor on the true or the false list: the editor is captioned after it.
    QPushButton* TargetButton() const override { return targetsOpenedBy_ ? targetsOpenedBy_ : btnTargetInlogic; }

    ISensorsHEditorHost& host_;
    ISensorsHLogicHost& window_;
    TGridCellDelegate* cellEditors_ = nullptr;
    QPushButton* targetsOpenedBy_ = nullptr;

private:
    void BuildControls();
    void BuildConditions();
    void ConnectControls();
    bool ReadDeviceAndBlocks();
    bool ReadBlockList();
    void LoadBlock(int block);
    void ReadSwitch(int which, int number);
    void ReadTargetsAndEdit(quint8 list, QString caption);

    const TSensorsHLogicShape& shape_;
};
