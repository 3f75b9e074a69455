// A Save pressed with what its page asks for only partly typed, as an installer presses it: it names what is wrong
// in one box, never in a box for each field. Walked over every Save of every page of the demo's editors, in both
// languages, with the page's boxes emptied and the first of them typed.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/endtoend/editors/PageEdits.h"
#include "tests/endtoend/editors/SaveCaptions.h"
#include "tests/support/TypeAsUser.h"

#include <QLineEdit>
#include <QPushButton>
#include <QDebug>

namespace test_OneBoxAPressBus {

namespace {

class OneBoxAPressBus : public TEditorButtonWalk {};

// The boxes of the area that the installer can type in, in their order.
QList<QLineEdit*> BoxesOf(QWidget* area)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : area->findChildren<QLineEdit*>())
        if (IsEditable(box) && AreaOf(box) == area)
            boxes << box;
    return boxes;
}

// Every Save of the demo's editors (named as one: bitbtnSave..., bitbtnModify...), its page's boxes emptied and the
// first typed: one press shows at most one message or error box. Among them the logic controller's Location Save
// (1/90), which showed one box for each field it lacked.
TEST_F(OneBoxAPressBus, ASaveWithItsBoxesPartlyTypedShowsAtMostOneBox)
{
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        const TDialogsClosedOnTheWay dialogs;
        QStringList faults;
        int pressed = 0;
        WalkEveryButton([&](const TPress& press) {
            if (!HasSaveName(press.Button))
                return;
            const QList<QLineEdit*> boxes = BoxesOf(AreaOf(press.Button));
            if (boxes.size() < 2)
                return;
            for (QLineEdit* box : boxes)
                Retype(box, QString());
            Retype(boxes.front(), QStringLiteral("1"));
            if (!press.Button->isVisible() || !press.Button->isEnabled())
                return;
            ++pressed;
            TestMessages().Clear();
            QTest::mouseClick(press.Button, Qt::LeftButton);
            EXPECT_TRUE(WaitUntilBusQuiet());
            const QStringList shown = TestMessages().Messages + TestMessages().Errors;
            if (shown.size() > 1)
                faults << press.Where + QLatin1String(": ") + shown.join(QLatin1String(" | "));
        });
        EXPECT_GT(pressed, 20) << "Saves were pressed";
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(OneBoxAPressBus, ScratchOutOfRange)
{
    for (const char* value : {"0", "999"}) {
        ShowMainWindow(1, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        const TDialogsClosedOnTheWay dialogs;
        QStringList faults;
        int pressed = 0;
        WalkEveryButton([&](const TPress& press) {
            if (!HasSaveName(press.Button))
                return;
            const QList<QLineEdit*> boxes = BoxesOf(AreaOf(press.Button));
            if (boxes.size() < 2)
                return;
            for (QLineEdit* box : boxes)
                Retype(box, QString::fromLatin1(value));
            if (!press.Button->isVisible() || !press.Button->isEnabled())
                return;
            ++pressed;
            TestMessages().Clear();
            QTest::mouseClick(press.Button, Qt::LeftButton);
            EXPECT_TRUE(WaitUntilBusQuiet());
            const QStringList shown = TestMessages().Messages + TestMessages().Errors;
            if (shown.size() > 1)
                faults << press.Where + QLatin1String(": ") + shown.join(QLatin1String(" | "));
        });
        qDebug() << value << pressed;
        for (auto& f : faults) qDebug().noquote() << "FAULT" << f;
    }
}

} // namespace

} // namespace test_OneBoxAPressBus
