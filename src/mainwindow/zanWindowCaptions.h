#pragma once
// The captions of the windows that menu items and editor buttons open but that are not built yet, so that the
// user is told which window is missing in words of the active language, not by its internal name.

// Registers them with the window registry (a built window's factory does not need one).
void RegisterNotBuiltWindowCaptions();
