#pragma once
// The entry of the EIB table dialog ("frmEditEIB"), which the EIB converter window opens for the rows its grid
// shows: the converter, and the grid whose rows the dialog copies and writes back.

#include <QString>

class TZanStringGrid;

class IEditEIBEntry {
public:
    virtual ~IEditEIBEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint16 deviceType, const QString& model,
                                        TZanStringGrid* grid) = 0;
};

inline constexpr char EditEIBFormName[] = "frmEditEIB";
