// Esc in what the buttons of the editors open, as an installer meets it on the demo installation: one Esc closes the
// dialog, chooser or pop-up a button opened, that one level only, and the window it was opened over stays open with
// what was typed on it. Every window a button opens has a caption.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/WhenTheProgramWaits.h"

#include <QDialog>
#include <QLineEdit>
#include <QListWidget>

namespace test_WindowKeysBus {

namespace {

// A level a press opened: a window (modal or not, or a pop-up) or a panel laid over a page of the editor.
struct TLevel {
    QPointer<QWidget> Opened;
    QList<QPointer<QWidget>> Below;   // the windows that were shown under it
};

// The widgets of the window shown now.
QSet<const QWidget*> ShownWithin(const QWidget* window)
{
    QSet<const QWidget*> shown;
    for (const QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisible())
            shown << widget;
    return shown;
}

// Whether the widget lies in front of a sibling that is shown: a panel put over what the page shows (a view shown
// in place of another, under the controls around it, is none).
bool LiesOverASibling(const QWidget* widget)
{
    const QWidget* parent = widget->parentWidget();
    if (!parent || qobject_cast<const QTabWidget*>(parent->parentWidget()))
        return false;   // a page of a page control lies where its siblings lie, shown one at a time
    // Siblings come in their stacking order, the bottom one first.
    for (const QObject* child : parent->children()) {
        if (child == widget)
            return false;
        const auto* sibling = qobject_cast<const QWidget*>(child);
        if (sibling && sibling->isVisible() && !sibling->isWindow() && sibling->geometry().intersects(widget->geometry()))
            return true;
    }
    return false;
}

// The panels the press put in front within the window: shown now, hidden before, under a parent shown before.
QList<QPointer<QWidget>> PanelsShown(QWidget* window, const QSet<const QWidget*>& before)
{
    QList<QPointer<QWidget>> panels;
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->isVisible() && !widget->isWindow() && !before.contains(widget)
            && before.contains(widget->parentWidget()) && LiesOverASibling(widget))
            panels << widget;
    return panels;
}

// The first box of the window that takes typing; nullptr when none.
QLineEdit* FirstBoxToTypeIn(const QWidget* window)
{
    for (QLineEdit* box : window->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            return box;
    return nullptr;
}

class WindowKeysBus : public TEditorButtonWalk {
protected:
    // Presses Esc once in the level and tells what went wrong: it stayed open, or a window under it closed too. In a
    // window with a box to type in, the key is pressed where the user types: a box must leave Esc to its window.
    static QStringList EscapeOnce(const TLevel& level, QWidget* window, const QString& what)
    {
        QStringList faults;
        if (level.Opened == window)
            if (QLineEdit* box = FirstBoxToTypeIn(window))
                box->setFocus();
        PressEscape(window);
        if (level.Opened && level.Opened->isVisible()) {
            faults << what + QLatin1String(" stayed open after one Esc");
            if (auto* dialog = qobject_cast<QDialog*>(level.Opened.data()))
                dialog->reject();   // the walk goes on
            else
                level.Opened->hide();
        }
        for (const QPointer<QWidget>& below : level.Below)
            if (!below || !below->isVisible())
                faults << what + QLatin1String(" took ") + (below ? WindowName(below) : QStringLiteral("a window"))
                              + QLatin1String(" with it");
        return faults;
    }

    // Each window a press opens while the press runs (a modal dialog runs its own loop inside it, a pop-up menu
    // too) gets one Esc once the program waits in it, the one the keyboard goes to.
    class TEscapeWhileOpen {
    public:
        TEscapeWhileOpen(const QString& where, QStringList& met, QStringList& faults)
            : watch_([this, where, &met, &faults] {
                  QWidget* top = QApplication::activePopupWidget();
                  if (!top)
                      top = QApplication::activeModalWidget();
                  if (!top || escaped_.contains(top) || !top->isVisible())
                      return;
                  escaped_ << top;
                  watch_.Post([where, &met, &faults, top = QPointer<QWidget>(top)] {
                      if (!top || !top->isVisible())
                          return;
                      const QString what = where + QLatin1String(" -> ") + WindowName(top);
                      met << what;
                      if (!top->inherits("QMenu") && top->windowTitle().trimmed().isEmpty())
                          faults << what + QLatin1String(" has no caption");
                      faults << EscapeOnce({top, ShownWindowsBut(top)}, top, what);
                  });
              })
        {
        }

    private:
        QList<QPointer<QWidget>> escaped_;
        TWhenTheProgramWaits watch_;
    };
};

// Every dialog, chooser and pop-up that a button of a page of an editor opens, found by pressing every button of
// every page of every editor of the demo, in either language: one Esc closes it and leaves the editor (and any
// window between) open, and it has a caption.
TEST_F(WindowKeysBus, OneEscClosesOneLevelOfWhatEveryButtonOpens)
{
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        QStringList met;
        QStringList faults;
        WalkEveryButton([&](const TPress& press) {
            const QSet<const QWidget*> shownBefore = ShownWithin(press.Editor);
            const QList<QPointer<QWidget>> windowsBefore = ShownWindowsBut(nullptr);
            {
                const TEscapeWhileOpen escape(press.Where, met, faults);
                QTest::mouseClick(press.Button, Qt::LeftButton);
                QCoreApplication::processEvents();   // what the press handed to the event loop
            }
            if (!press.Editor->isVisible()) {
                faults << press.Where + QLatin1String(" closed the editor");
                return;
            }
            // What is still open: a window of its own beside the editor, or a panel laid over its page.
            for (const QPointer<QWidget>& window : ShownWindowsBut(nullptr)) {
                if (!window || windowsBefore.contains(window) || !window->isVisible())
                    continue;
                const QString what = press.Where + QLatin1String(" -> ") + WindowName(window);
                met << what;
                if (window->windowTitle().trimmed().isEmpty())
                    faults << what + QLatin1String(" has no caption");
                window->activateWindow();
                EXPECT_TRUE(RunEventLoopUntil([&] { return !window || window->isActiveWindow(); })) << what.toStdString();
                if (!window)
                    continue;
                faults << EscapeOnce({window, ShownWindowsBut(window)}, window, what);
            }
            for (const QPointer<QWidget>& panel : PanelsShown(press.Editor, shownBefore)) {
                if (!panel || !panel->isVisible())
                    continue;
                const QString what = press.Where + QLatin1String(" -> ") + panel->objectName();
                met << what;
                faults << EscapeOnce({panel, ShownWindowsBut(nullptr)}, press.Editor, what);
            }
            TestMessages().Clear();
        });
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String("\n")).toStdString();
        // The walk meets the windows installers met: the logic controller's city chooser, the converter's serial
        // port dialog, the room division's panel grouping, the 12-channel sensor's key settings.
        for (const char* level : {"1/92 tabsheetSysSetup: btnSelectCity -> panelCityInfo",
                                  "1/131 tabsheetPanel: btnModifyOption -> frmSetCom",
                                  "1/120 tabsheetGroup: bitbtnDivisionGroup -> frmSetupGroup",
                                  "2/13 tabsheetConfig: bibtnsavestatus -> panelMS04"})
            EXPECT_TRUE(met.contains(QLatin1String(level))) << level << " was not met";
    }
}

} // namespace

} // namespace test_WindowKeysBus
