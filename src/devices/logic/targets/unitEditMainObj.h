#pragma once
// TfrmEditMainObj ("frmEditMainObj"): the grid of up to 20 control targets of one list, shared by the logic
// controllers (1102..1107: one controlled group) and the switch sensors (one action block of the sensor type).
//
// The rows live as cell texts in strGrdMianObjInfo (foundation/database/zanTargetCells.h: the value of a cell is the
// text before its first "("). Choosing a row first runs the exit of every visible editor into the row they were
// loaded from (EditedRow), then lays the editors of the new row's kind over it and fills them from its cells.
// An exit writes its editor's text with the kind's unit into its cell and marks the row (IsRowChanged; the
// valid column marks IsValidChanged), so a save sends only the marked rows.
//
// Files: unitEditMainObj.cpp (creation, captions, lists, grid, entry, closing), ...Row (choosing a row, the
// kind's editors, kind and panel-control changes), ...Exits (exit rules, typing checks, synchronised edits).

#include "familylinks/zanLogicDialogLinks.h"
#include "devices/logic/targets/zanMainObjKinds.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <QString>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class TGauge;
class TZanStringGrid;

inline constexpr int MainObjTargetCount = 20;

// What one opening of the window edits.
struct TMainObjSource {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    QString Model{};
    quint16 DeviceType = 0;
    quint8 CallerByte = 0;  // the sensor's action block (2 or 3)
    quint16 GroupNo = 0;    // the logic group, or the sensor type (low byte)
    QString DIndex{};
};

class TfrmEditMainObj : public TZanFormOf<QDialog>, public IEditMainObjEntry {
    Q_OBJECT
public:
    explicit TfrmEditMainObj(QWidget* owner = nullptr);

    // ---- IEditMainObjEntry ----
    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 callerByte, const QString& model,
                                quint16 deviceType, quint16 groupNo, quint8 spare) override;

    // The window set up for a source without reading anything: labels, lists and the empty grid.
    void PrepareFor(const TMainObjSource& source);
    const TMainObjSource& Source() const { return source_; }
    bool IsSensorBehaviour() const { return IsSensorTargetSource(source_.DeviceType); }

    void InitComboBoxes();
    // ---- Reading and showing ----
    bool ReadLogicTargets();
    bool ReadSensorTargets();
    void ShowSensorBlockObjects(const QString& dIndex, quint8 sensorType, quint8 block, int first, int last);
    void ShowLogicGroupMembers(quint16 groupNo);
    void InitGrid();
    // The kind of a kind note (defGroupMemberType); 0 when no row has the note.
    quint8 GetKindFrmNote(const QString& note) const;
    void ShowKindEditors(quint8 kind);
    void SetEditorsVisible(bool visible);
    void ShowPanelControlEditor(const QString& value, int controlType);

    // ---- Editing ----
    void strGrdMianObjInfoSelectCell(int row);
    int EditedRow() const { return curRow_; }
    void cboKindChange();
    void cboPanelControlChange();
    // Every visible editor's exit, into the row it was loaded from.
    void ExitVisibleEditors();
    void editSubNetIDChange();
    void editDeviceIDChange();
    void editFirstChange();
    void editSecondChange();
    void editBrightChange();
    void editGroupPosChange();
    void scrbarBrightChange();
    void RunTimeChange();

    void editSubNetIDExit();
    void editDeviceIDExit();
    void cboKindExit();
    void editFirstExit();
    void editSecondExit();
    void ListExit(QComboBox* list);
    void cboValidExit();
    void TextListExit(QComboBox* list, int col, TMainObjText unit);
    void editGroupPosExit();
    void scrbarBrightExit();
    void RunTimeExit();

    bool IsRowChanged(int row) const { return row >= 1 && row <= MainObjTargetCount && rowChanged_[row - 1]; }
    bool IsValidChanged(int row) const { return row >= 1 && row <= MainObjTargetCount && validChanged_[row - 1]; }
    bool AnyRowChanged() const;

    // ---- Saving and closing ----
    // Sends the marked rows, in row order, until the first that fails; true when all were written.
    bool btnModifilyClick();
    bool SaveLogicGroupMembers();
    bool UpdateTmpSensorObjectInfo();
    bool SaveSensorObjectEnable();
    // The byte a panel-control value cell stands for, by the control type.
    quint8 GetPanelControlValue(quint8 controlType, const QString& text) const;
    void btnExitClick();

    // ---- Controls (their names are those of the layout files) ----
    QLabel* lblSubNetID;
    QLabel* lblSubNetIDValue;
    QLabel* lblDeviceID;
    QLabel* lblDeviceIDValue;
    QLabel* lblModel;
    QLabel* lblModelValue;
    QLabel* lblGroup;
    QLabel* lblGroupValue;
    TZanStringGrid* strGrdMianObjInfo;
    QCheckBox* chkIsSynSubNetID;
    QCheckBox* chkSynDeviceID;
    QCheckBox* chkSynKind;
    QCheckBox* chkSynRunTime;
    QCheckBox* chkSynBright;
    QCheckBox* chkSynModifyValid;
    QPushButton* btnReadRemark;
    QPushButton* btnCancelRead;
    QPushButton* btnModifily;
    QPushButton* btnExit;
    TGauge* gaugeRead;

    // In-cell editors, children of the grid's viewport.
    QLineEdit* editSubNetID;
    QLineEdit* editDeviceID;
    QComboBox* cboKind;
    QLineEdit* editFirst;
    QLineEdit* editSecond;
    QComboBox* cboSwitchStatus;
    QComboBox* cboCurtainStatus;
    QFrame* panBright;
    QLineEdit* editBright;
    QScrollBar* scrbarBright;
    QFrame* panRunTime;
    QSpinBox* spineditMinute;
    QLabel* lblColon;
    QSpinBox* spineditSecond;
    QComboBox* cboReSentCount;
    QLineEdit* editGroupPos;
    QComboBox* cboAirControlGPRS;
    QComboBox* cboPanelControl;
    QComboBox* cboAirControlFen;
    QComboBox* cboAirControlMode;
    QComboBox* cboAirControlTem;
    QComboBox* cboHeatingTEM;
    QComboBox* cboModeForSecurityModule;
    QComboBox* cboValid;
    QLineEdit* editRemark;

protected:
    void SetFormCaptions() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void ConnectEditors();
    QList<QWidget*> CellEditors() const;
    QList<QWidget*> ParameterEditors() const;
    void ShowOver(QWidget* editor, int col);
    void LayOutPanelParts(QWidget* editor);
    void LoadRowEditors(int row);
    void LoadPanelValue(int row);
    // Writes the text into the edited row's cell; the row is marked when the cell changed.
    void WriteCell(int col, const QString& text);
    void MarkRow(int row);
    quint8 EditedKind() const;
    void ResetEdit(QLineEdit* edit, const char* text);
    bool FormCloseQuery();

    TMainObjSource source_;
    std::array<quint8, MainObjTargetCount> rowChanged_{};
    std::array<quint8, MainObjTargetCount> validChanged_{};
    int curRow_ = 0;
    bool loading_ = false;
    bool closingAsked_ = false;
    int busy_ = 0;
};

void RegisterEditMainObjForm();
