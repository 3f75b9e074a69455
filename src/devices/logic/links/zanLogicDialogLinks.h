#pragma once
// Dialogs of the logic controller family that other families open by window name: each implements its entry,
// which the opener calls before showing the dialog modally. While the logic family has not registered a dialog,
// opening it says that it is not available yet.

#include <QString>
#include <QtGlobal>

inline constexpr const char* EditMainObjFormName = "frmEditMainObj";

// frmEditMainObj, the logic controller's target editor. Switch sensors open it for the targets of their own
// master/slave actions: block 2 for the first action, 3 for the second.
class IEditMainObjEntry {
public:
    virtual ~IEditMainObjEntry() = default;
    virtual void ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 block, const QString& model,
                                        quint16 deviceType, quint8 sensorType, quint8 reserved) = 0;
};
