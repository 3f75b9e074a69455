// An editor opened on a device that does not answer, as an installer meets it: the window is on the screen, with
// a notice of what it reads, while its first request still waits for the device, and Esc or the notice's Cancel
// ends that wait at once: nothing times out, no further try goes out, and the window keeps what it showed. Closing
// the window then (its title bar's close) ends the read as well, and the window closes without the question an
// editor asks when it is closed during a save.

#include "tests/endtoend/editors/DemoEditorsTest.h"

#include "mainwindow/zanEditorReadNotice.h"
#include "foundation/text/zanLanguage.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace test_FirstReadBus {

namespace {

// Paints of the notices' texts, counted from before any window opens: the first one may come at once.
class TNoticePaints final : public QObject {
public:
    TNoticePaints() { QCoreApplication::instance()->installEventFilter(this); }
    ~TNoticePaints() override { QCoreApplication::instance()->removeEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("EditorReadNoticeText"))
            ++Count;
        return false;
    }
};

enum class TStop { Esc, Cancel, Close };

// The close event the window system sends when the title bar's close button is pressed.
void CloseAsTheTitleBarDoes(QWidget* window)
{
    QCloseEvent close;
    QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// What the window showed while its first read waited, seen from the event loop the wait runs.
struct TSeen {
    bool Visible = false;          // the window, with its notice painted
    QString NoticeText;
    bool BeforeAnyMessage = false; // no time-out had been told yet
};

class FirstReadBus : public TDemoEditorsTest {
protected:
    // Double-clicks the silent device; once its editor shows the notice painted, stops the read as told.
    TSeen OpenSilent(const TListedDevice& device, const QString& formName, TStop stop)
    {
        bus.FindDevice(device.SubNetID, device.DeviceID)->Silent = true;
        TSeen seen;
        const TNoticePaints paints;
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QWidget* editor = FindForm(formName);
            auto* notice = editor ? editor->findChild<TEditorReadNotice*>() : nullptr;
            if (!notice || !notice->isVisible() || !editor->isVisible() || paints.Count == 0)
                return;
            watch.stop();
            seen = {true, notice->Text()->text(), TestMessages().Messages.isEmpty()};
            if (stop == TStop::Esc)
                QTest::keyClick(editor->focusWidget() ? editor->focusWidget() : editor, Qt::Key_Escape);
            else if (stop == TStop::Cancel)
                QTest::mouseClick(notice->CancelButton(), Qt::LeftButton);
            else
                CloseAsTheTitleBarDoes(editor);
        });
        watch.start();
        bus.Requests.clear();
        DoubleClick<QWidget>(device.SubNetID, device.DeviceID, formName);
        watch.stop();
        return seen;
    }

    // The requests the silent device was sent.
    int RequestsTo(const TListedDevice& device)
    {
        EXPECT_TRUE(WaitUntilBusQuiet());
        int count = 0;
        for (const QByteArray& frame : bus.Requests)
            count += TFrameView(frame).TargetSubNetID() == device.SubNetID
                     && TFrameView(frame).TargetDeviceID() == device.DeviceID;
        return count;
    }
};

TEST_F(FirstReadBus, TheWindowShowsWhatItReadsAndEscCancelOrClosingEndsTheWait)
{
    UseRealClock();   // the program's own waits, in which the window must show
    const struct {
        const char* What;
        TListedDevice Device;
        const char* FormName;
        TStop Stop;
        bool StaysOpen;   // Esc and Cancel stop the entry's read; a read the window needs before its entry, or a
                          // close, closes it
    } editors[] = {
        {"relay module", {1, 81, 426}, "frmQueControl", TStop::Esc, true},
        {"the same window for the next relay module", {1, 82, 428}, "frmQueControl", TStop::Cancel, true},
        {"DMX input module", {1, 42, 2214}, "frmDMX", TStop::Esc, true},
        {"linear sensor", {2, 16, 91}, "frmSensorLinearity", TStop::Cancel, false},
        {"linear sensor closed", {2, 16, 91}, "frmSensorLinearity", TStop::Close, false},
        {"relay module closed", {1, 80, 424}, "frmQueControl", TStop::Close, false},
        {"DMX input module closed", {1, 42, 2214}, "frmDMX", TStop::Close, false},
        {"timer closed", {1, 70, 101}, "frmTimer", TStop::Close, false},
    };
    for (const quint8 language : {quint8(0), quint8(1)}) {
        ShowMainWindow(language, {{1, 81, 426}, {1, 82, 428}, {1, 42, 2214}, {2, 16, 91}, {1, 80, 424}, {1, 70, 101}});
        ASSERT_FALSE(HasFatalFailure());
        for (const auto& editor : editors) {
            SCOPED_TRACE(QStringLiteral("%1, language %2").arg(QLatin1String(editor.What)).arg(language).toStdString());
            TestMessages().Clear();
            const QString form = QString::fromLatin1(editor.FormName);
            const TSeen seen = OpenSilent(editor.Device, form, editor.Stop);
            EXPECT_TRUE(seen.Visible) << "the window and its notice were painted while the device was waited for";
            EXPECT_TRUE(seen.BeforeAnyMessage);
            EXPECT_TRUE(seen.NoticeText.contains(
                QStringLiteral("%1-%2 ").arg(editor.Device.SubNetID).arg(editor.Device.DeviceID)))
                << seen.NoticeText.toStdString();
            EXPECT_TRUE(TestMessages().Messages.isEmpty()) << "stopped, not timed out: "
                                                           << TestMessages().Messages.join('|').toStdString();
            EXPECT_EQ(RequestsTo(editor.Device), 1) << "no further try went out";
            QWidget* window = FindForm(form);
            EXPECT_EQ(window != nullptr && window->isVisible(), editor.StaysOpen);
            if (window)
                EXPECT_EQ(window->findChild<TEditorReadNotice*>(), nullptr) << "the notice goes with the read";
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);   // a window closed is freed
        }
        for (const char* form : {"frmQueControl", "frmDMX"})
            if (QWidget* window = FindForm(QString::fromLatin1(form)))
                CloseEditor(window);
    }
}

} // namespace

} // namespace test_FirstReadBus
