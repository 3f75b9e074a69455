// Esc on an editor as an installer meets it, against the demo installation: a value typed on any page and not saved
// makes Esc ask before the editor closes, as its close button does; No keeps the editor open with the value, and a
// value typed back to what it was, or saved, is nothing to ask about. So does a setting chosen in a list or by an
// option, and a value whose Save timed out; a list or option that only chooses what the page shows asks nothing.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/endtoend/editors/PageEdits.h"
#include "tests/endtoend/editors/SaveCaptions.h"
#include "tests/support/ClickAsUser.h"
#include "tests/support/TypeAsUser.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanEditorEdits.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/forms/zanPageHolding.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>

#include <algorithm>
#include <functional>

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

// The Saves of the page that are lit now, as their names call them (bitbtnSave..., bitbtnModify..., btnWrite...).
QSet<QPushButton*> LitSaves(const QWidget* page)
{
    QSet<QPushButton*> lit;
    for (QPushButton* button : page->findChildren<QPushButton*>())
        if (button->isVisible() && button->isEnabled() && HasSaveName(button))
            lit << button;
    return lit;
}

// The boxes, spin boxes and lists of the page that are shown but off.
QSet<QWidget*> ControlsOff(const QWidget* page)
{
    QSet<QWidget*> off;
    for (QWidget* control : page->findChildren<QWidget*>())
        if ((qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractSpinBox*>(control)
             || qobject_cast<QComboBox*>(control))
            && !control->isEnabled())
            off << control;
    return off;
}

// Whether a Save of the page came on as an edit lights it: not with the controls beside it, which a choice of what
// the page shows turned on (the delays of a key's release, shown only for it).
bool LitAsAnEdit(const QWidget* page, const QSet<QPushButton*>& litBefore, const QSet<QWidget*>& offBefore)
{
    QSet<QPushButton*> lit = LitSaves(page);
    lit.subtract(litBefore);
    return std::any_of(lit.begin(), lit.end(), [&](const QPushButton* save) {
        const QList<QWidget*> beside = save->parentWidget()->findChildren<QWidget*>();
        return std::none_of(beside.begin(), beside.end(),
                            [&](QWidget* control) { return offBefore.contains(control) && control->isEnabled(); });
    });
}

