/*
 * Backs up and restores devices whose backup is an ini file, through handlers registered by device
 * area. A backup runs the handler's writer and puts the file in place only if it succeeded. A
 * restore checks the file, has the handler plan the writes, checks the places the file names, and
 * only then runs the writes. The reader methods keep the first fault they meet and still return a
 * value, so a caller can read on and ask for the refusal at the end.
 */
#include "backup/zanIniBackup.h"

#include "backup/zanBackupBuildingFile.h"
#include "backup/zanRestoreFailure.h"
#include "backup/zanRestoreFields.h"
#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanChosenFile.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanWholeFile.h"
#include "foundation/text/zanError.h"
#include "foundation/text/zanConvert.h"
#include "foundation/text/zanTextBytes.h"
#include "mainwindow/zanDeviceDelete.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <map>

namespace {

// A static inside the function is built on first use, so handlers can register during the start-up
// of other sources, in whatever order that runs.
std::map<quint8, TIniBackupHandler>& IniHandlers()
{
    static std::map<quint8, TIniBackupHandler> handlers;
    return handlers;
}

QString JoinValues(std::span<const int> values, bool commaAfterEach)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    QString text = texts.join(QLatin1Char(','));
    // 1, 2, 3 gives "1,2,3," here and "1,2,3" without the flag; an empty list stays an empty text,
    // never a lone comma.
    if (commaAfterEach && !values.empty())
        text += QLatin1Char(',');
    return text;
}

} // namespace

bool IsIniBackupArea(quint8 deviceArea)
{
    // This list stands apart from the registered handlers: an area named here still fails its
    // backup and restore until a handler is registered for it.
    switch (deviceArea) {
    case 13: case 17: case 24: case 25: case 33: case 51:
        return true;
    default:
        return false;
    }
}

void RegisterIniBackupHandler(std::initializer_list<quint8> deviceAreas, const TIniBackupHandler& handler)
{
    // Each area gets its own copy of the handler; a later registration replaces the earlier one.
    for (quint8 area : deviceAreas)
        IniHandlers()[area] = handler;
}

const TIniBackupHandler* IniBackupHandlerOf(quint8 deviceArea)
{
    // Looked up with find, since [] would add an empty handler for an unknown area. The pointer
    // stays good while other areas register, as std::map does not move its entries.
    const auto found = IniHandlers().find(deviceArea);
    return found == IniHandlers().end() ? nullptr : &found->second;
}

bool BuildIniFile(const QString& target, const std::function<bool(TProfileIni&)>& write, QString* why)
{
    // The keys are held and saved once, when all are written, into the file's one building file: a save per key (each
    // one whole, synced) made a backup's write quadratic in its size. A folder that cannot be written still fails the
    // backup before the device is asked anything, as the first key's save did; a save that fails at the end fails it
    // with the reason.
    if (!CanWriteWholeFile(target, why))
        return false;
    TProfileIni ini(target, TProfileIni::TSaving::BuiltWhole);
    if (!write(ini))
        return false;
    // A backup that wrote nothing made no file to put in place.
    if (!ini.HasUnsavedChanges())
        return false;
    return ini.Flush() || FailWithReason(why, ini.WriteError());
}

TDeviceBackupResult RunIniBackup(const TDeviceBackupJob& job, QString* why)
{
    const TIniBackupHandler* handler = IniBackupHandlerOf(job.Device.DeviceArea);
    if (!handler || !handler->WriteBackup)
        return TDeviceBackupResult::Failed;
    if (!job.Replace && QFileInfo::exists(job.Path))
        return TDeviceBackupResult::Failed;
    // Taken before the handler runs, as the starting point NameUntoldStoreFailure is given for
    // this backup.
    const quint64 stores = StoreFailureCount();
    // A cancel counts as a failed write even when the handler returned true, so BuildIniFile
    // leaves before it saves.
    const bool built = BuildIniFile(
        job.Path, [&](TProfileIni& ini) { return handler->WriteBackup(job.Device, ini) && !job.Device.Cancelled(); },
        why);
    // What the device answered and the project could not store is the reason, where no request told it.
    if (!built)
        NameUntoldStoreFailure(stores, why);
    return built ? TDeviceBackupResult::Succeeded : TDeviceBackupResult::Failed;
}

