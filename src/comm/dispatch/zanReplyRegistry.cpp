/*
 * Keeps three process-wide tables through which the device families plug into the dispatcher:
 * reply entries by device area, frame handlers by window name and steps by operation code. The
 * Register functions fill them and the Find and Run functions serve them frame by frame. The Find
 * functions return pointers into the maps: a later registration of the same key changes the entry
 * in place, while ClearReplyEntries leaves such a pointer dangling.
 */
#include "comm/dispatch/zanReplyRegistry.h"

#include "foundation/state/zanOpenWindows.h"

#include "comm/dispatch/zanReceiveOrder.h"

#include <map>

namespace {
// A function-local static is built on first use, so registering from another source file's static
// initialiser works whatever the initialisation order.
std::map<int, TRegisteredReplyEntry>& Entries()
{
    static std::map<int, TRegisteredReplyEntry> entries;
    return entries;
}

std::vector<std::pair<QString, TOpenWindowFrameHandler>>& FrameHandlers()
{
    static std::vector<std::pair<QString, TOpenWindowFrameHandler>> handlers;
    return handlers;
}

std::map<quint16, TOwnCodeStep>& OwnCodeSteps()
{
    static std::map<quint16, TOwnCodeStep> steps;
    return steps;
}

} // namespace

void RegisterReplyEntry(std::initializer_list<int> deviceAreas, TReplyEntry entry, TAfterReplyEntry after)
{
    for (int area : deviceAreas)
        Entries()[area] = TRegisteredReplyEntry{entry, after};
}

const TRegisteredReplyEntry* FindReplyEntry(int deviceArea)
{
    const auto found = Entries().find(deviceArea);
    return found == Entries().end() ? nullptr : &found->second;
}

std::vector<int> RegisteredReplyAreas()
{
    std::vector<int> areas;
    for (const auto& [area, entry] : Entries())
        areas.push_back(area);
    return areas;
}

void RegisterOpenWindowFrameHandler(const QString& formName, TOpenWindowFrameHandler handler)
{
    // A name that differs only in case replaces the handler in place, so the window keeps its turn
    // and gets each frame once.
    for (auto& [name, registered] : FrameHandlers())
        if (name.compare(formName, Qt::CaseInsensitive) == 0) {
            registered = std::move(handler);
            return;
        }
    FrameHandlers().emplace_back(formName, std::move(handler));
}

void RunOpenWindowFrameHandlers(const QByteArray& frame, quint16 op)
{
    // Handlers run in the order of their first registration. A handler must not register a new
    // window from here, since growing the vector would invalidate this loop.
    for (const auto& [name, handler] : FrameHandlers())
        if (handler && IsWindowOpen(name))
            handler(frame, op);
}

void RegisterOwnCodeStep(std::initializer_list<quint16> ops, TOwnCodeStep step)
{
    for (quint16 op : ops)
        OwnCodeSteps()[op] = step;
}

const TOwnCodeStep* FindOwnCodeStep(quint16 op)
{
    const auto found = OwnCodeSteps().find(op);
    // An empty function counts as no step, so a caller can invoke the result after testing the
    // pointer alone.
    return found == OwnCodeSteps().end() || !found->second ? nullptr : &found->second;
}

std::vector<quint16> RegisteredOwnCodes()
{
    std::vector<quint16> codes;
    for (const auto& [op, step] : OwnCodeSteps())
        codes.push_back(op);
    return codes;
}

void ClearReplyEntries()
{
    Entries().clear();
    FrameHandlers().clear();
    OwnCodeSteps().clear();
    ClearFrameSubjectRules();
}
