#pragma once
// The touch-screen designer's windows, registered by name at start-up, and the backup of its data.

void RegisterTouchScreenForms();
