// Esc on an editor as an installer meets it, against the demo installation: a value typed on any page and not saved
// makes Esc ask before the editor closes, as its close button does; No keeps the editor open with the value, and a
// value typed back to what it was, or saved, is nothing to ask about. So does a setting chosen in a list or by an
// option, and a value whose Save timed out; a list or option that only chooses what the page shows asks nothing,
// one whose choice reads the device among them. A Save that went through hands its edits over though its button
// stays lit, and what it saved is what a later change is told from.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/endtoend/editors/PageEdits.h"
#include "tests/endtoend/editors/SaveCaptions.h"
#include "tests/endtoend/editors/ShownSettings.h"
#include "tests/mainwindow/StoppedReadSupport.h"
#include "tests/support/ClickAsUser.h"
#include "tests/support/TypeAsUser.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanEditorEdits.h"
#include "ui/controls/zanChoiceKind.h"
#include "ui/forms/zanPageHolding.h"

#include <QAbstractSpinBox>
#include <QCheckBox>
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

// One setting changed as the installer changes it, an option or a check box clicked on its mark, and changed back.
class TSettingChange {
public:
    void Make(QWidget* control)
    {
        control_ = control;
        if (auto* option = qobject_cast<QRadioButton*>(control)) {
            for (QRadioButton* beside : option->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
                if (beside->isChecked())
                    chosenBefore_ = beside;
            ClickIndicator(option);
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            ClickIndicator(check);
        } else {
            edit_.Make(control);
            edit_.Leave();
        }
    }
    void Undo()
    {
        if (!control_ || !control_->isVisible() || !control_->isEnabled())
            return;
        if (qobject_cast<QRadioButton*>(control_.data())) {
            if (chosenBefore_)
                ClickIndicator(chosenBefore_);
        } else if (auto* check = qobject_cast<QCheckBox*>(control_.data())) {
            ClickIndicator(check);
        } else {
            edit_.Undo();
        }
    }

private:
    QPointer<QWidget> control_;
    QPointer<QRadioButton> chosenBefore_;
    TPageEdit edit_;
};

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
    // (what the page shows) asks nothing and lights no Save. So does one whose choice reads the device (it sent the
    // device something that left what the device holds as it was): it chooses what the page shows, and chosen back
    // and forth again, where the page shows what it read before without asking the device again, it still asks
    // nothing. A choice that wrote the device has saved: nothing to judge.
    void Choose(QWidget* editor, TSimDevice& device, QWidget* control, const QString& where, bool& putBack,
                const std::function<void()>& choose, const std::function<bool()>& undo)
    {
        QWidget* page = ::PageHolding(control);
        const QSet<QPushButton*> litBefore = LitSaves(page);
        const QSet<QWidget*> offBefore = ControlsOff(page);
        const bool heldBefore = HoldsUnsavedEdits(editor);
        const int sent = RequestsTo(device);
        const auto heldByDevice = device.Memory;
        const QString what = control->objectName() + QLatin1String(" chosen");
        const QPointer<QWidget> alive(editor);
        const QPointer<QWidget> chosen(control);
        const auto editorGone = [&] {
            if (alive && alive->isVisible() && chosen)
                return false;
            faults << where + QLatin1String(": the editor closed with ") + what;
            return true;
        };
        choose();
        EXPECT_TRUE(WaitUntilBusQuiet());
        if (editorGone())
            return;
        const bool reads = RequestsTo(device) > sent && device.Memory == heldByDevice;
        // A choice of what the page shows is no edit, however often it is made.
        const auto expectNoEdit = [&](const QString& made) {
            if (!heldBefore && HoldsUnsavedEdits(editor))
                faults << where + QLatin1String(": ") + what + made
                              + QLatin1String(" counts as an edit, yet it only chooses what the page shows");
        };
        if (ChoosesNoSetting(control) || reads) {
            ++viewChoices;
            readingChoices += reads;
            if (reads)
                readingLists << where.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + control->objectName();
            // It chooses what the page shows, though the page may show it again without a read (kept from before,
            // or from the project): the one mark of such a choice says so.
            if (!ChoosesNoSetting(control))
                faults << where + QLatin1String(": ") + what
                              + QLatin1String(" reads what the page shows, yet it is not marked as choosing none");
            expectNoEdit(QString());
            if (LitAsAnEdit(page, litBefore, offBefore))
                faults << where + QLatin1String(": ") + what + QLatin1String(" lit a Save, yet it is marked as "
                                                                             "choosing no setting");
        } else if (RequestsTo(device) == sent) {
            ++settingsChosen;
            if (!ExpectEscAsks(editor, where, what))
                return;
        }
        bool undone = undo();
        EXPECT_TRUE(WaitUntilBusQuiet());
        if (editorGone())
            return;
        if (undone && !heldBefore && HoldsUnsavedEdits(editor))
            faults << where + QLatin1String(": ") + what + QLatin1String(" and chosen back still counts as an edit");
        if (reads) {
            choose();
            EXPECT_TRUE(WaitUntilBusQuiet());
            if (editorGone())
                return;
            expectNoEdit(QStringLiteral(" again"));
            undone = undo();
            EXPECT_TRUE(WaitUntilBusQuiet());
            if (editorGone())
                return;
            expectNoEdit(QStringLiteral(" again and back"));
        }
        putBack = putBack && undone;
    }

