#pragma once

// The dimmer and relay family's start-up registration: its reply entry for device areas 1, 6, 7, 17 and 23 with
// the decoders behind it, its editor window frmQueControl as the editor of those areas, and the stores of the
// power-on restore replies (the main window's hooks).
void RegisterDimmerFamily();
