#pragma once
// Start-up registration of every device family: each family adds one line here that registers its reply
// entry for its device areas (RegisterReplyEntry) and whatever else the comm and main-window layers reach it
// through. The program calls it once before the first frame can arrive; the fuzz target calls it too, so a
// family's reply unit is fuzzed as soon as it is registered here.

void RegisterDeviceFamilies();
