#pragma once
// What the key page's close-delay button does for the chosen key, by the panel's type: the door and hotel
// panels (3054, 3056, 3059, 3061) read one delay first and open the dialog on it; every other panel opens the
// dialog on the page's list of keys.

#include <QtGlobal>

enum class TCloseDelayStep : quint8 {
    KeyList,        // the dialog in mode 0 (the page's keys with their delays)
    PanelDelay,     // 0xDA45, then the dialog in mode 1 (the panel-wide delay in tenths)
    KeyDelay,       // 0xDA73 (+ [key]), then the dialog in DialogMode (minutes and seconds)
    NotInMode2,     // key 1 of 3054, 3056, 3059 not in mode 2: the panel has no delay to show
    Nothing,
};

struct TCloseDelayPlan {
    TCloseDelayStep Step = TCloseDelayStep::Nothing;
    quint8 DialogMode = 0;
    bool SendsKey = false;   // 0xDA73 carries [key]
    bool operator==(const TCloseDelayPlan&) const = default;
};

// `key` is the key's number on the page, `keyMode` its mode ID.
TCloseDelayPlan PlanCloseDelay(quint16 deviceType, int key, quint8 keyMode);
