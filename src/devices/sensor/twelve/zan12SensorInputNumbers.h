#pragma once
// How the 12-channel sensors (device area 16) number their inputs and name their switch types and states.
//
// The user sees inputs numbered from 1; the device and the working tables number them from 0 (OnOffID). The
// input list and the target reads differ on the four-input modules: the list shows both 92 and 93 in reverse
// (shown 1 is input 3), while the target reads and the target editor reverse only 93 and take a 92's inputs in
// order (shown 1 is input 0), as the target editor writes them.

#include <QString>
#include <QtGlobal>

// The OnOffID of shown number `shown` (from 1) in the input list.
int ListInputIndex(quint16 deviceType, int shown);
// The input index of shown number `shown` in the target reads and the target editor.
int TargetInputIndex(quint16 deviceType, int shown);
// The shown number of an input in the input list (the inverse of ListInputIndex).
int ListShownNumber(quint16 deviceType, int input);
// The input the switch-type dialog writes for shown number `shown`: as the target reads, only 93 in reverse. The
// remarks, close-delay, power-on and mode dialogs number their rows as the input list does (ListInputIndex), so
// that a value goes back to the input it was read from.
int SwitchTypeInputIndex(quint16 deviceType, int shown);
// The device input of channel `channel` (1..5) of analog input `analogInput` (1 or 2) of types 94 and 116: 4..8
// and 9..13; -1 for numbers outside those.
int AnalogChannelInput(int analogInput, int channel);

// The status text of an input's two switching states, state 1 and state 0.
inline const QString InputStateOnText = QStringLiteral("ON");
inline const QString InputStateOffText = QStringLiteral("OFF");

// The switch type's text of an input: type 113 names its codes 0..6 and 255 with its own texts
// (switchType/00000..00007), the other types with the notes of defSwitchTypeOfMultiSensor.
QString SwitchTypeText(quint16 deviceType, int switchType);
// The code behind a switch type text as SwitchTypeText shows it; 0 for a text that names none.
int SwitchTypeOfText(quint16 deviceType, const QString& text);

// Type 113's switch type texts that allow only one target (codes 1 to 3), and the one of an unused input (255).
bool Is113SingleTargetText(const QString& text);
bool Is113UnusedText(const QString& text);
