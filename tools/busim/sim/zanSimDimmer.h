#pragma once
// Simulated dimmer and relay modules: what they answer to the requests of the program's dimmer family, as rule
// tables. Zones, channels, scenes, sequences and the other items are kept in the device's memory, so that
// whatever the program writes it reads back. A scene write carries the levels of its zone's channels in channel
// order; the module keeps them at their channels' places, where the scene read answers them.
//
// Kinds registered (device type: channels):
// - old-layout modules (0xF0xx channel codes): 12-channel dimmers 7, 23, 30; 4-channel relays 429 and, with
//   circuit current warnings, 423 (and the 12-channel 433); the load-monitoring relays 424, 426 and 428 (6, 12 and 24 channels:
//   zanSimDimmerLoad); the 12-channel module 601 that keeps its sequences in one zone; the hotel
//   room module 603 (9 channels, curtain, fire items, delay tables);
// - the 512-channel show controller 21 (0x11xx codes, long frames, two-byte channel and scene numbers);
// - the DALI module 40 (64 channels, old-layout zones and scenes plus the 0xA0xx codes; its line of ballasts:
//   zanSimDimmerDALI);
// - the 96-channel DMX modules 850 and 851 (channel groups; 851's relay groups share the level records of its
//   dimmer groups) and the network control host 29 (24 bus items).

#include <QtGlobal>

class TSimDevice;

// Registers the kinds above with the simulator (RegisterSimDeviceKind), once. Devices created afterwards get
// them.
void RegisterSimDimmerKinds();

// Sequences of a zone a simulated module has before any is created or deleted (all released). A zone keeps
// its count N: 0xF069 creates N + 1 (or takes an existing place into use), 0xF072 deletes only the last,
// 0xF06B / 0xF06E release and resume a place, 0xF068 reports N and the status bits.
constexpr int SimSequencePlaces = 8;
// Sequences in use a simulated module holds over all its zones; 0xF070 -> 0xF071 answers what is left.
constexpr int SimSequenceMemory = 32;

// Every old-layout module keeps the level each channel was last set to at once (0x0031 -> 0x0032; channel
// SimAllChannels sets them all); 0 for a channel never set.
constexpr int SimAllChannels = 255;
int SimChannelLevel(const TSimDevice& device, int channel);
