/*
 * Finds a form by its name and returns it as an IQueWindowLink.
 */
#include "devices/dimmer/unitQueDialogLinks.h"

#include "ui/zanFormRegistry.h"

#include <QWidget>

IQueWindowLink* FindQueWindow(const QString& formName)
{
    return FindFormAs<IQueWindowLink>(formName);
}
