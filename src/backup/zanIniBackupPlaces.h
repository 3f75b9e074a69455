#pragma once
// Where an INI backup's numbers go: the numbers of the file that name a place on the device (an IR key, a target's
// receiver and object, an EIB entry, a logic number's blocks) and the places the target's model has for each. The
// restore checks them all before the first frame (RunIniRestore), whatever the kind's own reading checks besides.

#include <QString>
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
    // place, from the numbers "%1" and "%2" stand for, the section's first. Empty where the file chooses it.
    std::function<int(const std::vector<int>& numbers)> Own = {};
    // Each place named once: over every section and key it stands in, or, for a list of places, within the list.
    bool Once = false;
    // A list of places in one key (a logic number's blocks): the value counting them, the places following `Piece`
    // on. -1 for one place.
    int CountPiece = -1;
};

// The first number of the file outside the places of its declaration (other/00409 naming section and key and the
// places, or the one place its section and key name), or naming a place a second time (other/00433); an empty
// text when every number names a place of its own. Numbers that are no numbers are left to the kind's reading.
QString IniPlacesRefusal(const TProfileIni& ini, const std::vector<TIniBackupPlace>& places);
