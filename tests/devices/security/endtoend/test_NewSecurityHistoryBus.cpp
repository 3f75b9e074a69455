// The history log of the newer security module editor's device page against the simulated 3048 and 3049 over UDP
// on loopback: a period's entries read by their place in it, the history cleared and the module's password
// changed with the module's own password, and a password that the module could not take refused before sending.
#include "tests/devices/security/endtoend/NewSecurityEditorBusTest.h"
#include "devices/security/newer/pages/unitNewSecuHistoryBox.h"
#include "devices/security/newer/pages/unitNewSecuPasswords.h"
#include "ui/controls/zanSecretInput.h"

#include <QTreeWidget>
#include <deque>

namespace test_NewSecurityHistoryBus {

using namespace new_security_bus;

namespace {

// Reading takes two steps: 0x0138 asks about the period as a whole, then HistoryEntryRead is sent
// once for each entry in it.
constexpr quint16 HistoryEntryRead = 0x013A, HistoryClear = 0x014A, PasswordChange = 0x0278;

// The values are taken as int because 0xF8 in a list of char would be a narrowing error where char
// is signed. Building the array byte by byte also keeps the zero bytes that pad the passwords.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (int value : values)
        bytes.append(char(value));
    return bytes;
}

// The fixture gives the simulated 3049 three history entries and replaces the password prompt with
// a queue of prepared answers, so no dialog waits for a user. The simulated 3048 gets no entries,
// which the test of an empty period relies on.
class NewSecurityHistoryBus : public NewSecurityEditorBus {
protected:
    void SetUp() override
    {
        // The base comes first, because the entries below are stored in a module that must already
        // exist.
        NewSecurityEditorBus::SetUp();
        PresetSimSecurityHistory(*modules[1], 0,
                                 {{26, 3, 14, 22, 5, 0, 1, 30, 1, 8, "Front door"},
                                  {26, 3, 15, 7, 30, 12, 1, 31, 2, 2, "Hall window"},
                                  {26, 3, 16, 9, 0, 0, 1, 32, 40, 5, "Gate"}});
        SetSecretAsker([this](QWidget*, const QString&, const QString&) -> std::optional<QString> {
            ++asked;
            // An empty queue answers like a cancelled prompt, so a question that a test did not
            // expect ends the action instead of blocking the run.
            if (answers.empty())
                return std::nullopt;
            // The answer is copied before pop_front, which destroys the element at the front.
            const std::optional<QString> answer = answers.front();
            answers.pop_front();
            return answer;
        });
    }
    void TearDown() override
    {
        // The asker holds this fixture's address, so it is removed before the fixture goes;
        // otherwise a later prompt would call into a destroyed object.
        SetSecretAsker({});
        NewSecurityEditorBus::TearDown();
    }
    // The dates span March 2026, which takes in all three preset entries. A failed opening is
    // reported as nullptr, since a function that returns a value cannot use ASSERT, and the caller
    // has to check it. Messages from the opening are dropped so that a test sees only its own.
    TNewSecuHistoryBox* OpenHistory(quint8 language, quint8 deviceID)
    {
        editor = Open(language, deviceID);
        if (!editor)
            return nullptr;
        TNewSecuHistoryBox* box = editor->grpHistory;
        box->DateStart->setDate(QDate(2026, 3, 1));
        box->DateEnd->setDate(QDate(2026, 3, 31));
        TestMessages().Clear();
        return box;
    }
    static QString Cell(const QTreeWidget* list, int row, int column)
    {
        return list->topLevelItem(row)->text(column);
    }

