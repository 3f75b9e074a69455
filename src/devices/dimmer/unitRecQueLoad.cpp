/*
 * Puts load replies onto the monitor windows for 6, 12 and 24 channels. Power and information
 * replies carry a context, which the Monitors table turns into the window that asked; the status
 * reply and the end of the test go to the 12-channel window. A reply is dropped when its window is
 * not found or its bytes fall short. An information reply ends by computing the real-time power,
 * which reads volts and currents back from the window's texts, so these must be written first.
 */
#include "devices/dimmer/unitRecQueLoad.h"

#include "devices/dimmer/unitQueDialogLinks.h"
#include "devices/dimmer/unitRecQueFrame.h"
#include "devices/dimmer/unitRecQueTexts.h"
#include "foundation/zanConvert.h"
#include "ui/zanFormRegistry.h"
#include "foundation/zanLanguage.h"

#include <QWidget>
#include <QApplication>
#include <optional>

namespace {

// A monitor: its requests' contexts and where its load information reply keeps the three bit groups.
struct TLoadMonitor {
    int Channels;
    const char* FormName;
    quint16 PowerContext;
    quint16 InfoContext;
    int BreakerByte;
    int FaultByte;
    int RelayByte;
};
// An information reply holds one current byte per channel, then three phase volts, then the bit
// groups. For 12 channels these are bytes 0-11, bytes 12-14 and groups starting at 15, 17 and 19.
constexpr TLoadMonitor Monitors[] = {
    {6, "frm6ChnsLoadCheck", 105, 106, 9, 11, 13},
    {12, "frm12ChnsLoadCheck", 101, 102, 15, 17, 19},
    {24, "frm24ChnsLoadCheck", 103, 104, 27, 30, 33},
};
// Tied to the table's order: the 12-channel row must stay second.
constexpr const TLoadMonitor& Monitor12 = Monitors[1];

// The monitor whose power read (kind: PowerContext) or information read (InfoContext) used the context.
const TLoadMonitor* MonitorOf(quint16 context, quint16 TLoadMonitor::*kind)
{
    for (const TLoadMonitor& monitor : Monitors)
        if (monitor.*kind == context)
            return &monitor;
    return nullptr;
}

ILoadCheckLink* OpenMonitor(const TLoadMonitor& monitor)
{
    return FindFormAs<ILoadCheckLink>(QString::fromLatin1(monitor.FormName));
}

bool BitOf(const TQueFrame& f, int firstByte, int channel)
{
    // Eight channels share a byte, lowest bit first: channel 10 with first byte 15 is bit 1 of
    // byte 16.
    return f.B(firstByte + (channel - 1) / 8) >> ((channel - 1) % 8) & 1;
}

// The phase (1..3) of a channel: the 6-channel monitor puts channels 1-4 on phase 1 and 5-6 on phase 2, the
// others split their channels in three equal groups.
int PhaseOf(const TLoadMonitor& monitor, int channel)
{
    const int perPhase = monitor.Channels == 6 ? 4 : monitor.Channels / 3;
    // With 24 channels a phase has 8, so channel 17 gives 16 / 8 + 1 = 3.
    return (channel - 1) / perPhase + 1;
}

std::optional<int> WholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

} // namespace

void Show12ChnsLoadStatus(std::span<const quint8> frame)
{
    try {
        const TQueFrame f(frame);
        ILoadCheckLink* monitor = OpenMonitor(Monitor12);
        if (!monitor || !f.Has(3))
            return;
        const QString device = monitor->MonitoredDevice();
        const std::optional<int> subNetID = WholeNumber(GetSubString(device, 1, QStringLiteral("-")));
        const std::optional<int> deviceID = WholeNumber(GetSubString(device, 2, QStringLiteral("-")));
        // A part of the address that is not a number is an empty optional and equals no ID, so the
        // reply is dropped.
        if (subNetID != f.SubNetID() || deviceID != f.DeviceID())
            return;
        // The breaker bits in bytes 0 and 1 are taken only when the frame reports 12 channels; the
        // state images below use bytes 2 and 3 either way.
        if (f.MaxValue() == Monitor12.Channels)
            for (int c = 1; c <= Monitor12.Channels; ++c)
                monitor->SetChannelValue(TLoadValue::Breaker, c, OnOffText(BitOf(f, 0, c)));
        for (int c = 1; c <= Monitor12.Channels; ++c)
            monitor->SetStateImage(c, GetStateIconPath(BitOf(f, 2, c)));
        monitor->SetStatusColor();
        // Override cursors stack, so one restore would uncover only the cursor below it.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    } catch (...) {
    }
}

