// A read that a page or a button starts, with the device silent, as an installer meets it: after a second the window
// shows the notice an editor's opening read shows, naming the device and the page, and Esc or its Cancel ends the
// wait at once; a time-out that only says the device did not answer names the read, also of an opening read. A
// time-out names the read or write that timed out, never another request's (a text the design lends several
// requests), and a press of a silent device says so once.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/endtoend/editors/PageEdits.h"
#include "tests/endtoend/editors/SaveCaptions.h"
#include "tests/mainwindow/StoppedReadSupport.h"
#include "tests/support/TypeAsUser.h"
#include "tests/support/WindowPages.h"

#include "comm/requests/zanUserJob.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/text/zanMessage.h"
#include "mainwindow/zanEditorReadNotice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

namespace test_PageReadNoticeBus {

namespace {

// Every message, with the read notices on the screen when it was shown; questions answered No.
class TNoticedMessages final : public IMessageSink {
public:
    TNoticedMessages() { SetMessageSink(this); }
    ~TNoticedMessages() override { SetMessageSink(&TestMessages()); }
    TNoticedMessages(const TNoticedMessages&) = delete;
    TNoticedMessages& operator=(const TNoticedMessages&) = delete;

    void ShowMessage(const QString& text, const QString& caption) override
    {
        Shown.push_back({text, ShownReadNotices(), caption, LastRequest ? LastRequest() : std::nullopt});
    }
    bool AskYesNo(QWidget*, const QString& text, const QString& caption) override
    {
        Shown.push_back({text, ShownReadNotices(), caption, LastRequest ? LastRequest() : std::nullopt});
        return false;
    }
    void ShowError(const QString& text) override
    {
        Shown.push_back({text, ShownReadNotices(), {}, LastRequest ? LastRequest() : std::nullopt});
    }

    struct TShown {
        QString Text;
        QStringList Notices;
        QString Caption;
        std::optional<quint16> Request;   // the operation code the device was last sent as it was shown
    };
    std::vector<TShown> Shown;
    std::function<std::optional<quint16>()> LastRequest;
};

// The notice of a read of the device (the address as "1-80"): "Reading 1-80 ..., please wait... (Esc or Cancel
// stops the reading)" in the language shown.
bool IsNoticeOf(const QString& notice, quint8 subNetID, quint8 deviceID)
{
    const QStringList around = GetLanguageText("frmMainZanVelmora", "01112").split('%');
    return around.size() == 2 && notice.startsWith(around[0] + QStringLiteral("%1-%2").arg(subNetID).arg(deviceID))
           && notice.endsWith(around[1]);
}

// Whether the text holds a Chinese character, which no box of the English window shows.
bool HasChinese(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 0x2E80 && c.unicode() <= 0x9FFF; });
}

// A time-out of a page's read names that read: the device and the page ("Reading 1-80 Relay 6ch (Zones) timed
// out!"), or in the request's own words that it reads ("Reading the zone configuration timed out!"), never another
// request's (a remark's write).
bool NamesTheRead(const QString& text, const TSimDevice& device)
{
    const QString reading = LanguageType == 0 ? QStringLiteral("读取") : QStringLiteral("Reading ");
    return text.contains(QStringLiteral("%1-%2").arg(device.SubNetID).arg(device.DeviceID)) || text.startsWith(reading);
}

// The bare words of a device that did not answer, which name no read.
bool IsBareNoAnswer(const QString& text)
{
    return text == GetLanguageText("public", "99915") || text == GetLanguageText("frmMainZanVelmora", "00959")
           || text.trimmed() == QLatin1String("Time out!");
}

// The bare words of a time-out, which name nothing that timed out: a device that did not answer, a write it did not
// confirm, settings not transferred.
bool NamesNothing(const QString& text)
{
    return IsBareNoAnswer(text) || text == GetLanguageText("public", "99903")
           || text == GetLanguageText("frmRemoteSender", "03849")
           || text == GetLanguageText("frmRemoteSender", "03850");
}

