#pragma once
// A test's work inside the modal control-target editor: the editor's own loop runs it once the editor shows.

#include "devices/targets/unitEditGroupMember.h"
#include "ui/zanFormRegistry.h"

#include <QTimer>
#include <functional>

// Once the editor shows, `edit` runs on it; tried every 10 ms, `tries` times at most (the caller's reads before
// the editor opens run the same loop, so the count starts with them).
inline void WhenTargetEditorShows(const std::function<void(TfrmEditGroupMember&)>& edit, int tries = 1500)
{
    QTimer::singleShot(10, [edit, tries] {
        auto* editor = FindFormAs<TfrmEditGroupMember>(QStringLiteral("frmEditGroupMember"));
        if (editor && editor->isVisible())
            edit(*editor);
        else if (tries > 0)
            WhenTargetEditorShows(edit, tries - 1);
    });
}
