// A dialog that reads the device when it opens, opened on a device that does not answer, as an installer meets it:
// the window names the read that failed, and a Save (OK, Write, Change) pressed with nothing set sends nothing of
// what the read was for (no value of it was read and the installer set none: whatever it sent would be a value nobody
// chose); a Save that sends nothing names what to set. Then, with every control the installer can see set, each Save
// sends and asks for nothing: the dialog can always be finished, and what he cannot see never stops it.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/endtoend/editors/FailedReadSupport.h"
#include "tests/endtoend/writes/SimWriteEvidence.h"
#include "tests/support/ClickAsUser.h"
#include "tests/support/ModalDialogShows.h"
#include "tests/support/QStringPrinting.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"
#include "foundation/text/zanLanguage.h"
#include "mainwindow/zanEditorReadNotice.h"

#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include <algorithm>

namespace test_FailedReadDialogsBus {

namespace {

// The item of the device a request reads or writes, as the simulated device keeps it; empty when it does not say.
QByteArray ItemOf(const TSimDevice& device, const QByteArray& request)
{
    const TSimRule* rule = device.RuleFor(TFrameView(request).OperationCode());
    return rule ? rule->Slot : QByteArray();
}

// Whether a frame a Save sent may carry a value of what the failed read was for: it writes an item the read asked
// for, or the simulator cannot tell the items apart.
bool MayCarryWhatWasNotRead(const TSimDevice& device, const QByteArray& sent, const std::vector<QByteArray>& read)
{
    const QByteArray written = ItemOf(device, sent);
    return written.isEmpty() || std::any_of(read.begin(), read.end(), [&](const QByteArray& request) {
               const QByteArray asked = ItemOf(device, request);
               return asked.isEmpty() || asked == written;
           });
}

// A button that writes what its dialog shows, by its caption in either language: Save and its kin, Write, Change,
// OK; not one that opens a window ("Save...").
bool IsSave(const QPushButton* button)
{
    static const QRegularExpression save(QStringLiteral("^(Save|Write|Change|OK)( .*)?$|^(保存|储存|写|修改|确定)"));
    const QString caption = button->text().remove(QLatin1Char('&')).trimmed();
    return save.match(caption).hasMatch() && !caption.endsWith(QLatin1String("..."))
           && !caption.endsWith(QChar(0x2026));
}

// Any other button of the dialog but a way out of it (Close, Exit, Cancel): what its press sends tells what it does.
bool IsOtherButton(const QPushButton* button)
{
    static const QStringList cancels = {QStringLiteral("Cancel"), QStringLiteral("取消")};
    return !IsSave(button) && !IsWayOut(button)
           && !cancels.contains(button->text().remove(QLatin1Char('&')).trimmed());
}

// A time-out that names no read: it says only that the device did not answer, or that nothing was transferred.
bool NamesNoRead(const QString& message)
{
    static const QStringList bare = {
        QStringLiteral("Time out!"), QStringLiteral("Time out! The device did not answer."),
        QStringLiteral("Time out! The settings were not transferred."), QStringLiteral("超时！设备没有回应。"),
        QStringLiteral("超时！设置未能传输。")};
    return bare.contains(message.trimmed());
}

// A setting the dialog shows without a value, shown and open to edits: a list without a selection, an empty box or
// spin box.
QString WithoutAValue(const QWidget* dialog)
{
    for (const QComboBox* list : dialog->findChildren<QComboBox*>())
        if (list->isVisible() && list->isEnabled() && list->currentIndex() < 0 && list->count() > 0)
            return list->objectName();
    for (const QAbstractSpinBox* box : dialog->findChildren<QAbstractSpinBox*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && box->text().trimmed().isEmpty())
            return box->objectName();
    for (const QLineEdit* box : dialog->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && box->text().trimmed().isEmpty()
            && !qobject_cast<const QComboBox*>(box->parentWidget())
            && !qobject_cast<const QAbstractSpinBox*>(box->parentWidget()))
            return box->objectName();
    return {};
}

// A control laid over a grid's cell to edit it, given a value where it shows none: a list a choice, a box "1".
void SetCellEditors(const QTableWidget* grid)
{
    for (QWidget* editor : grid->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!editor->isVisible() || !editor->isEnabled())
            continue;
        if (auto* list = qobject_cast<QComboBox*>(editor); list && list->currentIndex() < 0 && list->count() > 0) {
            GiveFocus(list);
            QTest::keyClick(list, Qt::Key_Down);
        } else if (auto* box = qobject_cast<QLineEdit*>(editor); box && box->text().trimmed().isEmpty()) {
            GiveFocus(box);
            QTest::keyClicks(box, QStringLiteral("1"));
        }
    }
}

// Every empty cell of the grid clicked, as the installer chooses it to edit, and the editor laid over it set.
void SetEmptyCells(QTableWidget* grid)
{
    for (int row = 0; row < grid->rowCount(); ++row)
        for (int column = 0; column < grid->columnCount(); ++column) {
            const QTableWidgetItem* cell = grid->item(row, column);
            if ((cell && !cell->text().trimmed().isEmpty()) || grid->isColumnHidden(column))
                continue;
            grid->scrollTo(grid->model()->index(row, column));
            const QRect place = grid->visualRect(grid->model()->index(row, column));
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, place.center());
            SetCellEditors(grid);
        }
}

