#pragma once
// The simulated newer EIB converter 1040: lighting, curtain and scene entries per zone and the curtain mode of each
// zone. The entry writes 0x0156 are the target-write rule's (zanSimTargetWrites.h: kept under [kind, zone, entry,
// zone] for lighting and curtain, [2, zone, scene, entry] for scenes); this kind reads them back:
//
// - 0x0154 [kind 0 or 1, zone, entry] -> 0x0155 [F8, the 8 bytes written]; never written: [F8, kind, zone, entry,
//   zone, 255, 0, 0, 0] (light number 255: not used);
// - 0x0154 [2, zone, scene, entry] -> 0x0155 [F8, the 11 bytes written]; never written: [F8, 2, zone, scene, entry,
//   then zeros];
// - 0x0192 [zone] -> 0x0193 [F8, zone, mode] (1 curtain control until written); 0x0194 [zone, mode 1 or 2] ->
//   0x0195 [F8], or [F5] and nothing kept from a device that refuses writes.
// Zones are 1..28, entries 1..99, scenes 1..12; a request outside them, or too short, gets no answer.

#include <QByteArray>
#include <QtGlobal>

class TSimBus;
class TSimDevice;

// Registers the 1040's reads and the curtain mode, and the target-write rules its entry writes are kept by.
void RegisterSimConverterEibNewKinds();

// What the device keeps: an entry as the page kind's read answers it after the status, and a zone's curtain mode.
QByteArray SimEibNewEntry(const TSimDevice& device, quint8 kind, quint8 zone, quint8 entryNo, quint8 sceneNo = 0);
void SetSimEibNewEntry(TSimDevice& device, const QByteArray& written);   // the 8 or 11 bytes of a 0x0156 write
quint8 SimEibNewCurtainMode(const TSimDevice& device, quint8 zone);
void SetSimEibNewCurtainMode(TSimDevice& device, quint8 zone, quint8 mode);

// A configured start: lighting entries 1 and 2 of zone 1, curtain entry 1 of zone 2 in scene control, scene 1 of
// zone 1 with two targets.
void PresetSimEibNewConverter(TSimDevice& device);
// The demo's 1040 "Villa EIB gateway" at 1/138, preset.
void AddSimDemoEibNewConverter(TSimBus& bus);
