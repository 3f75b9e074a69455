#pragma once
// The DMX input module editor's registration, part of RegisterPanelFamily(): its form factory, the editor of
// device area 14.
void RegisterDMXEditor();
