#pragma once
// Dialogs of the logic controller family that other families open by window name: each implements its entry,
// which the opener calls before showing the dialog modally. While the logic family has not registered a dialog,
// opening it says that it is not available yet.

#include <QString>
#include <QtGlobal>

inline constexpr const char* EditMainObjFormName = "frmEditMainObj";

// frmEditMainObj, the target grid of the logic controllers' controlled groups. Switch sensors open it for the
// targets of their own master/slave actions: block 2 for the first action, 3 for the second, with their sensor
// type as the group number; logic openers pass the group number (up to 500) and ignore the caller byte.
class IEditMainObjEntry {
public:
    virtual ~IEditMainObjEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 callerByte, const QString& model,
                                        quint16 deviceType, quint16 groupNo, quint8 spare) = 0;
};
