#include "foundation/state/zanOpenWindows.h"

#include <QObject>
#include <QPointer>
#include <QVariant>
#include <vector>

namespace {

std::vector<QPointer<QObject>>& OpenWindowList()
{
    static std::vector<QPointer<QObject>> windows;
    return windows;
}

} // namespace

QList<QObject*> OpenWindows()
{
    QList<QObject*> windows;
    for (const QPointer<QObject>& window : OpenWindowList())
        if (window)
            windows << window.data();
    return windows;
}

// Looked up for every frame the program receives (the command test window, the universal switch tool): the list is
// walked where it lies, not copied.
QObject* FindOpenWindow(const QString& name)
{
    for (const QPointer<QObject>& window : OpenWindowList())
        if (window && window->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return window.data();
    return nullptr;
}

QObject* FindOpenWindowByHintTag(const QString& hint, int tag)
{
    for (QObject* window : OpenWindows())
        if (window->property("Hint").toString() == hint && window->property("Tag").toInt() == tag)
            return window;
    return nullptr;
}

bool IsWindowOpen(const QString& name)
{
    return FindOpenWindow(name) != nullptr;
}

void AddOpenWindow(QObject* window)
{
    OpenWindowList().emplace_back(window);
}

void RemoveOpenWindow(QObject* window)
{
    std::erase_if(OpenWindowList(), [&](const QPointer<QObject>& entry) { return !entry || entry == window; });
}
