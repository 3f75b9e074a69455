#pragma once
// A logic controller's INI backup filled to its model's size, for the restore figure of a full file.

class QString;
struct TBackupDevice;

// The program's own backup of the device's logic number 1, grown to every logic number a backup of the model holds,
// each of the model's most blocks: every block a copy of the backup's first block with its own logic number and
// block, the members of its own controlled group a copy of that block's members. Written once (a backup writes key
// by key); the file, or empty when the backup or the file failed.
QString FullLogicBackup(const TBackupDevice& device, const QString& path);
