#pragma once
// The editors against the demo installation the simulator answers for (every family's devices at the addresses the
// guide names), opened from the main window's on-line list as an installer double-clicks them.

#include "tests/endtoend/EditorBusTest.h"
#include "tools/busim/sim/zanSimDemo.h"

#include <QCoreApplication>
#include <QWidget>

class TDemoEditorsTest : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterEverySimKind();
        AddSimDemoDevices(bus);
    }

    // Closed as the installer closes it, and freed.
    static void CloseEditor(QWidget* editor)
    {
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
