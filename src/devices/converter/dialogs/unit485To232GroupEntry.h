#pragma once
// The entry of the RS232/RS485 converter's switch groups dialog ("frm485To232Group"), which the window's group
// page opens for its converter: the converter, and whether the dialog wrote new groups to it.

#include <QString>

class I485To232GroupEntry {
public:
    virtual ~I485To232GroupEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(const QString& model, quint8 subNetID, quint8 deviceID,
                                        const QString& dIndex) = 0;
    virtual bool IsGroupSaved() const = 0;
};

inline constexpr char Rs485GroupFormName[] = "frm485To232Group";
