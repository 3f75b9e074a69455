#pragma once
// TfrmEditGroupMember ("frmEditGroupMember"): the one window in which every family edits its control targets.
//
// A caller (a key page, a sensor window, a timer or logic group ...) opens it through OpenTargetEditor()
// (mainwindow/zanTargetEditorLinks.h) with a TTargetEditorEntry; the entry decides the caller kind, lays out
// the grid strgrdMember, fills the kind list, titles and labels the window and copies the caller's rows.
// The rows live only as cell texts in the grid (zanTargetCells.h); RowModified marks the rows a save writes.
// Save commits the visible cell editors, then runs the caller kind's writer (zanTargetSave.h) and copies the
// rows back into the caller's grid.
//
// Files: unitEditGroupMember.cpp (creation, captions, links), ...Create (controls), ...Entry (the entry and
// the caller kinds' steps), ...Params (kind and parameter lists, cell editors shown by kind, normalising),
// ...Save (the save action, the save button rule, the question about changed rows).

#include "devices/targets/zanTargetCallers.h"
#include "devices/targets/zanTargetEditorState.h"
#include "devices/targets/zanTargetKinds.h"
#include "devices/targets/zanTargetParamLists.h"
#include "foundation/zanQuestion.h"
#include "mainwindow/zanTargetEditorLinks.h"
#include "ui/zanForm.h"

#include <QDialog>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QAction;
class QPushButton;
class QScrollBar;
class QSqlRecord;
class QSpinBox;
class TZanStringGrid;

class TfrmEditGroupMember : public TZanFormOf<QDialog>, public ITargetEditorLink {
    Q_OBJECT
public:
    explicit TfrmEditGroupMember(QWidget* owner = nullptr);

    // ---- ITargetEditorLink ----
    void ReceiveValueFrmSrcForm(const TTargetEditorEntry& entry) override;
    void SetDivisionTargetContext(const TDivisionTargetContext& context) override;

    // ---- Row model and lists ----
    // The code of a kind note in the caller kind's catalogue; 0 when the note is unknown.
    quint8 KindCodeOfText(const QString& text) const;
    TTargetCatalogue Catalogue() const;
    void FillKindList();
    void FillParamLists();
    void ShowParamWidgets(quint8 code);
    void HideParamWidgets();
    void ClearGrid();
    void ClearRowFlags();
    void ClearValidFlags();
    void NormaliseRowsForKind(quint8 code);
    quint8 EncodePanelControlValue(int controlType, const QString& text) const;
    void Initstrgrd();

    // ---- Saving ----
    void bitbtnModifyDeviceClick();
    void UpdateSaveButton();
    // Yes/No/Cancel about the changed rows of the logic group; nothing when no row is changed.
    std::optional<TAnswer> AskSaveChangedRows();

    const TTargetEditorState& State() const { return state_; }
    TTargetEditorState& MutableState() { return state_; }
    const TTargetParamLists& ParamLists() const { return lists_; }

    // ---- Controls ----
    QGroupBox* grpDeviceInfo;
    QLabel* lblCurSubNetID;
    QLabel* lblCurSubNetIDValue;
    QLabel* lblCurDeviceID;
    QLabel* lblCurDeviceIDValue;
    QLabel* lblDeviceType;
    QLabel* lblDeviceTypeValue;
    QLabel* lblWayOfGetData;
    QLabel* lblWayOfGetDataValue;
    QLabel* lblDeviceRemark;
    QLabel* lblDeviceRemarkValue;
    QLabel* lblRemoteAddr;
    QLabel* lblRemoteAddrValue;
    QLabel* lblFirst;
    QLabel* lblFirstValue;
    QLabel* lblSecond;
    QLabel* lblSecondValue;
    QLabel* lblThird;
    QLabel* lblThirdValue;
    QLabel* lblHelpInfo;
    QLabel* lblGroupNO;
    QLineEdit* editGroupNO;
    QPushButton* bitbtnLoadGroup;
    QLineEdit* editGroupRemark;
    QPushButton* bitbtnModifyRemark;
    TZanStringGrid* strgrdMember;
    QCheckBox* chkIsSynSubNetID;
    QCheckBox* chkSynDeviceID;
    QCheckBox* chkSynKind;
    QCheckBox* chkSynBright;
    QCheckBox* chkSynRunTime;
    QCheckBox* chkSynModifyValid;
    QPushButton* bitbtnModifyDevice;
    QPushButton* bitbtnClose;
    QMenu* popMenuCur;
    QAction* PopMenuCurModifilyInfo;

    // Cell editors, children of the grid's cells, laid over the selected row.
    QLineEdit* editSubNetID;
    QLineEdit* editDeviceID;
    QComboBox* cboKind;
    QLineEdit* editFirst;
    QLineEdit* editSecond;
    QFrame* panBright;
    QScrollBar* scrbarBright;
    QLineEdit* editBright;
    QFrame* panRunTime;
    QSpinBox* spineditMinute;
    QLabel* lblRunTimeColon;
    QSpinBox* spineditSecond;
    QComboBox* cboSwitchStatus;
    QComboBox* cboCurtainStatus;
    QComboBox* cboValid;
    QComboBox* cboPanelControl;
    QComboBox* cboAirControlFen;
    QComboBox* cboAirControlMode;
    QComboBox* cboAirControlTem;
    QComboBox* cboHeatingTEM;
    QComboBox* cboAirControlGPRS;
    QComboBox* cboThird;
    QLineEdit* editGroupPos;
    QComboBox* cboModeForSecurityModule;
    QComboBox* cboTHMode;
    QComboBox* cboAudio;
    QComboBox* cboAudioSource;
    QComboBox* cboPlayMode;
    QComboBox* cboPlayList;
    QComboBox* cboPlayControl;
    QComboBox* cboVoice;
    QComboBox* cboVoiceUD;
    QComboBox* cboVoiceUD0;

protected:
    void SetFormCaptions() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreateCellEditors();
    QList<QWidget*> CellEditors() const;
    // The caller kind's titles, labels and rows (the table of caller kinds).
    void ApplyCallerView(const TTargetEditorEntry& entry);
    void TakeCallerState(const TTargetEditorEntry& entry);
    void CopyCallerRows(const TTargetRowSource& rows, bool headerOnly);
    void LoadGraphicsChnsTargets();
    void ShowGraphicsTarget(int row, const QSqlRecord& record);
    ITargetCallerLink* CallerLink() const;
    // The row the cell editors are laid over (the current row, else row 1).
    int EditorRow() const;
    void PlaceOver(QWidget* editor, int col, int row) const;
    bool MayWrite() const;
    void CommitCellEditors();
    void WriteCellIfChanged(int col, const QString& text);
    void MarkRow(int row);

    TTargetEditorState state_;
    TTargetParamLists lists_;
};
