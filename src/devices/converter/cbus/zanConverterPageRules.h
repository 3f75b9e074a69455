#pragma once
// Which pages and controls of the area-24 converter window a converter type has, and which of its pages the
// working mode the converter reports leaves: the type's controls apply when a converter is chosen, the mode's
// pages after its mode was read or saved. Pure rules, so the window and its tests share them.

#include <QString>
#include <QtGlobal>
#include <optional>

// A page or control shown (true), hidden (false) or left as it is (nullopt).
using TShownOrKept = std::optional<bool>;

struct TConverterTypeControls {
    bool CommandPageIsRs232 = false;   // the command page reads "RS232->BUS" (else the configuration caption)
    TShownOrKept BusToRs232Page;
    TShownOrKept Rs485Pages;
    TShownOrKept OptionGroup;          // the RS232 serial port's group (gbRs232Option)
    bool ModeGroup = false;            // grpMode
    TShownOrKept Rs485Option;          // the RS485 serial port's button (btn485option)
    bool NetInfo = false;              // grpNetInfo
    bool ModeLabel = true;             // the command's mode on the command page (lblCMDModeValue)
};
TConverterTypeControls ConverterTypeControls(quint16 deviceType);

// The pages a mode leaves: the command page, the bus-to-RS232 page and both RS485 pages. Nothing for a type
// without modes, whose pages stay as they are.
struct TConverterModePages {
    bool Commands = false;
    bool BusToRs232 = false;
    TShownOrKept Rs485;
};
std::optional<TConverterModePages> ConverterPagesByMode(quint16 deviceType, quint8 mode);

// The command page's commands: the 1005's Samsung commands, the RS232-to-bus commands of the C-BUS types (1..200
// on the 1016, 1..99 on the others); 0 for another type. The hint of that range: frmSumSungConvertToZanBus/00068
// on the 1016, 00040 on the others.
int LastCommandOnPage(quint16 deviceType);
QString CommandRangeHint(quint16 deviceType);
