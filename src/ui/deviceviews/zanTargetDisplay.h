#pragma once
// Control targets shown in string-grid rows. A target tells another device what to do (play a scene, run a
// sequence, switch a universal switch, dim a channel, move a curtain, control an HVAC panel, play audio ...).
//
// Columns of every target grid: 1 the target's number, 2 sub-net ID, 3 device ID, 4 the kind's name, 5 first
// parameter, 6 second parameter, 7 run time or a third value ("N/A" unless the kind fills it). A parameter with
// a unit reads value + "(" + unit + ")", so readers take the value before the first "(".
//
// The grid must already have the rows and columns; cells outside it are not written. Target bytes are read
// only within the span given.

#include <QString>
#include <QtGlobal>
#include <optional>
#include <span>

class TZanStringGrid;

// One target of a reply: byte 4 its number, 5 kind, 6 sub-net, 7 device, 8 first and 9 second parameter,
// 10..11 run time in seconds (high byte first); `lastIndex` is the last valid index. The row is
// number - firstNumber + 1 and the number shown is byte 4 (with `zeroBased`: row + 1 and number + 1).
void ShowTargetInGrid(std::span<const quint8> bytes, int lastIndex, int firstNumber, TZanStringGrid* grid,
                      bool zeroBased);

// Targets of 7 bytes each (kind, sub-net, device, first, second, third, fourth parameter), records 0 to
// `lastIndex`, written from `firstRow` on. The number shown is firstNumber + i, or i + 1 without a first number.
void ShowTargetsInGrid(TZanStringGrid* grid, std::span<const quint8> records, int lastIndex, int firstRow,
                       int firstNumber);

// One target record of a list reply: [2] number, [3] sub-net, [4] device, [5] first and [6] second parameter,
// [7..8] a 16-bit third parameter (the run time in seconds), [9] kind. It goes to row
// (number - firstNumber + 1) mod 256 and shows number + 1. Errors are ignored.
void ShowTargetInGridRow(TZanStringGrid* grid, std::span<const quint8> record, quint8 firstNumber);

// The texts of an audio target: the function (first parameter), its option (second) and, where the option has
// one, its value from the third and fourth bytes; texts outside the lists are empty.
struct TAudioTargetTexts {
    QString Function;
    QString Option;
    std::optional<QString> Value;
};
TAudioTargetTexts AudioTargetTexts(int first, int second, int third, int fourth);