// The dialog's controls shown on it now (on the page shown), each given a value as the installer gives one where it
// shows none: a list a choice by the arrow key, a box "1" typed, a spin box a step up, a partly checked box a click,
// a group of radio buttons without a choice its first, a grid's empty cells through the editor a click lays over
// them; a slider is moved a step.
void SetShownControls(QWidget* dialog)
{
    // A control of the dialog's own, not a part of another (a list's or spin box's box, a grid's scroll bar).
    const auto isControl = [dialog](const QWidget* widget) {
        if (!widget->isVisible() || !widget->isEnabled() || widget->objectName().startsWith(QLatin1String("qt_")))
            return false;
        for (const QWidget* above = widget->parentWidget(); above && above != dialog; above = above->parentWidget())
            if (qobject_cast<const QComboBox*>(above) || qobject_cast<const QAbstractSpinBox*>(above)
                || qobject_cast<const QAbstractScrollArea*>(above))
                return false;
        return true;
    };
    QSet<const QWidget*> radioGroups;
    // A value given may rebuild part of the dialog: a control gone meanwhile is passed over.
    QList<QPointer<QWidget>> controls;
    for (QWidget* control : dialog->findChildren<QWidget*>())
        controls.append(control);
    for (QWidget* control : controls) {
        if (!control)
            continue;
        if (auto* grid = qobject_cast<QTableWidget*>(control); grid && grid->isVisible() && grid->isEnabled()) {
            SetEmptyCells(grid);
            continue;
        }
        if (!isControl(control))
            continue;
        if (auto* list = qobject_cast<QComboBox*>(control)) {
            if (list->currentIndex() < 0 && list->count() > 0)
                QTest::keyClick(list, Qt::Key_Down);
        } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(control)) {
            if (spin->text().trimmed().isEmpty() && !spin->isReadOnly())
                QTest::keyClick(spin, Qt::Key_Up);
        } else if (auto* box = qobject_cast<QLineEdit*>(control)) {
            if (box->text().trimmed().isEmpty() && !box->isReadOnly())
                QTest::keyClicks(box, QStringLiteral("1"));
        } else if (auto* check = qobject_cast<QCheckBox*>(control)) {
            if (check->checkState() == Qt::PartiallyChecked)
                ClickIndicator(check);
        } else if (auto* radio = qobject_cast<QRadioButton*>(control)) {
            const QWidget* group = radio->parentWidget();
            if (radioGroups.contains(group))
                continue;
            radioGroups << group;
            if (NoOptionChosenBeside(radio))
                ClickIndicator(radio);
        } else if (auto* slider = qobject_cast<QAbstractSlider*>(control)) {
            QTest::keyClick(slider, slider->value() < slider->maximum() ? Qt::Key_Right : Qt::Key_Left);
        }
    }
}

