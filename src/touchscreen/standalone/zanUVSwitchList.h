#pragma once
// The UV switch list of a DVD, PA or TV icon (Param4 of RmIcons): one item per function of the remote, each the
// function's name, "-" and its UV switch number, followed by ",". A number 0 or none means the function is unused.

#include <QList>
#include <QString>
#include <QStringList>

struct TUVSwitch {
    QString Name;
    QString Number; // as typed: empty or a whole number
};

namespace UVSwitchList {

// The functions of a DVD or PA icon and of a TV icon.
inline constexpr int DvdFunctions = 36;
inline constexpr int TvFunctions = 26;
inline constexpr int MostFunctions = DvdFunctions;
// The highest UV switch number.
inline constexpr int MaxNumber = 255;

// The pictures of the remotes in the program's folder: which button is which function, numbered as the rows of
// the switch-number grid. A DVD and a PA icon share the first, a TV icon has the second.
inline const QString DvdPicture = QStringLiteral("DVD.jpg");
inline const QString TvPicture = QStringLiteral("TV.jpg");
// The functions the two pictures name, function i at index i - 1 (DvdFunctions and TvFunctions of them).
const QStringList& DvdFunctionNames();
const QStringList& TvFunctionNames();

// The first `count` items of a stored list, split at ','; an item's name is the text before its first '-' and
// its number the text after it (an item without '-' is a number alone). Items the list lacks are empty.
QList<TUVSwitch> Parse(const QString& list, int count);
// The stored form of the items: name "-" number "," for each.
QString Text(const QList<TUVSwitch>& items);
// Why the item cannot be stored (a name holding ',', '-' or a control character, a number that is not a whole
// number from 0 to MaxNumber); empty when it can.
QString Fault(const TUVSwitch& item);

} // namespace UVSwitchList