// A request's own words for its time-out, as the protocol's request tables give them, with the operation codes of the
// requests they are given to.
struct TOwnWords {
    const char* Section;
    const char* Key;
    std::vector<quint16> Requests;
};
const std::vector<TOwnWords>& OwnWords()
{
    static const std::vector<TOwnWords> words = {
        // A remark written: the device's, a remote sensor's item or logic function, a key's, a security area's.
        {"frmMainZanVelmora", "00989", {0x0010, 0xDB08, 0xD988, 0xDB36, 0x014E}},
        {"frmMainZanVelmora", "00962", {0xF001}},   // the MAC address written
        {"frmMainZanVelmora", "00966", {0xF039}},   // the network settings written
        {"frmMainZanVelmora", "00927", {0xF00E}},   // a channel's remark read
        {"frmMainZanVelmora", "00970", {0xF010}},   // a channel's remark written
        {"frmMainZanVelmora", "00938", {0xF051}},   // the power-on restore kinds read
        {"frmMainZanVelmora", "00956", {0xE000}},   // a key's function read
        {"frmMainZanVelmora", "00957", {0xE008}},   // the key modes read
        // A key's target written: a wall panel's, a touch-screen converter's command object.
        {"frmMainZanVelmora", "00984", {0xE002, 0xE407, 0xDA57, 0xE416}},
        // The dimmers' per-channel tables written: the lower and the upper limits.
        {"frmMainZanVelmora", "00978", {0xF018, 0x1005, 0x110A}},
        {"frmMainZanVelmora", "00979", {0xF018, 0x1005, 0x110A}},
    };
    return words;
}

// What is wrong with a time-out's words, `request` having timed out; empty when they name it (its own words, or
// the read, the press or the dialog under way).
QString WhatTheTimeOutMisnames(const QString& text, std::optional<quint16> request)
{
    if (NamesNothing(text))
        return QStringLiteral("it names nothing");
    for (const TOwnWords& words : OwnWords())
        if (text == GetLanguageText(words.Section, words.Key) && request
            && std::find(words.Requests.begin(), words.Requests.end(), *request) == words.Requests.end())
            return QStringLiteral("it names another request than 0x%1").arg(*request, 4, 16, QLatin1Char('0'));
    return {};
}

enum class TStop { Cancel, Esc };

// Watches the window while the user's action runs inside it (a click that waits): when the read notice shows, notes
// its text and how long after Start it came, and stops the wait as `stop` says.
class TNoticeWatch {
public:
    TNoticeWatch(QWidget* window, TStop stop)
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this, window, stop] {
            // A notice gone with an earlier read is hidden at once and freed later.
            const QList<TEditorReadNotice*> notices = window->findChildren<TEditorReadNotice*>();
            const auto shown = std::find_if(notices.begin(), notices.end(),
                                            [](const TEditorReadNotice* notice) { return notice->isVisible(); });
            if (shown == notices.end())
                return;
            TEditorReadNotice* notice = *shown;
            timer_.stop();
            After = since_.elapsed();
            Noticed = notice->Text()->text();
            if (stop == TStop::Cancel)
                QTest::mouseClick(notice->CancelButton(), Qt::LeftButton);
            else
                QTest::keyClick(window->focusWidget() ? window->focusWidget() : window, Qt::Key_Escape);
        });
    }
    void Start()
    {
        timer_.start();
        since_.start();
    }
    void Stop() { timer_.stop(); }

    QString Noticed;
    qint64 After = -1;

private:
    QTimer timer_;
    QElapsedTimer since_;
};

class PageReadNoticeBus : public TEditorButtonWalk {
protected:
    // The button, off, lit as the installer lights it: the settings near it changed one after another (each put
    // back when it does not light it) until it is lit. False when none lights it.
    bool LightAsTheInstallerDoes(QPushButton* button)
    {
        const QPointer<QPushButton> save(button);
        for (const QPointer<QWidget>& control : ControlsNear(button)) {
            if (!control || !IsEditable(control))
                continue;
            TPageEdit edit;
            edit.Make(control);
            edit.Leave();
            EXPECT_TRUE(WaitUntilBusQuiet());
            if (!save || !save->isVisible())
                return false;
            if (save->isEnabled())
                return true;
            edit.Undo();
        }
        return false;
    }

