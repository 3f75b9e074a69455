/*
 * Keeps two lists, the factories that create a form by name and the windows now open, and compares
 * form names without regard to case in both. CreateRegisteredForm does not itself enter the new
 * window in the open list; that takes a call of AddOpenForm. The open list holds QPointers, which
 * turn null when their window is destroyed, so a window that was not removed is skipped instead of
 * being followed.
 */
#include "foundation/zanFormRegistry.h"

#include "foundation/zanForm.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanMessage.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

struct TRegisteredForm {
    QString Name;
    TFormFactory Factory;
};

std::vector<TRegisteredForm>& Factories()
{
    static std::vector<TRegisteredForm> factories;
    return factories;
}

std::vector<QPointer<QWidget>>& OpenFormList()
{
    static std::vector<QPointer<QWidget>> forms;
    return forms;
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The pointer reaches into the factory vector, so it must not be kept across registering or
// unregistering a form.
TRegisteredForm* FindFactory(const QString& formName)
{
    for (TRegisteredForm& entry : Factories())
        if (SameName(entry.Name, formName))
            return &entry;
    return nullptr;
}

} // namespace

void RegisterFormFactory(const QString& formName, TFormFactory factory)
{
    if (TRegisteredForm* entry = FindFactory(formName))
        entry->Factory = std::move(factory);
    else
        Factories().push_back({formName, std::move(factory)});
}

void UnregisterFormFactory(const QString& formName)
{
    std::erase_if(Factories(), [&](const TRegisteredForm& entry) { return SameName(entry.Name, formName); });
}

bool IsFormAvailable(const QString& formName)
{
    return FindFactory(formName) != nullptr;
}

QStringList RegisteredFormNames()
{
    QStringList names;
    for (const TRegisteredForm& entry : Factories())
        names << entry.Name;
    return names;
}

QWidget* CreateRegisteredForm(const QString& formName, QWidget* owner)
{
    const TRegisteredForm* entry = FindFactory(formName);
    // A name registered with an empty factory counts as available in IsFormAvailable but gives
    // null here.
    return entry && entry->Factory ? entry->Factory(owner) : nullptr;
}

QWidget* OpenOrCreateForm(const QString& formName, QWidget* owner)
{
    // For a window that is already open, `owner` has no effect; its parent stays as it is.
    if (QWidget* open = FindForm(formName))
        return open;
    return CreateRegisteredForm(formName, owner);
}

void ShowFormNotAvailable(const QString& formName)
{
    ShowMessageBox(GetLanguageText("public", "99990").replace('%', formName));
}

QList<QWidget*> OpenForms()
{
    // The result is a snapshot of plain pointers: closing windows while walking through it can
    // leave some of them dangling.
    QList<QWidget*> forms;
    for (const QPointer<QWidget>& form : OpenFormList())
        if (form)
            forms << form.data();
    return forms;
}

QWidget* FindForm(const QString& formName)
{
    for (QWidget* form : OpenForms())
        if (SameName(form->objectName(), formName))
            return form;
    return nullptr;
}

QWidget* FindFormByHintTag(const QString& hint, int tag)
{
    for (QWidget* form : OpenForms())
        if (FormHint(form) == hint && FormTag(form) == tag)
            return form;
    return nullptr;
}

bool IsFormOpen(const QString& formName)
{
    return FindForm(formName) != nullptr;
}

void CloseOtherForms(const QString& formName)
{
    // A window that closes may free others with it: each one is looked at through its guard.
    const std::vector<QPointer<QWidget>> forms = OpenFormList();
    for (const QPointer<QWidget>& form : forms)
        if (form && !SameName(form->objectName(), formName))
            form->close();
}

void AddOpenForm(QWidget* window)
{
    // Duplicates are not checked: a window added twice is listed twice, and one RemoveOpenForm
    // takes out both entries.
    OpenFormList().emplace_back(window);
}

void RemoveOpenForm(QWidget* window)
{
    std::erase_if(OpenFormList(), [&](const QPointer<QWidget>& form) { return !form || form == window; });
}
