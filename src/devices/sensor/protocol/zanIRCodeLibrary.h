#pragma once
// The IR code library of the project (tblRemoteDevice: pieces of equipment; tblRemoteCode: their codes), as the
// ultrasonic sensor's emitter page reads it. Equipment and codes are picked by their IDs, always bound: a name
// with a quote finds its codes like any other.

#include <QString>
#include <optional>
#include <vector>

struct TIRLibraryEntry {
    int ID = 0;
    QString Remark;
};

struct TIRLibraryCode {
    QString Code;      // packets separated by ";", each 16 hexadecimal values separated by " "
    int QtyPack = 0;
};

// Every piece of equipment, by name.
std::vector<TIRLibraryEntry> IRLibraryEquipment();
// The codes of one piece of equipment, by ID.
std::vector<TIRLibraryEntry> IRLibraryCodes(int equipmentID);
// The code with that ID when it belongs to that equipment.
std::optional<TIRLibraryCode> IRLibraryCodeOf(int codeID, int equipmentID);
