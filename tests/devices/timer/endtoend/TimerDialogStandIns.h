#pragma once
// Recording stand-ins for the timer dialogs, registered under their window names: each keeps what its entry was
// handed (by window name) and, when shown, runs what a test gives it (a dialog's save).

#include "ui/forms/zanFormRegistry.h"

#include <QDialog>
#include <QString>
#include <QVariant>
#include <functional>
#include <map>

namespace timer_bus {

// What the stand-ins were handed, by window name, and what one does when it is shown (a dialog's save).
inline std::map<QString, QVariantList> received;
inline std::function<void()> onShow;

inline QVariant Value(const QString& v) { return v; }
template <typename T>
QVariant Value(T v)
{
    return QVariant::fromValue(int(v));
}

template <typename TEntry, typename... TArgs>
class TRecordingDialog final : public QDialog, public TEntry {
public:
    using QDialog::QDialog;
    bool ReceiveValueFrmSrcForm(TArgs... args) override
    {
        received[objectName()] = QVariantList{Value(args)...};
        return true;
    }
    int exec() override
    {
        if (onShow)
            onShow();
        return Accepted;
    }
};

template <typename TDialog>
inline void RegisterStandIn(const QString& name)
{
    RegisterFormFactory(name, [name](QWidget* owner) -> QWidget* {
        auto* dialog = new TDialog(owner);
        dialog->setObjectName(name);
        return dialog;
    });
}

} // namespace timer_bus
