#pragma once
// The lamp sub-types of the DMX lamp library in the project database: a sub-type with one channel row per
// channel, written and rewritten in one transaction; its deletion with everything that hangs on it; and its
// start addresses. A sub-type is always named by the pair (lamp type, sub-type code). Every value is bound.

#include <QList>
#include <QString>
#include <optional>

// One channel of a sub-type: its number within the lamp, its change level (1..100) and property code.
struct TDMXChannelRow {
    int ChnsNO = 0;
    int ChangeLevel = 1;
    int PropertyID = -1;
};

// A channel as shown: the property by its name.
struct TDMXChannelShown {
    int ChnsNO = 0;
    int ChangeLevel = 1;
    QString Property;
};

struct TDMXSubType {
    QString Name;
    int QtyChns = 0;
};

// Any sub-type of any lamp type other than exceptCode has this name.
bool IsSubTypeNameTaken(const QString& name, std::optional<int> exceptCode = std::nullopt);
// Another sub-type of the lamp type (other than exceptCode) has this channel count.
bool IsQtyChnsTaken(int lampType, int qtyChns, std::optional<int> exceptCode = std::nullopt);
// The code of the channel property of this name; -1 when there is none.
int DMXPropertyCodeOf(const QString& name);

// Writes a new sub-type (next code over all lamp types) with its channel rows; its code, or nullopt when any
// statement failed (nothing is written then).
std::optional<int> SaveNewSubType(int lampType, const QString& name, int qtyChns, const QList<TDMXChannelRow>& rows);
// Rewrites the sub-type's name, count and channel rows; its start addresses and materials stay.
bool ModifySubType(int lampType, int code, const QString& name, int qtyChns, const QList<TDMXChannelRow>& rows);
std::optional<TDMXSubType> ReadSubType(int lampType, int code);
QList<TDMXChannelShown> ReadSubTypeChannels(int lampType, int code);

// Materials are stored for the sub-type.
bool SubTypeHasMaterials(int lampType, int code);
// Deletes the sub-type's material levels and details, materials, channel rows, start addresses and the
// sub-type itself, in one transaction.
bool DeleteSubType(int lampType, int code);

// The sub-type's start addresses in ascending order.
QList<int> StartAddressesOf(int lampType, int code);
// The device (working-table key) has the channel in the zone.
bool IsZoneChannel(const QString& dIndex, const QString& zoneNo, int channel);
bool HasStartAddress(int lampType, int code, int address);
bool AddStartAddress(int lampType, int code, int address);
bool DeleteStartAddress(int lampType, int code, int address);

// The remark of a DMX lamp sub-type; empty when there is none. Error box
// "(TfrmMain.GetLampSubTypeNoteFrmLampSubType)".
QString GetLampSubTypeNoteFrmLampSubType(quint8 lampType, quint8 lampSubType);
