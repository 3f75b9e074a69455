/*
 * Finds the program's windows by form name through the form registry and hands them out as link
 * interfaces, so that callers need not know the window classes; nothing is kept here, and each
 * call looks its window up anew.
 */
#include "comm/zanCommWindows.h"

#include "foundation/zanFormRegistry.h"

#include <QWidget>

IMainWindowLink* MainWindowLink()
{
    return FindFormAs<IMainWindowLink>(MainFormName);
}

ITestWindowLink* TestWindowLink()
{
    return FindFormAs<ITestWindowLink>(TestFormName);
}

ISearchWindowLink* SearchWindowLink()
{
    return FindFormAs<ISearchWindowLink>(SearchFormName);
}

IAddressManagementLink* AddressManagementLink()
{
    return FindFormAs<IAddressManagementLink>(AddressManagementFormName);
}

ISetAddressLink* SetAddressLink()
{
    return FindFormAs<ISetAddressLink>(SetAddressFormName);
}

IViewLoadPstLink* ViewLoadPstLink()
{
    return FindFormAs<IViewLoadPstLink>(ViewLoadPstFormName);
}

IUniversalSwitchLink* UniversalSwitchLink()
{
    return FindFormAs<IUniversalSwitchLink>(UniversalSwitchFormName);
}

QString MainWindowCaption()
{
    // Without a main window the caption is an empty text.
    const QWidget* main = FindForm(MainFormName);
    return main ? main->windowTitle() : QString();
}
