#pragma once
// The fixed channels of a hotel room module and the notes of the code tables its states are chosen from.

#include <QString>
#include <QStringList>

// Channels 1, 2, 7 and 8 take a level, 3 to 6 (relays) an on/off state of defOnOff, 9 (the curtain) a state of
// defCurtainStatus; any other channel is none of these.
enum class THotelChannelKind { Level, Switch, Curtain, Other };
THotelChannelKind HotelChannelKind(int channel);

// The notes of a definition table in the active language: `sql` selects them with %1 for the note column
// (NoteInChn or NoteInEng), in the order it gives.
QStringList LanguageNotesOf(const QString& sql);
