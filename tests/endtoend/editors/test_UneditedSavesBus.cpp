// A window's Save (or Change) as an installer meets it: what an editor reads and shows is nothing to save, so a
// Save stays off when the window opens and when its pages are gone through and the first shown again; only an edit
// lights it, and a save that went through puts it out. A few Saves stay on by design: they write what their page
// shows as it stands and come back after every try; the walk over every editor of the demo names them.

#include "tests/endtoend/editors/DemoEditorsTest.h"
#include "tests/endtoend/editors/KeptOnSaves.h"
#include "tests/endtoend/editors/SaveCaptions.h"
#include "tests/support/TypeAsUser.h"
#include "tests/support/WindowPages.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

namespace test_UneditedSavesBus {

namespace {

// The windows on the screen now.
QSet<QWidget*> ShownWindows()
{
    QSet<QWidget*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible())
            shown << window;
    return shown;
}

// While a button captioned as a Save is clicked to learn what it does, the window it opens is no dialog of the walk's.
bool clickingASave = false;

enum class TClickDoes { OpensAWindow, Writes, Neither };

// Clicks the button and tells what the click did: it opened a window (a dialog, a chooser, modal or not), which is
// closed again; or it sent the device something; or neither (it refused, as a button that opens a dialog for a row
// does with no row chosen). What it said is no message of the walk's.
TClickDoes WhatAClickDoes(QPushButton* button, const TSimBus& bus)
{
    const QSet<QWidget*> before = ShownWindows();
    const std::size_t sent = bus.Requests.size();
    const qsizetype said = TestMessages().Messages.size();
    clickingASave = true;
    bool opened = false;
    QTimer modalWatch;   // a modal window keeps the click from returning until it is closed
    modalWatch.setInterval(10);
    QObject::connect(&modalWatch, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal && !before.contains(modal)) {
            opened = true;
            modal->close();
        }
    });
    modalWatch.start();
    QTest::mouseClick(button, Qt::LeftButton);
    modalWatch.stop();
    clickingASave = false;
    QSet<QWidget*> shown = ShownWindows();
    shown.subtract(before);
    QList<QPointer<QWidget>> toClose;   // closing one may free another
    for (QWidget* window : shown)
        toClose << window;
    for (const QPointer<QWidget>& window : toClose) {
        opened = true;
        if (window)
            window->close();
    }
    TestMessages().Messages.resize(said);
    EXPECT_TRUE(WaitUntilBusQuiet());
    return opened ? TClickDoes::OpensAWindow : bus.Requests.size() > sent ? TClickDoes::Writes : TClickDoes::Neither;
}

// Saves that an edit turns on, which the walk must meet on its way (visible, lit or not): where a Save was found lit
// without an edit, this keeps the walk from passing by no longer reaching it.
const TKeptSave OffUntilAnEdit[] = {
    {"frmPanel", "bitbtnSaveRemote"},
    {"frmPanel", "bitbtnModifyLEDLevel"},
    {"frmTimer", "bitbtnModifyLatitudeLongitude"},
    {"frmLogicDevice", "bitbtnModifyLatitudeLongitude"},
};

QString SaveKey(const QString& form, const QString& save)
{
    return form + QLatin1Char('.') + save;
}

template <std::size_t N>
QSet<QString> SaveKeys(const TKeptSave (&saves)[N])
{
    QSet<QString> keys;
    for (const TKeptSave& save : saves)
        keys << SaveKey(QLatin1String(save.Form), QLatin1String(save.Save));
    return keys;
}

// What the walk met: every Save shown, and those lit that no edit lit; the buttons captioned as Saves whose click
// opened a window.
struct TSavesMet {
    QSet<QString> Shown;
    QSet<QString> KeptLit;
    QStringList LitUnedited;
    QSet<QString> Openers;
};

class UneditedSavesBus : public TDemoEditorsTest {
protected:
    // The Saves shown within `area` of the editor `form`: each noted, and one lit noted as kept or as a fault,
    // unless a click on it opens a window (then it saves nothing itself). A click that neither opens a window nor
    // sends anything leaves the caption to tell: with dots it opens a window once its row is chosen.
    void NoteSaves(QWidget* area, const QString& form, const QString& where, TSavesMet& met)
    {
        static const QSet<QString> kept = SaveKeys(KeptOnByDesign);
        for (QPushButton* button : area->findChildren<QPushButton*>()) {
            if (!button->isVisible() || !HasSaveCaption(button))
                continue;
            const QString key = SaveKey(form, button->objectName());
            if (met.Openers.contains(key))
                continue;
            if (button->isEnabled() && kept.contains(key)) {
                met.KeptLit << key;
            } else if (button->isEnabled()) {
                const TClickDoes does = WhatAClickDoes(button, bus);
                const bool dotted = HasDottedCaption(button);
                if (does == TClickDoes::OpensAWindow || (does == TClickDoes::Neither && dotted)) {
                    met.Openers << key;
                    continue;
                }
                met.LitUnedited << where + QLatin1String(": ") + button->objectName();
            }
            met.Shown << key;
        }
    }

