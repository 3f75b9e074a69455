/*
 * Looks each window up by form name at every call and keeps no pointer, so a caller tests the
 * result each time.
 */
#include "comm/dispatch/zanCommWindows.h"

#include "foundation/state/zanOpenWindows.h"

#include <QObject>
#include <QVariant>

IMainWindowLink* MainWindowLink()
{
    return FindOpenWindowAs<IMainWindowLink>(MainFormName);
}

ITestWindowLink* TestWindowLink()
{
    return FindOpenWindowAs<ITestWindowLink>(TestFormName);
}

ISearchWindowLink* SearchWindowLink()
{
    return FindOpenWindowAs<ISearchWindowLink>(SearchFormName);
}

IAddressManagementLink* AddressManagementLink()
{
    return FindOpenWindowAs<IAddressManagementLink>(AddressManagementFormName);
}

ISetAddressLink* SetAddressLink()
{
    return FindOpenWindowAs<ISetAddressLink>(SetAddressFormName);
}

QString MainWindowCaption()
{
    // The title is read as a Qt property, so the main window's class need not be known here.
    const QObject* main = FindOpenWindow(MainFormName);
    return main ? main->property("windowTitle").toString() : QString();
}
