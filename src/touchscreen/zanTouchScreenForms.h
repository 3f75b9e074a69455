#pragma once
// The touch-screen designer's windows, registered by name at start-up, the backup of its data, and its step of
// start-up (the files of a download that a crash stopped are put in place).

void RegisterTouchScreenForms();