    // Every page a click reaches, and within it every page of a page control of its own, each noted once shown.
    void WalkPages(QTabWidget& pages, const QString& form, const QString& where, TSavesMet& met)
    {
        for (const int page : ReachablePages(pages)) {
            ClickPage(pages, page);
            QWidget* shown = pages.widget(page);
            const QString here = where + QLatin1Char('/') + pages.tabText(page);
            NoteSaves(shown, form, here, met);
            for (QTabWidget* inner : shown->findChildren<QTabWidget*>())
                if (inner->isVisible() && PageAround(*inner) == shown)
                    WalkPages(*inner, form, here, met);
        }
    }

    // The page the page control lies on: the nearest page of another page control around it.
    static QWidget* PageAround(QTabWidget& inner)
    {
        for (QWidget* above = inner.parentWidget(); above; above = above->parentWidget()) {
            QWidget* stack = above->parentWidget();   // a page control keeps its pages in a stack of its own
            auto* pages = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
            if (pages && pages->indexOf(above) >= 0)
                return above;
        }
        return nullptr;
    }

    // The Saves of the window that are on, among those named.
    static QStringList Lit(QWidget* window, const QStringList& saves)
    {
        QStringList lit;
        for (const QString& name : saves) {
            auto* save = window->findChild<QPushButton*>(name);
            if (!save)
                lit << name + " (missing)";
            else if (save->isEnabled())
                lit << name;
        }
        return lit;
    }
};

TEST_F(UneditedSavesBus, NoSaveIsLitUntilSomethingIsEdited)
{
    const struct {
        const char* What;
        TListedDevice Device;
        const char* FormName;
        quint8 Language;
        QStringList Saves;
    } editors[] = {
        {"LED panel: brightness Save and address Change", {1, 40, 172}, "frmPanel", 1,
         {"bitbtnModifyLEDLevel", "bitbtnModifyObjSubNetIDAndObjDeviceID"}},
        {"new timer: new address Save", {1, 71, 103}, "frmTimer", 0, {"bitbtnModifySubNetIDAndDeviceID"}},
        {"logic controller: location Save", {1, 91, 1104}, "frmLogicDevice", 1,
         {"bitbtnModifyLatitudeLongitude"}},
        {"show controller: network Save and address Save", {1, 60, 21}, "frmQueControl", 1,
         {"bitbtnModifyNetInfo", "bitbtnModifySubNetIDAndDeviceID"}},
        {"music player: network Save", {1, 95, 902}, "frmTuvradio", 0, {"bitbtnModifyNetInfo"}},
        {"GPRS module: network Save", {1, 112, 33}, "frmGPRS", 1, {"bitbtnModifyNetInfo"}},
        {"wireless receiver: remote addresses Save", {1, 41, 2201}, "frmPanel", 0, {"bitbtnSaveRemote"}},
        {"older timer: location Save", {1, 70, 101}, "frmTimer", 1, {"bitbtnModifyLatitudeLongitude"}},
        {"new timer: location Save", {1, 71, 103}, "frmTimer", 0, {"bitbtnModifyLatitudeLongitude"}},
        {"newer timer: location Save", {1, 72, 104}, "frmTimer", 1, {"bitbtnModifyLatitudeLongitude"}},
    };
    for (const auto& editor : editors) {
        SCOPED_TRACE(editor.What);
        ShowMainWindow(editor.Language, {editor.Device});
        ASSERT_FALSE(HasFatalFailure());
        QWidget* window =
            DoubleClick<QWidget>(editor.Device.SubNetID, editor.Device.DeviceID, QString::fromLatin1(editor.FormName));
        ASSERT_NE(window, nullptr);
        const QStringList litOnOpening = Lit(window, editor.Saves);
        EXPECT_TRUE(litOnOpening.isEmpty()) << "opened: " << litOnOpening.join(", ").toStdString();
        QTabWidget* pages = PagesOf(window);
        ASSERT_NE(pages, nullptr);
        const int first = pages->currentIndex();
        for (const int page : ReachablePages(*pages))
            ClickPage(*pages, page);
        ClickPage(*pages, first);
        EXPECT_EQ(pages->currentIndex(), first);
        const QStringList litAfterPages = Lit(window, editor.Saves);
        EXPECT_TRUE(litAfterPages.isEmpty())
            << "every page shown, then the first again: " << litAfterPages.join(", ").toStdString();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        CloseEditor(window);
    }
}

