#pragma once
// The item lists of the target editor's parameter combos, read once when the editor is created.
//
// Fixed lists (audio functions and their options, volumes, temperatures) are texts of the program in the
// active language; the others are the notes of code tables in the active language, in the order the editor
// lists them: ON/OFF (defUniversalSwitchStatus without ID 100), T/H modes (tmpThMode), security modes
// (defModeForSecurityModule), curtain states (defCurtainStatus), valid (defValid), fan speeds
// (tmpAirControlMode2), HVAC modes (tmpAirControlMode1), GPRS controls (tmpAirControlGPRS) and send counts
// (tmpSentCount). A value's code is its index in the list (and the ID for the tables listed by ID).

#include <QStringList>
#include <QtGlobal>

struct TTargetParamLists {
    QStringList AudioFunctions;  // 1 source, 2 play mode, 3 list/channel, 4 play control, 5 sound, 6 song
    QStringList AudioSources;
    QStringList PlayModes;
    QStringList PlayLists;       // items 2 "list number" and 5 "channel number" carry a number in column 7
    QStringList PlayControls;
    QStringList Sounds;          // 0 volume, 1 treble, 2 bass
    QStringList UpDown;          // treble and bass: down, up
    QStringList Volumes;         // down, up, then the levels 0..79
    QStringList Temperatures;    // 0..30 "C", then 32..86 "F"

    QStringList OnOff;
    QStringList THModes;
    QStringList SecurityModes;
    QStringList CurtainStates;
    QStringList Valid;
    QStringList Fans;
    QStringList Modes;
    QStringList GPRS;
    QStringList SentCounts;

    QString OffNote;             // defUniversalSwitchStatus ID 0
    QString CurtainOpenNote;     // defCurtainStatus ID 1
};

// The fixed lists of a language (0 Chinese, else English); the table lists stay empty.
TTargetParamLists FixedTargetParamLists(quint8 language);
// Every list in the active language, the tables read from the project database (a table that cannot be read
// gives an empty list).
TTargetParamLists LoadTargetParamLists();

// Index of the first item equal to the text, trimmed and ignoring case; the item count when none is.
int IndexInList(const QStringList& items, const QString& text);
