#pragma once
// TfrmClocksetting ("frmClocksetting"): the alarm clock of one key of a panel (protocol/zanPanelAlarmClock),
// opened beside the panel editor without waiting, so both stay usable. The entry reads the key's record and shows
// it; the installer chooses once on a date, weekdays or the third mode with its number, and the time.
//
// Only the installer's edits count as changes: showing a read record asks nothing on closing. After a failed
// read no mode is shown and nothing can be written until one is chosen, because a record without a mode would
// erase the panel's alarm. While its request waits the dialog does not close (its handler is still running).

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelAlarmClock.h"
#include "ui/forms/zanDialogFrame.h"

class QCloseEvent;
class QFrame;
class QListWidget;
class QRadioButton;
class QSpinBox;
class QTimeEdit;

class TfrmClocksetting final : public TZanDialogFrame, public IClocksettingEntry {
    Q_OBJECT
public:
    explicit TfrmClocksetting(QWidget* owner = nullptr);

    bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint8 key,
                                quint8 page) override;

    QLabel* lblCurRemodeAddr;
    QLabel* lblCurRemodeAddrValue;   // the key
    QLabel* lblCurPage;
    QLabel* lblCurPageValue;
    QGroupBox* grpMode;
    QRadioButton* rbtnOnce;
    QRadioButton* rbtnDays;
    QRadioButton* RbtnMulti;
    QLabel* lblTime;
    QTimeEdit* dtpTime;
    QFrame* panDetail;
    QLabel* lbDate;
    QSpinBox* spinMonth;             // once: the month; third mode: its number
    QLabel* lblabel1;
    QSpinBox* spinDay;
    QListWidget* chbDays;            // Monday first

    // The installer chose a mode (any of the three choices).
    void RbtnMultiClick();
    // The installer changed the time, the date, the number or a weekday.
    void dtpTimeChange();

    // The alarm as the controls show it, the mode from the checked choice.
    TAlarmClock ShownAlarm() const;
    // A record as the panel sent it, shown without counting as a change.
    void ShowAlarm(const TAlarmClock& alarm);

protected:
    void SetFormCaptions() override;
    bool SaveToDevice() override;
    bool SaveToDatabase() override { return false; }
    void RefreshEditor() override { }
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // The detail controls the mode uses; none while no mode is chosen.
    void ArrangeDetail(quint8 mode);
    quint8 ChosenMode() const;

    quint8 keyIndex_ = 0;
    bool showing_ = false;   // the controls are being set from a record, not by the installer
    bool busy_ = false;      // a request of the dialog is waiting
};

void RegisterClocksettingDialog();