// Every editor of the demo installation as an installer goes through it: opened from the on-line list, every page
// (and every page of a page control within a page) shown, then the first again. No Save is lit by what the editor
// read and showed, except those the design keeps on; each of those is met lit (an entry no longer met is stale),
// and the Saves an edit turns on are met on the way. A lit button captioned as a Save that is not kept on is
// clicked: one that opens a window is no Save, one that opens nothing wrote what nobody edited.
TEST_F(UneditedSavesBus, EveryPageOfEveryEditorLightsNoSaveUntilAnEdit)
{
    ShowMainWindow(1, DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    QStringList dialogs;
    QTimer dialogWatch;   // a dialog on opening an editor or a page is no part of the walk: told, and closed
    dialogWatch.setInterval(50);
    QObject::connect(&dialogWatch, &QTimer::timeout, [&dialogs] {
        if (QWidget* dialog = QApplication::activeModalWidget(); dialog && !clickingASave) {
            dialogs << dialog->objectName();
            dialog->close();
        }
    });
    dialogWatch.start();
    TSavesMet met;
    for (const TSimDevice& device : bus.Devices()) {
        const QString where = QStringLiteral("%1/%2").arg(device.SubNetID).arg(device.DeviceID);
        SCOPED_TRACE(where.toStdString());
        TestMessages().Clear();
        QWidget* window = OpenEditorOf(device);
        if (!window)
            continue;   // a bus switch: its replies are routed, it has no editor
        const QString form = window->objectName();
        NoteSaves(window, form, where + QLatin1String(" opened"), met);
        if (QTabWidget* pages = PagesOf(window)) {
            const int first = pages->currentIndex();
            WalkPages(*pages, form, where, met);
            ClickPage(*pages, first);
            NoteSaves(window, form, where + QLatin1String(" first page again"), met);
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        CloseEditor(window);
    }
    EXPECT_TRUE(met.LitUnedited.isEmpty()) << "lit with nothing edited: " << met.LitUnedited.join(", ").toStdString();
    EXPECT_TRUE(dialogs.isEmpty()) << dialogs.join(", ").toStdString();
    QStringList stale = QStringList(SaveKeys(KeptOnByDesign).subtract(met.KeptLit).values());
    stale.sort();
    EXPECT_TRUE(stale.isEmpty()) << "kept on by design, but not met lit: " << stale.join(", ").toStdString();
    QStringList unmet = QStringList(SaveKeys(OffUntilAnEdit).subtract(met.Shown).values());
    unmet.sort();
    EXPECT_TRUE(unmet.isEmpty()) << "not met on the way: " << unmet.join(", ").toStdString();
}

// The wireless receiver's remote addresses: the four the receiver reports are nothing to save; one typed lights
// the Save, which writes the four as shown (the typed one in its place, the others as reported) with the block's
// levels 0, and goes out once the receiver confirmed. The reserved 170 typed in the first box is said and puts the
// Save out, though "1" and "17" on the way lit it.
TEST_F(UneditedSavesBus, ARemoteAddressTypedIsWrittenWithTheOthersAsReported)
{
    bus.FindDevice(1, 41)->Memory["ledlevel"] = QByteArray::fromHex("000000012C012D012E012F");
    ShowMainWindow(0, {{1, 41, 2201}});
    ASSERT_FALSE(HasFatalFailure());
    QWidget* window = DoubleClick<QWidget>(1, 41, QStringLiteral("frmPanel"));
    ASSERT_NE(window, nullptr);
    auto* save = window->findChild<QPushButton*>(QStringLiteral("bitbtnSaveRemote"));
    auto* first = window->findChild<QLineEdit*>(QStringLiteral("editRemoteAddr1"));
    auto* second = window->findChild<QLineEdit*>(QStringLiteral("editRemoteAddr2"));
    ASSERT_TRUE(save && first && second);
    QStringList shown;
    for (const char* box : {"editRemoteAddr1", "editRemoteAddr2", "editRemoteAddr3", "editRemoteAddr4"})
        shown << window->findChild<QLineEdit*>(QLatin1String(box))->text();
    EXPECT_EQ(shown, (QStringList{"300", "301", "302", "303"}));
    EXPECT_FALSE(save->isEnabled()) << "shown as the receiver reports them";
    Retype(first, QStringLiteral("170"));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("2006-09-09", "00003")});
    EXPECT_FALSE(save->isEnabled()) << "170 is reserved";
    Retype(first, QStringLiteral("300"));
    TestMessages().Clear();
    Retype(second, QStringLiteral("2"));
    EXPECT_TRUE(save->isEnabled()) << "an address typed";
    QTest::mouseClick(save, Qt::LeftButton);
    ASSERT_EQ(bus.PayloadsOf(0xE012).size(), 1u);
    EXPECT_EQ(bus.PayloadsOf(0xE012).front(), QByteArray::fromHex("000000012C0002012E012F"));
    EXPECT_FALSE(save->isEnabled()) << "saved";
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
}

