// The backup window's object range of the switch and linear sensors against simulated sensors in this process
// (fake clock), as an installer types it: a range outside the type's objects or ending before it starts is
// named with the faulty edit focused and nothing is sent, a text that is no number becomes "1", and the range
// typed is the range read.

#include "tests/endtoend/backup/SensorBackupTestSupport.h"
#include "tests/support/CommTestSupport.h"
#include "tests/support/SimLoopTransport.h"
#include "backup/unitDataBackup.h"
#include "backup/zanBackupForms.h"
#include "devices/remote/zanRemoteFamily.h"
#include "devices/sensor/zanSensorFamily.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/catalogue/zanLookup.h"
#include "foundation/state/zanUserState.h"
#include "foundation/database/zanWorkTable.h"
#include "tools/busim/sim/zanSimSensor.h"
#include "ui/forms/zanFormLayout.h"
#include "ui/forms/zanFormRegistry.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace test_SensorBackupWindow {

namespace {

// The number in each name is the device type that SetUp pairs with it; the value is the device ID
// on subnet 1.
constexpr quint8 Linear81 = 40;
constexpr quint8 Motion125 = 41;
constexpr quint8 Linear91 = 42;

class TSensorBackupWindowTest : public TCommTest {
protected:
    void SetUp() override
    {
        TCommTest::SetUp();
        OpenLanguageFile(1);
        ScreenScaleX = ScreenScaleY = 1.0f;
        CurUserIsAdmin = true;
        IsLogIn = true;
        RegisterSensorFamily();
        RegisterRemoteFamily();
        RegisterBackupForms();
        RegisterSimSensorKinds();
        // Each sensor is registered twice: on the simulated bus, which Choose asks for its type,
        // and as a searched device. Both entries need the same subnet, ID and type.
        for (const auto& [id, type] : {std::pair<quint8, quint16>{Linear81, 81}, {Motion125, 125}, {Linear91, 91}}) {
            bus.AddDevice(1, id, type, QByteArrayLiteral("sensor"));
            SaveSearchedDevice(1, id, type, 0, 0, false, QString(), true);
        }
        SetBusTransport(&loop);
        ASSERT_TRUE(folder.isValid());
        window = qobject_cast<TfrmDataBackup*>(OpenOrCreateForm(QStringLiteral("frmDataBackup")));
        ASSERT_TRUE(window);
        // Messages raised while the window opened must not count in a test.
        TestMessages().Clear();
    }
    void TearDown() override
    {
        // The forms go before the base teardown and before the bus and transport members are
        // destroyed.
        for (QWidget* form : OpenForms())
            delete form;
        TestMessages().Clear();
        TCommTest::TearDown();
    }

    // Picks the sensor by hand-emitted signals, because setCurrentIndex alone does not emit
    // activated. The area comes first, and the device is then looked up in cboDevice. A failed
    // assertion here only leaves this helper; the calling test runs on.
    void Choose(quint8 id)
    {
        const quint16 type = bus.FindDevice(1, id)->DeviceType;
        window->cboDeviceArea->setCurrentIndex(window->cboDeviceArea->findData(GetDeviceAreaFrmDeviceType(type)));
        emit window->cboDeviceArea->activated(window->cboDeviceArea->currentIndex());
        // The closing dash makes the ID match whole: "1-4-" would not find "1-40-".
        const int item = window->cboDevice->findText(QStringLiteral("1-%1-").arg(id), Qt::MatchStartsWith);
        ASSERT_GE(item, 0);
        window->cboDevice->setCurrentIndex(item);
        emit window->cboDevice->activated(item);
    }
    // Sends key events instead of calling setText, so the edit reacts as it does to a user. With
    // an empty text only the Delete acts, which is how the case without an upper end is made.
    static void Type(QLineEdit* edit, const QString& text)
    {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }

