#pragma once
// Where an INI backup's numbers go: the numbers of the file that name a place on the device (an IR key, a target's
// receiver and object, an EIB entry, a logic number's blocks) and the places the target's model has for each. A
// kind declares each such number once: its restore reads the number through the declaration
// (TIniBackupReader::Place) and, before the first frame, RunIniRestore checks every number of the file that fits
// the declaration's names (IniPlacesRefusal), keys the reading passes over included.

#include <QString>
#include <QStringView>
#include <functional>
#include <vector>

class TProfileIni;

// One number of an INI backup that names a place on the device.
struct TIniBackupPlace {
    // The sections and keys it stands in: a name, or a pattern in which "%1" and "%2" stand for numbers
    // ("Key%1", "Logic%1Table%2"); names are compared without regard to case, as the file's are.
    QString Section;
    QString Key;
    // Its value in the key's list of values ("," between them); -1 for the key's whole value.
    int Piece = -1;
    // The places the model has.
    int First = 0;
    int Last = 0;
    // Where the section's and key's own numbers say which place it is (a target line's object, an EIB entry): that
    // place, from the numbers "%1" and "%2" stand for, the section's first; for a list of places the place's
    // position in the list (from 1) follows them. Empty where the file chooses it.
    std::function<int(const std::vector<int>& numbers)> Own = {};
    // Each place named once: over every section and key it stands in, or, for a list of places, within the list.
    bool Once = false;
    // A list of places in one key (a logic number's blocks): the value counting them, the places following `Piece`
    // on. -1 for one place.
    int CountPiece = -1;

    // The section and the key the numbers name: each "%1" or "%2" in turn takes the next number, the section's
    // first.
    QString SectionOf(const std::vector<int>& numbers) const;
    QString KeyOf(const std::vector<int>& numbers) const;
};

// The value at `piece` of a key's list of values ("," between them), empty past its last; the whole line for -1.
QStringView IniListValue(QStringView line, int piece);

// An Own: the number the section and key give at `index` ("%1" and "%2" in turn, the section's first), less `less`.
std::function<int(const std::vector<int>& numbers)> IniPlaceNamedNumber(std::size_t index, int less = 0);

// What the place takes (for other/00409) when `value` is not the place of it that the section's and key's numbers
// may name: outside its places, or not the one place they name; an empty text when it is.
QString IniPlaceAllowed(const TIniBackupPlace& place, const std::vector<int>& numbers, int value);

// other/00409: the section's key names no place the device has; `allowed` what it takes.
QString IniPlaceOutside(const QString& section, const QString& key, const QString& allowed);

// other/00433: the section's key names a place the file named before.
QString IniPlaceTwice(const QString& section, const QString& key, int place);

// The first number of the file outside the places of its declaration (other/00409 naming section and key and the
// places, or the one place its section and key name), or naming a place a second time (other/00433); an empty
// text when every number names a place of its own. Numbers that are no numbers are left to the kind's reading.
QString IniPlacesRefusal(const TProfileIni& ini, const std::vector<TIniBackupPlace>& places);
