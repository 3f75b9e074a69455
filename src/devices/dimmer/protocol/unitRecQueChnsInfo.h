#pragma once
// Channel attributes that a module reports for all its channels in one reply (load types, limits, maximum
// levels, delays, change attributes, DALI fade rates and levels), decoded by the channel page or a dialog with
// RecBuf after the request. They are stored in the device's tmpChns rows with their update flags; a display
// context hands them as TChannelAttributeResult to the page the context table names (the channel page shows
// them for the zone it shows). A display context whose editor is closed shows and stores nothing.

#include <QString>
#include <span>

// What SaveChnsInfo writes (the design's kind numbers).
enum class TChnsInfoKind : quint8 {
    Remark = 9,           // Remark: the given text, for the given channel only
    LoadType = 10,        // byte S - 1 (+2 in a long frame)
    LowLimit = 11,        // byte S (+2 long), at most 100 unless Is512
    HighLimit = 12,       // the same
    MaxLevel = 13,        // byte S - 1 (+2 long), at most 100 unless Is512
    TurnOnDelayTime = 32, // byte S on hotel types, else S - 1; at most 250 tenths; seconds stored
    PowerOnDelayTime = 36, // the same bytes; at most 60 seconds
    ChangeAttribute = 39, // byte S + 1, any non-zero value 1
    FadeRate = 41,        // byte S, 0 or above 15 is 15
    SysFail = 42,         // byte S, at most 100
    PowerOn = 43,         // byte S, at most 100
};

// Writes the column of `kind` (and its update flag) of channels 1..MaxValue of the sender's tmpChns rows, one
// update a channel, in one transaction. Hotel types keep 0 delays outside their relay channels 3..6. False
// when the frame is too short, the device has no tmpChns rows or a statement failed.
bool SaveChnsInfo(TChnsInfoKind kind, std::span<const quint8> frame, const QString& remark = QString(),
                  quint16 channel = 0);

// Load types 0xF013 / 0x1105: contexts 50 (the channel page) and 54 (the load-type dialog, the texts of the
// zone the channel page shows, IChannelDialogView::ShowLoadTypes) show the load type's text; 310 stores only; any other context
// does nothing.
void ShowChnsLoadType(std::span<const quint8> frame, quint16 context);
// Limits and DALI channel settings 0xF017 / 0x1109: the selector (byte 0, byte 2 in a long frame) picks lower
// limits, upper limits, fade rates, system-failure levels or power-on levels. Context 50 shows them in the editor
// of the module's area; any other context stores only.
void ShowChnsLimit(std::span<const quint8> frame, quint16 context);
// Maximum levels 0xF021 / 0x110D: context 50 shows them; any other context stores only.
void ShowChnsMaxLevel(std::span<const quint8> frame, quint16 context);
// Turn-on delays 0xF04E (hotel types: table 3 of 0xE909): context 59 shows them in seconds ("0.0"); any other
// context stores only.
void ShowChnsTurnOnDelayTime(std::span<const quint8> frame, quint16 context);
// Power-on delays 0xF040 (hotel types: table 4 of 0xE909): context 62 shows them; any other context stores only.
void ShowChnsPowerOnDelayTime(std::span<const quint8> frame, quint16 context);
// Change attributes 0xF089 / 0x1111: context 66 shows their text; any other context does nothing.
void ShowChnsChangeInfo(std::span<const quint8> frame, quint16 context);