    // Declared before the loop, whose initialiser takes it.
    TSimBus bus;
    TSimLoopTransport loop{bus, clock};
    QTemporaryDir folder;
    TfrmDataBackup* window = nullptr;
};

TEST_F(TSensorBackupWindowTest, RangeOutsideTheTypesObjectsIsNamedWithTheFaultyEditFocused)
{
    struct TCase {
        quint8 Sensor;
        const char* From;
        const char* To;
        QString Message;
        bool FromIsFaulty;
    };
    // Puts the type's highest object number in place of the % in the translated text.
    const auto limited = [](const char* key, const char* limit) {
        return GetLanguageText("frmSensorTouchPoint", key).replace('%', QLatin1String(limit));
    };
    window->show();
    // The limit is 8 for types 81 and 91 and 99 for type 125. With 9..9 both ends are too high and
    // the lower one is blamed; with 5..3 both are within 1..99, so the order is at fault and the
    // upper edit is blamed.
    for (const TCase& c : {TCase{Linear81, "1", "99", limited("03341", "8"), false},
                           TCase{Linear81, "9", "9", limited("03340", "8"), true},
                           TCase{Linear91, "1", "9", limited("03341", "8"), false},
                           TCase{Motion125, "0", "5", limited("03340", "99"), true},
                           TCase{Motion125, "5", "3", GetLanguageText("frmSensorTouchPoint", "03342"), false},
                           TCase{Motion125, "1", "", limited("03341", "99"), false}}) {
        SCOPED_TRACE(std::string(c.From) + ".." + c.To);
        Choose(c.Sensor);
        Type(window->editFrmObject, QLatin1String(c.From));
        Type(window->editToObject, QLatin1String(c.To));
        window->SetBackupPath(folder.filePath("range.db"));
        // Cleared after the choosing and typing, so that only what the click causes is counted.
        bus.Requests.clear();
        TestMessages().Clear();
        window->bitbtnBackup->click();
        EXPECT_EQ(TestMessages().Messages, QStringList{c.Message});
        QLineEdit* faulty = c.FromIsFaulty ? window->editFrmObject : window->editToObject;
        EXPECT_EQ(window->focusWidget(), faulty);
        // The whole text is selected, so the next key typed replaces it. For the empty upper end
        // both sides are empty.
        EXPECT_EQ(faulty->selectedText(), faulty->text());
        EXPECT_TRUE(bus.Requests.empty());
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}

TEST_F(TSensorBackupWindowTest, TextThatIsNoNumberBecomesOneAndTheRangeTypedIsTheRangeRead)
{
    Choose(Motion125);
    Type(window->editFrmObject, QStringLiteral("2"));
    TestMessages().Clear();
    // Typed without Type, which would delete the "2" first: the edit has to turn from "2" to "1"
    // on the stray letter.
    QTest::keyClicks(window->editFrmObject, QStringLiteral("x"));
    EXPECT_EQ(window->editFrmObject->text(), QStringLiteral("1"));
    EXPECT_EQ(TestMessages().Messages.size(), 1) << "the installer is told why";
    Type(window->editFrmObject, QStringLiteral("3"));
    Type(window->editToObject, QStringLiteral("5"));
    window->SetBackupPath(folder.filePath("range.db"));
    TestMessages().Clear();
    window->bitbtnBackup->click();
    EXPECT_EQ(TestMessages().Messages, QStringList{GetLanguageText("frmDataBackup", "00041")});
    std::vector<std::pair<int, int>> read;   // block, object
    // The casts keep bytes from 128 up from turning negative where char is signed.
    for (const QByteArray& payload : bus.PayloadsOf(0xD814))
        read.emplace_back(quint8(payload[1]), quint8(payload[2]));
    // Objects count from 0 in the payload, so 3..5 is read as 2, 3, 4, first for block 0 and then
    // for block 1. The comparison also fails on a repeated request or another order.
    EXPECT_EQ(read, (std::vector<std::pair<int, int>>{{0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}}));
}

} // namespace

} // namespace test_SensorBackupWindow
