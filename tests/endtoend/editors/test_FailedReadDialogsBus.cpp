// A dialog that reads the device when it opens, opened on a device that does not answer, as an installer meets it:
// the window names the read that failed, and its Save sends nothing taken from a list left without a selection or an
// empty field: it asks for them.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/support/QStringPrinting.h"
#include "comm/frames/zanFrame.h"
#include "comm/requests/zanReplyWait.h"

#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

namespace test_FailedReadDialogsBus {

namespace {

// The requests the bus has seen for the device.
int RequestsTo(const TSimBus& bus, const TSimDevice& device)
{
    int count = 0;
    for (const QByteArray& frame : bus.Requests)
        count += TFrameView(frame).TargetSubNetID() == device.SubNetID
                 && TFrameView(frame).TargetDeviceID() == device.DeviceID;
    return count;
}

// What a dialog shows that nobody chose: lists without a selection and empty boxes, shown and open to edits.
QList<QWidget*> Unchosen(const QWidget* dialog)
{
    QList<QWidget*> unchosen;
    for (QComboBox* list : dialog->findChildren<QComboBox*>())
        if (list->isVisible() && list->isEnabled() && list->currentIndex() < 0 && list->count() > 0)
            unchosen << list;
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly() && box->text().trimmed().isEmpty()
            && !qobject_cast<const QComboBox*>(box->parentWidget()))
            unchosen << box;
    return unchosen;
}

// Each of them given a value: a list its first item, a box 1.
void Choose(const QList<QWidget*>& unchosen)
{
    for (QWidget* control : unchosen) {
        if (auto* list = qobject_cast<QComboBox*>(control))
            list->setCurrentIndex(0);
        else if (auto* box = qobject_cast<QLineEdit*>(control))
            box->setText(QStringLiteral("1"));
    }
}

QString Names(const QList<QWidget*>& controls)
{
    QStringList names;
    for (const QWidget* control : controls)
        names << control->objectName();
    return names.join(QLatin1String(", "));
}

// A button that writes what its dialog shows, by its English caption: Save and its kin, Write, Change, OK.
bool IsSave(const QPushButton* button)
{
    static const QRegularExpression save(QStringLiteral("^(Save|Write|Change|OK)( .*)?$"));
    const QString caption = button->text().remove(QLatin1Char('&')).trimmed();
    return save.match(caption).hasMatch() && !caption.endsWith(QLatin1String("..."));
}

// A time-out that names no read: it says only that the device did not answer.
bool NamesNoRead(const QString& message)
{
    const QString text = message.trimmed();
    return text == QLatin1String("Time out!") || text == QLatin1String("Time out! The device did not answer.");
}

class FailedReadDialogsBus : public TEditorButtonWalk {
protected:
    // The payloads the device was sent since the bus had seen `from` requests.
    std::vector<QByteArray> PayloadsSince(std::size_t from, const TSimDevice& device) const
    {
        std::vector<QByteArray> payloads;
        for (std::size_t i = from; i < bus.Requests.size(); ++i) {
            const TFrameView frame(bus.Requests[i]);
            if (frame.TargetSubNetID() != device.SubNetID || frame.TargetDeviceID() != device.DeviceID)
                continue;
            QByteArray payload;
            for (int byte = 0; byte < frame.PayloadLength(); ++byte)
                payload.append(char(frame.Payload(byte)));
            payloads.push_back(payload);
        }
        return payloads;
    }

    // What the dialog, opened after its read failed, does wrong: it tells no failed read, or a time-out that names
    // no read, or a Save that sent what a list without a selection or an empty box gave it (what it sends changes
    // once they have a value).
    QStringList FaultsOf(QWidget* dialog, const TSimDevice& device, const QString& what)
    {
        QStringList faults;
        const QStringList told = TestMessages().Messages;
        if (told.isEmpty())
            faults << what + QLatin1String(": the failed read is not told");
        for (const QString& message : told)
            if (NamesNoRead(message))
                faults << what + QLatin1String(" names no read: ") + message;
        const QList<QWidget*> unchosen = Unchosen(dialog);
        if (unchosen.isEmpty())
            return faults;
        const QString names = Names(unchosen);
        for (QPushButton* save : dialog->findChildren<QPushButton*>()) {
            if (!dialog->isVisible() || !save->isVisible() || !save->isEnabled() || !IsSave(save))
                continue;
            const std::size_t before = bus.Requests.size();
            QTest::mouseClick(save, Qt::LeftButton);
            const std::vector<QByteArray> sent = PayloadsSince(before, device);
            if (sent.empty() || !save->isEnabled())
                continue;
            Choose(unchosen);
            const std::size_t again = bus.Requests.size();
            QTest::mouseClick(save, Qt::LeftButton);
            if (PayloadsSince(again, device) != sent)
                faults << what + QLatin1Char(' ') + save->objectName() + QLatin1String(" sent what ") + names
                              + QLatin1String(" gave, with nothing chosen");
            break;   // the lists and boxes have values now
        }
        return faults;
    }
};

// Every dialog a button of a page of an editor of the demo opens, the editor's device silent once the editor has
// read it: those that read the device as they open name the read that failed, and a Save among them with a list left
// without a selection or an empty box sends nothing and asks for them.
TEST_F(FailedReadDialogsBus, ADialogWhoseReadFailedNamesItAndWritesNothingNobodyChose)
{
    ShowMainWindow(1, DemoDevices());
    ASSERT_FALSE(HasFatalFailure());
    QStringList met;
    QStringList faults;
    WalkEveryButton(
        [&](const TPress& press) {
            const int requestsBefore = RequestsTo(bus, *press.Device);
            const QList<QPointer<QWidget>> windowsBefore = ShownWindowsBut(nullptr);
            TestMessages().Clear();
            QList<QPointer<QWidget>> seen;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                if (!dialog || seen.contains(dialog) || !dialog->isVisible() || IsRequestPending())
                    return;
                seen << dialog;
                if (!qobject_cast<QFileDialog*>(dialog) && RequestsTo(bus, *press.Device) != requestsBefore) {
                    const QString what = press.Where + QLatin1String(" -> ") + WindowName(dialog);
                    met << what;
                    faults << FaultsOf(dialog, *press.Device, what);
                }
                if (dialog->isVisible())
                    PressEscape(dialog);
                if (auto* stayed = qobject_cast<QDialog*>(dialog); stayed && stayed->isVisible())
                    stayed->reject();   // the walk goes on; the Esc walk tells
            });
            poll.start(5);
            QTest::mouseClick(press.Button, Qt::LeftButton);
            QCoreApplication::processEvents();   // what the press handed to the event loop
            poll.stop();
            for (const QPointer<QWidget>& window : ShownWindowsBut(nullptr))
                if (window && !windowsBefore.contains(window) && window->isVisible())
                    window->close();
        },
        [](TSimDevice& device) { device.Silent = true; });
    EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1String("\n")).toStdString();
    // The walk meets the dialogs installers met: the converter's serial ports, a panel's HVAC pictures.
    for (const char* dialog : {"1/131 tabsheetPanel: btnModifyOption -> frmSetCom",
                               "1/131 tabsheetPanel: btn485option -> frmSetCom",
                               "1/43 tabAirFun: btnReadACBmp -> frmAirControlBmpFor75"})
        EXPECT_TRUE(met.contains(QLatin1String(dialog))) << dialog << " was not met";
}

} // namespace

} // namespace test_FailedReadDialogsBus
