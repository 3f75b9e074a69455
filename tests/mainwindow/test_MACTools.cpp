// The MAC counter and log, the MAC management window and the MAC editor, against simulated devices on the fake
// clock, in a temporary user folder (the log and the editor's counter live there).
#include "tests/mainwindow/BusToolTestSupport.h"
#include "mainwindow/tools/unitMACManage.h"
#include "mainwindow/tools/unitModifyMAC.h"
#include "comm/transport/zanCommState.h"
#include "foundation/program/zanLocalAddress.h"
#include "foundation/text/zanConvert.h"
#include "mainwindow/tools/zanMACNumbers.h"
#include "foundation/program/zanPasswordHash.h"
#include "foundation/program/zanProfileIni.h"
#include "foundation/program/zanProgramDir.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace test_MACTools {

namespace {

const QString ServicePassword = QStringLiteral("58417760495");

// Value-initialising the array leaves bytes not named in the list at zero. The copy checks no
// length, so a list must hold no more values than TMACBytes has room for.
TMACBytes Bytes(std::initializer_list<quint8> bytes)
{
    TMACBytes mac{};
    std::copy(bytes.begin(), bytes.end(), mac.begin());
    return mac;
}

// The first byte is the most significant and a carry runs from the last byte towards it. With 7
// followed by seven 255s, adding one clears the seven low bytes and lifts the first to 8. When all
// eight are 255 there is no successor, and the result is empty.
TEST(MACNumbers, NextMACCountsTheEightBytesAsOneNumber)
{
    struct Case {
        TMACBytes last;
        std::optional<TMACBytes> next;
    };
    const Case cases[] = {
        {Bytes({1, 2, 3, 4, 5, 6, 7, 8}), Bytes({1, 2, 3, 4, 5, 6, 7, 9})},
        {Bytes({0, 0, 0, 0, 0, 0, 0, 255}), Bytes({0, 0, 0, 0, 0, 0, 1, 0})},
        {Bytes({0, 0, 0, 0, 0, 0, 10, 255}), Bytes({0, 0, 0, 0, 0, 0, 11, 0})},
        {Bytes({7, 255, 255, 255, 255, 255, 255, 255}), Bytes({8, 0, 0, 0, 0, 0, 0, 0})},
        {Bytes({255, 255, 255, 255, 255, 255, 255, 255}), std::nullopt},   // used up: never wraps to 0
    };
    // The decimal text of the starting MAC is printed on failure, so the broken row can be told
    // from the others.
    for (const Case& c : cases)
        EXPECT_EQ(NextMAC(c.last), c.next) << MACDecimalText(c.last).toStdString();
}

TEST(MACNumbers, MACTextsAreEightByteFields)
{
    // The second argument is the number base applied to each field: 255 is the largest field in
    // base 10, and ff is the same value in base 16. Upper and lower case digits and a single digit
    // such as 0 are accepted.
    EXPECT_EQ(ParseMACText("1.2.3.4.5.6.7.255", 10), Bytes({1, 2, 3, 4, 5, 6, 7, 255}));
    EXPECT_EQ(ParseMACText("0A.ff.0.1.2.3.4.5", 16), Bytes({10, 255, 0, 1, 2, 3, 4, 5}));
    // Each text breaks one rule: too few fields, too many, a value above 255, an empty last field,
    // a sign, a character that is no digit, and no text at all. A minus or plus sign is refused
    // even though a general number conversion would take +1 as 1.
    for (const char* bad : {"1.2.3.4.5.6.7", "1.2.3.4.5.6.7.8.9", "1.2.3.4.5.6.7.256", "1.2.3.4.5.6.7.", "1.2.3.4.5.6.7.-1",
                            "1.2.3.4.5.6.7.+1", "1.2.3.4.5.6.7.x", ""})
        EXPECT_EQ(ParseMACText(bad, 10), std::nullopt) << bad;
    // Qt's number conversions accept an 0x prefix in base 16, so refusing it has to be a rule of
    // the MAC parser itself.
    EXPECT_EQ(ParseMACText("0x1.2.3.4.5.6.7.8", 16), std::nullopt);
    // Output is stricter than input: two digits per field, padded with zero and in upper case, so
    // 10 becomes 0A and 0 becomes 00.
    EXPECT_EQ(MACHexText(Bytes({0, 10, 255, 1, 2, 3, 4, 5})), QStringLiteral("00.0A.FF.01.02.03.04.05"));
}

// Gives each test one simulated device at subnet 1, device 10 with a known starting MAC, together
// with a saved search result for the same address, so both the bus and the database know it.
class MACTools : public TBusToolTest {
protected:
    void SetUp() override
    {
        TBusToolTest::SetUp();
        userDir = std::make_unique<TTempUserDir>();
        QDir().mkpath(userDir->Path() + "/language");
        // The bus keeps the device; hall only points to it and must not be deleted or used after
        // the base class has torn the bus down.
        hall = &bus.AddDevice(1, 10, 423, "Hall", QByteArray::fromHex("5A56000000000A01"));
        SaveSearchedDevice(1, 10, 423, 0, 0, true, QStringLiteral("Hall"), true);
    }
    // Undoes SetUp in reverse: the temporary user folder is released before the base fixture is
    // taken down.
    void TearDown() override
    {
        userDir.reset();
        TBusToolTest::TearDown();
    }
    // Replaces the whole log. The folder is made first because QFile creates a file but no missing
    // directories. The file closes when the helper returns, so the content is on disk for whatever
    // reads it next.
    static void WriteLog(const QByteArray& content)
    {
        QDir().mkpath(MACLogFolder());
        QFile log(MACLogFilePath());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(content);
    }
    // A missing log gives a marker text rather than empty bytes, so a comparison with an empty log
    // cannot pass by accident.
    static QByteArray Log()
    {
        QFile log(MACLogFilePath());
        return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray("(missing)");
    }
    // Reads the MAC from the database row instead of the device, which lets a test check that a
    // successful write reached both places.
    static QString StoredMAC()
    {
        QString mac;
        GetSearchResultFrmDB(QStringLiteral("select MAC from tmpDevice where SubNetID=1 and DeviceID=10"),
                             QStringLiteral("MAC"), QString(), mac);
        return mac;
    }
    static TProfileIni LanguageSettings() { return TProfileIni(UserFilePath(UserFile::LanguageChoice)); }

