#pragma once

// The wall-panel family's start-up registration: its reply entry ProcessPanelReply for device areas 2 (wall
// panels), 14 (DMX input module) and 22 (wireless receivers), and the stores that the entry calls: key targets,
// mutex flags, close delays, the DMX start address with its thresholds, and the HVAC page's objects.
void RegisterPanelFamily();
