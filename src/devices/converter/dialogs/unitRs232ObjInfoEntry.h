#pragma once
// The entry of the converter's serial string dialog ("frmRs232ObjInfo"), which the area-24 converter window
// opens for the strings of one command of a bus-to-serial table: page 0 the bus-to-RS232 table (table kind 2),
// page 1 the bus-to-RS485 table (table kind 4). The dialog edits the strings kept in the window's command
// tables and writes the confirmed ones back into them; the page shows its grid again from the tables when it
// closes.

#include <QString>

class IRs232ObjInfoEntry {
public:
    virtual ~IRs232ObjInfoEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int commandNo, const QString& model,
                                        quint8 page) = 0;
};

inline constexpr char Rs232ObjInfoFormName[] = "frmRs232ObjInfo";
