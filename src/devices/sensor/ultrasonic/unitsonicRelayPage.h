#pragma once
// The relay page ("tabRelays", page 6) of the ultrasonic sensor editor: the two relay channels of the sensor, each
// with a remark, a mode (normal or cycle), a switch-on delay in tenths of a second, a protection delay in minutes
// and the on and off times of the cycle.
//
// Choosing a device reads both channels' remarks (0x1682; the reply is taken only when it echoes CurRelayNo, the
// channel asked) into the channel grid, then the settings of the selected channel (0x167E). The save writes the
// remark (0x1684), pauses 200 ms, then the settings (0x1680); a failed remark write sends no settings. The spin
// boxes hold only what the device accepts; the seconds of a delay or time at its whole maximum are 0 and locked.

#include "devices/sensor/area30/pages/unitSensorsHEditorHost.h"
#include "devices/sensor/ultrasonic/zanUltrasonicRelays.h"

#include <QWidget>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class TZanStringGrid;

class TUltrasonicRelayPage final : public QWidget, public ISensorsHPage {
public:
    TUltrasonicRelayPage(ISensorsHEditorHost& host, QTabWidget* pages);

    QComboBox* DeviceList() const override { return cboRelays; }
    // The grid and the remark emptied, every spin box at 0.
    void ClearPage() override;
    void DeviceChosen() override { cboRelaysClick(); }
    void ApplyRights();
    // The grid's titles in the active language; the window lays out its columns after the layout file.
    void SetCaptions();
    void LayOutGrid();

    // The channel whose remark reply is awaited (0: none).
    quint8 CurRelayNo() const { return curRelayNo_; }

    // The controls as the channel's settings say.
    void ShowRelay(const TUltrasonicRelaySettings& settings);
    // The settings as the controls stand, for the selected channel.
    TUltrasonicRelaySettings RelaySettings() const;

    void cboRelaysClick();
    void strGridRelaysClick();
    void btnRelaysClick();
    // A whole maximum leaves no room for seconds (tenths): they become 0 and locked.
    void LockSecondsAtMaximum();

    QGroupBox* grpDevRelays;
    QComboBox* cboRelays;
    QGroupBox* grpRelaysInfo;
    TZanStringGrid* strGridRelays;
    QGroupBox* grpRelaySet;
    QLabel* lblRelayRemark;
    QLineEdit* edtRelayRemark;
    QGroupBox* grpRelayMode;
    QRadioButton* rbtnNormal;
    QRadioButton* rbtncycle;
    QLabel* lblSwitchOnDelay;
    QSpinBox* speditMinute;    // whole seconds 0..25
    QLabel* lblSwitchOnPoint;
    QSpinBox* speditSecond;    // tenths 0..9
    QLabel* lblSwitchOnUnit;
    QLabel* lblProtection;
    QSpinBox* SDelay;          // minutes 0..60
    QLabel* lblProtectionUnit;
    QLabel* lblCycleOn;
    QSpinBox* SOpenM;          // minutes 0..60
    QLabel* lblOpenM;
    QSpinBox* SOPenS;          // seconds 0..59
    QLabel* lblOpenS;
    QLabel* lblCycleOff;
    QSpinBox* ScloseM;
    QLabel* lblCloseM;
    QSpinBox* SCloseS;
    QLabel* lblCloseS;
    QPushButton* btnRelays;
    QPushButton* bitbtnCloseInRelays;

private:
    static constexpr int ColChannel = 1;
    static constexpr int ColRemark = 2;

    bool IsDeviceChosen() const;
    int SelectedChannel() const;
    // Reads and shows the settings of the channel in grid row `row`; false when the device did not answer.
    bool ReadChannel(int row);

    ISensorsHEditorHost& host_;
    quint8 curRelayNo_ = 0;
};
