#pragma once
// Registers the channel setting dialogs of this family by their window names: the load types, limits, maximum
// levels, turn-on and power-on delays and change attributes of a zone's channels, and the load type list with its
// rename dialog.

void RegisterChnsSettingDialogs();