class FailedReadDialogsBus : public TEditorButtonWalk {
protected:
    // One dialog met: what its opening read asked the device, and where it was met.
    struct TMet {
        QWidget* Dialog;
        const TSimDevice& Device;
        std::vector<QByteArray> Read;
        QString What;
    };

    // What the dialog, opened after its read failed, does wrong: it tells no failed read, or a time-out that names
    // no read; a Save on any of its pages, pressed with nothing set, sends what the read was for, or sends nothing
    // and does not name what to set; once every control the installer can see is set, a Save asks for something
    // or sends nothing.
    QStringList FaultsOf(const TMet& met)
    {
        QStringList faults;
        const QStringList told = TestMessages().Messages;
        if (told.isEmpty())
            faults << met.What + QLatin1String(": the failed read is not told");
        for (const QString& message : told)
            if (NamesNoRead(message))
                faults << met.What + QLatin1String(" names no read: ") + message;
        PressEvery(met, IsSave, [&](QPushButton* save) { faults << FaultsOfSaveWithNothingSet(met, save); });
        PressEvery(met, IsOtherButton, [&](QPushButton* other) { faults << FaultsOfReadAfterTheFailedRead(met, other); });
        if (!met.Dialog->isVisible())
            return faults;
        ForEveryPage(met.Dialog, [&] { SetShownControls(met.Dialog); });
        PressEvery(met, IsSave, [&](QPushButton* save) { faults << FaultsOfSaveWithEverythingSet(met, save); });
        return faults;
    }

    // Every Save (or Read) of the dialog, on every page a click reaches, pressed once (with its page shown).
    void PressEvery(const TMet& met, bool (*kind)(const QPushButton*), const std::function<void(QPushButton*)>& press)
    {
        QSet<const QPushButton*> pressed;
        ForEveryPage(met.Dialog, [&] {
            QList<QPointer<QPushButton>> saves;
            for (QPushButton* button : met.Dialog->findChildren<QPushButton*>())
                if (kind(button) && !pressed.contains(button))
                    saves << button;
            for (const QPointer<QPushButton>& save : saves)
                if (met.Dialog->isVisible() && save && save->isVisible() && save->isEnabled()) {
                    pressed << save;
                    press(save);
                }
        });
    }

    // `run` with the dialog as it is shown, then with each page of its page controls shown by a click on its tab.
    static void ForEveryPage(QWidget* dialog, const std::function<void()>& run)
    {
        run();
        for (QTabWidget* pages : dialog->findChildren<QTabWidget*>())
            for (const int page : ReachablePages(*pages))
                if (dialog->isVisible() && pages->isVisible()) {
                    ClickPage(*pages, page);
                    run();
                }
    }

    QStringList FaultsOfSaveWithNothingSet(const TMet& met, QPushButton* save)
    {
        const QString where = met.What + QLatin1Char(' ') + save->objectName();
        const QString withoutAValue = WithoutAValue(met.Dialog);
        const QStringList captions = CaptionsOf(met.Dialog);
        const qsizetype toldBefore = TestMessages().Messages.size();
        const std::size_t before = bus.Requests.size();
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_TRUE(WaitUntilBusQuiet());
        std::vector<QByteArray> sent = SentSince(bus, before, met.Device);
        const QStringList told = TestMessages().Messages.mid(toldBefore);
        if (sent.empty() && !std::any_of(told.begin(), told.end(), [&](const QString& message) {
                return NamesACaption(message, captions);
            }))
            return {where + QLatin1String(" sent nothing and did not name what to set: ")
                    + told.join(QLatin1String(" | "))};
        std::erase_if(sent, [&](const QByteArray& frame) { return !MayCarryWhatWasNotRead(met.Device, frame, met.Read); });
        if (!sent.empty())
            return {where + QLatin1String(" sent ") + Frames(sent) + QLatin1String(", what the failed read was for")};
        if (!withoutAValue.isEmpty() && told.isEmpty())
            return {where + QLatin1String(" did not ask for ") + withoutAValue};
        return {};
    }