void ShowLoadPower(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const TLoadMonitor* monitor = MonitorOf(context, &TLoadMonitor::PowerContext);
        ILoadCheckLink* window = monitor ? OpenMonitor(*monitor) : nullptr;
        if (!window || !f.Has(monitor->Channels - 1))
            return;
        // The power bytes count tenths: 25 becomes 2.5.
        for (int c = 1; c <= monitor->Channels; ++c)
            window->SetChannelValue(TLoadValue::Power, c, OneDecimalText(f.B(c - 1) / 10.0));
    } catch (...) {
    }
}

void ShowLoadInfo(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const TLoadMonitor* monitor = MonitorOf(context, &TLoadMonitor::InfoContext);
        ILoadCheckLink* window = monitor ? OpenMonitor(*monitor) : nullptr;
        // Without a monitor the window is null too, so the test below stops before it dereferences
        // monitor.
        const int n = monitor ? monitor->Channels : 0;
        // The relay group lies last, so its end covers the other bytes: 33 + 23 / 8 = 35 for 24
        // channels.
        if (!window || f.MaxValue() != n || !f.Has(monitor->RelayByte + (n - 1) / 8))
            return;
        for (int c = 1; c <= n; ++c)
            window->SetChannelValue(TLoadValue::Current, c, TenthsText(f.B(c - 1)));
        for (int phase = 1; phase <= 3; ++phase)
            window->SetPhaseVolts(phase, QString::number(f.B(n + phase - 1)));
        for (int c = 1; c <= n; ++c) {
            window->SetChannelValue(TLoadValue::Breaker, c, OnOffText(BitOf(f, monitor->BreakerByte, c)));
            window->SetStateImage(c, GetStateIconPath(BitOf(f, monitor->FaultByte, c)));
            window->SetChannelValue(TLoadValue::Relay, c, OnOffText(BitOf(f, monitor->RelayByte, c)));
        }
        ShowLoadRealTimePower(context);
    } catch (...) {
    }
}

void ShowLoadRealTimePower(quint16 context)
{
    try {
        const TLoadMonitor* monitor = MonitorOf(context, &TLoadMonitor::InfoContext);
        // Callers may hold the context of either request, so both kinds are tried.
        if (!monitor)
            monitor = MonitorOf(context, &TLoadMonitor::PowerContext);
        ILoadCheckLink* window = monitor ? OpenMonitor(*monitor) : nullptr;
        if (!window)
            return;
        for (int c = 1; c <= monitor->Channels; ++c) {
            const std::optional<int> volts = WholeNumber(window->PhaseVolts(PhaseOf(*monitor, c)));
            const QString current = window->ChannelValue(TLoadValue::Current, c).trimmed();
            const std::optional<double> amperes = TextToFloat(current);
            // Volts times amperes over 1000 gives kilowatts: 230 V and 10 A give 2.3. A text that
            // does not parse marks its own channel with ERROR and the loop goes on.
            window->SetChannelValue(TLoadValue::RealTimePower, c,
                                    volts && amperes ? OneDecimalText(*volts * *amperes / 1000.0)
                                                     : QStringLiteral("ERROR"));
        }
    } catch (...) {
    }
}

void ShowLoadTestEnd()
{
    try {
        ILoadCheckLink* monitor = OpenMonitor(Monitor12);
        if (!monitor)
            return;
        monitor->EnableStartLoadTest();
        monitor->SetTestStatus(GetLanguageText("other", "00056"));
    } catch (...) {
    }
}
