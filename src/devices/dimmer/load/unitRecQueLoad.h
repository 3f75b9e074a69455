#pragma once
// Load monitor replies, shown in the 6-, 12- and 24-channel load monitors (frm6ChnsLoadCheck,
// frm12ChnsLoadCheck, frm24ChnsLoadCheck) while they are open. Bit groups are read least significant bit first:
// bit 0 of the first byte is channel 1. A closed monitor, or a reply that does not fit it, leaves it as it was;
// the decoders show no error.

#include <span>
#include <QtGlobal>

// The monitors are reached through ILoadCheckLink (values by kind and channel or phase).
//
// 0xE024, sent by a module on its own: only for the device the 12-channel monitor watches. Breakers (when the
// module has 12 channels) from bytes 0-1, fault pictures from bytes 2-3; then the monitor colours its labels.
void Show12ChnsLoadStatus(std::span<const quint8> frame);
// 0xE026: power values in tenths ("0.0"): context 101 the 12-channel monitor, 103 the 24-channel one, 105
// the 6-channel one.
void ShowLoadPower(std::span<const quint8> frame, quint16 context);
// 0xE028 for a module with the monitor's channel count N (context 102: 12, 104: 24, 106: 6): currents
// (bytes 0..N-1 in tenths), phase voltages 1..3 (bytes N..N+2), breakers, fault
// pictures and relays from their bit groups, then the computed power.
void ShowLoadInfo(std::span<const quint8> frame, quint16 context);
// Real-time power of channel c := phase voltage x current / 1000 ("0.0") of the monitor of the context, from
// the texts it shows; "ERROR" when the voltage is no whole number or the current is empty.
void ShowLoadRealTimePower(quint16 context);
// 0xE031, sent by a module at the end of its load test: only from the device the 12-channel monitor watches,
// whose start button is enabled again and whose test status shows other/00056.
void ShowLoadTestEnd(std::span<const quint8> frame);
