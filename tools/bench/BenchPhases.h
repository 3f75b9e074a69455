#pragma once
// The benchmark's phases; each runs in a process of its own (tavix_bench --phase ...).

class QString;

// The echo side of the raw ping-pong: answers every datagram to its sender, until killed.
int RunEcho();
// `count` round trips of each kind.
int RunRequests(int count);
// Whole reads of the dimmer editor and the converter windows, each `rounds` times after a warm-up; `only` one kind
// of them ("dimmer", "converters", "eib") when not empty.
int RunReads(int rounds, const QString& only);
// A fast search of the demo installation (devices 0) or of that many simulated devices.
int RunSearch(int devices);
// The program idle for `seconds` with that many devices (0: the demo's) announcing, then with none.
int RunIdle(int seconds, int devices);
// A restore's checks before its first frame and the choice of a large backup, each `rounds` times after a warm-up;
// `only` one file's ("dimmer", "hotel", "tables", "large", "eib", "logic") when not empty.
int RunRestore(int rounds, const QString& only);
// A backup's INI file written again through the building file as its backup writes it, each `rounds` times; `only`
// one kind of them ("demo", "memory", "logic") when not empty.
int RunWrite(int rounds, const QString& only);
// Saves of many files or keys (a folder's copy, the designer's shipped icons, settings written key by key), each
// `rounds` times.
int RunSaves(int rounds);
// `count` frames of each of two kinds handed straight to the dispatcher with nothing held (the receive path's own
// cost of a frame).
int RunDispatch(int count);
