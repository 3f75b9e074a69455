// The block editor (frmSetLogicPart) as the graphical logic-table editor opens it: through its entry on the block
// records of the logic number, offscreen, in both languages. What it shows for stored bytes, what its save writes
// and refuses, the questions before an edit is lost, the checks of typed values and the release of a link; and
// blocks it edited written to the simulated 1104 and 1106 and read back into the same controls.

#include "tests/devices/logic/endtoend/LogicEditorFixture.h"
#include "devices/logic/dialogs/unitSetLogicPart.h"
#include "devices/logic/protocol/unitReadWriteFunOfLogic.h"
#include "devices/logic/protocol/zanLogicBlockRequests.h"
#include "devices/logic/protocol/zanLogicState.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/text/zanQuestion.h"
#include "ui/controls/zanComboHelpers.h"
#include "ui/forms/zanFamilyDialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>

namespace test_LogicBlockEditor {

namespace {

constexpr quint16 LogicNo = 3;

// The eight stored bytes of an input in the order used by the array literals below: the kind
// first, then Para2 to Para7, and the action time last.
std::array<quint8, 8> Bytes(const LogicInput& in)
{
    return {in.InputType, in.Para2, in.Para3, in.Para4, in.Para5, in.Para6, in.Para7, in.bytActionTime};
}

// Fixture for the block editor. The window takes its values from the global LogicImages and its
// save puts them back there; nothing reaches a controller until a test writes the record itself,
// apart from the universal switch remark. Handlers that a click would run are called by hand after
// the control is set.
class LogicBlockEditorTest : public TLogicEditorTest {
public:
    void SetUp() override
    {
        TLogicEditorTest::SetUp();
        UseLanguage(1);
    }
    void TearDown() override
    {
        // The asker may hold a pointer to this fixture, so it is taken out before the fixture
        // goes.
        SetYesNoCancelAsker({});
        editor.reset();
        TLogicEditorTest::TearDown();
    }
    void UseLanguage(quint8 language)
    {
        OpenLanguageFile(language);
        LanguageType = language;
    }
    // Block 1 of the logic number with the given inputs, opened in the editor on input 1.
    TfrmSetLogicPart& Open(quint16 type, std::initializer_list<LogicInput> inputs, qint32 delay = 0)
    {
        // The old window is destroyed before the records it works on are replaced. Since every
        // record is cleared here, a test that wants to show what it read from a device has to
        // build the window itself.
        editor.reset();
        LogicImages = {};
        TLogicImageFor1102& block = LogicImages[1];
        block.LogicNO = LogicNo;
        block.LogicTableNo = 1;
        block.Relation = 1;
        block.RelationBmp = QStringLiteral("AND.bmp");
        block.DelayTime = delay;
        // Inputs count from 1, so the first one in the list goes to slot 1.
        std::size_t pin = 1;
        for (const LogicInput& input : inputs)
            block.Inputs[pin++] = input;
        CurLogicDeviceType = type;
        editor = std::make_unique<TfrmSetLogicPart>();
        // The 0 is the block's index, which stands for record 1. Device 92 is passed for the 1106
        // and 91 for any other type.
        editor->ReceiveValueFrmSrcForm(LogicNo, 0, 1, type == 1106 ? 92 : 91, QStringLiteral("Logic"), type);
        return *editor;
    }
    // Refers into the global record itself, so it shows the current bytes after a save, a clearing
    // or a read.
    LogicInput& Stored(int pin = 1) { return LogicImages[1].Inputs[std::size_t(pin)]; }
    // Asks whether the control would show if the window did. Most tests do not show the window,
    // and isVisible would then be false for all its children.
    bool Shows(const QWidget* control) const { return control->isVisibleTo(editor.get()); }
    std::vector<QString> ShownPanels() const
    {
        std::vector<QString> shown;
        // QLabel is a QFrame as well, so the name decides what counts as a panel. Case is ignored
        // because both "panTimeSeq" and "PanYearType" occur.
        for (QFrame* panel : editor->grpModifyInput->findChildren<QFrame*>(Qt::FindDirectChildrenOnly))
            if (panel->objectName().startsWith("pan", Qt::CaseInsensitive) && Shows(panel))
                shown.push_back(panel->objectName());
        return shown;
    }
    // Finds the kind by its text in the current language, since the position in the list differs
    // from the id. The table is defLogicType, or defLogicType1105 for kinds with the newer models'
    // settings.
    void ChooseKind(const char* table, int id)
    {
        TCachedQuery query;
        const int item = GetItemIndexIncbo(editor->cboType, GetNoteFrmID(query, QLatin1String(table), id), true, 0);
        ASSERT_GE(item, 0) << table << " " << id;
        editor->cboType->setCurrentIndex(item);
        editor->cboTypeClick();
    }
    void Type(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        // setText does not emit textEdited, so the signal is sent by hand to run the check and
        // mark the input as changed. Plain setText slips past both.
        emit edit->textEdited(text);
    }
    void Leave(QWidget* control)
    {
        // The event is sent straight to the control, which therefore need not have had the focus.
        QFocusEvent out(QEvent::FocusOut);
        QCoreApplication::sendEvent(control, &out);
    }
    void AnswerQuestions(std::deque<TAnswer> answers)
    {
        questions.clear();
        // The answers are copied into the asker and used up one per question. Once they run out
        // the answer is Cancel, so an unexpected question leaves things as they are and still
        // shows in the list.
        SetYesNoCancelAsker([this, answers](QWidget*, const QString& text, const QString&) mutable {
            questions << text;
            const TAnswer answer = answers.empty() ? TAnswer::Cancel : answers.front();
            if (!answers.empty())
                answers.pop_front();
            return answer;
        });
    }
    void ChooseInput(int pin)
    {
        // Inputs count from 1 and the combo box from 0.
        editor->cboPartNO->setCurrentIndex(pin - 1);
        editor->cboPartNOClick();
    }

