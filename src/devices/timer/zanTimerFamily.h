#pragma once

// The timer controller family's start-up registration (device area 4); called once from RegisterAllFamilies().
void RegisterTimerFamily();
