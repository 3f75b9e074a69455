// The touch screens' address list (TfrmTSIP) on a throw-away project, driven as the installer does it (typing
// into the address fields, clicking the buttons and the grid) in both languages: addresses added, modified and
// deleted read back from tblGraphicsIPInfo; fields out of range, duplicates and an unselected row are refused
// with their messages and write nothing.

#include "tests/support/TestEnvironment.h"
#include "tests/touchscreen/TouchScreenTestSupport.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "touchscreen/link/unitTSIP.h"
#include "touchscreen/link/zanScreenAddressStore.h"
#include "touchscreen/zanTouchScreenForms.h"
#include "ui/forms/zanFormRegistry.h"
#include "ui/grids/zanStringGrid.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

namespace test_TSIP {

namespace {

class TSIPTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        UseLanguage(1);
    }
    void TearDown() override
    {
        window.reset();
        TZanTest::TearDown();
    }
    static void UseLanguage(quint8 language)
    {
        OpenLanguageFile(language);
        LanguageType = language;
    }
    void Open()
    {
        window = std::make_unique<TfrmTSIP>();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        TestMessages().Clear();
    }
    // Types into a field as the installer does: the field emptied first, then the keys.
    static void Type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        field->home(false);
        // QTest types ASCII keys only; a Chinese character comes as the text of a key event, as an input method
        // hands it over.
        for (const QChar character : text) {
            if (character.unicode() < 0x80)
                QTest::keyClick(field, character.toLatin1());
            else
                QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(character), Qt::NoModifier);
        }
    }
    void Add(const QString& address, const QString& remark)
    {
        Type(window->maskeditAddIP, address);
        Type(window->editAddNewRemark, remark);
        QTest::mouseClick(window->bitbtnAddNewIP, Qt::LeftButton);
    }
    void SelectRow(int row)
    {
        TZanStringGrid* grid = window->strgrdIP;
        const QRect cell = grid->visualRect(grid->model()->index(grid->TableRow(row), 1));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
        ASSERT_EQ(grid->Row(), row);
    }
    static QStringList Stored() { return TableRows("select ID, IP, Remark from tblGraphicsIPInfo order by ID"); }
    QStringList Shown() const
    {
        QStringList rows;
        for (int row = 1; row < window->strgrdIP->RowCount(); ++row)
            rows << QStringList{window->strgrdIP->Cells(1, row), window->strgrdIP->Cells(2, row),
                                window->strgrdIP->Cells(3, row)}
                        .join(',');
        return rows;
    }
    QString ModifyFields() const
    {
        return QStringList{window->lblCurIDValue->text(), window->maskeditEditIP->text(), window->editEditRemark->text()}
            .join(',');
    }

    std::unique_ptr<TfrmTSIP> window;
};

class TSIPInLanguage : public TSIPTest, public testing::WithParamInterface<quint8> {};

TEST_P(TSIPInLanguage, AddressesAddedModifiedAndDeletedReadBack)
{
    UseLanguage(GetParam());
    Open();
    EXPECT_EQ(window->windowTitle(), GetLanguageText("other", "00023"));
    EXPECT_EQ(Shown(), QStringList({",,"})) << "one empty row without addresses";

    Add("127.0.0.2", "Hall \"east\" 'screen'");
    // The second one from the keyboard alone: the address, Tab to the remark, Tab to the button, Space.
    Type(window->maskeditAddIP, "127.0.0.3");
    QTest::keyClick(window->maskeditAddIP, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->editAddNewRemark);
    Type(window->editAddNewRemark, QStringLiteral("书房"));
    QTest::keyClick(window->editAddNewRemark, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), window->bitbtnAddNewIP);
    QTest::keyClick(window->bitbtnAddNewIP, Qt::Key_Space);
    const QString added = GetLanguageText("other", "00027");
    EXPECT_EQ(TestMessages().Messages, QStringList({added, added}));
    EXPECT_EQ(Stored(), QStringList({"1,127.0.0.2,Hall east screen", QStringLiteral("2,127.0.0.3,书房")}));
    EXPECT_EQ(Shown(), QStringList({"1,127.0.0.2,Hall east screen", QStringLiteral("2,127.0.0.3,书房")}));
    EXPECT_EQ(ModifyFields(), "1,127.0.0.2,Hall east screen");

    // Modify the second row: a new address and remark, shown in its row without reloading the grid.
    SelectRow(2);
    EXPECT_EQ(ModifyFields(), QStringLiteral("2,127.0.0.3,书房"));
    Type(window->maskeditEditIP, "127.0.0.4");
    Type(window->editEditRemark, "Study");
    TestMessages().Clear();
    QTest::mouseClick(window->bitbtnModifyIP, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("other", "00029")}));
    EXPECT_EQ(Stored(), QStringList({"1,127.0.0.2,Hall east screen", "2,127.0.0.4,Study"}));
    EXPECT_EQ(Shown(), QStringList({"1,127.0.0.2,Hall east screen", "2,127.0.0.4,Study"}));

    // Delete asks first: no keeps the row, yes deletes it; the last one gone leaves one empty row.
    TestMessages().Clear();
    TestMessages().Answers = {false, true};
    QTest::mouseClick(window->bitbtnDel, Qt::LeftButton);
    EXPECT_EQ(Stored().size(), 2);
    QTest::mouseClick(window->bitbtnDel, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Questions, QStringList(2, GetLanguageText("other", "00031")));
    EXPECT_EQ(Stored(), QStringList({"1,127.0.0.2,Hall east screen"}));
    EXPECT_EQ(Shown(), QStringList({"1,127.0.0.2,Hall east screen"}));
    TestMessages().Answers = {true};
    QTest::mouseClick(window->bitbtnDel, Qt::LeftButton);
    EXPECT_EQ(Stored(), QStringList());
    EXPECT_EQ(Shown(), QStringList({",,"}));
    EXPECT_EQ(ModifyFields(), ",...,") << "the address field shows only its dots";

    // Esc closes the list; what was written stays.
    QTest::keyClick(window->strgrdIP, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, TSIPInLanguage, testing::Values(quint8(0), quint8(1)));