    std::unique_ptr<TTempUserDir> userDir;
    TSimDevice* hall = nullptr;
};

TEST_F(MACTools, LogGivesTheLastMACAndTakesNewRecords)
{
    EXPECT_EQ(GetLastMAC(), QStringLiteral("0.0.0.0.0.0.0.0")) << "no log";
    // Fixing the address makes the computer field of the record predictable.
    PCIPAddr = QStringLiteral("127.0.0.1");
    WriteLog("");
    const std::unique_ptr<QFile> log = OpenMACLogForAppend();
    ASSERT_NE(log, nullptr);
    ASSERT_TRUE(AppendMACRecord(*log, QStringLiteral("0.0.0.0.0.0.1.0")));
    // Closing flushes the buffered record; Log() reads through a second QFile and could otherwise
    // miss it.
    log->close();
    // One record has the form line feed, fields, carriage return, line feed. Splitting at line
    // feeds therefore gives an empty piece, the record with its carriage return still attached,
    // and an empty piece after the end.
    const QList<QByteArray> lines = Log().split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].isEmpty()) << "a record starts with a line feed";
    const QList<QByteArray> fields = lines[1].split(',');
    ASSERT_EQ(fields.size(), 3) << lines[1].toStdString();
    EXPECT_EQ(fields[1],
              TextToBusBytes(QStringLiteral("计算机名:") + GetHostComputerName() + QStringLiteral("(IP:127.0.0.1)")));
    EXPECT_EQ(fields[2], QByteArray("0.0.0.0.0.0.1.0\r"));
    EXPECT_EQ(GetLastMAC(), QStringLiteral("0.0.0.0.0.0.1.0"));

    // The record is followed by bare line ends and by a line of two spaces, so a line of blanks
    // has to count as empty too.
    WriteLog("\n2024-01-02 10:00:00,PC(IP:127.0.0.1),1.2.3.4.5.6.7.8\r\n\r\n\n  \r\n");
    EXPECT_EQ(GetLastMAC(), QStringLiteral("1.2.3.4.5.6.7.8")) << "empty lines at the end are passed over";
    EXPECT_EQ(GetNextMAC(), QStringLiteral("1.2.3.4.5.6.7.9"));
}

