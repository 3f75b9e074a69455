#pragma once
// The device a backup or a restore works on, as the backup and restore windows hand it to their engines, and
// the progress bar both windows show. Shared by the backup engine (zanUpload) and the restore engine.

#include <QString>
#include <functional>

struct TBackupDevice {
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint16 DeviceType = 0;
    quint8 DeviceArea = 0;
    quint16 Capacity = 0;   // MaxValue of the type: channels of a module, keys of a panel
    QString DIndex;         // the device's row in tmpDevice, as text
    bool IsVariant = false; // device area 7: the newer operation codes
    bool IsDelay = false;   // turn-on and power-on delays are read and written
    bool Is512 = false;     // the 512-channel forms of the channel requests
    int FirstObject = 1;    // the window's object range as typed (sensor targets from 1)
    int LastObject = 1;
    bool StepsProgress = true;         // the engine steps the window's progress bar
    std::function<bool()> IsCancelled; // the window's cancel flag; empty: never cancelled

    bool Cancelled() const { return IsCancelled && IsCancelled(); }
    // The channel maximum the channel and scene requests take.
    quint16 ChannelMax() const { return Is512 ? quint16(512) : Capacity; }
};

// The device with its capacity from the catalogue and the three flags set by their rules: variant for area 7;
// delay for area 6, for area 1 with 48 channels and for type 603; 512 for type 21.
TBackupDevice MakeBackupDevice(quint8 subNetID, quint8 deviceID, quint16 deviceType, quint8 deviceArea,
                               const QString& dIndex);

// Adds `step` to the progress bar probarLoadData of the open window `formName` (set to 100 first when it stands
// above 99; never past its maximum) and shows the position followed by "%" in its lblProgressValue. Nothing
// when the window is not open.
void StepWindowProgress(const QString& formName, int step);

// A run whose progress counts its own steps (the GPRS module's 171 requests): while it lives the bar of the
// open window `formName` has `steps` as its maximum, each Step moves it by one and shows the position x 100
// div `steps` followed by "%"; when it ends the bar is back to its maximum of 100 with the same percentage.
class TCountedWindowProgress {
public:
    TCountedWindowProgress(const QString& formName, int steps);
    ~TCountedWindowProgress();
    TCountedWindowProgress(const TCountedWindowProgress&) = delete;
    TCountedWindowProgress& operator=(const TCountedWindowProgress&) = delete;

    void Step();

private:
    QString formName_;
    int steps_;
    int done_ = 0;
};
