#pragma once
// The dialogs the logic-table page opens by window name, each through its entry (called before it is shown).
// Until the logic family registers a dialog, opening it says that it is not available yet. What a dialog hands
// back (saved, copied, restored) the page asks its entry after the dialog closed.

#include <QString>
#include <QtGlobal>

inline constexpr const char* ModifyLogicDrawingFormName = "frmModifyLogicDrawing";
inline constexpr const char* ModifyLogicNoFormName = "frmModiflyLogicNoFor1102";
inline constexpr const char* ModifyHolidayFormName = "frmModifyHoliday";
inline constexpr const char* CopyHolidayFormName = "frmCopyHoliday";
inline constexpr const char* LogicBackupFormName = "frmBackData";
inline constexpr const char* AllControlGroupsFormName = "frmsetAllcontrollgroup";

// frmModifyLogicDrawing, the graphical logic-table editor: the logic number of the weekday or day type chosen;
// Load reads it as its load button does. Sets IsHadSaved when it saved.
class IModifyLogicDrawingEntry {
public:
    virtual ~IModifyLogicDrawingEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint16 logicNo, quint8 subNetID, quint8 deviceID, const QString& model,
                                        quint16 deviceType, quint8 weekIndex, const QString& dayTypeText) = 0;
    virtual void Load() = 0;
};

// frmModiflyLogicNoFor1102: the logic number of each weekday of a day type. Sets IsHadSaved when it saved.
class IModifyLogicNoEntry {
public:
    virtual ~IModifyLogicNoEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model,
                                        const QString& dayTypeText, int dayTypeIndex, quint16 deviceType,
                                        quint8 weekIndex) = 0;
};

// frmModifyHoliday: a day type's remark and dates. Sets IsHadSaved when it saved.
class IModifyHolidayEntry {
public:
    virtual ~IModifyHolidayEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 holidayIndex,
                                        const QString& dayTypeText, quint16 deviceType) = 0;
};

// frmCopyHoliday: a day type copied to others.
class ICopyHolidayEntry {
public:
    virtual ~ICopyHolidayEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 weekIndex, quint8 holidayIndex, quint8 deviceID, quint8 subNetID,
                                        quint16 deviceType) = 0;
    virtual bool HolidayCopied() const = 0;        // something was copied
    virtual bool HolidayListChanged() const = 0;   // a day type's remark or dates changed
};

// frmBackData: the logic backup and restore.
class ILogicBackupEntry {
public:
    virtual ~ILogicBackupEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 holidayIndex, quint8 subNetID, quint8 deviceID,
                                        quint16 deviceType) = 0;
    virtual bool Restored() const = 0;   // the device got data back
};

// frmsetAllcontrollgroup (1105-1107): every controlled group of the device (shown beside the editor). The device
// text is "sub-net-device-model"; an open window takes the device as one more choice and lists its groups.
class IAllControlGroupsEntry {
public:
    virtual ~IAllControlGroupsEntry() = default;
    virtual void AddAndSelectDevice(const QString& deviceText) = 0;
};
