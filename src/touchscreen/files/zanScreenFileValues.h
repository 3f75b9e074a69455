#pragma once
// Values as the touch screen's files carry them, shared by the writers and readers of its files.

#include <QString>
#include <optional>

// Panel control (kind 14) travels as kind 8 in the screen's files; a received 8 is panel control again.
inline constexpr int PanelControlKind = 14;
inline constexpr int PanelControlKindOnScreen = 8;

inline int KindForScreen(int kind)
{
    return kind == PanelControlKind ? PanelControlKindOnScreen : kind;
}

// A run time in seconds.
inline int SecondsOf(int minutes, int seconds)
{
    return minutes * 60 + seconds;
}

// A scene or timer target's run time as the screen takes it: seconds as an unsigned 16-bit number.
inline int RunTimeOf(int minutes, int seconds)
{
    return static_cast<unsigned short>(SecondsOf(minutes, seconds));
}

// A value received from a screen: a whole number (TextToInt) within the range, else nothing.
std::optional<int> ReceivedInt(const QString& text, int lowest, int highest);