// The options of the page that the installer can choose, one group (the widget holding them) after another.
QList<QList<QPointer<QRadioButton>>> OptionGroups(const QWidget* page)
{
    QList<QList<QPointer<QRadioButton>>> groups;
    QList<const QWidget*> holders;
    for (QRadioButton* option : page->findChildren<QRadioButton*>()) {
        if (!option->isVisible() || !option->isEnabled() || ::PageHolding(option) != page)
            continue;
        const qsizetype group = holders.indexOf(option->parentWidget());
        if (group < 0) {
            holders << option->parentWidget();
            groups << QList<QPointer<QRadioButton>>{option};
        } else {
            groups[group] << option;
        }
    }
    groups.removeIf([](const QList<QPointer<QRadioButton>>& group) { return group.size() < 2; });
    return groups;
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

    // What happens on one page of an editor; `putBack` is to be cleared when something done there cannot be undone.
    using TOnPage = std::function<void(QWidget* editor, TSimDevice& device, QWidget* page, const QString& where,
                                       bool& putBack)>;

    // Every editor registered for the demo's devices, every page a click reaches (and the pages of a page control on
    // a page), `onPage` run on each. With everything put back, Esc then closes the editor without a question (a Yes
    // closes it where something could not be undone).
    void WalkEveryPage(const TOnPage& onPage)
    {
        QSet<QString> expected;
        QSet<QString> met;
        for (const TSimDevice& listed : bus.Devices()) {
            const QString form = EditorFormOf(listed.DeviceType);
            if (!form.isEmpty())
                expected << form;
            TSimDevice& device = *bus.FindDevice(listed.SubNetID, listed.DeviceID);
            const QString where = QStringLiteral("%1/%2").arg(device.SubNetID).arg(device.DeviceID);
            QPointer<QWidget> editor = OpenEditorOf(device);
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
                    onPage(editor, device, page, where + QLatin1Char(' ') + page->objectName(), putBack);
                    device.Silent = false;
                }
            }
            if (!editor)
                continue;
            TestMessages().Clear();
            TestMessages().Answers = {true};
            PressEscape(editor);
            if (putBack && AskedAboutChanges())
                faults << where + QLatin1String(": Esc asked with every value put back: ")
                              + TestMessages().Questions.join(QLatin1Char('|'));
            if (editor && editor->isVisible()) {
                faults << where + QLatin1String(": Esc did not close the editor");
                CloseEditor(editor);
            }
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        EXPECT_EQ(met, expected) << "every editor registered for the demo's devices is walked";
    }

    // Esc pressed with an edit of `what` that is not saved, answered No: it must ask and keep the editor open.
    // False when the editor closed.
    bool ExpectEscAsks(QWidget* editor, const QString& where, const QString& what)
    {
        const QPointer<QWidget> stays(editor);
        TestMessages().Clear();
        TestMessages().Answers = {false};
        PressEscape(editor);
        if (!AskedAboutChanges())
            faults << where + QLatin1String(": Esc asked nothing with ") + what;
        if (stays && stays->isVisible())
            return true;
        faults << where + QLatin1String(": the editor closed");
        return false;
    }

    // One value typed on the page shown and Esc pressed. `putBack` is cleared when the box cannot show again what it
    // showed (it corrects a value read from the device that it would not take from the installer). With `saveSilent`,
    // the Save the typing lit (or, on a page whose Saves stay lit, one beside the box) is pressed first with the
    // device silent: a Save that timed out saved nothing.
    void EscapeOn(QWidget* editor, TSimDevice& device, QLineEdit* box, const QString& where, bool& putBack,
                  bool saveSilent)
    {
        const QString before = box->text();
        const QString typed = before == QLatin1String("1") ? QStringLiteral("2") : QStringLiteral("1");
        QWidget* page = ::PageHolding(box);
        const QSet<QPushButton*> litBefore = LitSaves(page);
        Retype(box, typed);
        if (box->text() == before)
            return;   // the box took nothing: no edit to lose
        const QString shown = box->text();
        if (!saveSilent || SaveTimesOut(device, box, page, litBefore)) {
            const QString what = box->objectName() + (saveSilent ? QLatin1String(" typed, its Save timed out")
                                                                 : QLatin1String(" typed"));
            if (!ExpectEscAsks(editor, where, what))
                return;
            if (box->text() != shown)
                faults << where + QLatin1String(": the typed value is gone");
        }
        // Typed back (or, where the box takes no empty text, put back): nothing to ask about any more.
        RetypeAndLeave(box, before);   // left, as a box takes what was typed when it is left
        if (box->text() != before)
            box->setText(before);
        putBack = putBack && box->text() == before;
    }

    // The Save the typing in the box lit (or, on a page whose Saves stay lit, one beside the box) pressed with the
    // device silent: whether it sent something and told a time-out.
    bool SaveTimesOut(TSimDevice& device, QLineEdit* box, QWidget* page, const QSet<QPushButton*>& litBefore)
    {
        QSet<QPushButton*> lit = LitSaves(page);
        lit.subtract(litBefore);
        if (lit.isEmpty())
            lit = LitSaves(box->parentWidget());
        if (lit.isEmpty())
            return false;
        const int sent = RequestsTo(device);
        device.Silent = true;
        TestMessages().Clear();
        QTest::mouseClick(*lit.begin(), Qt::LeftButton);
        EXPECT_TRUE(WaitUntilBusQuiet());
        device.Silent = false;
        if (RequestsTo(device) == sent || TestMessages().Messages.isEmpty() || !box->isVisible())
            return false;   // it sent nothing (it refused the value) or it said nothing of a time-out
        ++savesTimedOut;
        return true;
    }

    // A choice made on the page (`choose`, undone by `undo`, false when it cannot be): a setting makes Esc ask, No
    // keeps the editor, and chosen back it is nothing to ask about; a list or option marked as choosing no setting
    // (what the page shows) asks nothing and lights no Save. A choice that sent the device something read or wrote
    // it: nothing to judge.
    void Choose(QWidget* editor, TSimDevice& device, QWidget* control, const QString& where, bool& putBack,
                const std::function<void()>& choose, const std::function<bool()>& undo)
    {
        QWidget* page = ::PageHolding(control);
        const QSet<QPushButton*> litBefore = LitSaves(page);
        const QSet<QWidget*> offBefore = ControlsOff(page);
        const bool heldBefore = HoldsUnsavedEdits(editor);
        const int sent = RequestsTo(device);
        const QString what = control->objectName() + QLatin1String(" chosen");
        const QPointer<QWidget> alive(editor);
        const QPointer<QWidget> chosen(control);
        choose();
        EXPECT_TRUE(WaitUntilBusQuiet());
        if (!alive || !alive->isVisible() || !chosen) {
            faults << where + QLatin1String(": the editor closed with ") + what;
            return;
        }
        if (ChoosesNoSetting(control)) {
            ++viewChoices;
            if (!heldBefore && HoldsUnsavedEdits(editor))
                faults << where + QLatin1String(": ") + what + QLatin1String(" counts as an edit, yet it is marked as "
                                                                             "choosing no setting");
            if (LitAsAnEdit(page, litBefore, offBefore))
                faults << where + QLatin1String(": ") + what + QLatin1String(" lit a Save, yet it is marked as "
                                                                             "choosing no setting");
        } else if (RequestsTo(device) == sent) {
            ++settingsChosen;
            if (!ExpectEscAsks(editor, where, what))
                return;
        }
        const bool undone = undo();
        EXPECT_TRUE(WaitUntilBusQuiet());
        if (undone && !heldBefore && HoldsUnsavedEdits(editor))
            faults << where + QLatin1String(": ") + what + QLatin1String(" and chosen back still counts as an edit");
        putBack = putBack && undone;
    }

    // Every list and group of options of the page chosen in turn.
    void ChooseOn(QWidget* window, TSimDevice& device, QWidget* page, const QString& where, bool& putBack)
    {
        const QPointer<QWidget> editor(window);
        QList<QPointer<QComboBox>> lists;
        for (QComboBox* list : page->findChildren<QComboBox*>())
            lists << list;
        for (const QPointer<QComboBox>& list : lists) {
            if (!editor || !editor->isVisible() || !list || !IsEditable(list) || ::PageHolding(list) != page)
                continue;
            TPageEdit edit;
            const int shown = list->currentIndex();
            Choose(editor, device, list, where, putBack, [&] { edit.Make(list); }, [&] {
                edit.Undo();
                return list && list->currentIndex() == shown;
            });
        }
        if (!editor || !editor->isVisible())
            return;
        for (const QList<QPointer<QRadioButton>>& group : OptionGroups(page)) {
            if (!editor || !editor->isVisible())
                return;
            QPointer<QRadioButton> chosenBefore;
            QPointer<QRadioButton> other;
            for (const QPointer<QRadioButton>& option : group)
                if (option)
                    (option->isChecked() ? chosenBefore : other) = option;
            if (!other || !other->isVisible() || !other->isEnabled())
                continue;
            Choose(editor, device, other, where, putBack, [&] { ClickIndicator(other); }, [&] {
                if (!chosenBefore || !chosenBefore->isVisible() || !chosenBefore->isEnabled())
                    return false;
                ClickIndicator(chosenBefore);
                return chosenBefore->isChecked();
            });
        }
    }

    QStringList faults;
    int typed = 0;
    int savesTimedOut = 0;
    int settingsChosen = 0;
    int viewChoices = 0;
};

