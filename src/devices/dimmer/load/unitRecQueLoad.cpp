/*
 * Decodes load replies and puts their values into the load monitor window they belong to, if it is
 * open. Replies to a read are routed by their context number through the Monitors table; the
 * messages a module sends unasked are matched against the device chosen in the 12-channel monitor.
 * ShowLoadInfo ends with ShowLoadRealTimePower, which computes from the texts on display, so
 * currents and voltages have to be set before it. An exception ends a decoder silently.
 */
#include "devices/dimmer/load/unitRecQueLoad.h"

#include "devices/dimmer/load/unitLoadCheckVariant.h"
#include "devices/dimmer/dialogs/unitQueDialogLinks.h"
#include "devices/dimmer/protocol/unitRecQueFrame.h"
#include "devices/dimmer/protocol/unitRecQueTexts.h"
#include "foundation/text/zanConvert.h"
#include "ui/forms/zanFormRegistry.h"
#include "foundation/text/zanLanguage.h"

#include <QWidget>
#include <QApplication>
#include <optional>

namespace {

// A monitor and where its load information reply keeps the three bit groups.
struct TLoadMonitor {
    const TLoadCheckVariant& (*Variant)();
    int BreakerByte;
    int FaultByte;
    int RelayByte;
};
// The breaker bits follow one current byte a channel and three phase voltages: 12 + 3 = 15 for 12
// channels. The groups lie two bytes apart for 6 and 12 channels and three apart for 24.
constexpr TLoadMonitor Monitors[] = {
    {LoadCheck6Variant, 9, 11, 13},
    {LoadCheck12Variant, 15, 17, 19},
    {LoadCheck24Variant, 27, 30, 33},
};
// Bound by position: reordering the table would point the 12-channel decoders at another monitor.
constexpr const TLoadMonitor& Monitor12 = Monitors[1];

// The monitor whose power read (kind: PowerContext) or information read (InfoContext) used the context.
const TLoadMonitor* MonitorOf(quint16 context, quint16 TLoadCheckVariant::*kind)
{
    // The member pointer selects the context field to compare, so one search serves both kinds of
    // read.
    for (const TLoadMonitor& monitor : Monitors)
        if (monitor.Variant().*kind == context)
            return &monitor;
    return nullptr;
}

int ChannelsOf(const TLoadMonitor& monitor)
{
    return monitor.Variant().Channels;
}

ILoadCheckLink* OpenMonitor(const TLoadMonitor& monitor)
{
    return FindFormAs<ILoadCheckLink>(QString::fromLatin1(monitor.Variant().FormName));
}

// Channels count from 1. Channel 10 with firstByte 15 is byte 15 + 9 / 8 = 16, bit 9 % 8 = 1.
bool BitOf(const TQueFrame& f, int firstByte, int channel)
{
    return f.B(firstByte + (channel - 1) / 8) >> ((channel - 1) % 8) & 1;
}

std::optional<int> WholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? std::optional<int>(value) : std::nullopt;
}

// The open 12-channel monitor when the frame comes from the module chosen in it.
ILoadCheckLink* Monitor12WatchingSender(const TQueFrame& f)
{
    ILoadCheckLink* monitor = OpenMonitor(Monitor12);
    if (!monitor)
        return nullptr;
    // The device text holds the subnet and the device number, joined by "-". A part that is no
    // number gives an empty optional, which equals no ID, so the frame is dropped.
    const QString device = monitor->MonitoredDevice();
    const std::optional<int> subNetID = WholeNumber(GetSubString(device, 1, QStringLiteral("-")));
    const std::optional<int> deviceID = WholeNumber(GetSubString(device, 2, QStringLiteral("-")));
    return subNetID == f.SubNetID() && deviceID == f.DeviceID() ? monitor : nullptr;
}

} // namespace

