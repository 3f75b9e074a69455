#pragma once
// The factories of the switch window's dialogs, by the names its buttons open.

void RegisterSwitchDialogs();
