#pragma once
// TfrmEditGroupMember ("frmEditGroupMember"): the one window in which every family edits its control targets.
//
// A caller (a key page, a sensor window, a timer or logic group ...) opens it through OpenTargetEditor()
// (familylinks/zanTargetEditorLinks.h) with a TTargetEditorEntry; the entry decides the caller kind, lays out
// the grid strgrdMember, fills the kind list, titles and labels the window and copies the caller's rows.
// The rows live only as cell texts in the grid (zanTargetCells.h); RowModified marks the rows a save writes.
// Save commits the visible cell editors, then runs the caller kind's writer (zanTargetSave.h) and copies the
// rows back into the caller's grid.
//
// Editing: choosing a row commits the visible editors into the row they were loaded from, lays the editors of
// the new row's kind over it and loads them from its cells; each editor checks while it changes (with a ticked
// sync box copying to other rows) and writes its cell on exit only when the composed text differs, marking the
// row. The batch-modify dialog (wall panels) writes a range of rows and marks them in BatchMarks.
//
// Files: unitEditGroupMember.cpp (creation, captions, links), ...Create (controls), ...Connect (the editors'
// handlers wired), ...Entry (the entry and the caller kinds' steps), ...Params (kind and parameter lists, cell
// editors shown by kind, normalising), ...Row (choosing a row, loading its editors, the commit), ...Rules (change
// and exit rules of the common editors, the sync boxes), ...KindWidgets (panel control, HVAC, GPRS, third
// parameter, group position, security, T/H mode, audio, hints), ...Save (the save action, the save button rule,
// the question about changed rows).

#include "devices/targets/pages/zanTargetCallers.h"
#include "devices/targets/protocol/zanTargetEditorState.h"
#include "devices/targets/protocol/zanTargetKinds.h"
#include "devices/targets/protocol/zanTargetParamLists.h"
#include "devices/targets/protocol/zanTargetParamRules.h"
#include "devices/targets/dialogs/unitPopCurModifily.h"
#include "foundation/text/zanQuestion.h"
#include "familylinks/zanTargetCallerLinks.h"
#include "familylinks/zanTargetEditorLinks.h"
#include "ui/forms/zanForm.h"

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

class TfrmEditGroupMember : public TZanFormOf<QDialog>, public ITargetEditorLink, public ITargetBatchHost {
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

    // ---- Editing a row ----
    // The row choice, run before anything else sees the new row: the editors are committed into the row they
    // were loaded from, then laid over the new row and loaded.
    void strgrdMemberSelectCell(int row);
    // The row the editors are loaded from and write to (0: none yet).
    int EditedRow() const { return curRow_; }
    void editSubNetIDChange();
    void editSubNetIDExit();
    void editDeviceIDChange();
    void editDeviceIDExit();
    void cboKindChange();
    void cboKindExit();
    void editFirstChange();
    void editFirstExit();
    void editSecondChange();
    void editSecondExit();
    void scrbarBrightChange();
    void scrbarBrightExit();
    void editBrightChange();
    void spineditMinuteChange();
    void spineditMinuteExit();
    void cboSwitchStatusChange();
    void cboSwitchStatusExit();
    void cboCurtainStatusChange();
    void cboCurtainStatusExit();
    void cboValidChange();
    void cboValidExit();

    // ---- Kind-specific editors ----
    void cboPanelControlChange();
    void cboPanelControlExit();
    void cboAirControlFenExit();
    void cboAirControlModeExit();
    void cboAirControlTemExit();
    void cboHeatingTEMExit();
    void cboAirControlGPRSExit();
    void cboThirdExit();
    void editGroupPosChange();
    void editGroupPosExit();
    void cboModeForSecurityModuleExit();
    void cboTHModeExit();
    void cboAudioChange();
    void cboAudioExit();
    void cboAudioSourceExit(QComboBox* sender);
    void cboPlayListChange();
    void cboVoiceChange();
    void cboVoiceUDExit(QComboBox* sender);
    void ShowPanelControlValue(const QString& value, int controlItem);
    void ShowAudioValue(const QString& value, int category);
    void SetParamHints(quint8 code);

    // ---- Batch modify (wall panels) ----
    void PopMenuCurModifilyInfoClick();
    // ---- ITargetBatchHost ----
    TZanStringGrid& BatchGrid() override { return *strgrdMember; }
    void MarkBatchRow(int row) override;
    // The editors over a written row show its new cells (so that no commit writes the old ones back); Save
    // follows its rule, as the marked rows are saved with the edited ones.
    void BatchRowsWritten() override;

