#pragma once
// The memory of an on-line device backed up into an INI file and written back from one. The device reports its
// memory ranges and the block size (0xFA6F [1] -> 0xFA70); a block is read with 0xFA6F [0, range, address (3
// bytes, high first), length] and answered with [range, address, count byte, data], where the count byte counts
// itself and the data bytes (length + 1). The transfer travels in ordinary frames, so a block holds at most 61
// bytes; a device reporting larger blocks is not backed up. A restore opens a write transfer with a random number (0xFA71 step 1),
// writes the blocks (step 0) and always ends with step 2, so the device leaves its write mode after a failure too.

#include <QString>

struct TBackupDevice;
class TProfileIni;

// Writes [BackupCPU] DeviceType, [Address<i>] StartAddress/EndAddress and [CPU<i>] Datas<k> (block k of range i:
// the range, the address as three values, then the count byte and the data; each value followed by a comma).
// A range whose length is no multiple of the block size ends with a shorter block. False at the first unanswered
// or refused request, an answer that is not the block asked for, a failed write or a cancel. Steps the backup
// window's progress by block.
bool BackupCPUToIni(const TBackupDevice& device, TProfileIni& ini);
// The backup into `path`, built beside it and put in its place only when complete; when a file could not be
// written, why, naming it, in *why.
bool RunMemoryBackup(const TBackupDevice& device, const QString& path, QString* why = nullptr);

enum class TMemoryRestoreResult {
    Succeeded,
    WentOnPastFailures,   // every block went in, but the device refused or left unanswered the end step (`why`)
    Failed,  // a request failed or was refused; the blocks written before stay on the device
    Refused  // the file does not fit the device or holds a faulty value: nothing was written
};

// Writes the blocks of the file into the device after checking all of them against the device's ranges (start
// and end both equal, the same number of ranges, each block at its address and of its length); a file that cannot
// be read is refused before any frame (IniFileRefusal). `why` receives the reason of a Refused, and for a Failed
// after the transfer was opened the frames sent by then (zanRestoreFailure.h). Steps the restore window's
// progress by block.
TMemoryRestoreResult DownloadCPUMemory(const TBackupDevice& target, const TProfileIni& ini, QString& why);
