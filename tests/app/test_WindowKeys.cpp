// The keys an installer uses in every registered window: Esc on an open drop-down list closes only the list (a
// second Esc closes the window as before), Esc closes a window through its close step as its close button does,
// Ctrl+Tab and Ctrl+Shift+Tab go round every page of a window of pages,
// wherever the focus is when they are pressed, and Tab and Shift+Tab leave every grid, on whichever page it lies.
// Esc in what the editors' buttons open, found by pressing them on the demo installation, is walked in
// tests/endtoend/editors/test_WindowKeysBus.cpp.

#include "app/families/zanFamilies.h"
#include "foundation/state/zanUserState.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WindowPages.h"
#include "ui/forms/zanFormRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QPointer>
#include <QSignalBlocker>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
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

// The close events a window gets: its close step (the question about unsaved edits, a run stopped, a refusal while
// a request waits) runs on them.
class TCloseEvents : public QObject {
public:
    explicit TCloseEvents(QWidget* window) { window->installEventFilter(this); }
    int Count() const { return count_; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        count_ += event->type() == QEvent::Close;
        return false;
    }

private:
    int count_ = 0;
};

// Esc leaves every window the way its close button does: a window Esc closes went through its close step. A dialog
// Esc merely hid skipped it, and with it whatever that step asks or stops (the targets editor dropped its changed
// rows, the weekday copy its ticked days, the address search and the copy of a configuration went on running).
TEST_F(WindowKeys, EscClosesEveryWindowThroughItsCloseStep)
{
    QStringList tried;
    for (const QString& name : RegisteredFormNames()) {
        SCOPED_TRACE(name.toStdString());
        const TShownWindow shown(name);
        if (!shown.Window())
            continue;
        TCloseEvents closes(shown.Window());
        PressEscape(shown.Window());
        if (shown.IsOpen())
            continue;   // the main window and the device record dialog stay on Esc
        tried << name;
        EXPECT_GT(closes.Count(), 0) << "Esc hid the window without its close step";
    }
    for (const char* name : {"frmEditMainObj", "frmCopyHoliday", "frmAddressManagement", "frmTest",
                             "frmCopyDeviceConfig", "frmSearchDevice", "frmQueControl"})
        EXPECT_TRUE(tried.contains(QLatin1String(name))) << name << " was not closed by Esc";
}

// Where the focus is when the key is pressed: in a grid of the shown page, on a control beside the page control (a
// Close button under it), or on no control at all, as a page's wait leaves it when it disabled the control that
// had it. A window without such a grid or control has the focus on no control.
enum class TFocus { InAGrid, BesideThePages, Nowhere };

QWidget* FocusTarget(QTabWidget& pages, TFocus focus)
{
    QWidget* window = pages.window();
    if (focus == TFocus::InAGrid) {
        for (QTableView* grid : pages.currentWidget()->findChildren<QTableView*>())
            if (grid->isVisibleTo(window))
                return grid;
    } else if (focus == TFocus::BesideThePages) {
        for (QWidget* control : window->findChildren<QWidget*>())
            if (control->isVisibleTo(window) && control->isEnabled() && (control->focusPolicy() & Qt::TabFocus)
                && !pages.isAncestorOf(control))
                return control;
    }
    return nullptr;
}

void PlaceFocus(QTabWidget& pages, TFocus focus)
{
    if (QWidget* focused = pages.window()->focusWidget())
        focused->clearFocus();
    if (QWidget* target = FocusTarget(pages, focus))
        target->setFocus();
}

