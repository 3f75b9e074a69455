#pragma once
// The audio window's bus tests' fixture: the simulated 901 and 902 (and a silent 902 listed on line) on the
// real main window over UDP on loopback, the window opened from the on-line list, typing and sent-frame helpers.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/room/audio/pages/unitTuvradio.h"
#include "devices/room/audio/pages/unitTuvradioLayout.h"
#include "foundation/database/zanDBAccess.h"
#include "mainwindow/zanFamilyHelpers.h"
#include "tools/busim/sim/zanSimAudio.h"

#include <QLineEdit>
#include <QTest>
#include <QTreeWidget>

namespace tuvradio_bus {

constexpr quint8 Sub = 1;
enum : quint8 { Player901 = 96, Player902 = 97, Silent902 = 98 };

class TuvradioBusTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimAudioKinds();
        PresetSimAudio(bus.AddDevice(Sub, Player901, 901, "Hall music"));
        PresetSimAudio(bus.AddDevice(Sub, Player902, 902, "Lounge music"));
        // The shipped catalogue marks the network player as having an IP port.
        ASSERT_TRUE(IsHasIPByDeviceType(902));
    }

    TfrmTuvradio* Open(quint8 language, quint8 deviceID)
    {
        ShowMainWindow(language, {{Sub, Player901, 901}, {Sub, Player902, 902}, {Sub, Silent902, 902}});
        return HasFatalFailure() ? nullptr : DoubleClick<TfrmTuvradio>(Sub, deviceID, TuvradioFormName);
    }
    // Closed and freed with the main window, so that the next opening builds both again.
    void CloseAndForget(TfrmTuvradio* editor)
    {
        EXPECT_TRUE(editor->close());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        mainWindow.reset();
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    static QStringList Texts(const QTreeWidget* tree, const QTreeWidgetItem* parent = nullptr)
    {
        QStringList texts;
        const int count = parent ? parent->childCount() : tree->topLevelItemCount();
        for (int i = 0; i < count; ++i)
            texts << (parent ? parent->child(i) : tree->topLevelItem(i))->text(0);
        return texts;
    }
    static QTreeWidgetItem* Node(const QTreeWidget* tree, const QString& text)
    {
        const QList<QTreeWidgetItem*> found = tree->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.first();
    }
    static int AudioRows(const QString& name)
    {
        return GetIntFrmSQL(QStringLiteral("select count(*) as N from tmpAudio where FileName=?"), QStringLiteral("N"),
                            {name});
    }
};

} // namespace tuvradio_bus
