#pragma once
// The download of the configuration the project keeps for a dimmer or relay module (tblZone, tblChns, tblQue,
// tblQueBright, tblSeries, tblStep) into the module on the bus: its channel-to-zone table, channel parameters,
// scenes with their levels and, for dimmers, sequences with their steps. It only reads the project and writes
// through the dimmer family's requests, one at a time; the first failed write ends it and leaves on the module
// what was already written.

#include "devices/dimmer/protocol/zanDimmerReplyLinks.h"

#include <QString>
#include <QtGlobal>
#include <vector>

// What the download asks of the window that runs it: its progress and its cancel request.
class IDBToNetRun {
public:
    virtual ~IDBToNetRun() = default;
    // Moves the bar by one (from 0 again once it stood at 100) and shows `status` when it is not empty.
    virtual void StepDownloadProgress(const QString& status = QString()) = 0;
    // True once the user cancelled; the window has then run its bar back and ended the run.
    virtual bool IsDownloadCancelled() = 0;
};

// The project device to download and the module it goes to.
struct TDBToNetDevice {
    QString DIndex;          // the project's key of the device
    quint8 SubNetID = 0;
    quint8 DeviceID = 0;
    quint8 DeviceArea = 0;
    quint16 DeviceType = 0;  // of the project device
    int ChannelCount = 0;    // MaxValue of its model
};

// The project device's type and channel count by its key (0 when it is not stored).
TDBToNetDevice ProjectDeviceForDownload(const QString& dIndex, quint8 subNetID, quint8 deviceID, quint8 deviceArea);

class TDBToNetSteps final : public IDBToNetSeriesLink {
public:
    TDBToNetSteps(const TDBToNetDevice& device, IDBToNetRun& run) : device_(device), run_(run) {}

    // Every step the device's kind takes (zones, channels, scenes and, on dimmers, sequences), each only after
    // the one before succeeded and no cancel came. Other kinds take nothing and succeed.
    bool Run();

    bool DownloadZone();
    bool ClearDeviceSeries(int zoneCount);
    bool DownloadChns();
    bool DownloadQue();
    bool DownloadCurZoneAllQueInfo(quint8 zone);
    bool DownloadCurQueBright(quint8 zone, quint16 scene, quint8 minutes, quint8 seconds);
    bool DownloadSeries();
    bool DownloadCurZoneAllSeries(quint8 zone);
    bool DownloadStep(quint8 zone, quint8 sequence);

    // The status read of a zone's sequences (context 145) lands here through the window.
    void SetSeriesPlaces(quint8 places) override { DeviceSeriesCount = places; }
    void SetSeriesStatus(const std::vector<quint8>& bits) override { DeviceSeriesStatus = bits; }

    quint8 DeviceSeriesCount = 0;
    std::vector<quint8> DeviceSeriesStatus;

private:
    bool HasSequences() const;
    // A channel number outside 1..N would fall outside the module's tables: refused before the first write.
    bool ChannelsFitTheModule() const;

    TDBToNetDevice device_;
    IDBToNetRun& run_;
};
