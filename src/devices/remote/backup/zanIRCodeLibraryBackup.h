#pragma once
// The IR code library (the appliances and their learnt codes) on page 1 of the backup and restore windows.

// Registers the library's backup handler.
void RegisterIRCodeLibraryBackup();
