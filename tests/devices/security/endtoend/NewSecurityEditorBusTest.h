#pragma once
// The fixture of the newer security module editor's tests: the main window with the simulated 3048 and 3049 on
// sub-net 4 over UDP on loopback, a stand-in for the control-target editor that records its entries, and the
// small steps an installer takes (retype an edit, close the window).
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/security/module/pages/unitSecurityDevicePage.h"
#include "devices/security/newer/pages/unitNewSecu.h"
#include "devices/security/newer/pages/unitNewSecuEditRules.h"
#include "devices/security/newer/pages/unitNewSecuTargetGrid.h"
#include "devices/security/protocol/zanNewSecurityRequests.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "tools/busim/sim/zanSimSecurity.h"
#include "tools/busim/sim/zanSimTargetWrites.h"
#include "ui/controls/zanGauge.h"
#include "ui/grids/zanStringGrid.h"
#include "ui/forms/zanWindowStatusBar.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace new_security_bus {

constexpr quint8 Sub = 4;
constexpr quint8 Model3048 = 1, Model3049 = 2;
constexpr quint16 ArmingTargetRead = 0x0268, ArmingTargetWrite = 0x026A;

// The control-target editor as the window meets it: it takes the entry and the caller's rows, then closes.
class TNewSecuTargetEditor final : public TZanFormOf<QDialog>, public ITargetEditorLink {
public:
    explicit TNewSecuTargetEditor(QWidget* owner) : TZanFormOf<QDialog>(owner, TargetEditorFormName) {}
    void ReceiveValueFrmSrcForm(const TTargetEditorEntry& entry) override
    {
        Entries.push_back(entry);
        if (auto* caller = FindFormAs<ITargetCallerLink>(NewSecurityFormName))
            Rows = caller->TargetGridRows(TTargetCallerGrid::SecurityList3);
        QTimer::singleShot(0, this, [this] { reject(); });
    }
    void SetDivisionTargetContext(const TDivisionTargetContext&) override {}

    static inline std::vector<TTargetEditorEntry> Entries;
    static inline TTargetGridRows Rows;
};

class NewSecurityEditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimSecurityKinds();
        RegisterSimTargetWriteKinds();
        modules[0] = &bus.AddDevice(Sub, Model3048, 3048, "Store security", QByteArray::fromHex("5A56000000000401"));
        modules[1] = &bus.AddDevice(Sub, Model3049, 3049, "Office security", QByteArray::fromHex("5A56000000000402"));
    }
    TfrmNewSecu* Open(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, Model3048, 3048}, {Sub, Model3049, 3049}});
        return HasFatalFailure() ? nullptr : DoubleClick<TfrmNewSecu>(Sub, deviceID, NewSecurityFormName);
    }
    static void CloseEditor(TfrmNewSecu* editor)
    {
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    QByteArray LastSent(quint16 op) const { return Sent(op) ? bus.PayloadsOf(op).back() : QByteArray(); }
    void ExpectNoMessages()
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
    }

    TSimDevice* modules[2] = {};
};

} // namespace new_security_bus
