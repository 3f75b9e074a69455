// A Save pressed with what its page asks for only partly typed, or with its boxes out of range as a read leaves them,
// as an installer presses it: it names what is wrong in one box, never in a box for each field. Walked over every
// Save of every page of the demo's editors, in both languages.

#include "tests/endtoend/editors/EditorButtonWalk.h"
#include "tests/endtoend/editors/PageEdits.h"
#include "tests/endtoend/editors/SaveCaptions.h"
#include "tests/mainwindow/StoppedReadSupport.h"
#include "tests/support/TypeAsUser.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSet>

#include <functional>

namespace test_OneBoxAPressBus {

namespace {

// The boxes of the area that the installer can type in, in their order.
QList<QLineEdit*> BoxesOf(QWidget* area)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : area->findChildren<QLineEdit*>())
        if (IsEditable(box) && AreaOf(box) == area)
            boxes << box;
    return boxes;
}

class OneBoxAPressBus : public TEditorButtonWalk {
protected:
    // Every Save of the demo's editors (named as one: bitbtnSave..., bitbtnModify...) whose page holds two boxes or
    // more: `fill` gives its page's boxes their values, then, the Save still lit, `press` presses it and tells what it
    // showed; more than one box for a press is a fault. The Saves pressed, as "1/111 btnSaveBasic".
    QSet<QString> PressEverySaveWithBoxes(const std::function<void(const QList<QLineEdit*>&)>& fill,
                                          const std::function<QStringList(QPushButton*)>& press)
    {
        QSet<QString> pressed;
        WalkEveryButton([&](const TPress& save) {
            if (!HasSaveName(save.Button))
                return;
            const QList<QLineEdit*> boxes = BoxesOf(AreaOf(save.Button));
            if (boxes.size() < 2)
                return;
            fill(boxes);
            if (!save.Button->isVisible() || !save.Button->isEnabled())
                return;
            pressed << save.Where.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ') + save.Button->objectName();
            const QStringList shown = press(save.Button);
            if (shown.size() > 1)
                faults << save.Where + QLatin1String(": ") + shown.join(QLatin1String(" | "));
        });
        return pressed;
    }

    QStringList faults;
};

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
        faults.clear();
        const QSet<QString> pressed = PressEverySaveWithBoxes(
            [](const QList<QLineEdit*>& boxes) {
                for (QLineEdit* box : boxes)
                    Retype(box, QString());
                Retype(boxes.front(), QStringLiteral("1"));
            },
            [](QPushButton* save) {
                TestMessages().Clear();
                QTest::mouseClick(save, Qt::LeftButton);
                EXPECT_TRUE(WaitUntilBusQuiet());
                return TestMessages().Messages + TestMessages().Errors;
            });
        EXPECT_GT(pressed.size(), 20) << "Saves were pressed";
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

// Every Save of the demo's editors whose page holds two boxes or more, in both languages, with every box of its page
// holding a value out of range as a read leaves it (the device's 0, or 999; no check has seen it, as typing would),
// the first box focused, and the boxes on the screen waiting for the installer's OK: one press shows at most one box,
// the boxes' own checks on leaving them included: a Save that checks its boxes names the first that is wrong, never
// each of them. Among them the newer security modules' area settings (1/111, 4/1), whose three delays may hold values
// out of their range.
TEST_F(OneBoxAPressBus, ASaveWithItsBoxesOutOfRangeAsReadShowsAtMostOneBox)
{
    for (const quint8 language : {quint8(1), quint8(0)}) {
        SCOPED_TRACE(int(language));
        ShowMainWindow(language, DemoDevices());
        ASSERT_FALSE(HasFatalFailure());
        const TDialogsClosedOnTheWay dialogs;
        faults.clear();
        QSet<QString> pressed;
        for (const char* value : {"0", "999"}) {
            SCOPED_TRACE(value);
            pressed += PressEverySaveWithBoxes(
                [value](const QList<QLineEdit*>& boxes) {
                    for (QLineEdit* box : boxes)
                        box->setText(QString::fromLatin1(value));
                    GiveFocus(boxes.front());
                },
                [](QPushButton* save) {
                    QStringList shown;
                    const TBoxesTheUserAnswers boxesOnTheScreen([&](const QString& text) { shown << text; });
                    QTest::mouseClick(save, Qt::LeftButton);
                    EXPECT_TRUE(WaitUntilBusQuiet());
                    EXPECT_TRUE(LetTheProgramWaitForTheUser());
                    return shown;
                });
        }
        EXPECT_GT(pressed.size(), 20) << "Saves were pressed";
        EXPECT_TRUE(pressed.contains(QStringLiteral("1/111 btnSaveBasic"))) << "the area settings were saved";
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

} // namespace

} // namespace test_OneBoxAPressBus
