#pragma once
// What the EIB table dialog knows of a row: which parameter editors a kind offers and their limits, the label a
// parameter shows in brackets, how choosing a kind rewrites the parameter cells, and the entry a row of the grid
// stands for when it is written. Model 1000's "kind" is its data type (defEIBType); the other models' is the bus
// object kind 0..12.

#include <QString>
#include <QStringList>

struct TEIBEntry;

// Grid columns of the dialog (and of the EIB window's table grid).
namespace EIBCol {
constexpr int TableNo = 1;
constexpr int MainGroup = 2;
constexpr int MiddleGroup = 3;
constexpr int SubGroup = 4;
constexpr int SubNetID = 5;
constexpr int DeviceID = 6;
constexpr int Kind = 7;
constexpr int FirstPara = 8;
constexpr int SecondPara = 9;
constexpr int RunTime = 10;        // the other models; model 1000 shows its valid flag here
constexpr int Direction = 11;
} // namespace EIBCol

// The object kind of the string conversion, which only the table numbers 1..20 may hold.
constexpr int EIBStringKind = 12;
constexpr int EIBLastStringTableNo = 20;
constexpr int EIBTopLevel = 100;
constexpr int EIBTopSecondPara = 99;

struct TEIBEditorsShown {
    bool First = false;
    bool Second = false;
    bool LevelAndRunTime = false;   // panBright over column 9, panRunTime over column 10
};
TEIBEditorsShown EIBEditorsShown(bool model1000, int kind);

// The first parameter's range is 1..limit; 0 when the kind is unknown (nothing to check). Model 1000's data types
// 0 and 1 carry it in 7 bits (127), its other types in 5 bits (31).
int EIBFirstParaLimit(bool model1000, int kind);
// Whether the second parameter is a number 0..99 to check.
bool EIBSecondParaChecked(bool model1000, int kind);
// The label shown in brackets after parameter 1 or 2 of that kind; empty: none.
QString EIBParaLabel(bool model1000, int kind, int which);
// A cell's value: its text before the first "(", trimmed.
QString EIBCellValue(const QString& cell);
// "value(label)", or the bare value without a label.
QString EIBLabelled(const QString& value, const QString& label);

// The cells of columns 8, 9 and 10 after the row's kind became `kind`.
struct TEIBParamCells {
    QString First;
    QString Second;
    QString RunTime;
};
TEIBParamCells RelabelEIBParams(const TEIBParamCells& cells, bool model1000, int kind);

// The kind a text of the kind column names: model 1000 the ID of its data type in EIBTypes, the other models
// the object kind (0..12); -1 when the text names none (in either language's list of the active language).
int EIBKindOfText(bool model1000, const QString& text);
// The kind texts the kind list offers, in the active language: model 1000 its data types in ID order, the
// other models the object kinds 0..12.
QStringList EIBKindTexts(bool model1000);

// The entry a row (cells of columns 1..) stands for, merged into `entry` (the record the table keeps, so that
// what a model does not carry stays). False, after saying why when `show`, when a value lies outside its limit
// or a text names no kind, valid flag or direction; nothing is then to be written.
bool EIBEntryOfRow(const QStringList& cells, quint16 deviceType, TEIBEntry& entry, bool show);
