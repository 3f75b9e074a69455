#pragma once
// TfrmEditModeContent ("frmEditModeContent"): one day mode of an older timer (types 100, 101, 108): its condition
// expression, enable, start delay (0-3600 s) and three controlled groups. What the working tables lack is read from
// the timer first (the group list, the mode's content under context 228). A save sends the 30-byte content block
// (0xD046) and, once the timer confirmed it, writes the mode's rows. The groups window (frmSetGroup) opens from
// here and, when it added a group, the group pickers are filled again. Only the device way is served.

#include "devices/timer/dialogs/unitTimerModeContentRows.h"
#include "devices/timer/protocol/zanTimerTableStore.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class TConditionSlotRow;

class TfrmEditModeContent final : public TZanDialogFrame,
                                  public ITimerModeContentEntry,
                                  public ITimerGroupsChangedLink {
    Q_OBJECT
public:
    static constexpr int ContentBytes = 30;
    static constexpr int MaxRelayStart = 3600;
    static constexpr quint16 NoGroup = 10000;
    static constexpr int GroupSlots = 3;

    explicit TfrmEditModeContent(QWidget* owner = nullptr);
    ~TfrmEditModeContent() override;

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel, quint8 season, quint8 mode, quint8 dayType, quint8 dayDtl,
                                const QString& seasonText, const QString& unused) override;

    // ITimerGroupsChangedLink: the groups window added a group.
    void SetGroupsChanged() override { IsGroupsChanged = true; }

    void FillGroupPickers();
    void FillModePicker();
    void LoadMode();
    void cboCurModeActivated();
    void bitbtnClearConditionClick();
    void bitbtnSetGroupClick();
    void bitbtnModifyDeviceSave();
    // The 30-byte block of what the window shows: expression, enable, the three groups, the delay.
    QByteArray ContentBlock() const;

    QLabel* lblChannel;
    QLabel* lblChannelValue;
    QLabel* lblSeason;
    QLabel* lblSeasonValue;
    QLabel* lblDayType;
    QLabel* lblDayTypeValue;
    QLabel* lblDayDtl;
    QLabel* lblDayDtlValue;
    QLabel* lblCurMode;
    QComboBox* cboCurMode;
    QLabel* lblCondition;
    QLabel* lblConditionHint;
    QPushButton* bitbtnClearCondition;
    QCheckBox* chkIsEnable;
    QLabel* lblRelayStart;
    QLineEdit* editRelayStart;
    QLabel* lblGroup1;
    QComboBox* cboGroup1;
    QLabel* lblGroup2;
    QComboBox* cboGroup2;
    QLabel* lblGroup3;
    QComboBox* cboGroup3;
    QPushButton* bitbtnSetGroup;
    std::unique_ptr<TConditionSlotRow> Condition;

    bool IsGroupsChanged = false;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    QList<QComboBox*> GroupPickers() const { return {cboGroup1, cboGroup2, cboGroup3}; }
    // Any edit: the save button comes back (device way, modify right).
    void Edited();
    TTimerModeContentKey ModeKey() const { return {dIndex_, day_, mode_}; }
    QList<quint16> PickedGroups() const;
    void SelectGroup(QComboBox* picker, quint16 group);
    // The item data of a group offered only because the mode shown holds it (SelectGroup).
    static constexpr bool HeldOnlyByTheMode = true;
    void DropGroupsHeldOnlyByTheMode();

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    QString model_;
    QString dIndex_;
    TTimerDayKey day_;
    quint8 mode_ = 0;
};

// The group number of a picker's text (its first "-" field); the invalid word and any other text give 10000.
quint16 ModeContentGroupOf(const QString& pickerText);

void RegisterEditModeContentWindow();