// Refused is returned before the planned writes are run. Failed after that point can leave the
// device with part of them.
TDeviceRestoreResult RunIniRestore(const TDeviceRestoreJob& job, QString* why)
{
    const TBackupDevice& target = job.Target;
    const TIniBackupHandler* handler = IniBackupHandlerOf(target.DeviceArea);
    if (!handler || !handler->Plan)
        return TDeviceRestoreResult::Failed;
    QString refusal = IniFileRefusal(job.Path);
    // A refused file is not read at all.
    const TProfileIni ini(refusal.isEmpty() ? job.Path : QString());
    if (refusal.isEmpty())
        refusal = IniReadRefusal(ini);
    std::optional<TIniRestoreWrites> writes;
    // A plan that gives no writes ends as Refused, with the text then standing in `refusal` as the
    // reason.
    if (refusal.isEmpty())
        writes = handler->Plan(ini, target, refusal);
    // Dropping the finished plan sends a refused place out through the same branch as a refused
    // file.
    if (writes && handler->Places)
        if (refusal = IniPlacesRefusal(ini, handler->Places(target.DeviceType)); !refusal.isEmpty())
            writes.reset();
    if (!writes) {
        if (why)
            *why = refusal;
        return TDeviceRestoreResult::Refused;
    }
    QString passedOver;
    {
        // The report ends with this block, before the queued data is deleted, so its texts must be
        // taken inside.
        TRestoreFailureReport report(target.SubNetID, target.DeviceID, RestoreStepName(TRestoreStep::IniFile));
        if (target.Cancelled() || !(*writes)(target)) {
            // The cancel is asked again here because it can also come while the writes run.
            if (why)
                *why = report.FailureText(target.Cancelled());
            return TDeviceRestoreResult::Failed;
        }
        passedOver = report.PassedOverText(true);
    }
    DeleteQueData(target.DeviceArea, false, target.DIndex, true);
    return RestoreEnd(passedOver, why);
}

// A path that is no regular file keeps its own reason; any other refused file gets the one text
// 00401 with its path.
QString IniFileRefusal(const QString& path)
{
    if (IsNoRegularFile(path))
        return ChosenBackupRefusal(ChosenFileRefusal(path));
    if (ChosenFileRefusal(path).isEmpty())
        return {};
    return GetLanguageText(QStringLiteral("other"), QStringLiteral("00401"))
        .replace(QLatin1Char('%'), QDir::toNativeSeparators(path));
}

QString IniReadRefusal(const TProfileIni& ini)
{
    return ini.ReadRefusal().isEmpty() ? QString() : ChosenBackupRefusal(ini.ReadRefusal());
}

QString ValueListText(std::span<const int> values)
{
    return JoinValues(values, true);
}

QString JoinedValuesText(std::span<const int> values)
{
    return JoinValues(values, false);
}

void TIniBackupReader::Reject(const QString& section, const QString& key, const QString& allowed)
{
    // The first fault wins, since later ones can follow from it. For a missing key, Number calls
    // this twice: Text rejects it without an allowed range, and the second call, with the range,
    // is dropped.
    if (Failed())
        return;
    faultSection_ = section;
    faultKey_ = key;
    faultAllowed_ = allowed;
}

QString TIniBackupReader::Text(const QString& section, const QString& key)
{
    std::optional<QString> text = ini_.FindValue(section, key);
    // Only an absent key is a fault; a key found with an empty value is returned as it is.
    if (!text) {
        Reject(section, key);
        return {};
    }
    return *std::move(text);
}

QString TIniBackupReader::Remark(const QString& section, const QString& key, int bytes)
{
    const QString text = Text(section, key);
    // The limit counts the trimmed text, but the text is returned untrimmed, and also when it is
    // too long.
    if (BusByteLength(text.trimmed()) > bytes)
        Reject(section, key, BackupFieldForm(BackupTextColumn("", bytes)));
    return text;
}

int TIniBackupReader::Number(const QString& section, const QString& key, int low, int high)
{
    bool isNumber = false;
    const QString text = Text(section, key);
    const int value = ListInt(text, &isNumber);
    // Both bounds are allowed: with 1 to 8, "8" passes and "9" is rejected. The caller then gets
    // `low`, a value within the range.
    if (!isNumber || value < low || value > high) {
        Reject(section, key, BackupFieldForm({"", low, double(high)}));
        return low;
    }
    return value;
}

int TIniBackupReader::Bytes(const QString& section, const QString& key, int firstIndex, std::span<quint8> out)
{
    return Bytes(section, key, Text(section, key), firstIndex, out);
}

int TIniBackupReader::Bytes(const QString& section, const QString& key, QStringView line, int firstIndex,
                            std::span<quint8> out)
{
    // The overload above may just have rejected a missing key; its empty line must not be parsed
    // as a list.
    if (Failed())
        return 0;
    const std::optional<int> count = ParseByteList(line, QLatin1Char(','), firstIndex, out);
    if (!count) {
        // The text names the room from firstIndex on: 10 bytes and a firstIndex of 2 give 8.
        Reject(section, key,
               GetLanguageText(QStringLiteral("other"), QStringLiteral("00411"))
                   .replace(QLatin1Char('%'), QString::number(int(out.size()) - firstIndex)));
        return 0;
    }
    return *count;
}

void TIniBackupReader::AllBytes(const QString& section, const QString& key, int firstIndex, std::span<quint8> out)
{
    AllBytes(section, key, Text(section, key), firstIndex, out);
}

