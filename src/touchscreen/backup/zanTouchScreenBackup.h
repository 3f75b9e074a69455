#pragma once
// The designer's data on page 3 of the backup and restore windows: its tables in the project and its folders CFG,
// RoomPic and Timer, backed up into a folder <dir>/<name>/ (backup/zanLibraryFolders.h).

// Registers the designer's backup handler.
void RegisterTouchScreenBackup();
