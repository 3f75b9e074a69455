#pragma once
// The configuration page ("tabsheetConfig") of the switch sensor editor: the device and the action edited, the
// motion sensor's master/slave mode (in the window caption), the action delay (seconds, or hours, minutes and
// seconds for the hours group) and the report delay of action 1, each read from the working table when read
// before and from the device otherwise, each saved with its own button; the presence status of the sensors that
// report one; the buttons that open the master/slave, light-on hold and ready-mode dialogs by name; and the
// targets of the chosen action (TSensorTouchPointTargets), read again whenever the action is chosen.

#include "devices/sensor/switch/unitSensorTouchPointHost.h"

#include <QVariant>
#include <QWidget>
#include <optional>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class TSensorTouchPointTargets;

class TSensorTouchPointConfigPage final : public QWidget, public ISensorsHPage {
public:
    TSensorTouchPointConfigPage(ISensorTouchPointHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cboDeviceInSetup; }
    void ClearPage() override;
    void DeviceChosen() override { cboDeviceInSetupClick(); }

    // What the replies show.
    void ShowDelay(int seconds);
    void ShowDelayParts(int hours, int minutes, int seconds);
    void ShowReportDelay(int seconds);
    void ShowStatus(const QString& text);
    // The target grid's titles.
    void SetTexts();
    // Whether the delay field holds a delay other than 0.
    bool HasDelay() const;
    // The refresh: the device's targets and blocks are deleted from the working tables, its action delay marked
    // unread, and the device chosen again.
    void Refresh();
    void ApplyRights();

    void cboDeviceInSetupClick();
    void cboActionTypeClick();
    // True unless reading the motion sensor's mode failed.
    bool CheckIsHasMainSubTable(quint8 subNetID, quint8 deviceID, quint16 deviceType);
    void btnSaveDelayClick();
    void btnReportDelaySaveClick();
    void btnStatusClick();
    void btnSensorMainSubTableClick();
    void btnSetTimeClick();
    void btnSetReadyModeClick();

    QGroupBox* grpSelDeviceInConfig;
    QComboBox* cboDeviceInSetup;
    QGroupBox* grpSelActionType;
    QComboBox* cboActionType;
    QGroupBox* grpSetDelay;
    QLineEdit* editDelay;
    QSpinBox* spHour;
    QSpinBox* spMinute;
    QSpinBox* spSecond;
    QLabel* lblDelay;
    QPushButton* btnSaveDelay;
    QGroupBox* grpSetReportDelay;
    QLineEdit* editReportDelay;
    QPushButton* btnReportDelaySave;
    QGroupBox* grpStatus;
    QLabel* lbStatus;
    QPushButton* btnStatus;
    QPushButton* btnSensorMainSubTable;
    QPushButton* btnSetTime;
    QPushButton* btnSetReadyMode;
    QPushButton* btnClose;
    TSensorTouchPointTargets* grpObject;

protected:
    // The targets box is laid out again whenever the page shows: a language switch puts it back where the layout
    // file has it.
    void showEvent(QShowEvent* event) override;

private:
    bool IsDeviceChosen() const;
    bool IsActionChosen() const;
    // The delay controls emptied (the status stays: the action choice does not ask for it again).
    void ClearDelays();
    // The delay controls emptied, enabled for action 1 only, and the hours or the seconds form shown.
    void PrepareDelayControls();
    void LayOutTargetsBox();
    // The action's delays from the working table, else from the device; false when a read failed.
    bool ShowDelays(const QVariant& dIndex);
    // The delay to save in seconds; nullopt (after saying why) when it is out of range.
    std::optional<int> DelaySeconds() const;
    void editDelayChange(QLineEdit* edit, QPushButton* save);
    QVariant DeviceIndex() const;
    QString ErrorTag(const char* handler) const;

    ISensorTouchPointHost& host_;
};
