#pragma once
// The icon library of the touch-screen designer (defTouchScreenIcon) as its windows edit it: the icons listed
// (every icon but the default icon 0), their kinds, new icons, deletions, pictures and order numbers. Each change
// of several rows runs in one transaction; input that does not fit is refused with a message before anything is
// written.

#include "touchscreen/design/zanRoomStore.h"

#include <QList>
#include <QString>
#include <optional>

// An icon as the library lists it.
struct TLibraryEntry {
    int ID = 0;
    int OrderNO = 0;
    int Type = 0;
    QString KindText;   // the kind's text in the program's language
    QString OnPicture;
    QString OffPicture;
    bool operator==(const TLibraryEntry&) const = default;
};

// A kind of icon (defTouchScreenIconType) with its text in the program's language.
struct TIconKindText {
    int ID = 0;
    QString Text;
};

// The order number and kind an icon is given.
struct TIconOrder {
    int ID = 0;
    int OrderNO = 0;
    int Type = 0;
};

enum class TIconPicture { On, Off };

namespace IconLibraryStore {

// Icons 1 to 15 come with the program: they are neither deleted nor given other pictures.
inline constexpr int LastBuiltInIcon = 15;
// An icon picture is a BMP of exactly this many pixels a side, as the screen shows it.
inline constexpr int PictureSide = 60;
// Order numbers are carried in one byte.
inline constexpr int MaxOrderNO = 255;

bool IsBuiltIn(int iconID);
// Every icon but the default icon 0, in OrderNO order (ID among equal numbers).
QList<TLibraryEntry> ListedIcons();
// The kinds in ID order.
QList<TIconKindText> Kinds();
// The icons besides the default icon; nothing when the read fails.
std::optional<int> UsedCount();

// `count` new icons of the kind without pictures, each with the next ID and order number, in one transaction.
// False, with nothing added, when one of them is refused (TRoomStore::AddIcon says why) or a statement fails.
bool AddIcons(TObjectKind kind, int count);
// Deletes the icons in one transaction; refused with "00028" when any of them is built in. False, with nothing
// deleted, when refused or a statement fails. Objects that used a deleted icon show the default icon.
bool DeleteIcons(const QList<int>& iconIDs);
// The picture file at `chosenPath` becomes the icon's on or off picture: copied into the icon folder under its
// own name and stored. Refused with a message, nothing written: a built-in icon ("00029"), a file that is no
// 60 x 60 BMP ("00015"), a name that is no safe file name, or a name that another picture of the library
// already uses ("00008": the file would change that picture too). The stored name, or nothing.
std::optional<QString> SetPicture(int iconID, TIconPicture which, const QString& chosenPath);
// Every icon's order number and kind, in one transaction: false, with nothing stored, when a number or kind is
// out of range (message) or a statement fails.
bool SaveOrders(const QList<TIconOrder>& orders);

} // namespace IconLibraryStore