TEST_F(TSIPTest, BadFieldsAndDuplicatesAreRefusedWithTheirMessagesAndWriteNothing)
{
    ASSERT_TRUE(TScreenAddressStore::Add("127.0.0.2", "Hall"));
    ASSERT_TRUE(TScreenAddressStore::Add("127.0.0.3", "Study"));
    Open();
    const QString notANumber = GetLanguageText("public", "99904");
    const QString outOfRange = GetLanguageText("public", "99905") + " 0-254";
    const QString taken = GetLanguageText("other", "00026");
    const struct {
        const char* Address;
        QString Message;
    } cases[] = {
        {"127.0.0.255", outOfRange}, {"255.0.0.1", outOfRange}, {"127.0..1", notANumber},
        {"", notANumber},            {"127.0.0.2", taken},      {"127.000.0.02", taken},
    };
    const QStringList stored = Stored();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Address);
        TestMessages().Clear();
        Add(QLatin1String(c.Address), "New");
        EXPECT_EQ(TestMessages().Messages, QStringList({c.Message}));
        EXPECT_EQ(Stored(), stored);
        EXPECT_TRUE(window->bitbtnAddNewIP->isEnabled());
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Address);
        if (c.Message == taken)
            continue;
        SelectRow(2);
        TestMessages().Clear();
        Type(window->maskeditEditIP, QLatin1String(c.Address));
        QTest::mouseClick(window->bitbtnModifyIP, Qt::LeftButton);
        EXPECT_EQ(TestMessages().Messages, QStringList({c.Message}));
        EXPECT_EQ(Stored(), stored);
    }

    // Modifying a row to another row's address is refused; to its own address it is allowed.
    SelectRow(2);
    TestMessages().Clear();
    Type(window->maskeditEditIP, "127.0.0.2");
    QTest::mouseClick(window->bitbtnModifyIP, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList({taken}));
    EXPECT_EQ(Stored(), stored);
    TestMessages().Clear();
    Type(window->maskeditEditIP, "127.0.0.3");
    Type(window->editEditRemark, "Study room");
    QTest::mouseClick(window->bitbtnModifyIP, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages, QStringList({GetLanguageText("other", "00029")}));
    EXPECT_EQ(Stored(), QStringList({"1,127.0.0.2,Hall", "2,127.0.0.3,Study room"}));
}

TEST_F(TSIPTest, WithoutASelectedAddressModifyAndDeleteSaySo)
{
    Open();
    ASSERT_EQ(window->lblCurIDValue->text(), QString());
    TestMessages().Clear();
    Type(window->maskeditEditIP, "127.0.0.9");
    QTest::mouseClick(window->bitbtnModifyIP, Qt::LeftButton);
    QTest::mouseClick(window->bitbtnDel, Qt::LeftButton);
    EXPECT_EQ(TestMessages().Messages,
              QStringList({GetLanguageText("other", "00028"), GetLanguageText("other", "00030")}));
    EXPECT_EQ(TestMessages().Questions, QStringList());
    EXPECT_EQ(Stored(), QStringList());
}

TEST_F(TSIPTest, TheWindowIsRegisteredByName)
{
    RegisterTouchScreenForms();
    std::unique_ptr<QWidget> made(CreateRegisteredForm("frmTSIP"));
    EXPECT_NE(dynamic_cast<TfrmTSIP*>(made.get()), nullptr);
}

} // namespace

} // namespace test_TSIP
