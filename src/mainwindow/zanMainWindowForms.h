#pragma once

// Registers the factories of the main window's family's windows (zanFormRegistry).
void RegisterMainWindowForms();