    // Any other button pressed after the failed read, the device answering again: one that only reads (its requests
    // the device answers with what it keeps, changing and refusing nothing as a write would) is never asked to have
    // a setting set first. One that is asked and sends nothing is pressed again with every control shown set: if it
    // only reads then, the read was held back.
    QStringList FaultsOfReadAfterTheFailedRead(const TMet& met, QPushButton* button)
    {
        using sim_write_evidence::TEvidence;
        TSimDevice& device = *bus.FindDevice(met.Device.SubNetID, met.Device.DeviceID);
        const auto held = device.Memory;
        std::vector<TEvidence> evidence;
        bus.Watch = [&](const TSimBus::TExchange& exchange) {
            if (exchange.Before.SubNetID == device.SubNetID && exchange.Before.DeviceID == device.DeviceID)
                evidence.push_back(sim_write_evidence::EvidenceOf(exchange.Before, exchange.Request, exchange.Answer,
                                                                  exchange.After));
        };
        const auto onlyReads = [&] {
            return std::any_of(evidence.begin(), evidence.end(), [](TEvidence e) { return e == TEvidence::Reads; })
                   && std::none_of(evidence.begin(), evidence.end(),
                                   [](TEvidence e) { return e == TEvidence::Writes; });
        };
        const auto press = [&] {
            const qsizetype toldBefore = TestMessages().Messages.size();
            evidence.clear();
            QTest::mouseClick(button, Qt::LeftButton);
            EXPECT_TRUE(WaitUntilBusQuiet());
            const QStringList told = TestMessages().Messages.mid(toldBefore);
            return std::find_if(told.begin(), told.end(), AsksToSetFirst) != told.end() ? told : QStringList{};
        };
        device.Silent = false;
        const QString where = met.What + QLatin1Char(' ') + button->objectName();
        QStringList faults;
        if (const QStringList asked = press(); !asked.isEmpty()) {
            if (onlyReads())
                faults << where + QLatin1String(", it only reads, asked: ") + asked.join(QLatin1String(" | "));
            else if (evidence.empty() && met.Dialog->isVisible() && button->isVisible() && button->isEnabled()) {
                SetShownControls(met.Dialog);
                (void)press();
                if (onlyReads())
                    faults << where + QLatin1String(", which only reads, was held back: ")
                                  + asked.join(QLatin1String(" | "));
            }
        }
        bus.Watch = nullptr;
        device.Memory = held;
        device.Silent = true;
        return faults;
    }

    QStringList FaultsOfSaveWithEverythingSet(const TMet& met, QPushButton* save)
    {
        const QString where = met.What + QLatin1Char(' ') + save->objectName() + QLatin1String(", everything set,");
        const qsizetype toldBefore = TestMessages().Messages.size();
        const std::size_t before = bus.Requests.size();
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_TRUE(WaitUntilBusQuiet());
        const QStringList told = TestMessages().Messages.mid(toldBefore);
        for (const QString& message : told)
            if (AsksToSetFirst(message))
                return {where + QLatin1String(" asked: ") + message};
        if (SentSince(bus, before, met.Device).empty())
            return {where + QLatin1String(" sent nothing: ") + told.join(QLatin1String(" | "))};
        return {};
    }
};

