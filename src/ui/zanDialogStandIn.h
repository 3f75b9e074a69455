#pragma once
// Stand-ins of a family's dialogs until each dialog is built. A stand-in is registered under the dialog's name,
// takes the caller's call through the dialog's entry interface like the dialog will, tells the user that the
// window is not available yet and answers false, so that the caller shows nothing and changes nothing. A
// dialog that is built registers its own factory under its name (RegisterFormFactory replaces the stand-in;
// RegisterDialogStandIns never replaces a factory that is already there).

#include <QDialog>
#include <QString>
#include <functional>
#include <initializer_list>
#include <span>

// The base of a family's stand-in: a dialog named as the dialog it stands for; its entries answer NotAvailable().
class TDialogStandIn : public QDialog {
    Q_OBJECT
protected:
    TDialogStandIn(QWidget* owner, const QString& formName);
    // Says "not available yet" (public/99990) for this dialog's name; false.
    bool NotAvailable();
};

using TStandInFactory = std::function<QWidget*(QWidget* owner, const QString& formName)>;

// Registers the stand-in under every name that has no factory yet.
void RegisterDialogStandIns(std::span<const char* const> formNames, const TStandInFactory& standIn);