    // The operation code of the last request the device was sent.
    std::optional<quint16> LastRequestTo(const TSimDevice& device) const
    {
        for (auto frame = bus.Requests.rbegin(); frame != bus.Requests.rend(); ++frame)
            if (TFrameView(*frame).TargetSubNetID() == device.SubNetID
                && TFrameView(*frame).TargetDeviceID() == device.DeviceID)
                return TFrameView(*frame).OperationCode();
        return std::nullopt;
    }
};

// Every page of every editor of the demo, entered again with its device silent, in both languages: whatever the
// window then says, it says with the notice of the device's read on the screen, and every time-out names the read it
// ends, in the language shown (caption too). The relay module 1/80's Zones page is one of them, and the newer EIB
// converter's Lighting (1/138), whose read timed out as the device remark's write. The same with the device answering
// only the first request of each page's read: the time-out of a later one names the read too, not another request
// (the wall panels' Basic settings, whose lamp delay timed out as the key functions' read).
TEST_F(PageReadNoticeBus, EveryPageReadOfASilentDeviceIsNoticedAndItsTimeOutNamesIt)
{
    for (const quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        const TDialogsClosedOnTheWay dialogs;
        QStringList zonesNotices;
        QString zonesCaption;
        int timeOuts = 0;
        int laterTimeOuts = 0;
        for (const bool firstAnswered : {false, true})
            for (const TSimDevice& listed : bus.Devices()) {
                TSimDevice& device = *bus.FindDevice(listed.SubNetID, listed.DeviceID);
                const QString where = QStringLiteral("%1/%2").arg(device.SubNetID).arg(device.DeviceID);
                SCOPED_TRACE((where + (firstAnswered ? " first request answered" : " silent")).toStdString());
                const TEditorPages editor = OpenEditorWithPages(device);
                if (!editor.Window)
                    continue;   // a bus switch: no editor; or no pages
                QWidget* window = editor.Window;
                QTabWidget* pages = editor.Pages;
                const int first = pages->currentIndex();
                device.Silent = !firstAnswered;
                {
                    TNoticedMessages seen;
                    seen.LastRequest = [&] { return LastRequestTo(device); };
                    const auto enter = [&](int page) {
                        if (firstAnswered)
                            device.AnswersLeft = 1;
                        ClickPage(*pages, page);
                    };
                    for (const int page : ReachablePages(*pages)) {
                        if (page == pages->currentIndex())
                            continue;
                        const std::size_t before = seen.Shown.size();
                        enter(page);
                        if (!firstAnswered && window->objectName() == QLatin1String("frmQueControl")
                            && device.DeviceID == 80
                            && pages->widget(page)->objectName() == QLatin1String("tabsheetZone")) {
                            zonesCaption = pages->tabText(page).remove('&');
                            for (std::size_t i = before; i < seen.Shown.size(); ++i)
                                zonesNotices << seen.Shown[i].Notices;
                        }
                    }
                    enter(first);
                    for (const auto& shown : seen.Shown) {
                        SCOPED_TRACE(shown.Text.toStdString());
                        EXPECT_FALSE(IsBareNoAnswer(shown.Text)) << "a time-out names the read";
                        EXPECT_TRUE(NamesTheRead(shown.Text, device)) << "a time-out of a page's read names that read";
                        const QString misnamed = WhatTheTimeOutMisnames(shown.Text, shown.Request);
                        EXPECT_TRUE(misnamed.isEmpty()) << misnamed.toStdString();
                        EXPECT_TRUE(std::any_of(shown.Notices.begin(), shown.Notices.end(), [&](const QString& notice) {
                            return IsNoticeOf(notice, device.SubNetID, device.DeviceID);
                        })) << "shown while the read of the device was noticed: "
                            << shown.Notices.join('|').toStdString();
                        if (language == 1)
                            EXPECT_FALSE(HasChinese(shown.Text) || HasChinese(shown.Caption))
                                << "in the English window: " << shown.Caption.toStdString();
                        const bool named =
                            shown.Text.contains(QStringLiteral("%1-%2").arg(device.SubNetID).arg(device.DeviceID));
                        (firstAnswered ? laterTimeOuts : timeOuts) += named;
                    }
                }
                device.Silent = false;
                device.AnswersLeft = -1;
                EXPECT_TRUE(QTest::qWaitFor([window] { return window->findChildren<TEditorReadNotice*>().isEmpty(); }))
                    << "the notices go with their reads";
                CloseEditor(window);
            }
        EXPECT_TRUE(dialogs.Names.isEmpty()) << dialogs.Names.join(", ").toStdString();
        EXPECT_GT(timeOuts, 0) << "time-outs that name their read were met";
        EXPECT_GT(laterTimeOuts, 0) << "time-outs of a read's later request were met";
        ASSERT_FALSE(zonesNotices.isEmpty()) << "1/80's Zones page reads its silent device";
        EXPECT_TRUE(IsNoticeOf(zonesNotices.front(), 1, 80) && zonesNotices.front().contains(zonesCaption))
            << zonesNotices.front().toStdString();
    }
}