TEST_F(MACTools, ManagementGivesTheNextMACAndRecordsIt)
{
    auto window = Build<TfrmMACManage>();
    window->FormCreate();
    EXPECT_TRUE(QDir(MACLogFolder()).exists()) << "the log's folder is made";
    ASSERT_EQ(TestMessages().Messages.size(), 1) << "the log is missing";
    EXPECT_TRUE(TestMessages().Messages[0].startsWith(QDir::toNativeSeparators(MACLogFilePath())));

    window->editSubNetID->setText(QStringLiteral("1"));
    window->editDeviceID->setText(QStringLiteral("10"));
    // Without a log the last MAC is unknown, so the save stops with a second message before
    // anything goes onto the bus.
    window->bitbtnSaveMACClick();
    EXPECT_EQ(TestMessages().Messages.size(), 2);
    EXPECT_TRUE(bus.Requests.empty()) << "no log, no MAC";

    // The log counts in decimal while the device, the database and the labels show hexadecimal.
    // Here 255 in the last field carries over, giving 0.0.0.0.0.0.1.0 in the log and
    // 00.00.00.00.00.00.01.00 elsewhere.
    WriteLog("\nearlier,PC(IP:1.1.1.1),0.0.0.0.0.0.0.255\r\n");
    window->bitbtnSaveMACClick();
    EXPECT_EQ(hall->MAC(), QByteArray::fromHex("0000000000000100"));
    EXPECT_TRUE(Log().endsWith(",0.0.0.0.0.0.1.0\r\n"));
    EXPECT_EQ(StoredMAC(), QStringLiteral("00.00.00.00.00.00.01.00"));
    EXPECT_EQ(window->lblLastMAC->text(), QStringLiteral("00.00.00.00.00.00.01.00"));
    EXPECT_EQ(window->lblCurMACValue->text(), QStringLiteral("00.00.00.00.00.00.01.00"));
    EXPECT_EQ(window->stxtResult->text(), QStringLiteral("设置成功!"));

    // Nothing is given out, and nothing recorded, when the MACs are used up, the device refuses or the user
    // may not change devices.
    struct Case {
        const char* name;
        QByteArray log;
        bool refuses;
        bool mayModify;
        QString message;
        // Expected number of 0xF001 requests: one when the device is asked and refuses, none when
        // the save stops before reaching the bus.
        int questions;
    };
    const Case cases[] = {
        {"used up", "\nx,y,255.255.255.255.255.255.255.255\r\n", false, true, QStringLiteral("MAC已满!"), 0},
        {"refused", "\nx,y,0.0.0.0.0.0.2.0\r\n", true, true, Text("public", "99917"), 1},
        {"no right", "\nx,y,0.0.0.0.0.0.2.0\r\n", false, false, Text("frmMainZanVelmora", "00920"), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteLog(c.log);
        // Messages and requests pile up across saves, and both are compared exactly below, so each
        // case starts with empty lists.
        TestMessages().Clear();
        bus.Requests.clear();
        hall->RefuseWrites = c.refuses;
        LogInAs(true, c.mayModify);
        CurUserIsAdmin = c.mayModify;
        window->bitbtnSaveMACClick();
        EXPECT_EQ(TestMessages().Messages, QStringList{c.message});
        EXPECT_EQ(Sent(0xF001), c.questions);
        EXPECT_EQ(Log(), c.log) << "nothing recorded";
        // The device still holds the MAC from the successful save above.
        EXPECT_EQ(hall->MAC(), QByteArray::fromHex("0000000000000100"));
        // The success text of the earlier save must be gone, or a failed attempt would look like a
        // completed one.
        EXPECT_TRUE(window->stxtResult->text().isEmpty());
    }
}

TEST_F(MACTools, ManagementReadsAMACAndKeepsTheAddress)
{
    auto window = Build<TfrmMACManage>();
    window->editSubNetID->setText(QStringLiteral("1"));
    window->editDeviceID->setText(QStringLiteral("10"));
    window->bitbtnRefreshClick();
    EXPECT_EQ(window->lblCurMACValue->text(), QStringLiteral("5A.56.00.00.00.00.0A.01"));

    // The second save replaces the first: one row remains, and it holds device 11.
    window->bitbtnSaveAddrClick();
    window->editDeviceID->setText(QStringLiteral("11"));
    window->bitbtnSaveAddrClick();
    EXPECT_EQ(TestMessages().Messages, QStringList({QStringLiteral("保存成功!"), QStringLiteral("保存成功!")}));
    EXPECT_EQ(Count("select count(*) from tblMACManage"), 1);
    EXPECT_EQ(Count("select DeviceID from tblMACManage"), 11);

    auto reopened = Build<TfrmMACManage>();
    // The log has to be in place before FormCreate, which fills the last-MAC label from it. The
    // address fields come from the saved row, not from the first window.
    WriteLog("\nx,y,1.2.3.4.5.6.7.8\r\n");
    reopened->FormCreate();
    EXPECT_EQ(reopened->editDeviceID->text(), QStringLiteral("11"));
    EXPECT_EQ(reopened->lblLastMAC->text(), QStringLiteral("01.02.03.04.05.06.07.08"));

    window->editSubNetID->setText(QStringLiteral("x1"));
    // The change handler is called directly. Text that is no number is left selected, so the next
    // keystroke replaces it.
    window->editSubNetIDChange();
    EXPECT_TRUE(window->editSubNetID->hasSelectedText());
}

TEST_F(MACTools, ServicePasswordIsAHashedSetting)
{
    EXPECT_TRUE(IsMACEditorPassword(ServicePassword));
    EXPECT_FALSE(IsMACEditorPassword(ServicePassword + "0"));
    EXPECT_FALSE(IsMACEditorPassword(QString()));
    // The stored value is read straight from its table to show that it has the form of a hash and
    // does not contain the password in clear.
    QString stored;
    GetSearchResultFrmDB(QStringLiteral("select PSW from tblMACModifyPassword"), QStringLiteral("PSW"), QString(), stored);
    EXPECT_TRUE(IsPasswordHash(stored));
    EXPECT_FALSE(stored.contains(ServicePassword));
}

TEST_F(MACTools, EditorUnlocksOnlyForAnAdministratorWithTheServicePassword)
{
    auto editor = Build<TfrmModifyMAC>();
    struct Case {
        const char* name;
        bool isAdmin;
        QString typed;
        bool unlocked;
        QStringList messages;
    };
    const Case cases[] = {
        {"nothing typed", true, QString(), false, {}},
        {"not an administrator", false, ServicePassword, false, {Text("frmModifyMAC", "00001")}},
        {"wrong password", true, QStringLiteral("12345678901"), false, {}},
        {"the service password", true, ServicePassword, true, {}},
    };
    // One editor serves all the cases, so the case that unlocks it stands last and the earlier
    // ones are judged from the locked state. A wrong password gives no message, whereas a missing
    // administrator right does, even with the correct password.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestMessages().Clear();
        LogInAs(c.isAdmin, true);
        editor->editPassedWord->setText(c.typed);
        editor->bibtnOKClick();
        EXPECT_EQ(editor->IsUnlocked(), c.unlocked);
        EXPECT_EQ(editor->grpModifyMAC->isEnabled(), c.unlocked);
        EXPECT_EQ(TestMessages().Messages, c.messages);
        EXPECT_TRUE(editor->editPassedWord->text().isEmpty()) << "what was typed is not kept";
    }
    QFile settings(UserFilePath(UserFile::LanguageChoice));
    // The settings file need not exist; if it does not, nothing was stored and there is nothing to
    // search.
    if (settings.open(QIODevice::ReadOnly)) {
        const QByteArray content = settings.readAll();
        EXPECT_FALSE(content.contains("12345678901"));
        EXPECT_FALSE(content.contains(ServicePassword.toLatin1()));
    }
}