// A timer's location: shown as the timer holds it, nothing to save; a minute typed lights the Save, which sends the
// location as shown with that minute alone changed, and goes out once the timer confirmed.
TEST_F(UneditedSavesBus, ATimerLocationEditedIsSentWithNothingElseChanged)
{
    const struct {
        quint8 Language;
        TListedDevice Device;
    } timers[] = {{1, {1, 70, 101}}, {0, {1, 72, 104}}};
    for (const auto& timer : timers) {
        SCOPED_TRACE(int(timer.Device.DeviceID));
        ShowMainWindow(timer.Language, {timer.Device});
        ASSERT_FALSE(HasFatalFailure());
        QWidget* window = DoubleClick<QWidget>(timer.Device.SubNetID, timer.Device.DeviceID, QStringLiteral("frmTimer"));
        ASSERT_NE(window, nullptr);
        QTabWidget* pages = PagesOf(window);
        QWidget* system = window->findChild<QWidget*>(QStringLiteral("tabsheetSysSetup"));
        ASSERT_TRUE(pages && system);
        ClickPage(*pages, pages->indexOf(system));
        auto* save = window->findChild<QPushButton*>(QStringLiteral("bitbtnModifyLatitudeLongitude"));
        auto* minute = window->findChild<QLineEdit*>(QStringLiteral("editLatitudeMinute"));
        ASSERT_TRUE(save && minute);
        // London as the demo's timers hold it: north 51 degrees 30, west 0 degrees 7, zone 00 and 00 minutes.
        EXPECT_EQ(minute->text(), QStringLiteral("30"));
        EXPECT_FALSE(save->isEnabled()) << "shown as the timer holds it";
        const std::size_t writes = bus.PayloadsOf(0xD050).size();
        Retype(minute, QStringLiteral("31"));
        EXPECT_TRUE(save->isEnabled()) << "a minute typed";
        QTest::mouseClick(save, Qt::LeftButton);
        ASSERT_EQ(bus.PayloadsOf(0xD050).size(), writes + 1);
        EXPECT_EQ(bus.PayloadsOf(0xD050).back(), QByteArray::fromHex("331F0000F90000"));
        EXPECT_FALSE(save->isEnabled()) << "saved";
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        CloseEditor(window);
    }
}

// The logic controller's location: an edit lights its Save, the save puts it out, and the location the controller
// then holds, read again and shown when the page is entered again, is nothing to save.
TEST_F(UneditedSavesBus, ALocationSavedIsNothingToSaveWhenShownAgain)
{
    ShowMainWindow(1, {{1, 91, 1104}});
    ASSERT_FALSE(HasFatalFailure());
    for (const bool again : {false, true}) {
        SCOPED_TRACE(again ? "opened again" : "opened");
        QWidget* window = DoubleClick<QWidget>(1, 91, QStringLiteral("frmLogicDevice"));
        ASSERT_NE(window, nullptr);
        QTabWidget* pages = PagesOf(window);
        ASSERT_NE(pages, nullptr);
        QWidget* system = window->findChild<QWidget*>(QStringLiteral("tabsheetSysSetup"));
        ASSERT_NE(system, nullptr);
        ClickPage(*pages, pages->indexOf(system));
        auto* save = window->findChild<QPushButton*>(QStringLiteral("bitbtnModifyLatitudeLongitude"));
        auto* latitude = window->findChild<QLineEdit*>(QStringLiteral("editLatitudeMinute"));
        ASSERT_TRUE(save && latitude);
        EXPECT_FALSE(save->isEnabled()) << "shown as the controller holds it";
        if (!again) {
            const std::size_t writes = bus.PayloadsOf(0xDA06).size();
            Retype(latitude, QStringLiteral("17"));
            EXPECT_TRUE(save->isEnabled()) << "a minute typed";
            QTest::mouseClick(save, Qt::LeftButton);
            EXPECT_EQ(bus.PayloadsOf(0xDA06).size(), writes + 1);
            EXPECT_FALSE(save->isEnabled()) << "saved, and read again";
        }
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        CloseEditor(window);
    }
}

} // namespace

} // namespace test_UneditedSavesBus
