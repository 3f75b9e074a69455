#pragma once
// Opening one of a family's dialogs for its editor: built from its registered factory, handed its context
// through its entry interface, shown modally. A dialog that is not registered, or whose window lacks the entry,
// is not available and the user is told so.

#include "foundation/text/zanReadName.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/forms/zanReadingFor.h"

#include <QDialog>
#include <QString>
#include <memory>
#include <utility>

// The family's dialog of that name, built for the owner; nothing (after saying so) while it is not available.
template <typename TEntry>
std::pair<std::unique_ptr<QDialog>, TEntry*> OpenFamilyDialog(const char* formName, QWidget* owner)
{
    std::unique_ptr<QWidget> window(CreateRegisteredForm(QString::fromLatin1(formName), owner));
    auto* dialog = qobject_cast<QDialog*>(window.get());
    auto* entry = dynamic_cast<TEntry*>(window.get());
    if (!dialog || !entry) {
        ShowFormNotAvailable(QString::fromLatin1(formName));
        return {};
    }
    window.release();
    dialog->setAttribute(Qt::WA_DeleteOnClose, false);
    return {std::unique_ptr<QDialog>(dialog), entry};
}

// Calls the dialog's entry with `receive(entry)`: what the entry reads from the device is the dialog's read, named
// by its caption when it times out. What `receive` returns (whether the entry accepted).
template <typename TEntry, typename TReceive>
decltype(auto) ReceiveIntoDialog(QDialog& dialog, TEntry& entry, TReceive&& receive)
{
    const TNamedRead read(dialog.windowTitle(), TWaitKind::DialogRead);
    const TReadingFor reading(&dialog);
    return std::forward<TReceive>(receive)(entry);
}

// Opens the dialog, calls its entry with `receive(entry)` and shows it modally when the entry accepted.
// True when the dialog was shown.
template <typename TEntry, typename TReceive>
bool RunFamilyDialog(const char* formName, QWidget* owner, TReceive&& receive)
{
    auto [dialog, entry] = OpenFamilyDialog<TEntry>(formName, owner);
    if (!entry || !ReceiveIntoDialog(*dialog, *entry, std::forward<TReceive>(receive)))
        return false;
    dialog->exec();
    return true;
}