    // Set again by each OpenHistory; between CloseEditor and the next opening it must not be used.
    TfrmNewSecu* editor = nullptr;
    // Answers are used from the front. A nullopt stands for a cancelled prompt, an empty string
    // for a prompt confirmed with nothing typed.
    std::deque<std::optional<QString>> answers;
    // Counts every prompt, including those that found no answer waiting, so 0 proves that none was
    // shown.
    int asked = 0;
};

TEST_F(NewSecurityHistoryBus, APeriodsEntriesAreListedByTheirPlaceInIt)
{
    int entryReads = 0;   // every entry read the module took, as its faults count them
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(int(language));
        TNewSecuHistoryBox* box = OpenHistory(language, Model3049);
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->BitBtnReadHistory, Qt::LeftButton);
        ASSERT_EQ(box->listHistory->topLevelItemCount(), 3);
        // Both ends of the period go out as year less 2000, month and day.
        EXPECT_EQ(LastSent(0x0138), Bytes({26, 3, 1, 26, 3, 31}));
        EXPECT_EQ(bus.PayloadsOf(HistoryEntryRead).size(), 3u);
        // The two numbers after the period take two bytes each, high byte first: 0 1 is 1, and 0 3
        // is the last of the three entries. The place sent is thus not the one shown, as the list
        // starts at 0.
        EXPECT_EQ(LastSent(HistoryEntryRead), Bytes({26, 3, 1, 26, 3, 31, 0, 1, 0, 3}))
            << "the period, its first record number, the place of the entry";
        const QTreeWidget* list = box->listHistory;
        EXPECT_EQ(Cell(list, 0, 1), QStringLiteral("0")) << "places count from 0";
        // The month is shown without a leading zero but the time with one: 26, 3, 15, 7, 30, 12
        // becomes 2026-3-15 and 07:30:12.
        EXPECT_EQ(Cell(list, 1, 2), QStringLiteral("2026-3-15"));
        EXPECT_EQ(Cell(list, 1, 3), QStringLiteral("07:30:12"));
        EXPECT_EQ(Cell(list, 1, 4), QStringLiteral("1-31"));
        EXPECT_EQ(Cell(list, 1, 5), QStringLiteral("2"));
        EXPECT_EQ(Cell(list, 1, 7), QStringLiteral("Hall window"));
        EXPECT_FALSE(Cell(list, 1, 6).isEmpty()) << "a known type has its text";
        EXPECT_TRUE(Cell(list, 2, 6).isEmpty()) << "an unknown type has an empty type cell";
        EXPECT_EQ(Cell(list, 2, 7), QStringLiteral("Gate")) << "and its remark stays in the remark column";
        ExpectNoMessages();
        CloseEditor(editor);
        // The reads must be added up before the log is cleared, because the module's own fault
        // count goes on across both passes.
        entryReads += int(Sent(HistoryEntryRead));
        bus.Requests.clear();
    }

    // A period without entries says so and asks for none; a failed entry keeps the rows read before it.
    TNewSecuHistoryBox* box = OpenHistory(1, Model3048);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->BitBtnReadHistory, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("Nothing happens in this period!")});
    EXPECT_EQ(Sent(HistoryEntryRead), 0u);
    CloseEditor(editor);

    box = OpenHistory(1, Model3049);
    ASSERT_NE(box, nullptr);
    // Two passes of three entries make 6 reads, so read 7 fetches the first entry and read 8, the
    // second entry, fails. One row is left.
    modules[1]->FailFrom(HistoryEntryRead, entryReads + 2);
    QTest::mouseClick(box->BitBtnReadHistory, Qt::LeftButton);
    EXPECT_EQ(box->listHistory->topLevelItemCount(), 1);
    EXPECT_EQ(Cell(box->listHistory, 0, 7), QStringLiteral("Front door"));
}

TEST_F(NewSecurityHistoryBus, TheClearNeedsTheModulesPasswordAndEmptiesTheListOnlyWhenDone)
{
    TNewSecuHistoryBox* box = OpenHistory(0, Model3049);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->BitBtnReadHistory, Qt::LeftButton);
    // Three rows must be there first, or the checks for a kept list and an emptied one would prove
    // nothing.
    ASSERT_EQ(box->listHistory->topLevelItemCount(), 3);

    QTest::mouseClick(box->BitBtnClearAll, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmLogIn", "00209")}) << "no password typed";
    EXPECT_EQ(Sent(HistoryClear), 0u);

    TestMessages().Clear();
    box->Edit1->setText(QStringLiteral("1234"));
    QTest::mouseClick(box->BitBtnClearAll, Qt::LeftButton);
    // F8 comes first, then the password filled up with zeros to six bytes. The module and not the
    // editor judges whether it is right, so the wrong one is sent.
    EXPECT_EQ(LastSent(HistoryClear), Bytes({0xF8, '1', '2', '3', '4', 0, 0}));
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifyUserPassword", "03060")});
    EXPECT_EQ(box->listHistory->topLevelItemCount(), 3) << "a refused clear keeps the history shown";
    EXPECT_TRUE(box->Edit1->text().isEmpty()) << "the password is not kept in the edit";
    EXPECT_FALSE(editor->Gauge()->isVisible());

    TestMessages().Clear();
    box->Edit1->setText(QStringLiteral("123456"));
    QTest::mouseClick(box->BitBtnClearAll, Qt::LeftButton);
    EXPECT_EQ(editor->Gauge()->Progress(), 100) << "the progress frames reach the gauge";
    EXPECT_FALSE(editor->Gauge()->isVisible());
    EXPECT_EQ(box->listHistory->topLevelItemCount(), 0);
    // The log has not been cleared since the refused attempt, so 2 is that attempt plus this one.
    EXPECT_EQ(Sent(HistoryClear), 2u) << "the clear is sent once";
    ExpectNoMessages();
    // Reading again asks the module itself, which an emptied list on the screen could not prove.
    QTest::mouseClick(box->BitBtnReadHistory, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("Nothing happens in this period!")})
        << "the module has cleared its history";
}

