#pragma once
// The 12-channel sensor's input dialogs, which the inputs page of its editor opens by name: each implements its
// entry, which the page calls before showing the dialog modally (an entry that answers false shows nothing). A
// name with no registered dialog opens nothing and shows "This window is not available.". The dialogs reach the
// inputs page back through I12SensorInputsLink of the open editor.

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

inline constexpr const char* Edit12SensorOnOffRemarkFormName = "frmEdit12SensorOnOffRemark";
inline constexpr const char* Edit12SensorOffDelayFormName = "frmEdit12SensorOffDelay";
inline constexpr const char* EditPoweronResumeMultiSensorFormName = "frmEditPoweronResumeMultiSensor";
inline constexpr const char* EditSwitchTypeOfMultiSensorFormName = "frmEditSwitchTypeOfMultiSensor";
inline constexpr const char* EditSensorModeFormName = "frmEditSensorMode";

// frmEdit12SensorOnOffRemark: the remarks of the inputs' states. `analogCaller` 0 from the inputs page, 1 from
// the analog test page; the way in the dialogs' coding (0 device).
class IEdit12SensorOnOffRemarkEntry {
public:
    virtual ~IEdit12SensorOnOffRemarkEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 analogCaller, quint8 subNetID,
                                        quint8 deviceID) = 0;
};

// frmEdit12SensorOffDelay: the close delays.
class IEdit12SensorOffDelayEntry {
public:
    virtual ~IEdit12SensorOffDelayEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 subNetID,
                                        quint8 deviceID) = 0;
};

// frmEditPoweronResumeMultiSensor: the states the inputs of switch type 0 take at power-on.
class IEditPoweronResumeMultiSensorEntry {
public:
    virtual ~IEditPoweronResumeMultiSensorEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int inputCount, const QString& model) = 0;
};

// frmEditSwitchTypeOfMultiSensor and frmEditSensorMode: the inputs' switch types and modes.
class IEditMultiSensorInputsEntry {
public:
    virtual ~IEditMultiSensorInputsEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, int inputCount,
                                        const QString& model) = 0;
};

// FrmEnableHighLow: the analog channels' enables and limits, opened from the analog test page (its grid is the
// dialog's source and gets the values back).
inline constexpr const char* EnableHighLowFormName = "FrmEnableHighLow";
class IEnableHighLowEntry {
public:
    virtual ~IEnableHighLowEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 deviceID, quint8 subNetID) = 0;
};

// What the dialogs use of the inputs page of the open editor (frm12ChannelSensor): the input grid strgrdOnOffInfo
// (row 0 the titles; cells from column 0) and its device choice, which reads every input again.
class I12SensorInputsLink {
public:
    virtual ~I12SensorInputsLink() = default;
    virtual QList<QStringList> InputGridRows() const = 0;
    virtual void SetInputGridCell(int col, int row, const QString& text) = 0;
    virtual void ReadInputsAgain() = 0;
};

// What the remarks and limits dialogs use of the analog test page of the open editor, when opened from there: the
// analog grid sgridSwitchInfoInTest (row 0 the titles; column 1 the analog input, 2 its channel, 3 the remark,
// 4 the enable, 5 and 6 the low and high limit).
class I12SensorAnalogLink {
public:
    virtual ~I12SensorAnalogLink() = default;
    virtual QList<QStringList> AnalogGridRows() const = 0;
    virtual void SetAnalogGridCell(int col, int row, const QString& text) = 0;
};