    // ---- Saving ----
    void bitbtnModifyDeviceClick();
    void UpdateSaveButton();
    // Yes/No/Cancel about the changed rows of the logic group; nothing when no row is changed.
    std::optional<TAnswer> AskSaveChangedRows();

    // ---- Window life ----
    // The close question: changed rows are offered to Save (public/99910); after a save the touch-screen scene
    // editor or the timer's group management shows its targets again; the logic caller is asked about its
    // still changed rows, where Cancel keeps the window. False (nothing asked) while a save or a group read
    // waits. Every close runs it: the close button, the title bar and Escape.
    bool FormCloseQuery();
    void bitbtnCloseClick() { close(); }
    // Set while a save, a group read or a remark write waits: the window refuses to close.
    bool IsBusy() const { return busy_ > 0; }

    // ---- Logic groups (caller kind 51) ----
    void bitbtnLoadGroupClick();
    void bitbtnModifyRemarkClick();
    void editGroupRemarkChange();
    // The 20 members just read into rows 1..20.
    void ShowLogicGroupMembers(const TLogicGroupMembers& members);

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
    QLabel* lblOutOfRange;   // a stored value of the edited row outside its range, with the range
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
    void done(int result) override;
    // editGroupNOKeyPress: Enter in the group number loads the group.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Esc in a row's editor ends that edit (EndCellEdit) and leaves the window open; elsewhere Esc closes it.
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateControls();
    void CreateCellEditors();
    void ConnectCellEditors();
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
    // True when the focus lies in a shown row editor.
    bool IsCellEditorFocused() const;
    // The edit in progress is dropped: the editors show their row's cells again, Save is off again when no row
    // was changed, and the grid takes the focus.
    void EndCellEdit();
    // The edited row's cell takes the text when it differs (trimmed), the row is marked and Save updated.
    void WriteCellIfChanged(int col, const QString& text);
    void MarkRow(int row);
    void ShowOver(QWidget* editor, int col);
    void LoadRowEditors(int row);
    bool LoadKindEditors(quint8 code, int row);
    void ApplyKeyModeRule(int row);
    int PanelControlItemOf(int row) const;
    quint8 ComboKindCode() const;
    TPlayListState PlayListState() const;
    // Copies the text into `col` of every row (or the rows whose kind is the edited row's), marking them.
    void SyncColumn(int col, const QString& text, bool sameKindOnly);
    // A typed sub-net or device: checked, and with its sync box ticked copied to every row.
    void AddressPartChange(QLineEdit* edit, QCheckBox* sync, int col);
    bool CheckRunTime(bool brightnessKind);
    // A stored value the row was loaded with lies outside minimum..maximum: the editor shows it as it is,
    // marked, and the window says so with the range. The row is not changed for it.
    void FlagStoredValue(QWidget* editor, const QString& value, int minimum, int maximum);
    // The editor's value was changed by the user and accepted, or the editors were put away (a save hides them):
    // the note no longer speaks of it.
    void UnflagStoredValue(QWidget* editor);
    void ClearStoredValueFlags();
    void ShowStoredValueNotes();
    // Marks the edited row as changed by the user (any change of an editor outside loading).
    void NoteEditorChange();
    void FlagIfOutside(QLineEdit* edit, const std::optional<TParamRange>& range);

    // Holds the window busy for a wait (IsBusy).
    class TBusyHold {
    public:
        explicit TBusyHold(TfrmEditGroupMember& window) : window_(window) { ++window_.busy_; }
        ~TBusyHold() { --window_.busy_; }
        TBusyHold(const TBusyHold&) = delete;
        TBusyHold& operator=(const TBusyHold&) = delete;
    private:
        TfrmEditGroupMember& window_;
    };
    void RefreshCallersAfterSave();
    ILogicGroupLink* LogicGroupLink() const;
    // The group number typed, checked 1..1000 with IsNumericOrNA's message; nothing for "N/A" or a refused text.
    std::optional<quint16> TypedGroupNo();

    TTargetEditorState state_;
    TTargetParamLists lists_;
    int curRow_ = 0;
    // Loading the editors from a row changes them by code: no check answers and nothing counts as an edit.
    bool loadingRow_ = false;
    // The user changed an editor since the row was loaded: only then do the exits write into the row.
    bool rowTouched_ = false;
    // The flagged editors, each with its note, in the order they were flagged.
    QList<std::pair<QWidget*, QString>> flaggedEditors_;
    int busy_ = 0;
    bool closeAsked_ = false;
};