// The order of the checks matters here: the current password must be typed before any prompt
// appears, both new answers must be valid and equal before anything is sent, and only then does
// the module judge the current password.
TEST_F(NewSecurityHistoryBus, TheNewPasswordIsConfirmedExactlyAndTakenOnlyWithTheRightCurrentOne)
{
    TNewSecuHistoryBox* box = OpenHistory(1, Model3049);
    ASSERT_NE(box, nullptr);
    QTest::mouseClick(box->BitBtnNewPassword, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifyUserPassword", "03057")});
    // The missing current password is noticed before the first prompt, so no new password is asked
    // for in vain.
    EXPECT_EQ(asked, 0);

    // The comparison respects case, so abcd and ABCD differ. The rows with seven characters and
    // with a letter outside ASCII give one answer only, as the first is already refused.
    // Cancelling the second prompt ends the change without a message.
    const struct {
        std::vector<std::optional<QString>> Answers;
        QString Message;
    } refused[] = {
        {{QStringLiteral("abcd"), QStringLiteral("ABCD")}, GetLanguageText("frmModifyUserPassword", "03056")},
        {{QStringLiteral("abcd"), QString()}, GetLanguageText("frmLogIn", "00209")},
        {{QStringLiteral("abcdefg")}, GetLanguageText("frmNewSecu", "00100")},
        {{QStringLiteral("pässe")}, GetLanguageText("frmNewSecu", "00101")},
        {{QStringLiteral("abcd"), std::nullopt}, QString()},
    };
    for (const auto& c : refused) {
        TestMessages().Clear();
        // assign also drops answers left over from the row before, and the current password is
        // typed again because an attempt may have emptied the edit.
        answers.assign(c.Answers.begin(), c.Answers.end());
        box->Edit1->setText(QStringLiteral("123456"));
        QTest::mouseClick(box->BitBtnNewPassword, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, c.Message.isEmpty() ? QStringList{} : QStringList{c.Message});
        // The log is not cleared between rows, so the 0 holds for all rows up to this one.
        EXPECT_EQ(Sent(PasswordChange), 0u) << "nothing is sent before both answers agree";
    }

    TestMessages().Clear();
    answers = {QStringLiteral("abcd"), QStringLiteral("abcd")};
    box->Edit1->setText(QStringLiteral("123456"));
    QTest::mouseClick(box->BitBtnNewPassword, Qt::LeftButton);
    // After F8 come two fields of six bytes, the current password and then the new one; abcd is
    // filled up with two zeros, which makes 13 bytes.
    EXPECT_EQ(LastSent(PasswordChange), Bytes({0xF8, '1', '2', '3', '4', '5', '6', 'a', 'b', 'c', 'd', 0, 0}));
    EXPECT_EQ(SimSecurityPassword(*modules[1]), Bytes({'a', 'b', 'c', 'd', 0, 0}));
    EXPECT_TRUE(box->Edit1->text().isEmpty());
    ExpectNoMessages();

    answers = {QStringLiteral("wxyz"), QStringLiteral("wxyz")};
    box->Edit1->setText(QStringLiteral("123456"));
    QTest::mouseClick(box->BitBtnNewPassword, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmModifyUserPassword", "03060")})
        << "the old password no longer opens the module";
    // The refused change must leave the password from the successful one in place, not wxyz.
    EXPECT_EQ(SimSecurityPassword(*modules[1]), Bytes({'a', 'b', 'c', 'd', 0, 0}));
}

TEST(NewSecuPasswords, AFieldHoldsAtMostSixPrintableASCIICharacters)
{
    // Everything from space to ~ is accepted. A tab is ASCII but not printable, so it gives the
    // same fault as an accented letter.
    const struct {
        const char* Typed;
        TNewSecuPasswordFault Fault;
    } cases[] = {
        {"", TNewSecuPasswordFault::Empty},        {"1234", TNewSecuPasswordFault::None},
        {"a B~!6", TNewSecuPasswordFault::None},   {"1234567", TNewSecuPasswordFault::TooLong},
        {"\xC3\xA9t\xC3\xA9", TNewSecuPasswordFault::NotAscii}, {"ab\tc", TNewSecuPasswordFault::NotAscii},
    };
    // fromUtf8 turns the two bytes C3 A9 into one character, so that row has three characters and
    // is refused for its letters, not for its length.
    for (const auto& c : cases)
        EXPECT_EQ(NewSecuPasswordFault(QString::fromUtf8(c.Typed)), c.Fault) << c.Typed;
    EXPECT_EQ(NewSecuClearPayload(QStringLiteral("1234")), Bytes({0xF8, '1', '2', '3', '4', 0, 0}));
    // The size does not depend on what was typed: 1 + 6 + 6 is 13 even with a new password of two
    // characters.
    EXPECT_EQ(NewSecuPasswordChangePayload(QStringLiteral("123456"), QStringLiteral("ab")).size(), 13);
}

} // namespace

} // namespace test_NewSecurityHistoryBus
