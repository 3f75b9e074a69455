// Esc on an editor as an installer meets it, against the demo installation: a value typed on any page and not saved
// makes Esc ask before the editor closes, as its close button does; No keeps the editor open with the value, and a
// value typed back to what it was, or saved, is nothing to ask about.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/endtoend/editors/PageEdits.h"
#include "tests/support/TypeAsUser.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanEditorEdits.h"
#include "ui/forms/zanPageHolding.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace test_EditorEscapeBus {

namespace {

// The first box of the page shown that takes typing: shown, lit, not read-only, not the box of a list or spin box.
QLineEdit* BoxToTypeIn(const QWidget* page)
{
    for (QLineEdit* box : page->findChildren<QLineEdit*>())
        if (IsEditable(box))
            return box;
    return nullptr;
}

// Whether the question the close step asks about unsaved changes was asked since the messages were cleared.
bool AskedAboutChanges()
{
    const QStringList around = GetLanguageText("public", "06350").split(QStringLiteral("%1"));
    for (const QString& question : TestMessages().Questions)
        if (around.size() == 2 && question.startsWith(around[0]) && question.endsWith(around[1]))
            return true;
    return false;
}

class EditorEscapeBus : public TEditorButtonWalk {
protected:
    // The pages a click reaches, the page controls on a page too, each with the path of tabs that shows it.
    static QList<QList<std::pair<QTabWidget*, int>>> PagePaths(QTabWidget* pages)
    {
        QList<QList<std::pair<QTabWidget*, int>>> paths;
        for (const int page : ReachablePages(*pages)) {
            paths << QList<std::pair<QTabWidget*, int>>{{pages, page}};
            for (QTabWidget* inner : pages->widget(page)->findChildren<QTabWidget*>())
                for (const auto& innerPath : PagePaths(inner))
                    paths << (QList<std::pair<QTabWidget*, int>>{{pages, page}} + innerPath);
        }
        return paths;
    }

    // One value typed on the page shown and Esc pressed: what went wrong. `putBack` is cleared when the box cannot
    // show again what it showed (it corrects a value read from the device that it would not take from the installer).
    QStringList FaultsOfEscapeOn(QWidget* editor, QLineEdit* box, const QString& where, bool& putBack)
    {
        QStringList faults;
        const QString before = box->text();
        const QString typed = before == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
        Retype(box, typed);
        if (box->text() == before)
            return {};   // the box took nothing: no edit to lose
        const QString shown = box->text();
        const QString name = box->objectName();
        const QPointer<QWidget> stays(editor);
        TestMessages().Clear();
        TestMessages().Answers = {false};
        PressEscape(editor);
        if (!AskedAboutChanges())
            faults << where + QLatin1String(": Esc asked nothing with ") + name + QLatin1String(" typed");
        if (!stays || !stays->isVisible())
            return faults << where + QLatin1String(": the editor closed");
        if (box->text() != shown)
            faults << where + QLatin1String(": the typed value is gone");
        // Typed back (or, where the box takes no empty text, put back): nothing to ask about any more.
        RetypeAndLeave(box, before);   // left, as a box takes what was typed when it is left
        if (box->text() != before)
            box->setText(before);
        putBack = putBack && box->text() == before;
        return faults;
    }
};

// Every editor registered for the demo's devices, every page a click reaches (and the pages of a page control on a
// page), in both languages: a value typed in the page's first box makes Esc ask; No keeps it. With everything
// typed back, Esc closes the editor without a question (a Yes closes it where a box could not show again what it
// showed).
TEST_F(EditorEscapeBus, EscAsksBeforeAnEditorDropsAValueTypedOnAnyPage)
{
    QStringList faults;
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        QSet<QString> expected;
        QSet<QString> met;
        int typed = 0;
        for (const TSimDevice& listed : bus.Devices()) {
            const QString form = EditorFormOf(listed.DeviceType);
            if (!form.isEmpty())
                expected << form;
            const QString where = QStringLiteral("%1/%2").arg(listed.SubNetID).arg(listed.DeviceID);
            QPointer<QWidget> editor = OpenEditorOf(*bus.FindDevice(listed.SubNetID, listed.DeviceID));
            if (!editor)
                continue;
            ASSERT_TRUE(WaitUntilBusQuiet());
            met << editor->objectName();
            bool putBack = true;
            if (QTabWidget* pages = PagesOf(editor)) {
                for (const auto& path : PagePaths(pages)) {
                    if (!editor || !editor->isVisible())
                        break;   // an Esc closed it: the fault is noted
                    for (const auto& [control, page] : path)
                        if (editor && control->currentIndex() != page)
                            ClickPage(*control, page);
                    ASSERT_TRUE(WaitUntilBusQuiet());
                    if (!editor || !editor->isVisible())
                        break;
                    QWidget* page = path.back().first->currentWidget();
                    if (QLineEdit* box = BoxToTypeIn(page); box && ::PageHolding(box) == page) {
                        ++typed;
                        faults << FaultsOfEscapeOn(editor, box, where + QLatin1Char(' ') + page->objectName(),
                                                   putBack);
                    }
                }
            }
            if (!editor)
                continue;
            TestMessages().Clear();
            TestMessages().Answers = {true};
            PressEscape(editor);
            if (putBack && AskedAboutChanges())
                faults << where + QLatin1String(": Esc asked with every value typed back: ")
                              + TestMessages().Questions.join(QLatin1Char('|'));
            if (editor && editor->isVisible()) {
                faults << where + QLatin1String(": Esc did not close the editor");
                CloseEditor(editor);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(met, expected) << "every editor registered for the demo's devices is walked";
        EXPECT_GT(typed, 50) << "values were typed on the editors' pages";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String("\n")).toStdString();
}

// The device remark of 1/80 typed and Esc pressed, in both languages: Yes closes the editor and nothing is written;
// a remark saved first is nothing to ask about, and Esc closes at once.
TEST_F(EditorEscapeBus, AYesDropsTheEditAndASavedRemarkIsNothingToAskAbout)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, {{1, 80, 424}});
        ASSERT_FALSE(HasFatalFailure());
        TSimDevice* device = bus.FindDevice(1, 80);
        const QByteArray remark = device->Remark();
        for (const bool save : {false, true}) {
            SCOPED_TRACE(save ? "saved" : "not saved");
            QPointer<QWidget> editor = OpenEditorOf(*device);
            ASSERT_NE(editor, nullptr);
            auto* box = editor->findChild<QLineEdit*>(QStringLiteral("editDeviceRemark"));
            auto* saveButton = editor->findChild<QPushButton*>(QStringLiteral("bitbtnModifyDeviceRemark"));
            ASSERT_TRUE(box && saveButton);
            Retype(box, QStringLiteral("Typed %1").arg(language));
            if (save) {
                QTest::mouseClick(saveButton, Qt::LeftButton);
                ASSERT_TRUE(WaitUntilBusQuiet());
            }
            EXPECT_EQ(HoldsUnsavedEdits(editor), !save);
            TestMessages().Clear();
            TestMessages().Answers = {true};
            GiveFocus(box);
            PressEscape(editor);
            EXPECT_EQ(AskedAboutChanges(), !save);
            EXPECT_TRUE(!editor || !editor->isVisible()) << "closed";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(device->Remark().startsWith("Typed"), save);
            device->SetRemark(remark);
        }
    }
}

} // namespace

} // namespace test_EditorEscapeBus
