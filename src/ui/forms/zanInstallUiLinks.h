#pragma once

// Puts the windows behind what the lower layers reach through their links: the platform's message boxes become
// the default message sink, the main window's device lists fill the slots of UiLinks()
// (foundation/state/zanUiLinks.h), every page control's Ctrl+Tab reaches only the pages a click reaches
// (zanPageKeys) and Tab leaves every grid (zanGridTabKeys). The program, the gallery tool, the test main and the
// fuzz target call it once at start-up.
void InstallUiLinks();
