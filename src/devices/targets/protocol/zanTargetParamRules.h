#pragma once
// What the row editors check and write for a kind: the range a typed first or second parameter must lie in
// (with the text that replaces a refused one), the unit the exit writes behind the value, and the edits' hints.
// Kinds named by their code in the row's catalogue; several kinds exist in both catalogues and follow one rule.

#include "devices/targets/protocol/zanTargetKinds.h"

#include <QString>
#include <optional>

// A typed number's range; a refused text becomes Reset. Message: whether the check shows its range message.
struct TParamRange {
    int Min = 0;
    int Max = 0;
    const char* Reset = "1";
    bool Message = true;
    bool operator==(const TParamRange&) const = default;
};

// The audio list combo while a row of the audio kind is edited: shown or not, and its item.
struct TPlayListState {
    bool Shown = false;
    int Item = -1;
};

// The first parameter's range; nothing for kinds without a check.
std::optional<TParamRange> FirstParamRange(TTargetCatalogue catalogue, quint8 code, const TPlayListState& playList);
// The second parameter's range; nothing for kinds without a check. The scene number of a group member is one byte
// on the bus: 0..255 like the key's.
std::optional<TParamRange> SecondParamRange(TTargetCatalogue catalogue, quint8 code, const TPlayListState& playList);

// The unit the first / second parameter's exit writes behind the value (None: the bare value).
TTargetText FirstParamUnit(TTargetCatalogue catalogue, quint8 code);
TTargetText SecondParamUnit(TTargetCatalogue catalogue, quint8 code);

// Whether a kind note names a brightness kind (single or broadcast channel) in either catalogue: its run time is
// at most 60:00.
bool IsBrightnessKindText(const QString& kindText);

// The hints of the first and second edits for a kind code (both catalogues' codes). panelControlShown,
// panelControlItem and panelControlText: the panel-control combo.
struct TParamHints {
    QString First;
    QString Second;
};
TParamHints ParamHintsOf(quint8 code, bool panelControlShown, int panelControlItem, const QString& panelControlText);

// The largest second parameter a panel-control value of a key takes (items 15 and 16 have their own limits).
int PanelControlMaximum(int controlItem);
// The message for a panel-control value out of range: the text the panels have always shown, with the maximum.
QString PanelControlRangeMessage(int maximum);