// Every dialog a button of a page of an editor of the demo opens (the editors as they are registered for the
// demo's devices), its device silent from the press on, once the page has read what it shows, in both languages:
// those that read the device as they open name the read that failed, and no Save among them sends what the read was
// for; a Save that sends nothing names what to set. Set whole as the installer sets it, each Save sends.
TEST_F(FailedReadDialogsBus, ADialogWhoseReadFailedNamesItAndWritesNothingNobodyChose)
{
    QStringList met;
    QStringList faults;
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        const QString inLanguage = language == 0 ? QStringLiteral(" (Chinese)") : QStringLiteral(" (English)");
        WalkEveryButton([&](const TPress& press) {
            const std::size_t requestsBefore = bus.Requests.size();
            const QList<QPointer<QWidget>> windowsBefore = ShownWindowsBut(nullptr);
            TestMessages().Clear();
            QList<QPointer<QWidget>> seen;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog || seen.contains(dialog) || !dialog->isVisible() || IsRequestPending())
                    return;
                seen << dialog;
                const std::vector<QByteArray> read = SentSince(bus, requestsBefore, *press.Device);
                if (!qobject_cast<QFileDialog*>(dialog) && !read.empty()) {
                    const QString what = press.Where + QLatin1String(" -> ") + WindowName(dialog);
                    if (language == 1)
                        met << what;
                    faults << FaultsOf({dialog, *press.Device, read, what + inLanguage});
                }
                if (dialog->isVisible())
                    PressEscape(dialog);
                if (auto* stayed = qobject_cast<QDialog*>(dialog); stayed && stayed->isVisible())
                    stayed->reject();   // the walk goes on; the Esc walk tells
            });
            poll.start(5);
            press.Device->Silent = true;   // the page has read what it shows
            QTest::mouseClick(press.Button, Qt::LeftButton);
            QCoreApplication::processEvents();   // what the press handed to the event loop
            poll.stop();
            press.Device->Silent = false;
            if (seen.isEmpty())   // what a press that opened no dialog told: a read or a wait named, as a dialog's
                for (const QString& message : TestMessages().Messages)
                    if (NamesNoRead(message))
                        faults << press.Where + inLanguage + QLatin1String(" names no read: ") + message;
            for (const QPointer<QWidget>& window : ShownWindowsBut(nullptr))
                if (window && !windowsBefore.contains(window) && window->isVisible())
                    window->close();
        });
    }
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String("\n")).toStdString();
    // The walk meets the dialogs installers met: the converter's serial ports, a panel's HVAC pictures, the motion
    // sensors' light-on hold time, the linear sensor's jumpiness, the IR sender's control object.
    for (const char* dialog :
         {"1/131 tabsheetPanel: btnModifyOption -> frmSetCom", "1/131 tabsheetPanel: btn485option -> frmSetCom",
          "1/43 tabAirFun: btnReadACBmp -> frmAirControlBmpFor75", "2/7 tabsheetConfig: btnSetTime -> frmSetTime",
          "2/8 tabsheetConfig: btnSetTime -> frmSetTime",
          "2/16 tabsheetConfig: btnSetJumpinessValue -> frmEditJumpinessValue",
          "6/30 tabsheetSender: btnSetObject -> frmSetControlObject"})
        EXPECT_TRUE(met.contains(QLatin1String(dialog))) << dialog << " was not met";
}

