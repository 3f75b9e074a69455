/*
 * Finds the open editor window by device area or by form name alone and returns its
 * IQueControlLink interface, or nullptr.
 */
#include "devices/dimmer/unitQueControlLink.h"

#include "ui/zanFormRegistry.h"

#include <QWidget>

IQueControlLink* FindQueControlByArea(int deviceArea)
{
    return dynamic_cast<IQueControlLink*>(FindFormByHintTag(QString::fromLatin1(QueControlFormName), deviceArea));
}

IQueControlLink* FindQueControl()
{
    return FindFormAs<IQueControlLink>(QString::fromLatin1(QueControlFormName));
}