    std::unique_ptr<TfrmSetLogicPart> editor;
    QStringList questions;
};

TEST_F(LogicBlockEditorTest, TheGraphicalEditorFindsTheBlockEditorByItsName)
{
    LogicImages = {};
    // Index 1 passed to the entry below means record 2, which is also the table number shown.
    LogicImages[2].Inputs[1] = {.InputType = 9, .Para4 = 1, .Para5 = 30};
    auto [dialog, entry] = OpenFamilyDialog<ISetLogicPartEntry>(SetLogicPartFormName, nullptr);
    ASSERT_NE(entry, nullptr);
    entry->ReceiveValueFrmSrcForm(LogicNo, 1, 1, 91, QStringLiteral("Logic"), 1104);
    // The dialog was made from its form name and is known only by its base class, so the cast
    // proves which window the name led to.
    auto* window = dynamic_cast<TfrmSetLogicPart*>(dialog.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->lblTableNOValue->text(), "2");
    EXPECT_EQ(window->editStatus->text(), "30");
}

TEST_F(LogicBlockEditorTest, StoredInputsShowInTheirKindsControls)
{
    for (quint8 language : {quint8(0), quint8(1)}) {
        UseLanguage(language);
        // The low five bits of Para2 and Para4 hold the hour and the upper three choose the row:
        // 0x61 is row value 3 with hour 1, and 0x17 is row value 0 with hour 23, which the second
        // combo box lists at index 4.
        TfrmSetLogicPart& w = Open(1104, {{.InputType = 4, .Para2 = 0x61, .Para3 = 15, .Para4 = 0x17, .Para5 = 59},
                                          {.InputType = 1},
                                          {.InputType = 0},
                                          {.InputType = 255, .Para2 = 255}},
                                   17 * 3600 + 59 * 60 + 59);
        // The delay is one number of seconds, here 64799, split into hours, minutes and seconds.
        EXPECT_EQ(std::tuple(w.sEditDelayH->value(), w.sEditDelayM->value(), w.sEditDelayS->value()),
                  std::tuple(17, 59, 59));
        EXPECT_EQ(ShownPanels(), std::vector<QString>{"panTimeSeq"});
        EXPECT_EQ(std::tuple(w.cboFrmTime->currentIndex(), w.spineditFrmHourInSeq->value(),
                             w.spineditFrmMinuteInSeq->value()),
                  std::tuple(3, 1, 15));
        EXPECT_EQ(std::tuple(w.cboToTime->currentIndex(), w.spineditToHourInSeq->value(),
                             w.spineditToMinuteInSeq->value()),
                  std::tuple(4, 23, 59));
        EXPECT_EQ(w.lblTableNOValue->text(), "1");
        EXPECT_EQ(w.lblLogicNOValue->text(), QString::number(LogicNo));

        ChooseInput(2);   // kind 1 with the clock row: no time fields
        EXPECT_EQ(ShownPanels(), std::vector<QString>{"panBeforeTimePoint"});
        EXPECT_EQ(w.cboTimePoint->currentIndex(), 2);
        EXPECT_FALSE(Shows(w.spHoutTimeNew));
        for (int pin : {3, 4}) {   // no kind, and a released link
            ChooseInput(pin);
            EXPECT_EQ(w.cboType->currentIndex(), 0) << pin;
            EXPECT_TRUE(ShownPanels().empty()) << pin;
        }
        EXPECT_FALSE(w.IsPinChanged()) << "showing stored inputs changes nothing";
    }
}

TEST_F(LogicBlockEditorTest, AStoredOnStatusShowsAsOnAndTheRecordFollows)
{
    TfrmSetLogicPart& w = Open(1104, {{.InputType = 10, .Para2 = 1, .Para3 = 20, .Para4 = 4, .Para5 = 1}});
    TCachedQuery query;
    EXPECT_EQ(w.cboStatus->currentText(), GetNoteFrmID(query, "defLogicStatus", 255));
    // Opening the window alone turns the stored 1 into 255, the value by which the status text is
    // looked up.
    EXPECT_EQ(Stored().Para5, 255);
    EXPECT_EQ(std::tuple(w.editSubNetID->text(), w.editDeviceID->text(), w.editNO->text()),
              std::tuple(QString("1"), QString("20"), QString("4")));
}

TEST_F(LogicBlockEditorTest, SaveWritesTheEditedInputRelationAndDelayOnly)
{
    const LogicInput other{.InputType = 8, .Para2 = 1, .Para3 = 2, .Para4 = 3, .Para5 = 40, .Para6 = 7};
    // Para6 and Para7 hold values that kind 2 does not use, to show that the save leaves them as
    // they were.
    TfrmSetLogicPart& w = Open(1104, {{.InputType = 0, .Para6 = 9, .Para7 = 8}, other});
    ChooseKind("defLogicType", 2);
    w.cboTimeTypeInAtTimePoint->setCurrentIndex(0);
    w.rdobtnBefore->setChecked(true);
    w.spHourRise->setValue(5);
    w.spineditMinute1AtTimePoint->setValue(30);
    w.sEditDelayH->setValue(17);
    w.sEditDelayM->setValue(59);
    w.sEditDelayS->setValue(59);
    w.cboRelation->setCurrentIndex(1);   // OR
    // Setting the index does not run this handler, so it is called by hand.
    w.cboRelationChange();
    TestMessages().Clear();
    ASSERT_TRUE(w.bitbtnSaveClick());
    // 0x85 is hour 5 in the low bits with 0x80 for the chosen row and "before"; 30 is the minute.
    // The 9 and 8 are the untouched Para6 and Para7.
    EXPECT_EQ(Bytes(Stored()), (std::array<quint8, 8>{2, 0x85, 30, 0, 0, 9, 8, 0}));
    EXPECT_EQ(Bytes(Stored(2)), Bytes(other));
    EXPECT_EQ(LogicImages[1].DelayTime, 17 * 3600 + 59 * 60 + 59);
    // The stored relation is the list index plus 1, so index 1 becomes 2, and the picture name
    // changes with it.
    EXPECT_EQ(LogicImages[1].Relation, 2);
    EXPECT_EQ(LogicImages[1].RelationBmp, "OR.bmp");
    EXPECT_EQ(IsLogicTableModified, 1);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetLogicPart", "00036")});
    EXPECT_FALSE(w.IsPinChanged());

    TestMessages().Clear();
    IsLogicTableModified = 0;
    // The first save took the change mark away, so a second one is turned down and must not set
    // the modified flag again.
    EXPECT_FALSE(w.bitbtnSaveClick()) << "nothing changed since the save";
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetLogicPart", "00037")});
    EXPECT_EQ(IsLogicTableModified, 0);
}

TEST_F(LogicBlockEditorTest, AFieldThatDoesNotPassLeavesTheWholeRecord)
{
    const LogicInput stored{.InputType = 6, .Para2 = 1, .Para3 = 20, .Para4 = 4, .Para5 = 255};
    // An empty number, a text that is no number, and a device ID one above the highest allowed,
    // 254.
    for (const auto& [field, text] : {std::pair(QString("editNO"), QString()), std::pair(QString("editNO"), QString("x")),
                                      std::pair(QString("editDeviceID"), QString("255"))}) {
        TfrmSetLogicPart& w = Open(1104, {stored}, 60);
        // Two valid edits come before the bad field. If the save wrote field by field, the delay
        // would become 300 and the subnet ID 7 before the bad field was met.
        w.sEditDelayM->setValue(5);
        Type(w.editSubNetID, "7");
        w.findChild<QLineEdit*>(field)->setText(text);
        TestMessages().Clear();
        EXPECT_FALSE(w.bitbtnSaveClick()) << qPrintable(field) << " " << qPrintable(text);
        EXPECT_EQ(TestMessages().Messages.size(), 1) << qPrintable(field);
        EXPECT_EQ(Bytes(Stored()), Bytes(stored)) << qPrintable(field);
        EXPECT_EQ(LogicImages[1].DelayTime, 60) << qPrintable(field);
        // The refused edit still counts as unsaved, so it can be corrected and saved.
        EXPECT_TRUE(w.IsPinChanged());
    }
}

TEST_F(LogicBlockEditorTest, ChoosingAnotherInputAsksBeforeAnEditIsLost)
{
    const LogicInput second{.InputType = 9, .Para2 = 1, .Para3 = 2, .Para4 = 3, .Para5 = 50};
    TfrmSetLogicPart& w = Open(1104, {{.InputType = 8, .Para2 = 1, .Para3 = 2, .Para4 = 3, .Para5 = 10}, second});
    Type(w.editStatus, "20");

    AnswerQuestions({TAnswer::Cancel});
    ChooseInput(2);
    EXPECT_EQ(questions.size(), 1);
    // The combo box had already moved to input 2 and must be put back, or it would name another
    // input than the one whose fields are shown.
    EXPECT_EQ(w.cboPartNO->currentIndex(), 0);
    EXPECT_EQ(w.CurPinNo(), 1);
    EXPECT_EQ(w.editStatus->text(), "20") << "Cancel keeps the edit";

    AnswerQuestions({TAnswer::No});
    ChooseInput(2);
    EXPECT_EQ(w.CurPinNo(), 2);
    EXPECT_EQ(w.editStatus->text(), "50");
    EXPECT_EQ(Stored().Para5, 10) << "No discards the edit";

    Type(w.editStatus, "60");
    AnswerQuestions({TAnswer::Yes});
    ChooseInput(1);
    // The save has to go to the input being left, although the combo box already stands on the new
    // one.
    EXPECT_EQ(Stored(2).Para5, 60) << "Yes saves input 2 first";
    EXPECT_EQ(w.CurPinNo(), 1);
    EXPECT_EQ(w.editStatus->text(), "10");
}

TEST_F(LogicBlockEditorTest, ClosingWithAnEditAsksAndYesSaves)
{
    TfrmSetLogicPart& w = Open(1104, {{.InputType = 8, .Para2 = 1, .Para3 = 2, .Para4 = 3, .Para5 = 10}});
    // Shown for real, because the test follows whether the window stays visible.
    w.show();
    Type(w.editStatus, "30");
    // The first close takes Cancel and leaves both window and record alone; the second takes Yes,
    // saves and closes.
    AnswerQuestions({TAnswer::Cancel, TAnswer::Yes});
    w.close();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(Stored().Para5, 10);
    w.close();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(Stored().Para5, 30);
    EXPECT_EQ(questions.size(), 2);
}

TEST_F(LogicBlockEditorTest, TypedValuesOutOfRangeGetTheirMessageAndTheStoredByte)
{
    TfrmSetLogicPart& w = Open(1104, {{.InputType = 7, .Para2 = 12, .Para3 = 20, .Para4 = 0, .Para5 = 10, .Para6 = 90}});
    TestMessages().Clear();
    Type(w.editSubNetID, "300");
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages[0].contains("0-254")) << qPrintable(TestMessages().Messages[0]);
    // A refused value gives way to the stored byte, here 12 for the subnet ID.
    EXPECT_EQ(w.editSubNetID->text(), "12");
    Type(w.editNO, "100");
    EXPECT_EQ(w.editNO->text(), "1") << "a stored number 0 becomes 1";
    Type(w.editStatus, "256");
    EXPECT_EQ(w.editStatus->text(), "10");