// Every button of every page of every editor of the demo, in both languages, pressed with its device silent from the
// press on (a Save that is off lit first as the installer lights it, by a setting near it changed): the press tells
// its time-out once at most, in words that name what timed out (the read, the press or the dialog under way, or the
// request's own words), never in the bare words that the device did not answer or confirm, nor in another request's
// words. Among them the motion sensor's local control (2/7), whose time-out spoke of the dimmers' lower limits, the
// panels' lamp delay (1/44), which timed out as the key functions' read, the EIB converters' physical address (1/134),
// which timed out as a key target's write, and the IR receivers' key read (1/101), which named nothing.
TEST_F(PageReadNoticeBus, APressOfASilentDeviceTellsItsTimeOutOnceNamingWhatTimedOut)
{
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        const TDialogsClosedOnTheWay dialogs;
        QStringList faults;
        QSet<QString> told;
        WalkEveryButton(
            [&](const TPress& press) {
                if (!press.Button->isEnabled() && !(HasSaveName(press.Button) && LightAsTheInstallerDoes(press.Button)))
                    return;
                TSimDevice& device = *press.Device;
                const int before = RequestsTo(device);
                TNoticedMessages seen;
                seen.LastRequest = [&]() -> std::optional<quint16> {
                    return RequestsTo(device) > before ? LastRequestTo(device) : std::nullopt;
                };
                const QList<QPointer<QWidget>> windowsBefore = ShownWindowsBut(nullptr);
                device.Silent = true;
                QTest::mouseClick(press.Button, Qt::LeftButton);
                EXPECT_TRUE(WaitUntilBusQuiet());
                EXPECT_TRUE(LetTheProgramWaitForTheUser());
                device.Silent = false;
                for (const QPointer<QWidget>& opened : ShownWindowsBut(nullptr))
                    if (opened && !windowsBefore.contains(opened) && opened->isVisible())
                        opened->close();
                QStringList timeOuts;
                for (const auto& shown : seen.Shown) {
                    if (!shown.Request)
                        continue;   // said before the device was asked anything
                    timeOuts << shown.Text;
                    if (const QString misnamed = WhatTheTimeOutMisnames(shown.Text, shown.Request); !misnamed.isEmpty())
                        faults << press.Where + QStringLiteral(": ") + shown.Text + QStringLiteral(": ") + misnamed;
                }
                if (timeOuts.size() > 1)
                    faults << press.Where + QStringLiteral(": %1 boxes: ").arg(timeOuts.size())
                                  + timeOuts.join(QStringLiteral(" | "));
                if (!timeOuts.isEmpty())
                    told << press.Where.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + press.Button->objectName();
            },
            {}, true);
        EXPECT_TRUE(faults.isEmpty()) << faults.size() << " faults:\n" << faults.join('\n').toStdString();
        for (const char* press : {"2/7 bitbtnModifyDeviceEnable", "1/44 bitbtnSaveLamp",
                                  "1/134 bitbtnSavePhysicalAddress", "1/101 bitbtnEnter"})
            EXPECT_TRUE(told.contains(QLatin1String(press))) << press << " timed out";
    }
}