    // What a walk chooses on a page: every list and group of options, or only the lists but the page's device list
    // (another device chosen there, or another way of data, shows the page without its device, its zones unlisted).
    enum class TChoices { Every, ListsOfTheDevice };

    // The lists and groups of options of the page chosen in turn, the page's device list last.
    void ChooseOn(QWidget* window, TSimDevice& device, QWidget* page, const QString& where, bool& putBack,
                  TChoices which = TChoices::Every)
    {
        const QPointer<QWidget> editor(window);
        QList<QPointer<QComboBox>> lists;
        for (QComboBox* list : page->findChildren<QComboBox*>())
            if (which == TChoices::Every || !ChoosesDevice(list))
                lists << list;
        std::stable_partition(lists.begin(), lists.end(),
                              [](const QPointer<QComboBox>& list) { return !ChoosesDevice(list); });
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
        if (!editor || !editor->isVisible() || which == TChoices::ListsOfTheDevice)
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

    // Every Save of the page that is lit as the page stands (it writes what the page shows, and stays lit after it
    // saved), pressed once a setting near it is changed, with the device answering and the boxes on the screen
    // waiting for the installer's OK, as the one that says it saved does: a Save that went through (it wrote the
    // device, every request it sent answered at the first try) leaves nothing to ask about, and the setting changed
    // back to what it showed before that Save makes Esc ask, the saved value being what the device holds now.
    void SaveAsItStandsOn(QWidget* window, TSimDevice& device, QWidget* page, const QString& where, bool& putBack)
    {
        const QPointer<QWidget> editor(window);
        const QSet<QPushButton*> lit = LitSaves(page);
        QList<QPointer<QPushButton>> saves;
        for (QPushButton* button : page->findChildren<QPushButton*>())
            if (lit.contains(button))
                saves << button;
        for (const QPointer<QPushButton>& button : saves) {
            if (!button)
                continue;
            for (const QPointer<QWidget>& control : ControlsNear(button)) {
                if (!editor || !editor->isVisible() || !button || !button->isVisible() || !button->isEnabled())
                    return;
                if (HoldsUnsavedEdits(editor))
                    break;   // an edit that could not be undone: the page's next Save is judged without it
                if (!control || !IsEditable(control) || ChoosesNoSetting(control))
                    continue;
                const int before = RequestsTo(device);
                TSettingChange edit;
                edit.Make(control);
                EXPECT_TRUE(WaitUntilBusQuiet());
                if (RequestsTo(device) != before || !HoldsUnsavedEdits(editor)) {
                    edit.Undo();   // no edit of a setting: it read or wrote, or the control took nothing
                    EXPECT_TRUE(WaitUntilBusQuiet());
                    continue;
                }
                const QString what = button->objectName() + QLatin1String(" pressed with ") + control->objectName()
                                     + QLatin1String(" changed");
                const std::size_t from = bus.Requests.size();
                const auto heldByDevice = device.Memory;
                if (!PressAsOnTheScreen(editor, button))
                    return;
                putBack = false;   // the device holds what was saved
                if (!WentThroughAtTheFirstTry(device, from) || device.Memory == heldByDevice) {
                    // It changed nothing the device holds (it refused the value, asked something, read, went
                    // unanswered, or wrote what the device held): an edit it left is undone, and the next setting
                    // near the Save tried.
                    if (HoldsUnsavedEdits(editor)) {
                        edit.Undo();
                        EXPECT_TRUE(WaitUntilBusQuiet());
                    }
                    continue;
                }
                savesThatWentThrough << where.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + button->objectName();
                if (HoldsUnsavedEdits(editor))
                    faults << where + QLatin1String(": ") + what + QLatin1String(" went through, yet Esc still asks");
                const int saved = RequestsTo(device);
                const std::vector<TShownSetting> shownSaved = ShownSettingsIn(page);
                edit.Undo();
                EXPECT_TRUE(WaitUntilBusQuiet());
                // A change back that reads or writes is no edit, nor one the page no longer takes (it turned the
                // control off).
                if (editor && RequestsTo(device) == saved && !SameSettings(ShownSettingsIn(page), shownSaved)
                    && ExpectEscAsks(editor, where, what + QLatin1String(", then changed back")) && button
                    && button->isEnabled())
                    PressAsOnTheScreen(editor, button);   // saved back, the next page judged on its own
                return;
            }
        }
    }

    // The button pressed with the boxes it shows on the screen, each waiting for the installer's OK, who then goes
    // on in the editor. False once the editor is gone.
    static bool PressAsOnTheScreen(QWidget* editor, QPushButton* button)
    {
        const QPointer<QWidget> alive(editor);
        {
            const TBoxesTheUserAnswers boxes([](const QString&) {});
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(WaitUntilBusQuiet());
        }
        if (!alive || !alive->isVisible())
            return false;
        alive->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(alive));
        return true;
    }

