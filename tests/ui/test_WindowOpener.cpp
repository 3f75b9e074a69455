// A window opened from another stays above it (its transient parent is the opener) and hands the focus back to
// it when it closes, without blocking it while open: an editor the device lists open without an owner over the
// main window, a window opened from an editor, and a modal dialog an editor owns (the graphical logic editor over
// the logic controller's window).

#include "tests/support/TestEnvironment.h"
#include "tests/support/WhenReady.h"
#include "ui/forms/zanForm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPointer>
#include <QTest>
#include <QWindow>

namespace test_WindowOpener {

namespace {

// Whether the window becomes the application's active window.
bool IsActive(const QWidget* window)
{
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

class WindowOpener : public TLanguageTest {
protected:
    void SetUp() override
    {
        TLanguageTest::SetUp();
        main.show();
        ASSERT_TRUE(Activate(&main));
    }

    // Qt counts a window active while a window it belongs to is: the application's active window is asked.
    static bool Activate(QWidget* window)
    {
        window->activateWindow();
        return IsActive(window);
    }

    TZanFormOf<QMainWindow> main{nullptr, QStringLiteral("frmOpenerMain")};
};

// The window belongs to the opener as the window system sees it: X keeps a window over the one it belongs to only
// for windows of the dialog kind.
bool IsTransientFor(const QWidget* window, const QWidget* opener)
{
    return window->windowHandle() && window->windowHandle()->transientParent() == opener->windowHandle()
           && window->windowType() == Qt::Dialog;
}

TEST_F(WindowOpener, AWindowWithoutAnOwnerStaysAboveTheActiveWindowItWasOpenedFromAndHandsTheFocusBack)
{
    // An editor from the device lists over the main window, then a window the editor opens over the editor.
    TZanFormOf<QWidget> editor(nullptr, QStringLiteral("frmOpenerEditor"));
    TZanFormOf<QWidget> tool(nullptr, QStringLiteral("frmOpenerTool"));
    const struct {
        QWidget* Window;
        QWidget* Opener;
    } cases[] = {{&editor, &main}, {&tool, &editor}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Window->objectName().toStdString());
        ASSERT_TRUE(Activate(c.Opener));
        c.Window->show();
        EXPECT_TRUE(IsTransientFor(c.Window, c.Opener));
        ASSERT_TRUE(Activate(c.Window));
        EXPECT_FALSE(c.Window->isModal());
        EXPECT_TRUE(Activate(c.Opener)) << "the opener takes the focus while the window is open";
        ASSERT_TRUE(Activate(c.Window));
    }
    tool.close();
    EXPECT_TRUE(IsActive(&editor)) << "the tool window's opener";
    editor.close();
    EXPECT_TRUE(IsActive(&main)) << "the editor's opener";
}

TEST_F(WindowOpener, AModalDialogOfAnEditorHandsTheFocusBackToTheEditor)
{
    TZanFormOf<QWidget> editor(nullptr, QStringLiteral("frmOpenerEditor"));
    editor.show();
    ASSERT_TRUE(Activate(&editor));
    QPointer<QDialog> drawing = new TZanFormOf<QDialog>(&editor, QStringLiteral("frmOpenerDrawing"));
    bool wasActive = false;
    WhenReady(drawing, [&] { return QApplication::activeWindow() == drawing; }, [&] {
        wasActive = true;
        EXPECT_TRUE(IsTransientFor(drawing, &editor));
        drawing->reject();
    });
    drawing->exec();
    ASSERT_TRUE(wasActive);
    EXPECT_TRUE(IsActive(&editor));
    delete drawing.data();
}

TEST_F(WindowOpener, OnlyTheActiveWindowHandsTheFocusOnAndTheMainWindowHasNoOpener)
{
    TZanFormOf<QWidget> editor(nullptr, QStringLiteral("frmOpenerEditor"));
    TZanFormOf<QWidget> other(nullptr, QStringLiteral("frmOpenerOther"));
    editor.show();
    other.show();
    ASSERT_TRUE(Activate(&other));
    // A window closed in the background leaves the focus where the user is.
    editor.close();
    QCoreApplication::processEvents();   // a wrong activation would arrive with the window system's events
    EXPECT_EQ(QApplication::activeWindow(), &other);

    TZanFormOf<QMainWindow> second(nullptr, QStringLiteral("frmOpenerSecondMain"));
    second.show();
    EXPECT_EQ(second.windowHandle()->transientParent(), nullptr);
}

} // namespace

} // namespace test_WindowOpener
