#pragma once
// The sensor windows that the sensor reply unit writes into. Each window implements its link in its own
// module; the unit finds the open window by its form name and leaves it alone while it is closed: the
// reply is still stored and counted as its table says.

#include <QString>
#include <QStringList>

inline const QString SensorTouchPointFormName = QStringLiteral("frmSensorTouchPoint");
inline const QString SensorLinearityFormName = QStringLiteral("frmSensorLinearity");
inline const QString EditSensorMaxLevelFormName = QStringLiteral("frmEditSensorMaxLevel");
inline const QString ReadyModeFormName = QStringLiteral("frmReadyMode");
inline const QString TwelveChannelSensorFormName = QStringLiteral("frm12ChannelSensor");

// The contexts of the universal-switch status reads whose replies select the enable box below, in the switch and
// in the linear sensor editor.
inline constexpr quint16 SwitchEditorEnableContext = 251;
inline constexpr quint16 LinearEditorEnableContext = 252;

// The switch and linear sensor editors' enable box cboDeviceEnable: selects the item with this text.
class ISensorDeviceEnableLink {
public:
    virtual ~ISensorDeviceEnableLink() = default;
    virtual void SelectDeviceEnable(const QString& note) = 0;
};

// frmSensorTouchPoint, the switch sensor editor.
class ISensorTouchPointLink : public ISensorDeviceEnableLink {
public:
    // editDelay: the delay of the types whose delay has no hours.
    virtual void ShowDelay(int seconds) = 0;
    // spHour, spMinute, spSecond: the delay of the types with long delays.
    virtual void ShowDelayParts(int hours, int minutes, int seconds) = 0;
    // editReportDelay.
    virtual void ShowReportDelay(int seconds) = 0;
    // cboTouchOffAgain: selects the item with this text.
    virtual void SelectTouchOffAgain(const QString& note) = 0;
    // lbStatus: the sensor's status text.
    virtual void ShowStatus(const QString& text) = 0;
};

// frmSensorLinearity, the linear sensor editor (only its enable box is written by replies).
class ISensorLinearityLink : public ISensorDeviceEnableLink {};

// frmEditSensorMaxLevel: lblCurLevelValue, the sensor's current level (shown, never stored).
class IEditSensorMaxLevelLink {
public:
    virtual ~IEditSensorMaxLevelLink() = default;
    virtual void ShowCurLevel(int level) = 0;
};

// frmReadyMode: its grid strgrd (row 0 and column 0 fixed).
class IReadyModeLink {
public:
    virtual ~IReadyModeLink() = default;
    virtual void SetGridCell(int col, int row, const QString& text) = 0;
};

// frm12ChannelSensor: redraws the row of a target the reply stored, in the analog grid sgridObjectTest or the
// target grid strgrdObject, when the object lies in the grid's shown range.
class ITwelveChannelSensorLink {
public:
    virtual ~ITwelveChannelSensorLink() = default;
    virtual void RedrawTarget(bool analogGrid, quint8 input, quint8 state, quint8 object) = 0;
};

// The open window behind each link, or nullptr.
ISensorTouchPointLink* SensorTouchPointLink();
ISensorLinearityLink* SensorLinearityLink();
IEditSensorMaxLevelLink* EditSensorMaxLevelLink();
IReadyModeLink* ReadyModeLink();
ITwelveChannelSensorLink* TwelveChannelSensorLink();