// Every page of every editor of the demo whose read of the silent device timed out, or was stopped by Esc, reads again
// when the installer enters it again with the device answering, as choosing the device again would; the relay
// modules' Zones, Channels and Scenes pages among them.
TEST_F(PageReadNoticeBus, APageWhoseReadFailedReadsAgainWhenItIsEnteredAgain)
{
    TReadStoppingClock clock(quietClock);
    SetReplyWaitClock(&clock);
    ShowMainWindow(1, DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    const TDialogsClosedOnTheWay dialogs;
    QStringList faults;
    int failedReads = 0;
    for (const bool stopped : {false, true}) {
        for (const TSimDevice& listed : bus.Devices()) {
            TSimDevice& device = *bus.FindDevice(listed.SubNetID, listed.DeviceID);
            const TEditorPages editor = OpenEditorWithPages(device);
            if (!editor.Window)
                continue;
            const QPointer<QWidget> window(editor.Window);
            QTabWidget* pages = editor.Pages;
            const int first = pages->currentIndex();
            for (const int page : ReachablePages(*pages)) {
                if (!window || !window->isVisible())
                    break;
                if (page == first || !IsReachablePage(*pages, page))
                    continue;
                const QString where = QStringLiteral("%1/%2 %3, %4")
                                          .arg(device.SubNetID)
                                          .arg(device.DeviceID)
                                          .arg(pages->widget(page)->objectName(),
                                               stopped ? QStringLiteral("stopped by Esc") : QStringLiteral("timed out"));
                device.Silent = true;
                const int beforeSilent = RequestsTo(device);
                if (stopped)
                    clock.Arm(window, TReadStop::EscBeforeTheNotice, {});
                ClickPage(*pages, page);
                clock.Disarm();
                EXPECT_TRUE(WaitUntilBusQuiet());
                EXPECT_TRUE(LetTheProgramWaitForTheUser());
                device.Silent = false;
                if (RequestsTo(device) == beforeSilent || (stopped && !clock.Stopped) || !window)
                    continue;   // the page read nothing of the device (or nothing long enough to be stopped)
                ++failedReads;
                ClickPage(*pages, first);
                EXPECT_TRUE(WaitUntilBusQuiet());
                EXPECT_TRUE(LetTheProgramWaitForTheUser());
                const int beforeAgain = RequestsTo(device);
                ClickPage(*pages, page);
                EXPECT_TRUE(WaitUntilBusQuiet());
                EXPECT_TRUE(LetTheProgramWaitForTheUser());
                if (RequestsTo(device) == beforeAgain)
                    faults << where + QLatin1String(": entered again, it read nothing");
                if (window)
                    ClickPage(*pages, first);
            }
            if (window)
                CloseEditor(window);
        }
    }
    SetReplyWaitClock(&quietClock);
    EXPECT_GT(failedReads, 50) << "page reads failed";
    EXPECT_TRUE(faults.isEmpty()) << faults.size() << " of " << failedReads << ":\n"
                                  << faults.join(QLatin1Char('\n')).toStdString();
}

// The relay modules' Zones page with the module silent (1/80, then 1/81 in the same window), on the real clock: the
// notice naming the device and the page is not there before a second has passed, and Cancel or Esc ends the wait
// at once: nothing times out, no further try goes out, and the window stays open, the notice going with the read.
TEST_F(PageReadNoticeBus, TheZonesReadOfASilentModuleIsNoticedAfterASecondAndCancelOrEscEndsIt)
{
    UseRealClock();
    ShowMainWindow(1, {{1, 80, 424}, {1, 81, 426}});
    ASSERT_FALSE(HasFatalFailure());
    const struct {
        quint8 DeviceID;
        TStop Stop;
    } cases[] = {{80, TStop::Cancel}, {81, TStop::Esc}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Stop == TStop::Cancel ? "Cancel" : "Esc");
        QWidget* window = DoubleClick<QWidget>(1, c.DeviceID, QStringLiteral("frmQueControl"));
        ASSERT_NE(window, nullptr);
        QTabWidget* pages = PagesOf(window);
        QWidget* zones = window->findChild<QWidget*>(QStringLiteral("tabsheetZone"));
        ASSERT_TRUE(pages && zones);
        ASSERT_NE(pages->currentWidget(), zones);
        TestMessages().Clear();
        bus.FindDevice(1, c.DeviceID)->Silent = true;
        TNoticeWatch watch(window, c.Stop);
        bus.Requests.clear();
        watch.Start();
        ClickPage(*pages, pages->indexOf(zones));
        watch.Stop();
        const QString& noticed = watch.Noticed;
        EXPECT_GE(watch.After, UserJobNoticeMs) << "not before a second";
        EXPECT_TRUE(IsNoticeOf(noticed, 1, c.DeviceID)) << noticed.toStdString();
        EXPECT_TRUE(noticed.contains(pages->tabText(pages->indexOf(zones)).remove('&'))) << noticed.toStdString();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        ASSERT_TRUE(WaitUntilBusQuiet());
        EXPECT_EQ(bus.Requests.size(), 1u) << "no further try went out";
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(LetTheProgramWaitForTheUser());
        EXPECT_EQ(window->findChild<TEditorReadNotice*>(), nullptr) << "the notice goes with the read";
        bus.FindDevice(1, c.DeviceID)->Silent = false;
    }
    if (QWidget* window = FindForm(QStringLiteral("frmQueControl")))
        CloseEditor(window);
}

