#pragma once
// The GPRS module editor opened from the main window's on-line list against the simulated module (1/112) over
// UDP on loopback, with what the installer does in its grids and edits.
#include "tests/endtoend/EditorBusTest.h"
#include "tests/support/TypeAsUser.h"
#include "devices/security/gprs/unitGPRS.h"
#include "tools/busim/sim/zanSimGprs.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

namespace gprs_bus {

constexpr quint8 Sub = 1;
constexpr quint8 Module = 112;

class GPRSEditorBus : public TEditorBusTest {
protected:
    void SetUp() override
    {
        TEditorBusTest::SetUp();
        RegisterSimGprsKinds();
        AddSimDemoGprs(bus);
    }
    TfrmGPRS* Open(quint8 language)
    {
        ShowMainWindow(language, {{Sub, Module, SimGprsType}});
        return HasFatalFailure() ? nullptr : DoubleClick<TfrmGPRS>(Sub, Module, GPRSFormName);
    }
    static void CloseEditor(TfrmGPRS* editor)
    {
        editor->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    std::size_t Sent(quint16 op) const { return bus.PayloadsOf(op).size(); }
    // A cell clicked, typed into and left with Enter, as an installer edits a number grid.
    static void TypeIntoCell(TZanStringGrid* grid, int col, int row, const QString& text)
    {
        const QModelIndex cell = grid->model()->index(grid->TableRow(row), grid->TableCol(col));
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        // The click opens the cell's editor (the grid edits on every trigger).
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_TRUE(editor && grid->viewport()->isAncestorOf(editor));
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits the editor's text on Return through a queued call.
        QCoreApplication::processEvents();
    }
    void ExpectNoMessages()
    {
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join(" / ").toStdString();
        EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join(" / ").toStdString();
        TestMessages().Clear();
    }
};

} // namespace gprs_bus
