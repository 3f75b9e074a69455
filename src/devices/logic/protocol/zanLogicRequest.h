#pragma once
// The one form of every logic controller request: the payload sent to the device, the numbers its reply must
// echo set before each send, four tries of 2000 ms, public/99915 without caption after the last one and false;
// a refusal (status 0xF5) ends it at once with public/99917 and false, since asking again would only be
// refused again; an error shows its message followed by the request's suffix and gives false; while the program
// closes, true.

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>

struct TLogicRequest {
    quint16 Op = 0;
    std::function<QByteArray()> Payload;   // built inside the request: a number it refuses throws, nothing is sent
    const char* ErrorTag = "";
    std::function<void()> Echo{};          // sets CurObjNo / CurSubObjNo before each send
    std::optional<quint16> Context{};      // CurContextCode, set once before the first send
    // A write whose answer has no laid-down layout: its payload's first bytes name the item written, and a refusal
    // may stand behind them, in front of them or alone (RefusableWrite, TStatusPlace::Open). 0: none such.
    int OpenItemBytes = 0;
};

bool RunLogicRequest(quint8 subNetID, quint8 deviceID, const TLogicRequest& request);
// The same for a request without a context.
bool RunLogicRequest(quint8 subNetID, quint8 deviceID, quint16 op, std::function<QByteArray()> payload,
                     const char* errorTag, std::function<void()> echo = {});

std::function<void()> EchoLogicObj(quint16 objNo);
std::function<void()> EchoLogicObjAndSub(quint16 objNo, quint16 subObjNo);

// Stops a request before it is sent: the error box shows `message` and the request's suffix.
[[noreturn]] void RefuseLogicRequest(const QString& message);
