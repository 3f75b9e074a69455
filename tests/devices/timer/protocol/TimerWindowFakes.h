/*
 * Two QWidget forms answer and record the calls made on them through the timer editor and sunrise
 * view links. The editor's query methods return public fields that a test sets before a reply
 * arrives, and its Show and Set methods fill public fields that the test reads afterwards. Images
 * of mode nodes go both ways, so what was set is what the next query returns. The sunrise view has
 * no queries and keeps just the last pair of texts.
 */
#pragma once
// Stand-ins for the timer editor and the sunrise view under their real names, recording what the timer reply
// unit hands them.

#include "devices/timer/protocol/zanTimerWindowLinks.h"
#include "ui/forms/zanForm.h"

#include <QWidget>
#include <array>
#include <map>
#include <optional>

class TFakeTimerEditor final : public TZanFormOf<QWidget>, public ITimerEditorLink {
public:
    TFakeTimerEditor() : TZanFormOf<QWidget>(nullptr, TimerEditorFormName) {}

    void ShowDeviceClock(const TTimerDeviceClock& clock) override { Clock = clock; }
    void ShowLocation(const TTimerLocationView& location) override { Location = location; }

    bool IsMonitorPageCurrent() const override { return PageCurrent; }
    bool HasMonitorDeviceAndChannel() const override { return DeviceAndChannelChosen; }
    bool IsMonitorChannelOff() const override { return ChannelOff; }
    int MonitorChannel() const override { return Channel; }
    int MonitorMode() const override { return Mode; }
    int MonitorSensorGroup() const override { return SensorGroup; }
    // Modes run from 0 to 11. at() throws for anything else, a negative mode included, because the
    // cast turns it into a huge index.
    bool IsMonitorModePresent(int mode) const override { return ModePresent.at(std::size_t(mode)); }
    void SetMonitorChannelImage(int channel, int image) override { ChannelImages[channel] = image; }
    void SetMonitorRootText(const QString& text) override { RootText = text; }
    int MonitorModeNodeImage(int node) const override { return NodeImages.at(std::size_t(node)); }
    void SetMonitorModeNodeImage(int node, int image) override { NodeImages.at(std::size_t(node)) = image; }
    QStringList MonitorModeChildTexts(int node) const override { return ChildTexts.at(std::size_t(node)); }
    // Not range checked, so an image set for a child that ChildTexts does not list is still
    // recorded.
    void SetMonitorModeChildImage(int node, int child, int image) override { ChildImages[{node, child}] = image; }
    void ShowMonitorSensors(const std::vector<TTimerMonitorSensorLine>& lines) override { SensorLines = lines; }

    // What the monitor page shows.
    bool PageCurrent = true;
    bool DeviceAndChannelChosen = true;
    bool ChannelOff = false;
    int Channel = 0;
    int Mode = 0;
    int SensorGroup = -1;
    // All false at first, so a test has to switch on the modes it wants the page to have.
    std::array<bool, 12> ModePresent{};
    std::array<int, 12> NodeImages{};
    std::array<QStringList, 12> ChildTexts{};

    // What it was given.
    std::optional<TTimerDeviceClock> Clock;
    std::optional<TTimerLocationView> Location;
    std::map<int, int> ChannelImages;
    QString RootText;
    std::map<std::pair<int, int>, int> ChildImages;
    // Without a value as long as nothing was shown, which a test can tell apart from an empty list
    // of lines.
    std::optional<std::vector<TTimerMonitorSensorLine>> SensorLines;
};

class TFakeSunriseView final : public TZanFormOf<QWidget>, public ISunriseViewLink {
public:
    TFakeSunriseView() : TZanFormOf<QWidget>(nullptr, SunriseViewFormName) {}
    void ShowSunTimes(const QString& sunrise, const QString& sunset) override { Shown = {sunrise, sunset}; }
    std::pair<QString, QString> Shown;
};
