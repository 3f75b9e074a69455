/*
 * Keeps the factories that build windows by name, and passes questions about open windows on to
 * the list in zanOpenWindows, turning its objects into widgets. OpenOrCreateForm joins the two: it
 * looks among the open windows first and runs a factory only when none has the name. Names are
 * compared without regard to case, so one window has one factory however its name is written.
 */
#include "ui/forms/zanFormRegistry.h"

#include "ui/forms/zanForm.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/text/zanMessage.h"
#include "foundation/state/zanOpenWindows.h"

#include <QPointer>
#include <QWidget>
#include <vector>

namespace {

struct TRegisteredForm {
    QString Name;
    TFormFactory Factory;
};

// A local static is built on the first call, so a registration that runs during static
// initialisation already finds the list.
std::vector<TRegisteredForm>& Factories()
{
    static std::vector<TRegisteredForm> factories;
    return factories;
}

bool SameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The pointer leads into the vector: adding or removing an entry may leave it dangling, so use it
// at once.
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
    // A second registration replaces the factory in place: the window keeps its position in
    // RegisteredFormNames and the name stays unique.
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
    // An entry may hold an empty function, and calling that would throw; it gives nullptr like an
    // unknown name.
    return entry && entry->Factory ? entry->Factory(owner) : nullptr;
}

QWidget* OpenOrCreateForm(const QString& formName, QWidget* owner)
{
    // An open window is returned as it is: `owner` counts only for a new one.
    if (QWidget* open = FindForm(formName))
        return open;
    return CreateRegisteredForm(formName, owner);
}

QString FormNotAvailableText(const QString& formName)
{
    // The user knows a window by its caption, never by its internal name, and a window without a factory has no
    // caption to give: the words name none.
    Q_UNUSED(formName);
    return GetLanguageText(QStringLiteral("public"), QStringLiteral("99991"));
}

void ShowFormNotAvailable(const QString& formName)
{
    ShowMessageBox(FormNotAvailableText(formName));
}

QList<QWidget*> OpenForms()
{
    QList<QWidget*> forms;
    // The list holds plain QObjects; one that is no widget is left out.
    for (QObject* window : OpenWindows())
        if (auto* form = qobject_cast<QWidget*>(window))
            forms << form;
    return forms;
}

QWidget* FindForm(const QString& formName)
{
    return qobject_cast<QWidget*>(FindOpenWindow(formName));
}

QWidget* FindFormByHintTag(const QString& hint, int tag)
{
    return qobject_cast<QWidget*>(FindOpenWindowByHintTag(hint, tag));
}

bool IsFormOpen(const QString& formName)
{
    return IsWindowOpen(formName);
}

void CloseOtherForms(const QString& formName)
{
    // A window that closes may free others with it: each one is looked at through its guard.
    std::vector<QPointer<QWidget>> forms;
    for (QWidget* form : OpenForms())
        forms.emplace_back(form);
    // The guard turns null when its window is destroyed, so a window freed by an earlier close is
    // skipped.
    for (const QPointer<QWidget>& form : forms)
        if (form && !SameName(form->objectName(), formName))
            form->close();
}

void AddOpenForm(QWidget* window)
{
    AddOpenWindow(window);
}

void RemoveOpenForm(QWidget* window)
{
    RemoveOpenWindow(window);
}