TEST_F(MACTools, EditorGivesTheNextMACOfItsCounter)
{
    TProfileIni settings = LanguageSettings();
    // The counter is kept as one hexadecimal setting per byte, MAC1 to MAC8. Only the last two are
    // set here and the others count as zero, so the next MAC after 0A.FF is 0B.00.
    settings.WriteString("MAC", "MAC7", "0A");
    settings.WriteString("MAC", "MAC8", "FF");
    auto editor = Build<TfrmModifyMAC>();
    ASSERT_EQ(editor->cboDeviceInAS->count(), 1);
    EXPECT_TRUE(editor->cboDeviceInAS->itemText(0).startsWith(QStringLiteral("1-10-")));
    editor->cboDeviceInAS->setCurrentIndex(0);

    editor->bibtnModifyClick();
    EXPECT_TRUE(bus.Requests.empty()) << "locked";
    editor->editPassedWord->setText(ServicePassword);
    editor->bibtnOKClick();

    editor->bibtnReadClick();
    EXPECT_EQ(editor->maskeditMAC->text(), QStringLiteral("5A.56.00.00.00.00.0A.01"));

    editor->bibtnModifyClick();
    EXPECT_EQ(hall->MAC(), QByteArray::fromHex("0000000000000B00"));
    EXPECT_EQ(editor->MaskEditAutoMAC->text(), QStringLiteral("00.00.00.00.00.00.0B.00"));
    // The editor changed the file through its own access, so this object must read it again to see
    // the new values.
    settings.Reload();
    EXPECT_EQ(settings.ReadString("MAC", "MAC7"), QStringLiteral("0B"));
    EXPECT_EQ(settings.ReadString("MAC", "MAC8"), QStringLiteral("00"));
    // This field was not set beforehand; saving the counter writes the leading bytes too.
    EXPECT_EQ(settings.ReadString("MAC", "MAC1"), QStringLiteral("00"));
    EXPECT_EQ(StoredMAC(), QStringLiteral("00.00.00.00.00.00.0B.00"));

    // A refused write leaves the counter as it was; used-up MACs are not written at all.
    hall->RefuseWrites = true;
    editor->bibtnModifyClick();
    settings.Reload();
    // The counter still ends in 0B.00. Had the refused write advanced it, MAC8 would now be 01.
    EXPECT_EQ(settings.ReadString("MAC", "MAC8"), QStringLiteral("00"));
    hall->RefuseWrites = false;
    // The same open editor must notice this change, so it has to take the counter from the
    // settings at each click and not from a value remembered earlier.
    for (int field = 1; field <= 8; ++field)
        settings.WriteString("MAC", QString("MAC%1").arg(field), "FF");
    bus.Requests.clear();
    TestMessages().Clear();
    editor->bibtnModifyClick();
    EXPECT_EQ(TestMessages().Messages, QStringList{QStringLiteral("MAC已满!")});
    EXPECT_TRUE(bus.Requests.empty());

    // A MAC typed by hand, in hexadecimal.
    editor->meditManual->setText(QStringLiteral("0A.0B.0C.0D.0E.0F.10.11"));
    editor->bibtnManualClick();
    EXPECT_EQ(hall->MAC(), QByteArray::fromHex("0A0B0C0D0E0F1011"));
    EXPECT_EQ(StoredMAC(), QStringLiteral("0A.0B.0C.0D.0E.0F.10.11"));

    // Without the modify right nothing is written.
    LogInAs(true, false);
    CurUserIsAdmin = false;
    bus.Requests.clear();
    editor->meditManual->setText(QStringLiteral("01.01.01.01.01.01.01.01"));
    editor->bibtnManualClick();
    editor->bibtnModifyClick();
    EXPECT_TRUE(bus.Requests.empty());
}

} // namespace

} // namespace test_MACTools
