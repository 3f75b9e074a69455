#pragma once
// What a panel model offers for its key modes: the modes its lists hold, the key rows the mode dialog shows, and
// how many function rows a key in a mode has. Pure rules on the type, its capability flags and the key count.

#include <QString>
#include <QtGlobal>
#include <vector>

inline constexpr int MaxKeyModeRows = 16;   // key rows a mode dialog has: a page of the largest paged panels

struct TKeyModeModel {
    quint16 DeviceType = 0;
    bool IsWireless = false;        // device area 22
    bool Has99KeyObject = false;    // defDeviceType.IsHas99KeyObject
    int KeyCount = 0;               // keys listed for the page
    QString VersionText{};          // type 79: the version read from the panel (may be empty)
};

// The defKeyMode condition (without "where") of the modes the model offers; never above ID 15.
QString KeyModeListCondition(const TKeyModeModel& model);

// The key rows (1-based) a mode dialog shows for the type and the page's key count.
std::vector<int> ShownKeyModeRows(quint16 deviceType, int keyCount);

// Modes 4 and 5 carry eight functions, every other mode one.
bool IsMultiFunctionKeyMode(quint8 mode);
int KeyFunRowsOfMode(quint8 mode);
