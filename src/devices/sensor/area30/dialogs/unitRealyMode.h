#pragma once
// The motion sensors' ready-mode dialog ("frmReadyMode"), opened by the switch sensor editor's configuration page:
// whether the ready mode is active and its countdown (a number of seconds, or hours, minutes and seconds for the
// time set), and its eight ready targets with a value each. It always works on the device: the entry reads the
// mode, the eight targets of sensor type 0 in the type's block (the reply unit fills their rows through
// IReadyModeLink) and the values; the rows are edited with editors laid over the chosen row, every edit marks its
// row, and the save writes the marked targets and values and then the mode. A mode the sensor did not report shows
// neither state and a countdown without a value (shown, to be set), and the save asks for them.

#include "devices/sensor/switch/zanReadyModeRows.h"
#include "devices/sensor/protocol/zanSensorReplyLinks.h"
#include "devices/sensor/protocol/zanSensorAddressLabels.h"
#include "devices/sensor/switch/zanSensorTouchPointDialogs.h"
#include "ui/forms/zanForm.h"

#include <QDialog>
#include <array>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;
class QSpinBox;
class TZanStringGrid;
class TUnreadSettings;

class TfrmReadyMode final : public TZanFormOf<QDialog>, public IReadyModeEntry, public IReadyModeLink {
    Q_OBJECT
public:
    enum TColumn { NumberCol = 1, SubNetCol, DeviceCol, KindCol, FirstCol, SecondCol, RunTimeCol, ValueCol };

    explicit TfrmReadyMode(QWidget* owner);

    void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model) override;
    void SetGridCell(int col, int row, const QString& text) override;

    // Handlers.
    void strgrdSelectCell(int row);
    void cbKindChange();
    void cbKindExit();
    void editSubNetIDChange();
    void editSubNetIDExit();
    void editDeviceIDChange();
    void editDeviceIDExit();
    void editFirstChange();
    void editFirstExit();
    void editSecondChange();
    void editSecondExit();
    void editConnNumChange();
    void editConnNumExit();
    void scrbarBrightChange();
    void scrbarBrightExit();
    void spineditMinuteChange();
    void spineditSecondChange();
    void RunTimeExit();
    void cboSwitchStatusExit();
    void cboCurtainStatusExit();
    void chkActiveClick();
    void FormClick();
    void btnSaveClick();

    bool IsRowMarked(int row) const { return marksCreated_ && ReadyRowChanged[std::size_t(row - 1)]; }
    quint16 CurReadyDeviceType = 0;
    int CurReadyRow = 0;
    std::array<bool, ReadyModeRows> ReadyRowChanged{};

    TSensorAddressLabels DeviceLabels;   // grpDeviceInfo
    QGroupBox* bgReadyMove;
    QCheckBox* chkActive;
    QLabel* labTime;
    QLineEdit* editTime;
    QSpinBox* spHour;
    QLabel* lblOne;
    QSpinBox* spMinute;
    QLabel* lblTwo;
    QSpinBox* spSecond;
    TZanStringGrid* strgrd;
    QLineEdit* editSubNetID;
    QLineEdit* editDeviceID;
    QComboBox* cbKind;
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
    QLineEdit* editConnNum;
    QCheckBox* chkIsSynSubNetID;
    QCheckBox* chkSynDeviceID;
    QCheckBox* chkSynKind;
    QCheckBox* chkSynBright;
    QPushButton* btnSave;
    QPushButton* btnExit;

protected:
    void SetFormCaptions() override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void CreateControls();
    void LayOutGrid();
    void FillLists();
    // The countdown controls as the active box and the type want them.
    void ShowCountdown();
    bool IsTargetRow(int row) const;
    int RowKind(int row) const;
    int ChosenKind() const;
    // The parameter editors of the kind shown on the current row, filled from its cells.
    void ShowKindEditors(int kind);
    void HideEditors();
    // Every visible editor written into the current row (the exits); with `all`, the kind list and the value too.
    void CommitEditors(bool all);
    void MarkRow(int row);
    // Writes the cell; when it changed, marks the row and enables the save button.
    void Commit(int col, int row, const QString& text);
    void CheckRange(QLineEdit* edit, int minimum, int maximum, const QString& fallback);
    // Minutes 0..60 and seconds 0..59, at most 60:00, each correction with its message.
    void CheckRunTime();
    bool Save();
    bool SaveTargets(quint8 block);
    bool SaveValues();

    // The countdown's controls of the type: a number of seconds, or hours, minutes and seconds.
    QList<QWidget*> CountdownControls() const;

    TUnreadSettings* unread_;
    quint8 subNetID_ = 0;
    quint8 deviceID_ = 0;
    bool marksCreated_ = false;
};

// Registers frmReadyMode.
void RegisterReadyModeDialog();
