/*
 * Checks that short interface texts change with the language chosen through UseLanguage, and that
 * the two state icons exist and can be drawn.
 */
#include "tests/support/TestEnvironment.h"
#include "foundation/text/zanLanguage.h"

#include <QFile>
#include <QIcon>

namespace test_Language {

namespace {

class Language : public TLanguageTest {};

TEST_F(Language, SmallTextsFollowTheLanguage)
{
    UseLanguage(0);
    // Kept from the Chinese setting so that it can be compared after the switch to English.
    const QString deviceChn = GetWayOfGetData(0);
    EXPECT_EQ(GetInvalidGroupName(10000), QString::fromUtf8("无效"));
    UseLanguage(1);
    EXPECT_EQ(GetWayOfGetData(0), "Read from device");
    EXPECT_EQ(GetWayOfGetData(1), "Read from database");
    EXPECT_NE(deviceChn, GetWayOfGetData(0));
    EXPECT_FALSE(deviceChn.isEmpty());
    // Only 0 and 1 have a text; another code gives an empty string.
    EXPECT_EQ(GetWayOfGetData(2), "");
    EXPECT_EQ(GetInvalidGroupName(10000), "Invalid");
    // 10000 is named invalid, while 9999, just below it, gets no text.
    EXPECT_EQ(GetInvalidGroupName(9999), "");
    EXPECT_EQ(OnOffText(true), "ON");
    EXPECT_EQ(OnOffText(false), "OFF");
}

TEST_F(Language, StateIconsShipWithTheProgram)
{
    for (const bool state : {true, false}) {
        const QString path = GetStateIconPath(state);
        EXPECT_TRUE(path.endsWith(state ? "Icon/32By32/tick.ico" : "Icon/32By32/Delete.ico"));
        ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
        // A file can exist and still not decode; a null pixmap would reveal that.
        EXPECT_FALSE(QIcon(path).pixmap(32).isNull());
    }
}

} // namespace

} // namespace test_Language
