#pragma once

// The timer controller family's start-up registration (device area 4): its shared reply fields join the
// program-wide reset of shared values.
void RegisterTimerFamily();
