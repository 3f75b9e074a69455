#pragma once

// The dimmer and relay family's start-up registration: its reply entry for device areas 1, 6, 7, 17 and 23 with
// the decoders behind it, and its editor window frmQueControl as the editor of those areas.
void RegisterDimmerFamily();