// The pages shown by `count` presses of Ctrl+Tab (forward) or Ctrl+Shift+Tab, the focus placed before each.
QList<int> PressPageKeys(QTabWidget& pages, bool forward, TFocus focus, qsizetype count)
{
    QList<int> shown;
    for (qsizetype press = 0; press < count; ++press) {
        PlaceFocus(pages, focus);
        QWindow* window = pages.window()->windowHandle();
        if (forward)
            QTest::keyClick(window, Qt::Key_Tab, Qt::ControlModifier);
        else
            QTest::keyClick(window, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        shown << pages.currentIndex();
    }
    return shown;
}

TEST_F(WindowKeys, CtrlTabGoesRoundEveryPageOfEveryWindowOfPages)
{
    QStringList tried;
    for (const QString& name : RegisteredFormNames()) {
        const TShownWindow shown(name);
        QTabWidget* pages = shown.Window() ? PagesOf(shown.Window()) : nullptr;
        if (!pages)
            continue;
        const QList<int> reachable = ReachablePages(*pages);
        if (reachable.size() < 2)
            continue;
        tried << name;
        // Forward from the first page round to it again, backward from there round to it again.
        QList<int> forward = reachable.mid(1);
        forward << reachable.first();
        QList<int> backward(forward.rbegin() + 1, forward.rend());
        backward << reachable.first();
        for (const TFocus focus : {TFocus::InAGrid, TFocus::BesideThePages, TFocus::Nowhere}) {
            const char* const where[] = {"in a grid", "beside the pages", "nowhere"};
            SCOPED_TRACE(QStringLiteral("%1, focus %2").arg(name, where[int(focus)]).toStdString());
            pages->setCurrentIndex(reachable.first());
            EXPECT_EQ(PressPageKeys(*pages, true, focus, forward.size()), forward) << "Ctrl+Tab";
            pages->setCurrentIndex(reachable.first());
            EXPECT_EQ(PressPageKeys(*pages, false, focus, backward.size()), backward) << "Ctrl+Shift+Tab";
        }
    }
    for (const char* name : {"frm12ChannelSensor", "frmAmmeter", "frmQueControl", "frmPanel", "frmLogicDevice"})
        EXPECT_TRUE(tried.contains(QLatin1String(name))) << name << " was not tried";
}

// The grid where a user meets it: its pages shown, it and what holds it shown and enabled (a grid the window shows
// for some models only, or lays over another), with at least two rows of two cells, the first current, and the
// focus. Nothing the grid's cell handlers would do runs on the way.
void ReachGrid(QTableView* grid)
{
    QWidget* window = grid->window();
    for (QWidget* widget = grid; widget && widget != window; widget = widget->parentWidget()) {
        if (auto* pages = qobject_cast<QTabWidget*>(widget->parentWidget() ? widget->parentWidget()->parentWidget()
                                                                           : nullptr);
            pages && pages->indexOf(widget) >= 0) {
            pages->setTabVisible(pages->indexOf(widget), true);
            pages->setTabEnabled(pages->indexOf(widget), true);
            pages->setCurrentWidget(widget);
        }
        widget->setEnabled(true);
        widget->show();
    }
    const QSignalBlocker quietGrid(grid);
    if (auto* cells = qobject_cast<QTableWidget*>(grid)) {
        cells->setRowCount(std::max(cells->rowCount(), 2));
        cells->setColumnCount(std::max(cells->columnCount(), 2));
    } else if (!grid->model() || grid->model()->rowCount() < 2 || grid->model()->columnCount() < 2) {
        grid->setModel(new QStandardItemModel(2, 2, grid));   // a data grid as it shows rows
    }
    for (int col = 0; col < grid->model()->columnCount(); ++col)
        grid->setColumnHidden(col, false);
    const QSignalBlocker quietSelection(grid->selectionModel());
    grid->setCurrentIndex(grid->model()->index(0, 0));
    grid->setFocus(Qt::TabFocusReason);
}

// The editors of the grid's cells that Tab can reach.
int EditorsOver(const QTableView* grid)
{
    int editors = 0;
    for (const QWidget* editor : grid->viewport()->findChildren<QWidget*>())
        editors += editor->isVisibleTo(grid) && editor->isEnabled() && (editor->focusPolicy() & Qt::TabFocus);
    return editors;
}

// Whether the focus is on the grid or on an editor of its cells.
bool FocusInGrid(const QTableView* grid)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && (focus == grid || grid->isAncestorOf(focus));
}

TEST_F(WindowKeys, TabAndShiftTabLeaveEveryGrid)
{
    QStringList tried;
    for (const QString& name : RegisteredFormNames()) {
        const TShownWindow shown(name);
        if (!shown.Window())
            continue;
        for (const QPointer<QTableView> grid : shown.Window()->findChildren<QTableView*>()) {
            for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
                if (!grid || !shown.IsOpen())
                    break;
                SCOPED_TRACE(QStringLiteral("%1, %2, %3").arg(name, grid->objectName(),
                                                              key == Qt::Key_Tab ? "Tab" : "Shift+Tab")
                                 .toStdString());
                ReachGrid(grid);
                if (!grid->hasFocus())
                    continue;   // a grid that never takes the focus keeps no key
                tried << name + "/" + grid->objectName();
                // An editor laid over the current cell may take the focus first; the key after it leaves.
                for (int press = 0; press <= EditorsOver(grid) && grid && FocusInGrid(grid); ++press)
                    QTest::keyClick(QApplication::focusWidget(), key);
                EXPECT_FALSE(grid && FocusInGrid(grid)) << "the key stays in the grid";
            }
        }
    }
    // The walk reaches the grids installers met: the RS232/RS485 converter's groups, the IR receiver's keys.
    for (const char* grid : {"frmRS232To485/strgrdGroup", "frmRS232To485/strgrdSwitchInfoOfCurGroup",
                             "frmRemoteSender/strgrdRemoterKey"})
        EXPECT_TRUE(tried.contains(QLatin1String(grid))) << grid << " was not tried";
}

} // namespace

} // namespace test_WindowKeys
