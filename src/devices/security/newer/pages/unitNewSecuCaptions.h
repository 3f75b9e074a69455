#pragma once
// The fixed item texts of the newer security module editor's three lists (the module's own names, the same in
// both languages). The item number the module is sent is the item's position + 1.

#include <QtGlobal>
#include <array>

inline constexpr std::array<const char*, 13> NewSecuBuzzerEvents{
    "ENTER BUZZER ON", "ENTER BUZZER OFF", "EXIT  BUZZER ON",  "EXIT  BUZZER 5S LATER", "EXIT  BUZZER OFF",
    "ALARM BUZZER ON", "ALARM BUZZER ON",  "INDOOR SIREN ON",  "INDOOR SIREN OFF",      "OUTDOOR SIREN ON",
    "OUTDOOR SIREN OFF", "FIRE SIREN ON",  "FIRE SIREN OFF"};

inline constexpr std::array<const char*, 7> NewSecuArmingTypes{
    "VACATION ARM", "AWAY ARM", "NIGHT ARM", "NIGHT_G ARM", "DAY ARM", "DISARM ARM", "ERROR ARM"};

inline constexpr std::array<const char*, 14> NewSecuAlarmTypes{
    "VACATION ALARM", "AWAY ALARM",  "NIGHT ALARM",     "NIGHT_G ALARM", "DAY ALARM",
    "SILEN ALARM",    "POWER ALARM", "TEMPE ALARM",     "FIRE ALARM",    "GAS ALARM",
    "PANIC ALARM",    "EMERGENCY ALARM", "CURREN ALARM", "ALARM RESET"};

// The item number of a list position (0-based), as the module's requests carry it.
constexpr quint8 NewSecuItemNumber(int position) { return quint8(position + 1); }
