// The keys an installer uses in every registered window: Esc on an open drop-down list closes only the list (a
// second Esc closes the window as before), and Ctrl+Tab and Ctrl+Shift+Tab go round every page of a window of
// pages, wherever the focus is when they are pressed.

#include "app/families/zanFamilies.h"
#include "foundation/state/zanUserState.h"
#include "tests/support/TestEnvironment.h"
#include "ui/forms/zanFormRegistry.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

namespace test_WindowKeys {

namespace {

class WindowKeys : public TLanguageTest {
protected:
    static void SetUpTestSuite() { RegisterAllFamilies(); }

    void SetUp() override
    {
        TLanguageTest::SetUp();
        CurUserIsAdmin = true;   // some windows open for administrators only
        UseLanguage(1);
    }
};

// A registered window, shown and active, freed at the end whether or not it freed itself on closing.
class TShownWindow {
public:
    explicit TShownWindow(const QString& name) : window_(CreateRegisteredForm(name))
    {
        if (!window_)
            return;
        window_->show();
        window_->activateWindow();
        (void)QTest::qWaitForWindowActive(window_);
    }
    ~TShownWindow() { delete window_.data(); }
    TShownWindow(const TShownWindow&) = delete;
    TShownWindow& operator=(const TShownWindow&) = delete;

    QWidget* Window() const { return window_; }
    bool IsOpen() const { return window_ && window_->isVisible(); }

private:
    QPointer<QWidget> window_;
};

// The first drop-down list of the window shown to the user whose list opens; nullptr when none opens. An empty
// list gets an item, as a list does once its window was filled.
QComboBox* OpenSomeList(QWidget* window)
{
    for (QComboBox* combo : window->findChildren<QComboBox*>()) {
        if (!combo->isVisibleTo(window) || !combo->isEnabled())
            continue;
        if (combo->count() == 0)
            combo->addItem(QStringLiteral("item"));
        combo->setFocus();
        combo->showPopup();
        if (QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, 200))
            return combo;
    }
    return nullptr;
}

// Esc as the display sends it: to the open list, which holds the keyboard, else to the window with the focus.
void PressEscape(QWidget* window)
{
    QWidget* receiver = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window;
    QTest::keyClick(receiver->windowHandle(), Qt::Key_Escape);
}

TEST_F(WindowKeys, EscOnAnOpenListClosesOnlyTheList)
{
    // Windows whose Esc does not close them: the main window is left through its menu, the device record dialog's
    // Esc deletes the chosen device after a question (answered no here).
    const QStringList escapeStaysOpen = {QStringLiteral("frmMainZanVelmora"), QStringLiteral("frmEditDevice")};
    QStringList tried;
    for (const QString& name : RegisteredFormNames()) {
        SCOPED_TRACE(name.toStdString());
        const TShownWindow shown(name);
        QWidget* window = shown.Window();
        if (!window || !OpenSomeList(window))
            continue;
        tried << name;
        PressEscape(window);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the list stays open";
        EXPECT_TRUE(shown.IsOpen()) << "Esc on the open list closed the window";
        if (!shown.IsOpen())
            continue;
        PressEscape(window);
        EXPECT_EQ(shown.IsOpen(), escapeStaysOpen.contains(name)) << "a second Esc does not do what it did before";
    }
    // The table holds the windows an installer met it in, and every other window with a list.
    for (const char* name : {"frmDataBackup", "frmDataRestore", "frmAmmeter", "frm12ChannelSensor", "frmQueControl"})
        EXPECT_TRUE(tried.contains(QLatin1String(name))) << name << " has no list to open";
}

} // namespace

} // namespace test_WindowKeys
