#pragma once
// The IR code library of the project (tblRemoteDevice: appliances; tblRemoteCode: their learned codes). The IR
// learner writes it; the IR sender page and the ultrasonic sensor's emitter page read it. Every name that comes
// from the user reaches SQL bound, so a name with a quote is stored and found like any other.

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

// Every appliance, by name.
std::vector<TIRLibraryEntry> IRLibraryEquipment();
// The codes of one appliance, by ID.
std::vector<TIRLibraryEntry> IRLibraryCodes(int equipmentID);
// The code with that ID when it belongs to that appliance.
std::optional<TIRLibraryCode> IRLibraryCodeOf(int codeID, int equipmentID);

// The code named `codeRemark` of the appliance named `applianceRemark` (the first such appliance, then code, by ID).
std::optional<TIRLibraryCode> IRLibraryCodeNamed(const QString& applianceRemark, const QString& codeRemark);

// The ID of the appliance of that name.
std::optional<int> IRLibraryApplianceID(const QString& remark);
// Whether the appliance holds a code of that name.
bool IRLibraryHasCodeNamed(int equipmentID, const QString& remark);
// Stores a learned code under the appliance: the code of that name is overwritten, else a new code gets the
// appliance's next number. False when the statement failed (nothing is changed then).
bool StoreIRLibraryCode(int equipmentID, const QString& remark, const TIRLibraryCode& code);

// Whether an appliance of that name exists.
bool IsIRApplianceNameUsed(const QString& remark);
// A new appliance numbered (largest + 1, 1 for the first): its ID, nothing when the statement failed.
std::optional<int> AddIRLibraryAppliance(const QString& remark);
bool RenameIRLibraryAppliance(int equipmentID, const QString& remark);
// The appliance and every code of it, in one transaction.
bool DeleteIRLibraryAppliance(int equipmentID);
// Whether another code of the appliance (not codeID) has that name.
bool IsIRCodeNameUsedByOther(int equipmentID, int codeID, const QString& remark);
bool RenameIRLibraryCode(int equipmentID, int codeID, const QString& remark);
bool DeleteIRLibraryCode(int equipmentID, int codeID);