// The first box of the page shown that takes typing and lies on it (not on a page of a page control on it).
QLineEdit* BoxOnPage(QWidget* page)
{
    QLineEdit* box = BoxToTypeIn(page);
    return box && ::PageHolding(box) == page ? box : nullptr;
}

// Every editor registered for the demo's devices, every page a click reaches (and the pages of a page control on a
// page), in both languages: a value typed in the page's first box makes Esc ask; No keeps it. With everything
// typed back, Esc closes the editor without a question (a Yes closes it where a box could not show again what it
// showed).
TEST_F(EditorEscapeBus, EscAsksBeforeAnEditorDropsAValueTypedOnAnyPage)
{
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        typed = 0;
        WalkEveryPage([this](QWidget* editor, TSimDevice& device, QWidget* page, const QString& where, bool& putBack) {
            if (QLineEdit* box = BoxOnPage(page)) {
                ++typed;
                EscapeOn(editor, device, box, where, putBack, false);
            }
        });
        EXPECT_GT(typed, 50) << "values were typed on the editors' pages";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String("\n")).toStdString();
}

// The same walk, in both languages, with the settings chosen in each list and group of options of every page: a
// setting makes Esc ask, a list or option that only chooses what the page shows asks nothing and lights no Save.
// And with a value typed and its Save pressed while the device is silent: the Save timed out, Esc asks. Among them
// the Device page's remark of 1/80, the HVAC controller's control mode (2/22, rdobtnAuto) and the logic
// controllers' sign of the latitude (cboSignLatitude).
TEST_F(EditorEscapeBus, EscAsksBeforeAChosenSettingOrAValueWhoseSaveTimedOutIsDropped)
{
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        savesTimedOut = settingsChosen = viewChoices = 0;
        WalkEveryPage([this](QWidget* editor, TSimDevice& device, QWidget* page, const QString& where, bool& putBack) {
            const QPointer<QWidget> alive(editor);
            const QPointer<QWidget> shown(page);
            ChooseOn(editor, device, page, where, putBack);
            if (QLineEdit* box = alive && shown && alive->isVisible() ? BoxOnPage(page) : nullptr)
                EscapeOn(editor, device, box, where, putBack, true);
        });
        EXPECT_GT(settingsChosen, 50) << "settings were chosen on the editors' pages";
        EXPECT_GT(viewChoices, 10) << "lists that choose what a page shows were chosen";
        EXPECT_GT(savesTimedOut, 10) << "Saves timed out";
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
