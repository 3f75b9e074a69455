#pragma once
// The DMX lamp library (lamp types and sub-types, materials and their levels, start addresses, channel properties)
// on page 2 of the backup and restore windows.

// Registers the library's backup handler.
void RegisterDMXLibraryBackup();
