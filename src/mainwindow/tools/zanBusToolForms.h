#pragma once

// Registers the bus tools of the main window's family: the device search, the address tools and the MAC tools
// (their window factories), and the automatic on-line check (the main window's start-up and shut-down hooks).
void RegisterBusTools();
