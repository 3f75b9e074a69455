#pragma once
// The codes of the wall panels' and the DMX input module's writes (zanRequestKind): key functions, modes and
// settings blocks, the HVAC page's records, pictures, the hotel, music, radio and thermostat pages, and the
// commands a panel acts on. Registered by RegisterPanelFamily().

void RegisterPanelWriteCodes();
