#pragma once
// The entry the area-24 converter window's two command dialogs share, the command remark dialog
// ("frmEditSumSungCMDRemark") and the command configuration dialog ("frmEditSumSungCMDConfig"): the converter,
// its type and the table kind whose commands the dialog edits (1 for the command page's commands).

#include <QString>

class IConverterCommandDialogEntry {
public:
    virtual ~IConverterCommandDialogEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, const QString& model, quint16 deviceType,
                                        quint8 tableKind) = 0;
};

inline constexpr char EditCommandRemarkFormName[] = "frmEditSumSungCMDRemark";
inline constexpr char EditCommandConfigFormName[] = "frmEditSumSungCMDConfig";