    // The high value below the low one is told, and both stay.
    Type(w.editStatus, "20");
    Type(w.edtHigh, "10");
    TestMessages().Clear();
    // The two values are compared when the field is left and not on each key, so typing 10 below
    // the 20 is let through until now.
    Leave(w.edtHigh);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("public", "99905") + "0-255"});
    EXPECT_EQ(std::pair(w.editStatus->text(), w.edtHigh->text()), std::pair(QString("20"), QString("10")));

    TfrmSetLogicPart& newer = Open(1105, {{.InputType = 8, .Para2 = 1, .Para3 = 2, .Para4 = 9, .Para5 = 10}});
    TestMessages().Clear();
    Type(newer.editNO, "0");
    EXPECT_EQ(TestMessages().Messages.size(), 1);
    // On this type a typed 0 becomes 1 even though 9 is stored, so the stored number does not
    // return here.
    EXPECT_EQ(newer.editNO->text(), "1");
}

TEST_F(LogicBlockEditorTest, AYearOutsideItsRangeIsToldWhenLeft)
{
    TfrmSetLogicPart& w = Open(1106, {{.InputType = 2, .Para2 = 1, .Para3 = 9}});
    EXPECT_EQ(ShownPanels(), std::vector<QString>{"PanYearType"});
    EXPECT_TRUE(w.rbtnYearPoint->isChecked());
    // The year is stored as its distance from 2000: 9 is 2009, and the largest byte, 255, gives
    // 2255 as the last possible year.
    EXPECT_EQ(w.editYear1->text(), "2009");
    w.editYear1->setText("1999");
    TestMessages().Clear();
    Leave(w.editYear1);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetLogicPart", "00053")});
    // The plain setText above does not mark the input as changed. Without this edit the save would
    // stop at "nothing changed" and not reach the check of the year.
    w.sEditDelayS->setValue(1);
    TestMessages().Clear();
    EXPECT_FALSE(w.bitbtnSaveClick());
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmSetLogicPart", "00053")});
    EXPECT_EQ(Stored().Para3, 9);
    w.editYear1->setText("2255");
    ASSERT_TRUE(w.bitbtnSaveClick());
    EXPECT_EQ(Bytes(Stored()), (std::array<quint8, 8>{2, 1, 255, 0, 0, 0, 0, 0}));
}

