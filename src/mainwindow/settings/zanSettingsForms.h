#pragma once

// Registers the factories of the settings, device record, sub-net and About windows (zanFormRegistry).
void RegisterSettingsForms();
