// The audio window's radio, speech and FTP rules without a window: typed frequencies accepted and refused and
// the bytes they become, the station name as sent, stored choices, the function byte and the FTP items.
#include "devices/room/audio/pages/unitTuvradioPageRules.h"
#include "devices/room/audio/protocol/zanAudioRequests.h"

#include <gtest/gtest.h>

namespace test_TuvradioPageRules {

namespace {

TEST(TuvradioPageRules, FrequenciesAreCheckedPartByPartAndSentAsTenths)
{
    const struct {
        const char* Typed;
        std::optional<quint16> Tenths;
    } cases[] = {
        {"108.5", 1085}, {"87", 870},          {"87.0", 870},          {"99.", 990},       {"101.1.7", 1011},
        {"86.0", {}},    {"97.10", {}},        {"108.-1", {}},         {"109", {}},        {"", {}},
        {"N/A", {}},     {"abc.1", {}},        {".5", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed);
        EXPECT_EQ(RadioFrequencyTimesTen(QString::fromLatin1(c.Typed)), c.Tenths);
    }
    // On the bus: most significant byte first, the name's units low byte first, zeros behind.
    const QByteArray station = RadioStationRequest(3, *RadioFrequencyTimesTen(QStringLiteral("108.5")),
                                                   RadioNameToSend(QStringLiteral("  \"Jazz\" FM ")));
    ASSERT_EQ(station.size(), 43);
    EXPECT_EQ(station.left(3), QByteArray::fromHex("03043D"));
    EXPECT_EQ(station.mid(3, 14), QByteArray("J\0a\0z\0z\0 \0F\0M\0", 14));
    EXPECT_EQ(station.mid(17), QByteArray(26, '\0'));
}

TEST(TuvradioPageRules, AClearedNameIsSentAsFortyZeroBytes)
{
    EXPECT_EQ(RadioNameToSend(QStringLiteral("   ")), QString());
    EXPECT_EQ(RadioStationRequest(1, 975, RadioNameToSend(QStringLiteral("\"\""))).mid(3), QByteArray(40, '\0'));
}

TEST(TuvradioPageRules, StoredChoicesAboveOneCountAsTheFirst)
{
    EXPECT_EQ(AudioChoiceIndex(0), 0);
    EXPECT_EQ(AudioChoiceIndex(1), 1);
    EXPECT_EQ(AudioChoiceIndex(5), 0);
    EXPECT_EQ(AudioChoiceIndex(255), 0);
}

TEST(TuvradioPageRules, FunctionSwitchesMapToTheirBits)
{
    EXPECT_EQ(AudioFunctionItems().size(), 7);
    EXPECT_EQ(AudioFunctionItems().at(3), QStringLiteral("Web-radio"));
    EXPECT_EQ(AudioFunctionBits({true, false, false, true, false, false, true}), 0x49);
    EXPECT_EQ(AudioFunctionBits({false, false, false, false, false, false, false}), 0);
}

TEST(TuvradioPageRules, SpeechCommandsCarryThePosition)
{
    EXPECT_EQ(SpeakerCommand(0), QStringLiteral("[m3]"));
    EXPECT_EQ(SpeakerCommand(1), QStringLiteral("[m51]"));
    EXPECT_EQ(SpeechLevelCommand('s', 0), QStringLiteral("[s0]"));
    EXPECT_EQ(SpeechLevelCommand('v', 10), QStringLiteral("[v10]"));
    EXPECT_EQ(SpeechLevelCommand('t', 7), QStringLiteral("[t7]"));
    // A 300-byte text: L = 303 in front, the length modulo 256 behind it.
    EXPECT_EQ(AudioSpeechRequest(QByteArray(300, 'a')).left(3), QByteArray::fromHex("012F2C"));
}

TEST(TuvradioPageRules, FTPItemsAreTheAddressBytesOrTheTextPaddedWithZeros)
{
    EXPECT_EQ(FTPAddressValue(QStringLiteral("10.0.0.1")), QByteArray::fromHex("0A000001"));
    for (const char* bad : {"10.0.0", "10.0.0.1.2", "10.0.0.256", "a.b.c.d", ""})
        EXPECT_FALSE(FTPAddressValue(QString::fromLatin1(bad))) << bad;
    const quint8 stored[] = {10, 0, 0, 1};
    EXPECT_EQ(FTPAddressText(stored), QStringLiteral("10.0.0.1"));

    const std::optional<QByteArray> user = FTPTextValue(QStringLiteral("ftp&\"user\""));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->size(), FTPItemValueBytes);
    EXPECT_EQ(user->left(11), QByteArray("ftp&\"user\"\0", 11));
    EXPECT_TRUE(FTPTextValue(QString(30, QLatin1Char('p'))));
    // Too long for the player: refused rather than stored cut short.
    EXPECT_FALSE(FTPTextValue(QString(31, QLatin1Char('p'))));
    EXPECT_FALSE(FTPTextValue(QString(16, QChar(0x5BC6))));
}

} // namespace

} // namespace test_TuvradioPageRules
