#pragma once
// One control target of a GPRS SMS control group as the group's target grid shows it, and back: the module
// keeps eight bytes a target, the grid a text a cell (sub-net, device, kind name, parameter 1, parameter 2, run
// time, valid). A parameter with a unit reads value + "(" + unit + ")"; the value is the text before the "(".
// Pure functions over the texts and definition rows they are handed, so that they can be checked without a
// project.

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

// As the group cache keeps a target: valid byte, sub-net, device, kind, parameters 1 to 4.
using TGPRSTarget = std::array<quint8, 8>;

namespace GPRSTargetKind {
constexpr quint8 Scene = 0, Sequence = 1, UniversalSwitch = 2, SingleChannel = 3, BroadcastScene = 4,
                 BroadcastChannel = 5, Infrared = 6, PanelControl = 7, SecurityModule = 8, Invalid = 9;
}

// The texts of the language shown.
struct TGPRSTargetTexts {
    QStringList KindNames;   // by kind, 0..9
    // The units in parentheses.
    QString Zone, Scene, Sequence, SwitchNo, Status, Channel, Level, RunTime, IRFirst, IRSecond, Temperature,
        FanSpeed, HVACMode;
    // The first cell of the broadcast kinds, and the valid cell.
    QString BroadcastScene, BroadcastChannel, ValidText, NotValidText;
    // Definition rows: the text of an ID (empty when none) and the ID of a text.
    std::function<QString(const char* table, int id)> Note;
    std::function<std::optional<int>(const char* table, const QString& note)> IdOf;
};

// Cells of columns 2 to 8.
QStringList GPRSTargetCells(const TGPRSTarget& target, const TGPRSTargetTexts& texts);
// The target the cells stand for; nothing when a cell that must hold a number does not, or when the number
// does not fit its byte.
std::optional<TGPRSTarget> GPRSTargetOfCells(const QStringList& cells, const TGPRSTargetTexts& texts);

// The texts of the project in the language shown (language file and definition tables).
TGPRSTargetTexts GPRSProjectTargetTexts();
