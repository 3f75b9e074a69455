#pragma once
// The level dialog of the 96-channel DMX module's groups: the rise and fall times of the groups listed on the
// group page and the levels (dimmer groups) or ON/OFF states (the relay groups of type 851) of the chosen group.
// Edits go to a scratch copy of the module's levels (tmp96ChannelDMXBrightTMP, replaced at each opening); a save
// writes each marked group in one request (103 bytes) and only then its levels and times into the working
// tables. Closing after a save shows the times and levels on the group page.
// Editing the levels and the scratch table: unitEditGroupLevelEditing.cpp.

#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "ui/forms/zanDialogFrame.h"

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QMenu;
class TGauge;
class QScrollBar;
class QSpinBox;

class TfrmEditGroupLevel final : public TZanDialogFrame, public IEditGroupLevelEntry {
    Q_OBJECT
public:
    static constexpr int LongestTimeSeconds = 1800;   // 30:00

    explicit TfrmEditGroupLevel(QWidget* owner);

    // False after an error (shown); the group row is chosen in any case.
    bool ReceiveValueFrmSrcForm(quint8 way, quint8 deviceArea, quint8 subNetID, quint8 deviceID, const QString& model,
                                int group, int groupRow, const QString& text, quint16 deviceType,
                                bool isDimmerGroup) override;

    // A typed rise (fall) time checked; with its synchronise box every group takes it.
    void spineditUpMinuteChange();
    void spineditUpMinuteExit();
    void spineditDownMinuteChange();
    void spineditDownMinuteExit();
    void strgrdBrightSelectCell(int row);
    void scrbarBrightChange();
    void scrbarBrightExit();
    void editBrightChange();
    void editBrightEnter();
    void cboRelayStatusChange();
    void cboRelayStatusExit();
    void pomnuitemCopyQueClick();
    void FormClick();

    quint16 CurDeviceType = 0;
    bool IsDimmerGroup = true;
    QString TmpDIndex;
    int LastShownGroup = -1;   // record index of the group whose levels strgrdBright shows

    QGroupBox* grpGroup;
    TZanStringGrid* const strgrdGroup;
    QWidget* panUpTime;
    QSpinBox* spineditUpMinute;
    QLabel* lblColonUp;
    QSpinBox* spineditUpSecond;
    QWidget* panDownTime;
    QSpinBox* spineditDownMinute;
    QLabel* lblColonDown;
    QSpinBox* spineditDownSecond;
    QCheckBox* chkSynUpTime;
    QCheckBox* chkSynDownTime;
    QGroupBox* grpCurQueInfo;
    QLabel* lblCurGroup;
    QLabel* lblCurGroupValue;
    QGroupBox* grpBright;
    TZanStringGrid* strgrdBright;
    QWidget* panQueBright;
    QLineEdit* editBright;
    QScrollBar* scrbarBright;
    QComboBox* cboRelayStatus;
    QCheckBox* chkSynBright;
    TGauge* gauge;
    QMenu* pomnuCopyQue;
    QAction* pomnuitemCopyQue;
    QAction* pomnuitemPasteQue;

protected:
    void SetFormCaptions() override;
    bool PlacesEditorOn(int) const override { return false; }
    void OwnEditorChosen(int row) override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override;

private:
    // The columns of strgrdGroup and of strgrdBright.
    static constexpr int GroupCol = 1;
    enum class TTimeColumn { Rise = 2, Fall = 3 };
    static constexpr int ChannelCol = 1;
    static constexpr int LevelCol = 3;
    int RecordIndexOf(int group) const;
    int ChosenRecordIndex() const;
    void ShowGroupLevels(int record);
    void HideCellEditors();
    void FinishOpenEdit();
    void PlaceTimePanels(int row);
    void TimeChanged(TTimeColumn column);
    void TimeLeft(TTimeColumn column);
    // The level rows into the scratch table, all of them or only `onlyRow`, in one transaction.
    bool UpdateToTmpTable(int onlyRow = 0);
    int ChannelOfLevelRow(int row) const;
    int LevelOfRow(int row) const;
    bool SaveGroup(int row);
    int levelRow_ = 0;
    bool isPlacingEditor_ = false;
    bool isSelectingChns_ = false;
};

// Registers frmEditGroupLevel by name.
void RegisterGroupLevelDialog();
