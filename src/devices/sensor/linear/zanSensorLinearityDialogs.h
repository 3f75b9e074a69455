#pragma once
// The linear sensors' dialogs that the editor's configuration page opens by name, and what they use of the open
// editor. Each dialog implements its entry, which the page calls before showing it modally (the first argument is
// the way of data in the dialogs' coding, 0 the device). A name with no registered dialog opens nothing and shows
// "This window is not available."

#include <QString>
#include <QtGlobal>

inline constexpr const char* EditSensorLinearityLevelFormName = "frmEditSensorLinearityLevel";
inline constexpr const char* EditSensorMaxLevelDialogName = "frmEditSensorMaxLevel";
inline constexpr const char* EditSensorChangeValueFormName = "frmEditSensorChangeValue";
inline constexpr const char* EditJumpinessValueFormName = "frmEditJumpinessValue";

// frmEditSensorLinearityLevel: the eight level starts of the sensor type.
class IEditSensorLinearityLevelEntry {
public:
    virtual ~IEditSensorLinearityLevelEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 sensorType, quint8 deviceID,
                                        quint8 subNetID) = 0;
};

// frmEditSensorMaxLevel: the maximum level (and the current level shown).
class IEditSensorMaxLevelEntry {
public:
    virtual ~IEditSensorMaxLevelEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint16 deviceType, quint8 sensorType,
                                        quint8 deviceID, quint8 subNetID) = 0;
};

// frmEditSensorChangeValue: the change low limit.
class IEditSensorChangeValueEntry {
public:
    virtual ~IEditSensorChangeValueEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, quint8 deviceID, quint8 subNetID) = 0;
};

// frmEditJumpinessValue: the jumpiness range; `dIndex` is the device's working row.
class IEditJumpinessValueEntry {
public:
    virtual ~IEditJumpinessValueEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 wayOfData, const QString& model, const QString& dIndex,
                                        quint8 deviceID, quint8 subNetID) = 0;
};

// What the dialogs use of the open editor ("frmSensorLinearity", found by name).
class ISensorLinearityDialogLink {
public:
    virtual ~ISensorLinearityDialogLink() = default;
    // The level-start dialog wrote at least one block: the editor shows its block grid again when it closes.
    virtual void SetLevelChanged() = 0;
    // The maximum-level dialog wrote a new maximum: column 2 of block 8's row becomes this text.
    virtual void SetLastBlockRange(const QString& range) = 0;
};
