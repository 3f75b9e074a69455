#pragma once
// The INI side of the device backup and restore, shared by every kind whose backup is an INI file (the device
// areas 13, 17, 24, 25, 33 and 51) and by the memory backup. A backup is written key by key into a building
// file beside its target (zanBackupBuildingFile), saved once, and put in the target's place only when complete, so
// a failed or cancelled backup leaves the target as it was. A restore reads the whole file and checks every value
// it is going to send before the first frame: the kind's Plan either refuses the file (nothing is sent) or gives
// the writes.

#include "backup/zanDeviceBackupRun.h"
#include "backup/zanDeviceRestoreRun.h"
#include "backup/zanIniBackupPlaces.h"
#include "backup/zanRestoreChecks.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

class TProfileIni;

// True for the device areas whose backup is an INI file, whatever the device type.
bool IsIniBackupArea(quint8 deviceArea);

// The writes of a checked file into the target; false at the first failed write or a cancel.
using TIniRestoreWrites = std::function<bool(const TBackupDevice& target)>;

struct TIniBackupHandler {
    // Reads the on-line device and writes its keys; false at the first unanswered request, failed write or a
    // set cancel flag.
    std::function<bool(const TBackupDevice&, TProfileIni&)> WriteBackup;
    // Reads and checks the whole file for the target: the writes, or nothing with `refusal` set (a text that
    // ends by saying nothing was written).
    std::function<std::optional<TIniRestoreWrites>(const TProfileIni&, const TBackupDevice&, QString& refusal)> Plan;
    // For a kind whose backup holds the numbers of the window's range (FirstObject to LastObject): the highest
    // number of the device type. Empty: the kind takes no range.
    std::function<int(quint16 deviceType)> RangeLimit = {};
    // The numbers of the file that name places on a device of the type, with the places its model has
    // (zanIniBackupPlaces.h): the restore refuses a file naming another place or one place twice. Empty: the file
    // names its places by its section and key names alone (the 96-channel modules' channels and groups).
    std::function<std::vector<TIniBackupPlace>(quint16 deviceType)> Places = {};
};

// The handler of the kinds of these areas (each an INI area); a later registration replaces the earlier one.
void RegisterIniBackupHandler(std::initializer_list<quint8> deviceAreas, const TIniBackupHandler& handler);
const TIniBackupHandler* IniBackupHandlerOf(quint8 deviceArea);

// Backs the job's device up into its INI file (job.Replace as for a database backup); no file is made or changed
// unless the backup completes. When a file could not be written (a full disk, say), why, naming it, in *why.
TDeviceBackupResult RunIniBackup(const TDeviceBackupJob& job, QString* why = nullptr);
// Checks the job's INI file (IniFileRefusal, the kind's Plan, then the places of its numbers) and writes it into
// the target; a success deletes the target's working rows so that its editor reads the device again. `why` as
// RunDeviceRestore's.
TDeviceRestoreResult RunIniRestore(const TDeviceRestoreJob& job, QString* why = nullptr);

// other/00401 naming the file when `path` is no file this program can read (a restore would otherwise read it
// as an empty file and name a key it lacks), or an empty text.
QString IniFileRefusal(const QString& path);
// The refusal of the INI file `ini` read (larger than an INI file may be, say: other/00482 with its reason), or an
// empty text when it was read whole.
QString IniReadRefusal(const TProfileIni& ini);

// Builds an INI file at `target` through `write` in a building file beside it, saved once when `write` is done
// (TProfileIni::TSaving::BuiltWhole); the target is replaced only when `write` succeeded and the save with it. False
// leaves the target as it was and no building file behind; when a file could not be written, why, naming it, in
// *why.
bool BuildIniFile(const QString& target, const std::function<bool(TProfileIni&)>& write, QString* why = nullptr);

// The two list forms of the backup files: "1,2,3," (each value followed by a comma) and "1,2,3".
QString ValueListText(std::span<const int> values);
QString JoinedValuesText(std::span<const int> values);

// Reads the keys a restore needs and keeps the first fault: a missing key or a value that is no valid one for the
// field it is written to (its refusal says what the field takes).
class TIniBackupReader {
public:
    explicit TIniBackupReader(const TProfileIni& ini) : ini_(ini) {}

    // The key's text (it may be empty when written empty); a missing key is a fault.
    QString Text(const QString& section, const QString& key);
    // A text the restore sends as a remark: at most `bytes` bytes of the bus code page once trimmed, so that
    // nothing of it is cut off.
    QString Remark(const QString& section, const QString& key, int bytes = BackupRemarkBytes);
    // A whole number from `low` to `high`.
    int Number(const QString& section, const QString& key, int low, int high);
    // The list of the key cut with ParseByteList into out from `firstIndex`; the number of values stored.
    int Bytes(const QString& section, const QString& key, int firstIndex, std::span<quint8> out);
    // The same for a list of fixed length: exactly enough values to fill `out` from `firstIndex`, so that a list
    // cut short (a file cut inside it) is a fault rather than zeros the device never held.
    void AllBytes(const QString& section, const QString& key, int firstIndex, std::span<quint8> out);

    // A number that names a place, read through its kind's declaration (zanIniBackupPlaces.h) from the section and
    // key that `numbers` name: a place the declaration holds, the one its names name, and for a place named once
    // one this reader was not given before; refused in the words of the file's place check otherwise.
    int Place(const TIniBackupPlace& place, const std::vector<int>& numbers);
    // The places of a list of places (the declaration's CountPiece), each held as Place holds one and, where named
    // once, once in the list.
    std::vector<int> PlaceList(const TIniBackupPlace& place, const std::vector<int>& numbers);

    // The same four for the text `line` of the section's key that the caller has read already (Text), so that a line
    // whose values hold places as well is read once: `section` and `key` the names Place would fill in.
    int Bytes(const QString& section, const QString& key, QStringView line, int firstIndex, std::span<quint8> out);
    void AllBytes(const QString& section, const QString& key, QStringView line, int firstIndex,
                  std::span<quint8> out);
    int HoldPlace(const TIniBackupPlace& place, const std::vector<int>& numbers, const QString& section,
                  const QString& key, QStringView line);
    std::vector<int> HoldPlaceList(const TIniBackupPlace& place, const std::vector<int>& numbers,
                                   const QString& section, const QString& key, QStringView line);

    // Records a value the caller found invalid; `allowed` says what the field takes (empty: the plain refusal).
    void Reject(const QString& section, const QString& key, const QString& allowed = {});

    bool Failed() const { return !faultSection_.isEmpty(); }
    // other/00409 naming the section and key of the first fault and what its field takes, other/00433 for a place
    // named twice, or other/00397 naming them for a missing key or a value whose field the caller did not word.
    QString Refusal() const;

private:
    // The value `piece` of the section's key, held to the place; `seen` the places named before where the place is
    // named once (nullptr otherwise).
    int HeldPlace(const TIniBackupPlace& place, const std::vector<int>& numbers, const QString& section,
                  const QString& key, QStringView piece, std::set<int>* seen);

    const TProfileIni& ini_;
    QString faultSection_;
    QString faultKey_;
    QString faultAllowed_;
    int faultTwice_ = -1;
    // The places named so far of each place named once across its keys, by the declaration's names and piece.
    std::map<QString, std::set<int>> named_;
};
