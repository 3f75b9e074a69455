#include "ui/zanDialogStandIn.h"

#include "ui/zanFormRegistry.h"

TDialogStandIn::TDialogStandIn(QWidget* owner, const QString& formName) : QDialog(owner)
{
    setObjectName(formName);
}

bool TDialogStandIn::NotAvailable()
{
    ShowFormNotAvailable(objectName());
    return false;
}

void RegisterDialogStandIns(std::span<const char* const> formNames, const TStandInFactory& standIn)
{
    for (const char* name : formNames) {
        const QString formName = QString::fromLatin1(name);
        // The lambda holds copies of the factory and the name, because it runs after this loop is
        // over.
        if (!IsFormAvailable(formName))
            RegisterFormFactory(formName, [standIn, formName](QWidget* owner) { return standIn(owner, formName); });
    }
}