void Show12ChnsLoadStatus(std::span<const quint8> frame)
{
    try {
        const TQueFrame f(frame);
        // Byte 3 is the last one of the two bit groups, so this check covers every bit read below.
        ILoadCheckLink* monitor = f.Has(3) ? Monitor12WatchingSender(f) : nullptr;
        if (!monitor)
            return;
        const int n = ChannelsOf(Monitor12);
        if (f.MaxValue() == n)
            for (int c = 1; c <= n; ++c)
                monitor->SetChannelValue(TLoadValue::Breaker, c, OnOffText(BitOf(f, 0, c)));
        for (int c = 1; c <= n; ++c)
            monitor->SetStateImage(c, GetStateIconPath(BitOf(f, 2, c)));
        monitor->SetStatusColor();
        // Override cursors stack; a single restore would leave an outer one showing.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    } catch (...) {
    }
}

void ShowLoadPower(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const TLoadMonitor* monitor = MonitorOf(context, &TLoadCheckVariant::PowerContext);
        ILoadCheckLink* window = monitor ? OpenMonitor(*monitor) : nullptr;
        // The null test has to come first: without a monitor, window is null too and ChannelsOf is
        // not reached. One byte a channel makes n - 1 the last byte needed.
        if (!window || !f.Has(ChannelsOf(*monitor) - 1))
            return;
        for (int c = 1; c <= ChannelsOf(*monitor); ++c)
            window->SetChannelValue(TLoadValue::Power, c, OneDecimalText(f.B(c - 1) / 10.0));
    } catch (...) {
    }
}

void ShowLoadInfo(std::span<const quint8> frame, quint16 context)
{
    try {
        const TQueFrame f(frame);
        const TLoadMonitor* monitor = MonitorOf(context, &TLoadCheckVariant::InfoContext);
        ILoadCheckLink* window = monitor ? OpenMonitor(*monitor) : nullptr;
        const int n = monitor ? ChannelsOf(*monitor) : 0;
        // The relay group comes last, so its final byte covers everything read below: for 24
        // channels 33 + 23 / 8 = 35.
        if (!window || f.MaxValue() != n || !f.Has(monitor->RelayByte + (n - 1) / 8))
            return;
        for (int c = 1; c <= n; ++c)
            window->SetChannelValue(TLoadValue::Current, c, TenthsText(f.B(c - 1)));
        // The voltages follow the currents as whole numbers: bytes 12 to 14 for 12 channels.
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
        // Information contexts are tried first, then power contexts, so the number of either read
        // leads to the monitor.
        const TLoadMonitor* monitor = MonitorOf(context, &TLoadCheckVariant::InfoContext);
        if (!monitor)
            monitor = MonitorOf(context, &TLoadCheckVariant::PowerContext);
        ILoadCheckLink* window = monitor ? OpenMonitor(*monitor) : nullptr;
        if (!window)
            return;
        const int n = ChannelsOf(*monitor);
        for (int c = 1; c <= n; ++c) {
            const std::optional<int> volts = WholeNumber(window->PhaseVolts(LoadCheckPhaseOf(n, c)));
            const QString current = window->ChannelValue(TLoadValue::Current, c).trimmed();
            const std::optional<double> amperes = TextToFloat(current);
            // A voltage of 220 and a current of 5.0 give 220 * 5.0 / 1000 = 1.1.
            window->SetChannelValue(TLoadValue::RealTimePower, c,
                                    volts && amperes ? OneDecimalText(*volts * *amperes / 1000.0)
                                                     : QStringLiteral("ERROR"));
        }
    } catch (...) {
    }
}

void ShowLoadTestEnd(std::span<const quint8> frame)
{
    try {
        ILoadCheckLink* monitor = Monitor12WatchingSender(TQueFrame(frame));
        if (!monitor)
            return;
        monitor->EnableStartLoadTest();
        monitor->SetTestStatus(GetLanguageText("other", "00056"));
    } catch (...) {
    }
}
