#pragma once
// What the HVAC object dialog computes for one object row before and after it writes it: the number the panel
// keeps the object under, the four parameter bytes of its function (checked against their ranges), and the
// working-table row that records what was written.

#include "devices/panel/protocol/zanPanelAirRequests.h"

#include <QString>
#include <optional>
#include <vector>

// The panel models with an HVAC page of their own: they number their temperature-indexed objects by temperature.
bool IsAirPageModel(quint16 deviceType);

// The object's number within its type: for the temperature-indexed types (1, 5, 6 on the HVAC-page models, 7 on
// every model) from the temperature T of the label ("24C": T + 1; "75F" with temType 1: T − 31), else the row.
// Nothing when the label holds no temperature the panel can number (1-255).
std::optional<int> AirObjOrderID(quint8 type, const QString& label, int row, quint16 deviceType, quint8 temType);

// The values a row gives for its function (numbers as typed; IDs of the chosen texts; run time parts).
struct TAirObjInput {
    int Parm1 = 0;
    int Parm2 = 0;       // 88: the switch state's ID
    int Parm3 = 0;       // 93: the sent count's ID; 96: the group position
    int Minutes = 0;     // 89
    int Seconds = 0;
};

// Functions the dialog offers.
enum : quint8 { AirObjNone = 0, AirObjScene = 85, AirObjSwitch = 88, AirObjChannel = 89, AirObjSentCount = 93,
                AirObjGroup = 96 };

// The parameter bytes the panel takes for the function; nothing when a value lies outside its range (a
// number 0-255, a level 0-100, a run time up to 3600 s, a group position 1-250) or the function is unknown.
// A group target's (96) two numbers go as typed up to 255, as the working table keeps them: put to 0 above 250
// the panel would hold another value than the table and the page show.
std::optional<std::array<quint8, 4>> AirObjParms(quint8 function, const TAirObjInput& input);

// Writes what the panel took into its tmpAirObjInfo row (every value bound).
bool UpdateTmpAirObjInfo(const QString& dIndex, const TAirObjRecord& object);

// One row the dialog may write.
struct TAirObjRow {
    TAirObjRecord Object;
    bool Changed = false;
};

// Writes the changed rows in their order, one request each; a row written is recorded in tmpAirObjInfo and its
// flag cleared. Stops at the first row the panel does not take (its flag and those after it stay). Whether any
// row was written is `anyWritten`; the result says whether every changed row was.
bool SaveChangedAirObjs(quint8 subNetID, quint8 deviceID, const QString& dIndex, std::vector<TAirObjRow>& rows,
                        bool& anyWritten);