TEST_F(LogicBlockEditorTest, ReleasingALinkLeavesNoKindAndTellsTheDrawing)
{
    TfrmSetLogicPart& w = Open(1104, {{.InputType = 0}, {.InputType = 5, .Para2 = 3, .Para3 = 7}});
    ChooseInput(2);
    EXPECT_EQ(ShownPanels(), std::vector<QString>{"panChildTable"});
    EXPECT_TRUE(w.chbConn->isChecked());
    EXPECT_FALSE(w.cboType->isEnabled());
    // Para2 of a linked input is the number of the table it is linked to.
    EXPECT_EQ(w.lblObjOutValue->text(), "3");

    TestMessages().Answers = {false};
    // setChecked does not emit clicked, so the handler that asks the question is called on the
    // next line.
    w.chbConn->setChecked(false);
    w.chbConnClick();
    EXPECT_TRUE(w.chbConn->isChecked()) << "No keeps the link";
    EXPECT_EQ(Stored(2).InputType, 5);

    TestMessages().Answers = {true};
    w.chbConn->setChecked(false);
    w.chbConnClick();
    // Releasing sets the kind and Para2 to 255 and leaves the rest, so the old 7 stays in Para3.
    EXPECT_EQ(std::tuple(Stored(2).InputType, Stored(2).Para2, Stored(2).Para3), std::tuple(255, 255, 7));
    // This global flag is how the drawing learns that the line to the block has to go.
    EXPECT_EQ(IsLinkRemoved, 1);
    EXPECT_EQ(w.cboType->currentIndex(), 0);
    EXPECT_TRUE(ShownPanels().empty());
    TCachedQuery query;
    EXPECT_EQ(GetItemIndexIncbo(w.cboType, GetNoteFrmID(query, "defLogicType", 5), true, 0), -1)
        << "the link kind is listed only while the input is linked";
}

