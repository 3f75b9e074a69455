/*
 * Finds the open editor through the form registry by its form name, for replies also by device
 * area, and hands callers an interface instead of the window class.
 */
#include "devices/dimmer/pages/unitQueControlLink.h"

#include "devices/dimmer/pages/unitQueEditorDialogHost.h"
#include "ui/forms/zanFormRegistry.h"

#include <QWidget>

IQueControlLink* FindQueControlByArea(int deviceArea)
{
    return dynamic_cast<IQueControlLink*>(FindFormByHintTag(QString::fromLatin1(QueControlFormName), deviceArea));
}

IQueControlLink* FindQueControl()
{
    return FindFormAs<IQueControlLink>(QString::fromLatin1(QueControlFormName));
}

IQueEditorDialogHost* FindQueEditorDialogHost()
{
    return FindFormAs<IQueEditorDialogHost>(QString::fromLatin1(QueControlFormName));
}
