#pragma once

// The wall-panel family's start-up registration: its reply entry ProcessPanelReply for device areas 2 (wall
// panels), 14 (DMX input module) and 22 (wireless receivers), and the stores of its reply entry.
void RegisterPanelFamily();