TEST_F(LogicBlockEditorTest, EachModelListsItsKindsAndActionTime)
{
    TCachedQuery query;
    const QString link = GetNoteFrmID(query, "defLogicType", 5);
    TfrmSetLogicPart& older = Open(1102, {{.InputType = 0}});
    // Kinds 0 to 12 are thirteen entries; leaving out the link, kind 5, makes twelve.
    EXPECT_EQ(older.cboType->count(), 12) << "kinds 0 to 12 without the link";
    EXPECT_EQ(GetItemIndexIncbo(older.cboType, link, true, 0), -1);
    EXPECT_EQ(GetItemIndexIncbo(older.cboType, GetNoteFrmID(query, "defLogicType", 13), true, 0), -1);
    EXPECT_TRUE(Shows(older.cboTime));

    TfrmSetLogicPart& calendar = Open(1105, {{.InputType = 8}});
    // The 1105 shows neither form of the action time: the older 1102 has the combo box and the
    // 1106 the check box.
    EXPECT_FALSE(Shows(calendar.cboTime));
    EXPECT_FALSE(Shows(calendar.chbEnable));

    TfrmSetLogicPart& repeat = Open(1106, {{.InputType = 8, .Para4 = 2, .Para5 = 5, .bytActionTime = 1}});
    EXPECT_TRUE(Shows(repeat.chbEnable));
    EXPECT_TRUE(repeat.chbEnable->isChecked());
    // The stored action time 1 showed as ticked, so one click clears it and the save stores 0.
    repeat.chbEnable->click();
    ASSERT_TRUE(repeat.bitbtnSaveClick());
    EXPECT_EQ(Stored().bytActionTime, 0);
}

