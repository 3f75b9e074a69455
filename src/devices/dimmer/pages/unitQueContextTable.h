#pragma once
// Which page of the editor shows a reply: the request's context code (CurContextCode when the reply arrived)
// and the reply's topic name the receiving page, in this one table. A context that is not listed for the topic
// shows nothing (the decoder has stored what it stores, as for any context). The result reaches the page only
// while the editor of the replying module's area is open and shows that page; otherwise nothing is shown.

#include "devices/dimmer/pages/unitQueControlLink.h"
#include "devices/dimmer/pages/unitQueResults.h"

#include <optional>

struct TQueContextRoute {
    quint16 Context;
    TQueTopic Topic;
    TQuePage Page;
};

// The context of the zone and channel reads whose replies are only stored: no page or window answers to it for
// those topics.
inline constexpr quint16 StoreOnlyContext = 0;

// The page that shows the topic's result of a reply to that context, or nothing.
std::optional<TQuePage> QueReceivingPage(quint16 context, TQueTopic topic);

// Whether the editor of the area is open: the contexts of some topics store only then.
inline bool IsQueEditorOpen(int deviceArea)
{
    return FindQueControlByArea(deviceArea) != nullptr;
}

// The result handed to the page the table names, when the open editor of the area shows it.
template <typename TResult>
void DeliverQueResult(int deviceArea, quint16 context, const TResult& result)
{
    const std::optional<TQuePage> page = QueReceivingPage(context, TResult::Topic);
    if (!page)
        return;
    IQueControlLink* editor = FindQueControlByArea(deviceArea);
    if (IQueResultView* view = editor ? editor->ShownPageView(*page) : nullptr)
        view->ShowResult(result);
}