    static bool SameSettings(const std::vector<TShownSetting>& one, const std::vector<TShownSetting>& other)
    {
        return std::equal(one.begin(), one.end(), other.begin(), other.end(),
                          [](const TShownSetting& a, const TShownSetting& b) {
                              return a.Control.Name == b.Control.Name && a.Control.Nth == b.Control.Nth
                                     && a.Text == b.Text && a.Number == b.Number && a.Items == b.Items;
                          });
    }

    // Whether the requests to the device from the `from`-th on were some and each answered at once: no frame went
    // out again as a further try.
    bool WentThroughAtTheFirstTry(const TSimDevice& device, std::size_t from) const
    {
        QList<QByteArray> sent;
        for (std::size_t i = from; i < bus.Requests.size(); ++i)
            if (TFrameView(bus.Requests[i]).TargetSubNetID() == device.SubNetID
                && TFrameView(bus.Requests[i]).TargetDeviceID() == device.DeviceID)
                sent << bus.Requests[i];
        for (qsizetype i = 1; i < sent.size(); ++i)
            if (sent[i] == sent[i - 1])
                return false;
        return !sent.isEmpty();
    }

    QStringList faults;
    QSet<QString> savesThatWentThrough;   // "1/45 bitbtnSaveLamp"
    int typed = 0;
    int savesTimedOut = 0;
    int settingsChosen = 0;
    int viewChoices = 0;
    int readingChoices = 0;
    QSet<QString> readingLists;   // "1/50 cboZoneInQue": the lists and options whose choice read the device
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
        EXPECT_GT(readingChoices, 20) << "lists and options whose choice reads the device were chosen";
        EXPECT_GT(savesTimedOut, 10) << "Saves timed out";
        EXPECT_TRUE(readingLists.contains(QStringLiteral("1/43 cboAirType"))) << "its choice reads the HVAC objects";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String("\n")).toStdString();
}

// The same walk, in both languages, over the lists of every page that choose what it shows of its device, the
// page's device list left as the editor chose it: a list whose choice reads the device asks nothing, chosen back and
// forth, though the page then shows again what it read before without asking the device. Among them the dimmers'
// and relay modules' zone lists of the scenes and sequences (cboZoneInQue, cboZoneInSeries), which asked on every
// such editor once a zone was chosen back.
TEST_F(EditorEscapeBus, AListThatChoosesWhatItsPageShowsByReadingAsksNothing)
{
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        readingChoices = 0;
        readingLists.clear();
        WalkEveryPage([this](QWidget* editor, TSimDevice& device, QWidget* page, const QString& where, bool& putBack) {
            ChooseOn(editor, device, page, where, putBack, TChoices::ListsOfTheDevice);
        });
        EXPECT_GT(readingChoices, 20) << "lists whose choice reads the device were chosen";
        for (const char* list : {"1/50 cboZoneInQue", "1/30 cboZoneInQue", "1/121 cboGroup", "1/20 cboKey"})
            EXPECT_TRUE(readingLists.contains(QLatin1String(list))) << list << ": its choice reads what the page shows";
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String("\n")).toStdString();
}

// The same walk, in both languages, over the Saves that stay lit as their page stands, each pressed with a setting
// near it changed: once it went through, Esc asks nothing, though its button is still lit and the box that said it
// saved has been answered; the setting changed back to what it showed before that Save makes Esc ask. Among them the
// panels' lamp delay (1/45) and shown pages (1/43), which asked after they saved and then dropped a change back.
TEST_F(EditorEscapeBus, ASaveThatWentThroughHandsOverItsEditsAndALaterChangeBackAsks)
{
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        savesThatWentThrough.clear();
        const TDialogsClosedOnTheWay dialogs;
        WalkEveryPage([this](QWidget* editor, TSimDevice& device, QWidget* page, const QString& where, bool& putBack) {
            SaveAsItStandsOn(editor, device, page, where, putBack);
        });
        EXPECT_GT(savesThatWentThrough.size(), 20) << "Saves that stay lit went through";
        for (const char* save : {"1/45 bitbtnSaveLamp", "1/43 btnModifilyShowPage", "1/43 btnSaveForMusic"})
            EXPECT_TRUE(savesThatWentThrough.contains(QLatin1String(save))) << save << " went through";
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
