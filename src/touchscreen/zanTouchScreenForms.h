#pragma once
// The touch-screen designer's windows, registered by name at start-up.

void RegisterTouchScreenForms();
