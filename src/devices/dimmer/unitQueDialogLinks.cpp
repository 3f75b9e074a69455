#include "unitQueDialogLinks.h"

#include "zanFormRegistry.h"

#include <QWidget>

IQueWindowLink* FindQueWindow(const QString& formName)
{
    return FindFormAs<IQueWindowLink>(formName);
}
