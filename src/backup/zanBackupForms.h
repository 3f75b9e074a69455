#pragma once
// The backup's windows, registered by name at start-up (the program, the gallery and the tests).

void RegisterBackupForms();
