#pragma once
// The basic security module editor opened from the main window's on-line list on the simulated 3055 (1/110) over
// UDP on loopback, with what the tests of its pages share: retyping an edit, the payloads the module got.

#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/security/module/pages/unitSecurityModule.h"
#include "tools/busim/sim/zanSimSecurity.h"

#include <QDialog>
#include <QTest>
#include <QTimer>

namespace security_module_bus {

constexpr quint8 Sub = 1;
constexpr quint8 Module = 110;
inline const QByteArray ModuleMAC = QByteArray::fromHex("5A56000000006E01");

namespace {

// The control-target editor as the window meets it: it takes the entry and the caller's rows, then closes.
class TRecordingTargetEditor final : public TZanFormOf<QDialog>, public ITargetEditorLink {
public:
    explicit TRecordingTargetEditor(QWidget* owner) : TZanFormOf<QDialog>(owner, TargetEditorFormName) {}
    void ReceiveValueFrmSrcForm(const TTargetEditorEntry& entry) override
    {
        Entries.push_back(entry);
        if (auto* caller = FindFormAs<ITargetCallerLink>(SecurityModuleFormName))
            Rows = caller->TargetGridRows(TTargetCallerGrid::SecurityList2);
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    void SetDivisionTargetContext(const TDivisionTargetContext&) override {}

    static inline std::vector<TTargetEditorEntry> Entries;
    static inline TTargetGridRows Rows;
};

} // namespace

class TSecurityModuleBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimSecurityKinds();
        module = &bus.AddDevice(Sub, Module, SecurityModuleType, "Front door security", ModuleMAC);
    }
    TfrmsecurityModule* Open(quint8 language)
    {
        ShowMainWindow(language, {{Sub, Module, SecurityModuleType}});
        return HasFatalFailure() ? nullptr : DoubleClick<TfrmsecurityModule>(Sub, Module, SecurityModuleFormName);
    }
    static void CloseEditor(TfrmsecurityModule* editor)
    {
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    QByteArray LastSent(quint16 op) const { return Sent(op) ? bus.PayloadsOf(op).back() : QByteArray(); }
    // Types over the whole text (the edit never stands empty, which some edits would refuse), then Tab.
    static void Overtype(QWidget* edit, const QString& text)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // The page shown as a click on its tab shows it.
    static void ShowPage(TfrmsecurityModule* editor, QWidget* page)
    {
        editor->pageQueControl->setCurrentWidget(page);
    }
    void ExpectNoMessages()
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
    }

    TSimDevice* module = nullptr;
};

} // namespace security_module_bus
