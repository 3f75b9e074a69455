#pragma once
// TfrmEditModeContentNew ("frmEditModeContentNew"): one day mode of a newer timer: its condition expression,
// enable, start delay (minutes and seconds, at most 60:00) and sixteen controlled-group slots, each valid with a
// group 0-3000 or invalid (65535). What the working tables lack is read from the timer first (context 234). A save
// sends the 56-byte content block (0xD046) and, once the timer confirmed it, writes the mode's rows; closing after
// a confirmed save has the timer editor's mode tree show the mode again. Only the device way is served.

#include "devices/timer/dialogs/unitTimerModeContentRows.h"
#include "devices/timer/protocol/zanTimerTableStore.h"
#include "devices/timer/pages/unitTimerDialogEntries.h"
#include "ui/forms/zanDialogFrame.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class TConditionSlotRow;

class TfrmEditModeContentNew final : public TZanDialogFrame, public ITimerModeContentNewEntry {
    Q_OBJECT
public:
    static constexpr int ContentBytes = 56;
    static constexpr int GroupSlots = 16;
    static constexpr int MaxGroupNumber = 3000;
    static constexpr quint16 InvalidGroup = 65535;
    static constexpr int MaxDelaySeconds = 3600;

    explicit TfrmEditModeContentNew(QWidget* owner = nullptr);
    ~TfrmEditModeContentNew() override;

    bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID, quint8 deviceID,
                                quint8 channel, quint8 season, quint8 mode, quint8 dayType, quint8 dayDtl,
                                const QString& unused1, const QString& unused2) override;

    void LoadMode();
    void SelectGroupRow(int row);
    void cboGroupEnableChange();
    void editGroupChange();
    void editGroupExit();
    void bitbtnModifyDeviceSave();
    // The 56-byte block of what the window shows.
    QByteArray ContentBlock() const;

    void done(int result) override;

    QLabel* lblChannel;
    QLabel* lblChannelValue;
    QLabel* lblDayType;
    QLabel* lblDayTypeValue;
    QLabel* lblMode;
    QLabel* lblModeValue;
    QLabel* lblCondition;
    QLabel* lblConditionHint;
    QPushButton* bitbtnClearCondition;
    QCheckBox* chkIsEnable;
    QLabel* lblDelay;
    QSpinBox* spineditMinute;
    QLabel* lblMinute;
    QSpinBox* spineditSecond;
    QLabel* lblSecond;
    TZanStringGrid* strgrdGroup;
    QComboBox* cboGroupEnable;
    QLineEdit* editGroup;
    QCheckBox* chkSynEnable;
    QCheckBox* chkSynGroupName;
    std::unique_ptr<TConditionSlotRow> Condition;

    bool IsHadSaved = false;

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override { return false; }
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }

private:
    void Edited();
    // The defValid code of a validity text; -1 when the text is none of them.
    int ValidityCode(const QString& text) const;
    QString ValidityText(int code) const;
    // The group a slot row sends: its number when valid, else 65535.
    quint16 SlotGroup(int row) const;
    TTimerModeContentKey ModeKey() const { return {dIndex_, day_, mode_}; }
    QList<quint16> SlotGroups() const;

    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    QString dIndex_;
    TTimerDayKey day_;
    quint8 mode_ = 0;
    int editRow_ = 0;   // the slot row the in-cell editors lie over
    QList<std::pair<int, QString>> validity_;   // defValid: code and text in the active language
};

void RegisterEditModeContentNewWindow();