// What a dialog (or a panel laid over a page) reads as it opens is a read named after it, as every dialog's read
// is: with the device silent, the notice says it reads the device for that dialog or panel, not that a button waits
// for an answer; Cancel ends it. The IR senders' control object, the 12-channel sensor's key settings and the
// multi-function sensor's logic block targets (read for the editor they open), in both languages.
TEST_F(FailedReadDialogsBus, WhatADialogOrPanelReadsAsItOpensIsNoticedAsItsRead)
{
    UseRealClock();   // the notice comes after a second of the program's own wait
    const struct {
        TListedDevice Device;
        const char* Editor;
        const char* Page;
        const char* Button;
        std::function<QString(QWidget* editor)> Caption;   // what reads, as the installer sees it named
    } reads[] = {
        {{6, 30, 306}, "frmRemoteSender", "tabsheetSender", "btnSetObject",
         [](QWidget*) { return GetLanguageText("frmSetControlObject", "00000"); }},
        {{1, 100, 302}, "frmRemoteSender", "tabsheetSender", "btnSetObject",
         [](QWidget*) { return GetLanguageText("frmSetControlObject", "00000"); }},
        {{2, 13, 114}, "frm12ChannelSensor", "tabsheetConfig", "bibtnsavestatus",
         [](QWidget* editor) { return editor->findChild<QGroupBox*>(QStringLiteral("grbKeyStatus"))->title(); }},
        {{2, 9, 307}, "frmSensorsH", "tabLogic", "btnTargetInlogic",
         [](QWidget* editor) {
             return editor->findChild<QPushButton*>(QStringLiteral("btnTargetInlogic"))->text().remove(QLatin1Char('&'));
         }},
    };
    for (const quint8 language : {quint8(0), quint8(1)}) {
        for (const auto& read : reads) {
            const QString where = QStringLiteral("%1/%2 %3, language %4")
                                      .arg(read.Device.SubNetID)
                                      .arg(read.Device.DeviceID)
                                      .arg(QLatin1String(read.Button))
                                      .arg(language);
            SCOPED_TRACE(where.toStdString());
            ShowMainWindow(language, {read.Device});
            ASSERT_FALSE(HasFatalFailure());
            const QStringList split = GetLanguageText("frmMainZanVelmora", "01112").split(QLatin1Char('%'));
            ASSERT_EQ(split.size(), 2);
            QWidget* editor = DoubleClick<QWidget>(read.Device.SubNetID, read.Device.DeviceID,
                                                   QString::fromLatin1(read.Editor));
            ASSERT_NE(editor, nullptr);
            QTabWidget* pages = PagesOf(editor);
            QWidget* page = editor->findChild<QWidget*>(QString::fromLatin1(read.Page));
            auto* button = editor->findChild<QPushButton*>(QString::fromLatin1(read.Button));
            ASSERT_TRUE(pages && page && button);
            ClickPage(*pages, pages->indexOf(page));
            ASSERT_TRUE(button->isVisible() && button->isEnabled());
            TestMessages().Clear();
            bus.FindDevice(read.Device.SubNetID, read.Device.DeviceID)->Silent = true;
            QString noticed;
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                if (QWidget* dialog = QApplication::activeModalWidget(); dialog && !IsRequestPending()) {
                    dialog->close();   // the dialog the stopped read let open
                    return;
                }
                for (QWidget* window : QApplication::topLevelWidgets())
                    for (TEditorReadNotice* notice : window->findChildren<TEditorReadNotice*>())
                        if (notice->isVisible() && notice->CancelButton()->isEnabled() && noticed.isEmpty()) {
                            noticed = notice->Text()->text();
                            QTest::mouseClick(notice->CancelButton(), Qt::LeftButton);
                        }
            });
            watch.start(10);
            QTest::mouseClick(button, Qt::LeftButton);
            ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::activeModalWidget() && !IsRequestPending(); }));
            watch.stop();
            bus.FindDevice(read.Device.SubNetID, read.Device.DeviceID)->Silent = false;
            const QString device = QStringLiteral("%1-%2 ").arg(read.Device.SubNetID).arg(read.Device.DeviceID);
            EXPECT_TRUE(noticed.startsWith(split[0] + device) && noticed.endsWith(split[1])) << noticed.toStdString();
            EXPECT_TRUE(noticed.contains(QStringLiteral("(%1)").arg(read.Caption(editor)))) << noticed.toStdString();
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
            ASSERT_TRUE(WaitUntilBusQuiet());
            CloseEditor(editor);
        }
    }
}

// A button that reads what the editor it opens shows (the multi-function sensor's logic block targets, 2/9) names
// its read after the button, as a dialog's opening read is named: left to time out with the device silent, it says
// so in the language shown, "Targets: reading from the device timed out!", and opens nothing.
TEST_F(FailedReadDialogsBus, AReadForTheTargetEditorTimesOutNamedInTheLanguageShown)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, {{2, 9, 307}});
        ASSERT_FALSE(HasFatalFailure());
        TSimDevice* device = bus.FindDevice(2, 9);
        QWidget* editor = OpenEditorOf(*device);
        ASSERT_NE(editor, nullptr);
        QTabWidget* pages = PagesOf(editor);
        QWidget* page = editor->findChild<QWidget*>(QStringLiteral("tabLogic"));
        auto* targets = editor->findChild<QPushButton*>(QStringLiteral("btnTargetInlogic"));
        ASSERT_TRUE(pages && page && targets);
        ClickPage(*pages, pages->indexOf(page));
        ASSERT_TRUE(WaitUntilBusQuiet());
        ASSERT_TRUE(targets->isVisible() && targets->isEnabled());
        TestMessages().Clear();
        const TDialogsClosedOnTheWay closed;
        device->Silent = true;
        QTest::mouseClick(targets, Qt::LeftButton);
        ASSERT_TRUE(WaitUntilBusQuiet());
        device->Silent = false;
        EXPECT_EQ(TestMessages().Messages,
                  QStringList{GetLanguageText("public", "99966").arg(targets->text().remove(QLatin1Char('&')))});
        EXPECT_TRUE(closed.Names.isEmpty()) << "no editor of targets opened: " << closed.Names.join(' ').toStdString();
        CloseEditor(editor);
    }
}

