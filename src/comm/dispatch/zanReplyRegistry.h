#pragma once
// Where the dispatcher hands the replies it does not handle itself: the steps of the families' own operation codes,
// taken before the routing, and one reply entry per device area, filled by each device family at start-up (the comm
// layer never includes a family's header). A device area without an entry takes the dispatcher's default step.

#include <QByteArray>
#include <QString>
#include <functional>
#include <initializer_list>
#include <vector>

// A family's reply unit. It gets the frame from its length byte on exactly as the transport delivered it, the
// operation code and the context code of the pending request (CurContextCode when the frame arrived). It
// keeps its exceptions inside. For a reply it accepts (as a rule from CurSubNetID/CurDeviceID) it stores the
// payload and sets LastReplyCommand to the code; a refusal (first payload byte 0xF5) sets IsReplyFail.
// Every decoder reads the frame through TFrameView, which never reads past the bytes it was given.
using TReplyEntry = std::function<void(const QByteArray& frame, quint16 op, quint16 contextCode)>;

// What follows the entry. Usually nothing. WatchingWindows: the tools that watch every frame while they are open
// (the universal switch tool) see the frame too, but the on-line list does not (its default step is for devices
// that no family answers for). DefaultStep: the whole default step, which also lists a device not yet listed
// (the audio players).
enum class TAfterReplyEntry { End, WatchingWindows, DefaultStep };

struct TRegisteredReplyEntry {
    TReplyEntry Entry;
    TAfterReplyEntry After = TAfterReplyEntry::End;
};

// A tool that watches every frame while its window is open (the universal switch tool): the dispatcher's
// default step hands each frame to the handler of every such window that is open.
using TOpenWindowFrameHandler = std::function<void(const QByteArray& frame, quint16 op)>;

// What a step of the dispatcher makes of a frame: the dispatch ends there, or the frame goes on to the entry of
// its device area.
enum class TOwnCodeResult { End, Route };

struct TDispatchFrame;   // comm/dispatch/zanDispatchFrame.h

// A family's step for an operation code of its own that the dispatcher takes before it routes by device area, as it
// takes its own codes: the answer ends the waiting request whatever area the sender's type has (the newer EIB
// converter and the card reader have no entry at all). It marks what it takes (LastReplyCommand) and tells whether
// the frame goes on to routing.
using TOwnCodeStep = std::function<TOwnCodeResult(const TDispatchFrame& frame)>;

// Registers the entry for each listed device area (replacing an earlier one).
void RegisterReplyEntry(std::initializer_list<int> deviceAreas, TReplyEntry entry,
                        TAfterReplyEntry after = TAfterReplyEntry::End);
// The entry of a device area, or nullptr.
const TRegisteredReplyEntry* FindReplyEntry(int deviceArea);
std::vector<int> RegisteredReplyAreas();
// Registers (or replaces) the frame handler of the window named `formName`.
void RegisterOpenWindowFrameHandler(const QString& formName, TOpenWindowFrameHandler handler);
// Hands the frame to the handler of every registered window that is open.
void RunOpenWindowFrameHandlers(const QByteArray& frame, quint16 op);
// Registers (or replaces) the step of each listed operation code. The dispatcher's own codes keep their own step.
void RegisterOwnCodeStep(std::initializer_list<quint16> ops, TOwnCodeStep step);
// The step registered for the operation code, or nullptr.
const TOwnCodeStep* FindOwnCodeStep(quint16 op);
// The operation codes a step is registered for, in order.
std::vector<quint16> RegisteredOwnCodes();
// Forgets every reply entry, every frame handler, every own-code step and every subject rule (zanReceiveOrder).
void ClearReplyEntries();
