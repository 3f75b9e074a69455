#pragma once
// The entry of the converter's serial settings dialog ("frmSetCom"), which the area-24 converter window opens
// for one of the converter's serial ports: 0 the RS232 port, 1 the RS485 port of the 1013.

#include <QtGlobal>

class ISetComEntry {
public:
    virtual ~ISetComEntry() = default;
    virtual bool ReceiveValueFrmSrcForm(quint8 subNetID, quint8 deviceID, quint8 port) = 0;
};

inline constexpr char SetComFormName[] = "frmSetCom";
