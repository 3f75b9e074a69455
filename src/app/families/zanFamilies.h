#pragma once

// What every family of the program registers at start-up (its windows' factories, ...). The program, the
// gallery tool and the program-wide tests call it once, so that each of them sees every window.
void RegisterAllFamilies();
