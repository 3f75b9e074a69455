#pragma once
// The load monitors are one window in three variants, for modules of 6, 12 and 24 channels. What differs
// between them is data, told once here.

#include <QString>

struct TLoadCheckVariant {
    const char* FormName;        // window name, layout files and (frm6ChnsLoadCheck) language section
    int Channels;                // N: the module's channel count (defDeviceType.MaxValue)
    const char* IntervalColumn;  // its column of defLoadAutoCheckInterval
    const char* IconFile;        // window icon in Icon/32By32
    QString (*Caption)();        // title (section frm6ChnsLoadCheck, keys 00000, 00020, 00021)
    quint16 PowerContext;        // context codes of the power and the load information reads
    quint16 InfoContext;
    bool* StopFlag;              // IsStop6ChnsLoadCheck, IsStop12ChnsLoadCheck, IsStop24ChnsLoadCheck
    // The close button stops the monitor at once (a load test's wait ends then); the 6-channel monitor stops
    // only when it really closes, after a running wait has returned.
    bool StopsAtCloseButton;
};

const TLoadCheckVariant& LoadCheck6Variant();
const TLoadCheckVariant& LoadCheck12Variant();
const TLoadCheckVariant& LoadCheck24Variant();

// The phase (1 A, 2 B, 3 C) that feeds a channel: 6 channels: 1-4 A, 5-6 B; 12 and 24 channels: three equal
// groups.
int LoadCheckPhaseOf(int channels, int channel);

// Registers the three windows by name (RegisterDimmerFamily).
void RegisterLoadCheckForms();
