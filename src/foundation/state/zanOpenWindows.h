#pragma once
// The program's open windows as the layers below the windows see them. Every window built on TZanForm is listed
// from its construction to its destruction, in creation order, and found by its name (ignoring case, as window
// names were always compared) or by the design's Hint and Tag (the window's dynamic properties "Hint" and
// "Tag"). The list holds QObjects, so that the communication layer and the core reach an open window through
// the small interface it implements (FindOpenWindowAs) without the widget library.

#include <QList>
#include <QString>

class QObject;

QList<QObject*> OpenWindows();
// The first open window of that name (ignoring case); nullptr when none is open.
QObject* FindOpenWindow(const QString& name);
// The first open window whose Hint is `hint` and whose Tag is `tag`.
QObject* FindOpenWindowByHintTag(const QString& hint, int tag);
template <typename TInterface>
TInterface* FindOpenWindowAs(const QString& name)
{
    return dynamic_cast<TInterface*>(FindOpenWindow(name));
}
// True when a window of that name (ignoring case) is open.
bool IsWindowOpen(const QString& name);

// Kept by the window base (TZanForm).
void AddOpenWindow(QObject* window);
void RemoveOpenWindow(QObject* window);