TEST_F(LogicBlockEditorTest, TheStatusFieldsArePlacedByKind)
{
    TfrmSetLogicPart& w = Open(1104, {{.InputType = 7}, {.InputType = 8}});
    EXPECT_TRUE(Shows(w.edtHigh));
    EXPECT_TRUE(Shows(w.Label2));
    EXPECT_LT(w.editStatus->geometry().right(), w.Label2->geometry().left());
    EXPECT_LT(w.Label2->geometry().right(), w.edtHigh->geometry().left());
    // Taken before the input changes: the same edit is placed anew for each kind, beside the high
    // value for kind 7 and alone, more than twice as wide, for kind 8.
    const int narrow = w.editStatus->width();
    ChooseInput(2);
    EXPECT_TRUE(Shows(w.editStatus));
    EXPECT_FALSE(Shows(w.edtHigh));
    EXPECT_GT(w.editStatus->width(), 2 * narrow);
}

// Blocks edited in the window, written as the graphical editor's save writes them, read back from the simulated
// controller and shown again in the same controls.
TEST_F(LogicBlockEditorTest, EditedBlocksRoundTripThroughTheSimulatedControllers)
{
    const struct {
        quint16 Type;
        quint8 DeviceID;
        // The fixture is passed in because these functions capture nothing yet need its helpers
        // for choosing and typing. Check gets just the window, since it looks at a new one built
        // after the read.
        std::function<void(LogicBlockEditorTest&, TfrmSetLogicPart&)> Edit;
        std::function<void(TfrmSetLogicPart&)> Check;
    } cases[] = {
        {1104, 91,
         [](LogicBlockEditorTest& t, TfrmSetLogicPart& w) {
             t.ChooseKind("defLogicType", 4);
             w.cboFrmTime->setCurrentIndex(3);
             w.spineditFrmHourInSeq->setValue(1);
             w.spineditFrmMinuteInSeq->setValue(15);
             w.cboToTime->setCurrentIndex(4);
             w.spineditToHourInSeq->setValue(23);
             w.spineditToMinuteInSeq->setValue(59);
         },
         [](TfrmSetLogicPart& w) {
             // The minute and the hour are checked together with the row of each end, since hour
             // and row share a byte.
             EXPECT_EQ(std::tuple(w.cboFrmTime->currentIndex(), w.spineditFrmMinuteInSeq->value(),
                                  w.cboToTime->currentIndex(), w.spineditToHourInSeq->value()),
                       std::tuple(3, 15, 4, 23));
         }},
        {1104, 91,
         [](LogicBlockEditorTest& t, TfrmSetLogicPart& w) {
             t.ChooseKind("defLogicType", 16);
             // Five different values, so that two fields swapped on the way to the device or back
             // would be noticed.
             for (const auto& [edit, text] : {std::pair(w.editIRSubNetIDValue, "2"), std::pair(w.editIRDeviceIDValue, "33"),
                                              std::pair(w.editGroupNoValue, "4"), std::pair(w.editIRGroupValue, "5"),
                                              std::pair(w.editIRGroupPos, "6")})
                 t.Type(edit, text);
         },
         [](TfrmSetLogicPart& w) {
             EXPECT_EQ(QStringList({w.editIRSubNetIDValue->text(), w.editIRDeviceIDValue->text(),
                                    w.editGroupNoValue->text(), w.editIRGroupValue->text(), w.editIRGroupPos->text()}),
                       QStringList({"2", "33", "4", "5", "6"}));
         }},
        {1106, 92,
         [](LogicBlockEditorTest& t, TfrmSetLogicPart& w) {
             t.ChooseKind("defLogicType1105", 2);
             w.rbtnYearDatePeriod->click();
             // The period runs over the end of a year, so both dates must keep their own year.
             w.YearPeriod2->setDate(QDate(2010, 3, 1));
             w.YearPeriod3->setDate(QDate(2011, 2, 28));
         },
         [](TfrmSetLogicPart& w) {
             EXPECT_TRUE(w.rbtnYearDatePeriod->isChecked());
             EXPECT_EQ(std::pair(w.YearPeriod2->date(), w.YearPeriod3->date()),
                       std::pair(QDate(2010, 3, 1), QDate(2011, 2, 28)));
         }},
        {1106, 92,
         [](LogicBlockEditorTest& t, TfrmSetLogicPart& w) {
             t.ChooseKind("defLogicType1105", 5);
             w.rbtnTimePoint->click();
             w.cboTimeType->setCurrentIndex(6);
             w.cboThreeType->setCurrentIndex(1);
             w.TimeH1->setValue(1);
             w.TimeS1->setValue(20);
         },
         [](TfrmSetLogicPart& w) {
             EXPECT_EQ(std::tuple(w.rbtnTimePoint->isChecked(), w.cboTimeType->currentIndex(),
                                  w.cboThreeType->currentIndex(), w.TimeH1->value(), w.TimeS1->value()),
                       std::tuple(true, 6, 1, 1, 20));
         }},
        {1106, 92,
         [](LogicBlockEditorTest& t, TfrmSetLogicPart& w) {
             t.ChooseKind("defLogicType1105", 13);
             t.Type(w.editPanelSubNetIDValue, "1");
             t.Type(w.editPanelDeviceIDValue, "44");
             w.cboPanelControl->setCurrentIndex(4);
             // Choosing by index does not emit activated, which a user's choice would; it is sent
             // before the parameter is set.
             emit w.cboPanelControl->activated(4);
             // The entry is looked up by its text, so the case does not depend on where the list
             // holds it.
             w.cboParam1->setCurrentIndex(int(LogicTemperatureItems().indexOf("77F")));
         },
         [](TfrmSetLogicPart& w) {
             EXPECT_EQ(std::pair(w.cboPanelControl->currentIndex(), w.cboParam1->currentText()),
                       std::pair(4, QString("77F")));
         }},
    };
    for (const auto& item : cases) {
        // Each case starts from an input without a kind, so what is shown at the end comes from
        // its own edit.
        TfrmSetLogicPart& w = Open(item.Type, {{.InputType = 0}});
        item.Edit(*this, w);
        ASSERT_TRUE(w.bitbtnSaveClick()) << item.Type;
        // Copied by value, because the records are cleared before the comparison.
        const auto written = Bytes(Stored());
        ASSERT_TRUE(ModifyLogicTablePart(1, item.DeviceID, LogicImages[1], item.Type));
        // The records are wiped between write and read, so equal bytes can only have come from the
        // controller.
        LogicImages = {};
        ASSERT_TRUE(zanReadLogicTablePart(1, item.DeviceID, LogicNo, 1, 2));
        EXPECT_EQ(Bytes(Stored()), written) << item.Type;
        // Open is not used here because it would clear the record just read. The earlier window is
        // destroyed by this assignment, so w must not be used any more and the check takes the new
        // one.
        editor = std::make_unique<TfrmSetLogicPart>();
        editor->ReceiveValueFrmSrcForm(LogicNo, 0, 1, item.DeviceID, QStringLiteral("Logic"), item.Type);
        item.Check(*editor);
    }
}

