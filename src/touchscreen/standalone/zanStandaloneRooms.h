#pragma once
// The stand-alone designer's rooms, in the order of its room list file (RoomList.ini). Rooms are known by their
// names, which the icons' and scene targets' rows carry and which name the rooms' files: a name must be one safe
// file name and no other room's name (letter case ignored). A change of the list writes the room list file anew;
// a rename or delete changes the database rows, the room's file and the list together or not at all.

#include <QString>
#include <QStringList>
#include <optional>

class TStandaloneRooms {
public:
    // The rooms of the room list file; a missing file is made with the three default rooms. Nothing, with a
    // message, when the file cannot be made or its names do not fit (a name used twice or no safe file name).
    static std::optional<TStandaloneRooms> Load();

    const QStringList& Names() const { return names_; }
    // `base` when no room has that name, else `base` followed by " 2", " 3", ...: a name for a new room.
    QString FreeName(const QString& base) const;
    // A new room at the end of the list. Refused with a message when the name does not fit or is taken.
    bool Add(const QString& name);
    // Renames room `index`: its rows in the database, its file and the list, all or nothing. Refused with a
    // message when the name does not fit or is another room's.
    bool Rename(int index, const QString& name);
    // Deletes room `index` with its rows and its file; the rooms after it move up one place.
    bool Remove(int index);

private:
    explicit TStandaloneRooms(QStringList names) : names_(std::move(names)) {}
    // Why the name cannot be given to room `index` (-1 for a new room); empty when it can.
    QString NameFault(const QString& name, int index) const;

    QStringList names_;
};
