#pragma once

// What every family of the program registers at start-up (its windows' factories, the reply entry of its
// device areas (RegisterReplyEntry), ...). The program, the gallery tool, the program-wide tests and the fuzz
// target call it once, so that each of them sees every window and every reply unit.
void RegisterAllFamilies();