// The notice of a wait in a narrow dialog shows its whole text: the serial port dialog of the converters 1/131 and
// 1/132, its Save pressed with the converter silent, in both languages. The notice lies inside the dialog and its
// text wraps onto as many lines as it needs.
TEST_F(FailedReadDialogsBus, TheNoticeOfAWaitInANarrowDialogShowsItsWholeText)
{
    UseRealClock();   // the notice comes after a second of the program's own wait
    for (const quint8 language : {quint8(0), quint8(1)}) {
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        for (const quint8 converter : {quint8(131), quint8(132)}) {
            SCOPED_TRACE(QStringLiteral("1/%1, language %2").arg(converter).arg(language).toStdString());
            TSimDevice* device = bus.FindDevice(1, converter);
            QWidget* editor = OpenEditorOf(*device);
            ASSERT_NE(editor, nullptr);
            QTabWidget* pages = PagesOf(editor);
            QWidget* page = editor->findChild<QWidget*>(QStringLiteral("tabsheetPanel"));
            ASSERT_TRUE(pages && page);
            ClickPage(*pages, pages->indexOf(page));
            auto* open = page->findChild<QPushButton*>(QStringLiteral("btnModifyOption"));
            ASSERT_TRUE(open && open->isVisible());
            QString noticed;
            QStringList cut;
            bool saved = false;
            QTimer noticeWatch;   // runs inside the Save's wait, which the other watch's press began
            QObject::connect(&noticeWatch, &QTimer::timeout, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                auto* notice = dialog ? dialog->findChild<TEditorReadNotice*>() : nullptr;
                if (!notice || !notice->isVisible() || !notice->CancelButton()->isEnabled() || !noticed.isEmpty())
                    return;
                const QLabel* text = notice->Text();
                noticed = text->text();
                if (!dialog->rect().contains(notice->geometry()))
                    cut << QStringLiteral("the notice lies outside the dialog");
                const bool whole = text->wordWrap() ? text->heightForWidth(text->width()) <= text->height()
                                                    : text->sizeHint().width() <= text->width();
                if (!whole)
                    cut << QStringLiteral("its text is cut off");
                QTest::mouseClick(notice->CancelButton(), Qt::LeftButton);
            });
            QTimer watch;
            QObject::connect(&watch, &QTimer::timeout, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog || dialog->objectName() != QLatin1String("frmSetCom") || saved || IsRequestPending())
                    return;
                saved = true;
                auto* save = dialog->findChild<QPushButton*>(QStringLiteral("btnSave"));
                for (QComboBox* list : dialog->findChildren<QComboBox*>())
                    list->setCurrentIndex(list->count() - 1);   // a choice for each list
                device->Silent = true;
                noticeWatch.start(10);
                if (save)
                    QTest::mouseClick(save, Qt::LeftButton);
                noticeWatch.stop();
                dialog->close();
            });
            watch.start(10);
            QTest::mouseClick(open, Qt::LeftButton);
            watch.stop();
            device->Silent = false;
            EXPECT_TRUE(saved);
            EXPECT_FALSE(noticed.isEmpty()) << "the Save waited with its notice";
            EXPECT_TRUE(cut.isEmpty()) << cut.join(QLatin1String(", ")).toStdString() << ": " << noticed.toStdString();
            ASSERT_TRUE(WaitUntilBusQuiet());
            CloseEditor(editor);
        }
    }
}

} // namespace

} // namespace test_FailedReadDialogsBus