// The universal switch of kind 6 on the 1105-1107 is named by its number alone: its remark is read from the
// controller for a typed number and written back when the remark field is left, by a user allowed to change it.
TEST_F(LogicBlockEditorTest, TheUniversalSwitchRemarkIsReadAndWrittenWithTheRightToModify)
{
    ASSERT_TRUE(ModifyLogicUVSwitchRemark(1, 92, 5, 0, QStringLiteral("Hall"), 1));
    TfrmSetLogicPart& w = Open(1106, {{.InputType = 6, .Para4 = 1, .Para5 = 255}});
    // With kind 6 on this type the switch needs no address, so the subnet field is hidden and the
    // remark field takes part instead.
    EXPECT_FALSE(Shows(w.editSubNetID));
    EXPECT_TRUE(Shows(w.editUVremark));
    // The input was stored with number 1; typing 5 is what fetches the remark planted above.
    Type(w.editNO, "5");
    EXPECT_EQ(w.editUVremark->text(), "Hall");

    Type(w.editUVremark, "Porch");
    // Typing changes just the field; leaving it sends the remark.
    Leave(w.editUVremark);
    // Read again from the controller into the global LogicUVSwitchRemark, so the check sees what
    // the device holds and not the text of the field.
    ASSERT_TRUE(ReadLogicUVSwitchRemark(1, 92, 5, 0, 1));
    EXPECT_EQ(LogicUVSwitchRemark.trimmed(), "Porch");

    CurUserIsCanModify = false;
    CurUserIsAdmin = false;
    Type(w.editUVremark, "Gate");
    // The field now says "Gate", but without either right leaving it must send nothing, and the
    // next read still finds "Porch".
    Leave(w.editUVremark);
    ASSERT_TRUE(ReadLogicUVSwitchRemark(1, 92, 5, 0, 1));
    EXPECT_EQ(LogicUVSwitchRemark.trimmed(), "Porch") << "no right to modify: nothing written";
}

} // namespace

} // namespace test_LogicBlockEditor
