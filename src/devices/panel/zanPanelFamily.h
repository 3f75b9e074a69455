#pragma once

// The wall-panel family's start-up registration: its reply entry ProcessPanelReply for device areas 2 (wall
// panels), 14 (DMX input module) and 22 (wireless receivers), and the stores that the entry calls: key targets,
// mutex flags, close delays, the DMX start address with its thresholds, and the HVAC page's objects; its views of
// the remark reply (contexts 177 and 187), its windows and dialogs (the editor, the key dialogs, the panel test
// window), its editor by area and the key-function write of the control-target editor (RegisterTargetWriter).
void RegisterPanelFamily();
