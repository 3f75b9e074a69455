#pragma once
// Decoders of a module's zones: the zone configuration (which channels form which zone) and the zone remarks.
// Frames are given from their length byte on (RecBuf after the wait, or the frame the reply entry received).

#include <QString>
#include <QStringList>
#include <span>

// Zone configuration 0x0005 / 0x1101, called by the page with RecBuf after ReadDeviceConfig. The zone count is
// byte 6 on area-7 models, byte 4 on the others; above 240, or for context 1, nothing happens. By context:
// 11 (zone page) and 12 (channel page): with zones, stores them, then hands the count and the stored zones
// (TZoneConfigResult) to the page the context table names. 16 (scene page): the count, stores. 17 (sequence
// page): the count, stores when there are zones. 19: the key function dialog's zone count, stores when there
// are zones. These need their window open. Any other context stores (a count of 0 then leaves the module
// without zones). A reply with zones that stops before its type's table ends changes nothing and tells the
// installer. False when it was refused or not stored.
bool ShowQueCtrlConfig(std::span<const quint8> frame, quint16 context);
// Rebuilds the device's tmpZone and tmpChns rows from the configuration, in one transaction (the old rows are
// deleted inside it). Channels count 1..maxValue; the layout depends on the area and the channel count. False
// when the frame does not carry the layout or a statement failed (nothing is changed then).
bool SaveQueCtrlConfig(std::span<const quint8> frame, const QString& dIndex, int zoneCount, int maxValue,
                       int deviceArea);

// Zone remark 0xF00B (from the reply entry): zone byte 0, remark 20 bytes from byte 1. By context: 13, 90, 14
// and 50 hand it (TZoneRemarkResult) to the page the context table names, 20 and 21 give the item to the key
// function dialog (added, or as its first item), 178 to the panel's key-function grid. Stored in tmpZone;
// when the context's window is closed nothing is shown or stored.
void ShowZoneRemark(std::span<const quint8> frame, quint16 context);
// Remark and IsUpdatedRemark of the zone's tmpZone row; a zone without a row is not created.
void SaveZoneRemark(quint8 subNetID, quint8 deviceID, quint8 zone, const QString& remark);

// True when one of the items, trimmed, equals the text.
bool IsExistZone(const QStringList& items, const QString& text);