// A Save clicked on a silent device writes, it does not read: after a second the notice waits for the device's
// answer naming the page and the button, and Cancel stops it without a message. The relay module 1/80's remark on
// its device page, in both languages.
TEST_F(PageReadNoticeBus, ASaveOfASilentDeviceIsNoticedAsAWaitForItsAnswerNotAsARead)
{
    UseRealClock();
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        ShowMainWindow(language, {{1, 80, 424}});
        ASSERT_FALSE(HasFatalFailure());
        QWidget* window = DoubleClick<QWidget>(1, 80, QStringLiteral("frmQueControl"));
        ASSERT_NE(window, nullptr);
        auto* remark = window->findChild<QLineEdit*>(QStringLiteral("editDeviceRemark"));
        auto* save = window->findChild<QPushButton*>(QStringLiteral("bitbtnModifyDeviceRemark"));
        QTabWidget* pages = PagesOf(window);
        ASSERT_TRUE(remark && save && pages);
        Retype(remark, QStringLiteral("Typed"));
        ASSERT_TRUE(save->isEnabled());
        const QString page = pages->tabText(pages->currentIndex()).remove('&');
        const QString button = save->text().remove('&').remove(QStringLiteral("...")).trimmed();
        TestMessages().Clear();
        bus.FindDevice(1, 80)->Silent = true;
        TNoticeWatch watch(window, TStop::Cancel);
        watch.Start();
        QTest::mouseClick(save, Qt::LeftButton);   // returns when the save has ended
        watch.Stop();
        const QString& noticed = watch.Noticed;
        const QStringList waiting = GetLanguageText("frmMainZanVelmora", "01114").split('%');
        ASSERT_EQ(waiting.size(), 2);
        EXPECT_TRUE(noticed.startsWith(waiting[0] + QStringLiteral("1-80")) && noticed.endsWith(waiting[1]))
            << noticed.toStdString();
        EXPECT_TRUE(noticed.contains(page) && noticed.contains(button)) << noticed.toStdString();
        EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('|').toStdString();
        bus.FindDevice(1, 80)->Silent = false;
        ASSERT_TRUE(WaitUntilBusQuiet());
        CloseEditor(window);
    }
}

// The motion sensor's opening read with the sensor silent: its time-outs name the read, as its notice does.
TEST_F(PageReadNoticeBus, AnOpeningReadsTimeOutNamesTheRead)
{
    ShowMainWindow(0, {{2, 7, 125}});
    ASSERT_FALSE(HasFatalFailure());
    bus.FindDevice(2, 7)->Silent = true;
    const TNoticedMessages seen;
    QWidget* window = DoubleClick<QWidget>(2, 7, QStringLiteral("frmSensorTouchPoint"));
    ASSERT_FALSE(seen.Shown.empty()) << "the silent sensor's read timed out";
    int named = 0;
    for (const auto& shown : seen.Shown) {
        SCOPED_TRACE(shown.Text.toStdString());
        EXPECT_FALSE(IsBareNoAnswer(shown.Text)) << "a time-out names the read";
        named += shown.Text.contains(QStringLiteral("2-7"));
    }
    EXPECT_GT(named, 0) << "the read of 2-7 is named";
    if (window)
        CloseEditor(window);
}

} // namespace

} // namespace test_PageReadNoticeBus
