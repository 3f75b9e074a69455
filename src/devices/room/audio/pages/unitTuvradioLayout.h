#pragma once
// What the audio window shows for a player's type: a 901 edits its lists on the window (new list in slot 0,
// removing songs, new and deleted lists, the list's save) and has no radio or speech; a 902 keeps its lists
// itself and asks to rebuild them (SD card, FTP), and has radio and speech. Other types change nothing.

#include <QtGlobal>
#include <optional>

constexpr auto TuvradioFormName = "frmTuvradio";
constexpr quint8 AudioDeviceArea = 28;

struct TAudioLayout {
    bool RadioPage = false;      // tabRadio
    bool SpeechPage = false;     // tabSentence
    bool ListEditing = false;    // N7, Del1, NnewList, NDeleteList, bibtnSaveList
    bool ListRebuilding = false; // NrefreshSD, FTP1
};

// The layout of the type; none for a type that leaves the window as it is.
std::optional<TAudioLayout> AudioLayoutOf(quint16 deviceType);
