#pragma once
// What the EIB converter window's table grid shows of one entry: the cells of columns 1 to 10 (model 1000) or
// 1 to 11 (the other models), in the active language. A parameter the entry's kind does not use shows "N/A";
// a used one its number with the kind's label in brackets.

#include <QString>
#include <QStringList>

struct TEIBEntry;

// The grid's columns after the fixed one: 10 for model 1000, 11 for the others.
int EIBGridColumns(quint16 deviceType);
// The cells of columns 1.. for the entry of that table number (entry number + 1). For the models other than 1000
// a direction above 2 and a kind above 12 are set to 0 in the entry itself, so that a later write sends what the
// grid shows.
QStringList EIBRowTexts(int tableNo, TEIBEntry& entry, quint16 deviceType);
// A run time in seconds, high byte first, as minutes ":" seconds without leading zeros (0x01, 0x2C: "5:0").
QString EIBRunTimeText(quint8 high, quint8 low);
// The object kind (0..12) and direction (0..2) texts of the models other than 1000; empty outside.
QString EIBObjectKindText(quint8 kind);
QString EIBDirectionText(quint8 direction);
