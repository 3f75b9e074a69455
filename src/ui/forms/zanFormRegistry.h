#pragma once
// The program's windows by name.
//
// Open forms: every window built on TZanForm is listed from its construction to its destruction, in creation
// order. They are found by name (ignoring case, as window names were always compared) or by Hint and Tag.
//
// Factories: each family registers, at start-up, a factory per window it owns (RegisterFormFactory). Any
// other part of the program, even one that does not link that family, creates or reuses the window by name;
// a name without a factory is a window that is not available (its family is not part of the program, as in a
// test that registers only some families), and the caller says so (ShowFormNotAvailable). A window that other families talk to (a dialog's ReceiveValueFrmSrcForm, an editor
// that replies fill) implements a small interface declared in a lower layer, and the caller reaches it with
// FindFormAs<Interface>() or by dynamic_cast on the created window.
//
// A factory builds the window and its controls only: work that reads a device, asks the user or needs a
// device's data starts in the window's entry method, so that the gallery and the layout checks can create
// every registered window.

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

class QWidget;

using TFormFactory = std::function<QWidget*(QWidget* owner)>;

// ---- Factories ---------------------------------------------------------------------------------------------

// Registers (or replaces) the factory of a window; the window it builds has the objectName formName.
void RegisterFormFactory(const QString& formName, TFormFactory factory);
// The factory of a window class that needs nothing but its owner to be built.
template <typename TWindow>
void RegisterFormOf(const QString& formName)
{
    RegisterFormFactory(formName, [](QWidget* owner) -> QWidget* { return new TWindow(owner); });
}
void UnregisterFormFactory(const QString& formName);
bool IsFormAvailable(const QString& formName);
// The names of every registered window, in registration order.
QStringList RegisteredFormNames();
// A new window from its factory; nullptr when the window is not available.
QWidget* CreateRegisteredForm(const QString& formName, QWidget* owner = nullptr);
// The open window of that name, or a new one from its factory; nullptr when not available.
QWidget* OpenOrCreateForm(const QString& formName, QWidget* owner = nullptr);
// The words that tell the user that the window of that name is not available, in the active language.
QString FormNotAvailableText(const QString& formName);
void ShowFormNotAvailable(const QString& formName);

// ---- Open forms --------------------------------------------------------------------------------------------

QList<QWidget*> OpenForms();
// The first open window of that name (ignoring case); nullptr when none is open.
QWidget* FindForm(const QString& formName);
// The first open window whose Hint is `hint` and whose Tag is `tag`.
QWidget* FindFormByHintTag(const QString& hint, int tag);
template <typename TInterface>
TInterface* FindFormAs(const QString& formName)
{
    return dynamic_cast<TInterface*>(FindForm(formName));
}
// True when a window of that name (ignoring case) is open.
bool IsFormOpen(const QString& formName);
// Asks every open window whose name differs (ignoring case) to close.
void CloseOtherForms(const QString& formName);

// Kept by TZanForm.
void AddOpenForm(QWidget* window);
void RemoveOpenForm(QWidget* window);
