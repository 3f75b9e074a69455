#pragma once
// The search for devices on the bus: the broadcast search of the main window, whose answers the dispatcher
// collects while search mode is set, and the search window's question to one address of a range.

#include <QString>
#include <QtGlobal>
#include <functional>

// How long a broadcast search collects answers, and how long the question to one address waits.
constexpr int BroadcastSearchMs = 5000;
constexpr int AddressSearchMs = 2000;
// The context of the search window's question to one address: the dispatcher fills the advanced-search
// record of its answer.
constexpr quint16 AdvancedSearchContext = 3000;

// Sends the question (no payload) to the address in search mode and collects the answers, which the dispatcher
// handles, for 5000 ms: no retry, no message. Ends early when IsStopSearch is set, `isCancelled` says so or
// the program closes. Search mode stays set afterwards until the next reset of the reply state. An error is
// shown with `errorTag`.
void CollectBroadcastAnswers(quint8 subNetID, quint8 deviceID, quint16 op, quint16 contextCode,
                             const std::function<bool()>& isCancelled, const QString& errorTag);

// Broadcast search: 0x000E without payload to the target (255 addresses every sub-net or device) in search
// mode, then collects the answers for 5000 ms. No retry and no message; each answer is stored and listed by
// the dispatcher during the wait. Ends early when IsStopSearch is set, `isCancelled` says so or the program
// closes. Search mode stays set afterwards until the next reset of the reply state. An error is shown with
// "(TfrmMain.ReadBroadcastDevice)".
void ReadBroadcastDevice(quint8 subNetID, quint8 deviceID, quint16 contextCode,
                         const std::function<bool()>& isCancelled = {});

// The broadcast search of every device of the sub-net given as text. True, also when the text is not a
// sub-net number; then the error box "(TfrmMain.ReadAllOnLineDevice)" says so and nothing is sent.
bool ReadAllOnLineDevice(quint16 contextCode, const QString& subNetID, const std::function<bool()>& isCancelled = {});

// The search window's question to one address: 0x000E in the given context, expecting the answer from that
// address; the reply state is left as it is except the search mode, which it clears (an earlier broadcast's
// mode would take the answer as a broadcast answer). Waits up to 2000 ms, also reading the socket itself after
// every event, and ends early when `isAnswered` says so, on IsStopSearch,
// when `isCancelled` says so or when the program closes. An error is shown with its message alone.
void SearchDeviceBroadcast(quint8 subNetID, quint8 deviceID, quint16 contextCode,
                           const std::function<bool()>& isAnswered, const std::function<bool()>& isCancelled = {});
