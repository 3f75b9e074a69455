#pragma once
// The entry of the converter's trigger option dialog ("frmRs232To485Option"), which the area-24 converter
// window opens for the bus-to-serial tables: page 0 the bus-to-RS232 table (table kind 2), page 1 the
// bus-to-RS485 table (table kind 4). The dialog edits the triggers kept in the window's command tables and
// writes the confirmed ones back into them; the page shows its grid again from the tables when it closes.

#include <QString>

class IRs232To485OptionEntry {
public:
    virtual ~IRs232To485OptionEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, int commandNo, const QString& model,
                                        quint8 page) = 0;
};

inline constexpr char Rs232To485OptionFormName[] = "frmRs232To485Option";
