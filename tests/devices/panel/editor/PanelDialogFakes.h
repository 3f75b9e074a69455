#pragma once
// Stand-ins for the panel dialogs that the key page opens, registered under the dialogs' names for one test: each
// records "form: arguments" (joined by "|") with the close delay the dialog would show, returns at once from its
// modal show and, for the combined-keys dialog, leaves the pattern a save would leave.

#include "devices/panel/pages/unitPanelDialogEntries.h"
#include "devices/panel/protocol/zanPanelState.h"
#include "devices/panel/dialogs/unitTestPanel.h"
#include "familylinks/zanRemoteDialogLinks.h"
#include "ui/forms/zanFormRegistry.h"

#include <QDialog>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>

struct TPanelDialogLog {
    QStringList Calls;
    std::optional<quint8> SavedPattern;   // what the combined-keys dialog saves
};

namespace panel_dialog_fakes {

inline QString Joined(const QStringList& parts)
{
    return parts.join('|');
}

template <typename... T>
QString Args(const T&... values)
{
    QStringList parts;
    (parts << ... << QVariant(values).toString());
    return Joined(parts);
}

} // namespace panel_dialog_fakes

class TRecordingPanelDialog final : public QDialog,
                                    public IEditKeyLockEntry,
                                    public IEditPanelCloseDelayEntry,
                                    public IEditPanelAssembledEntry,
                                    public IEditPanelPageKeysEntry,
                                    public IEditWirelessMutexEntry,
                                    public ISetStateEntry,
                                    public IAdjSaveEntry,
                                    public INewRemoteEntry {
public:
    TRecordingPanelDialog(QWidget* owner, const QString& name, TPanelDialogLog& log) : QDialog(owner), log_(log)
    {
        setObjectName(name);
    }
    int exec() override
    {
        if (objectName() == QLatin1String(EditPanelAssembledFormName) && log_.SavedPattern)
            PanelAssembledType = *log_.SavedPattern;
        return Accepted;
    }
    // Key lock.
    bool ReceiveValueFrmSrcForm(quint8 a, const QString& b, quint8 c, quint8 d, quint16 e, const QString& f) override
    {
        return Record(panel_dialog_fakes::Args(a, b, c, d, e, f));
    }
    // Close delay and combined keys (the delay the reply left in PanelCloseDelayTenths after "=").
    bool ReceiveValueFrmSrcForm(quint8 a, const QString& b, quint8 c, quint8 d, quint8 e, quint8 f,
                                const QString& g) override
    {
        return Record(panel_dialog_fakes::Args(a, b, c, d, e, f, g) + "=" + QString::number(PanelCloseDelayTenths));
    }
    // Relation and mutex.
    bool ReceiveValueFrmSrcForm(quint8 a, const QString& b, quint8 c, quint8 d, const QString& e, quint16 f, quint8 g,
                                bool h, quint8 i) override
    {
        return Record(panel_dialog_fakes::Args(a, b, c, d, e, f, g, h, i));
    }
    // Wireless mutex.
    bool ReceiveValueFrmSrcForm(const QString& a, quint8 b, quint8 c, const QString& d, quint8 e, quint8 f,
                                quint8 g) override
    {
        return Record(panel_dialog_fakes::Args(a, b, c, d, e, f, g));
    }
    // State and adjust-save.
    bool ReceiveValueFrmSrcForm(quint8 a, quint8 b, quint8 c, quint8 d, quint8 e, quint16 f, const QString& g,
                                const QString& h) override
    {
        return Record(panel_dialog_fakes::Args(a, b, c, d, e, f, g, h));
    }
    // IR functions.
    bool ReceiveValueFrmSrcForm(quint8 a, const QString& b, quint8 c, quint8 d, quint16 e) override
    {
        return Record(panel_dialog_fakes::Args(a, b, c, d, e));
    }

private:
    bool Record(const QString& args)
    {
        log_.Calls << objectName() + ": " + args;
        return true;
    }
    TPanelDialogLog& log_;
};

// The panel test window, shown without waiting.
class TQuickTestPanel final : public TfrmTestPanel {
public:
    using TfrmTestPanel::TfrmTestPanel;
    int exec() override { return Accepted; }
};

// Registers the stand-ins while it lives.
class TPanelDialogFakes {
public:
    TPanelDialogFakes() { Register(); }
    // Registers them (again: a family registered after them puts its own dialogs back).
    void Register()
    {
        for (const char* name : Names())
            RegisterFormFactory(QString::fromLatin1(name), [this, name](QWidget* owner) -> QWidget* {
                return new TRecordingPanelDialog(owner, QString::fromLatin1(name), Log);
            });
        RegisterFormFactory(QString::fromLatin1(TestPanelFormName), [this](QWidget* owner) -> QWidget* {
            Log.Calls << QStringLiteral("frmTestPanel");
            return new TQuickTestPanel(owner);
        });
    }
    ~TPanelDialogFakes()
    {
        for (const char* name : Names())
            UnregisterFormFactory(QString::fromLatin1(name));
        UnregisterFormFactory(QString::fromLatin1(TestPanelFormName));
    }
    TPanelDialogFakes(const TPanelDialogFakes&) = delete;
    TPanelDialogFakes& operator=(const TPanelDialogFakes&) = delete;

    TPanelDialogLog Log;

private:
    static std::array<const char*, 9> Names()
    {
        return {EditKeyLockFormName,          EditPanelCloseDelayFormName, EditPanelAssembledFormName,
                EditPanelKeyRelationFormName, EditPanelKeyMutexFormName,   EditWirelessMutexFormName,
                SetStateFormName,             AdjSaveFormName,             NewRemoteFormName};
    }
};