void TIniBackupReader::AllBytes(const QString& section, const QString& key, QStringView line, int firstIndex,
                                std::span<quint8> out)
{
    const int count = Bytes(section, key, line, firstIndex, out);
    // Bytes accepts a shorter list, this does not: 10 bytes from index 2 need exactly 8 values.
    // The 0 of a failed Bytes is not judged again.
    if (!Failed() && count != int(out.size()) - firstIndex)
        Reject(section, key,
               GetLanguageText(QStringLiteral("other"), QStringLiteral("00410"))
                   .replace(QLatin1Char('%'), QString::number(int(out.size()) - firstIndex)));
}

int TIniBackupReader::Place(const TIniBackupPlace& place, const std::vector<int>& numbers)
{
    const QString section = place.SectionOf(numbers);
    const QString key = place.KeyOf(numbers);
    return HoldPlace(place, numbers, section, key, Text(section, key));
}

int TIniBackupReader::HoldPlace(const TIniBackupPlace& place, const std::vector<int>& numbers, const QString& section,
                                const QString& key, QStringView line)
{
    if (Failed())
        return place.First;
    std::set<int>* named = nullptr;
    // The set belongs to the reader and is keyed by the declared section and key, not by the names
    // made from the numbers, so a place repeated in another numbered section is found too. The
    // line breaks keep "AB" and "C" apart from "A" and "BC".
    if (place.Once)
        named = &named_[place.Section + QLatin1Char('\n') + place.Key + QLatin1Char('\n')
                        + QString::number(place.Piece)];
    return HeldPlace(place, numbers, section, key, IniListValue(line, place.Piece), named);
}

std::vector<int> TIniBackupReader::PlaceList(const TIniBackupPlace& place, const std::vector<int>& numbers)
{
    const QString section = place.SectionOf(numbers);
    const QString key = place.KeyOf(numbers);
    return HoldPlaceList(place, numbers, section, key, Text(section, key));
}

std::vector<int> TIniBackupReader::HoldPlaceList(const TIniBackupPlace& place, const std::vector<int>& numbers,
                                                 const QString& section, const QString& key, QStringView line)
{
    if (Failed())
        return {};
    const QList<QStringView> values = line.split(QLatin1Char(','));
    bool isNumber = false;
    const int count = ListInt(values.value(place.CountPiece), &isNumber);
    // With the count in piece 0 and the places from piece 1, "3,5,6,7" passes, as 1 + 3 is its 4
    // values, while "4,5,6,7" is rejected. Values after the counted ones are allowed. This check
    // keeps the index in the loop below within the line.
    if (!isNumber || count < 0 || place.Piece + count > values.size())
        Reject(section, key);
    std::vector<int> places;
    // Unlike the set in HoldPlace, this one lasts for one line: two lines may list the same place.
    std::set<int> listed;
    for (int i = 0; i < count && !Failed(); ++i) {
        std::vector<int> own = numbers;
        // The position in the list, from 1, joins the numbers the place is judged by: the third
        // entry under 2 is checked with 2 and 3.
        own.push_back(i + 1);
        places.push_back(HeldPlace(place, own, section, key, values[place.Piece + i], place.Once ? &listed : nullptr));
    }
    // One bad entry drops the whole list, so no caller gets the good ones before it.
    if (Failed())
        return {};
    return places;
}

int TIniBackupReader::HeldPlace(const TIniBackupPlace& place, const std::vector<int>& numbers, const QString& section,
                                const QString& key, QStringView piece, std::set<int>* seen)
{
    bool isNumber = false;
    const int value = ListInt(piece, &isNumber);
    if (!isNumber) {
        Reject(section, key);
        return place.First;
    }
    if (const QString allowed = IniPlaceAllowed(place, numbers, value); !allowed.isEmpty()) {
        Reject(section, key, allowed);
        return place.First;
    }
    // The insert both records the place and finds the repeat. It comes after the range check, so
    // the set holds allowed places only.
    if (seen && !seen->insert(value).second) {
        Reject(section, key);
        // Set without asking whether Reject kept the fault: HoldPlace and HoldPlaceList come here
        // only while nothing has failed, so it belongs to the fault just stored.
        faultTwice_ = value;
        return place.First;
    }
    return value;
}

// A repeated place is asked first: it was rejected without an allowed range and would otherwise be
// worded as 00397, like a missing key or a text that is no number.
QString TIniBackupReader::Refusal() const
{
    // The section and key come from the file: put in last, so that nothing in them is taken for a placeholder.
    if (faultTwice_ >= 0)
        return IniPlaceTwice(faultSection_, faultKey_, faultTwice_);
    if (faultAllowed_.isEmpty())
        return GetLanguageText(QStringLiteral("other"), QStringLiteral("00397"))
            .replace(QLatin1Char('&'), faultKey_)
            .replace(QLatin1Char('%'), faultSection_);
    return IniPlaceOutside(faultSection_, faultKey_, faultAllowed_);
}
