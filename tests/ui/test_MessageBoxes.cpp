// The platform's message boxes: a short message under a long window caption keeps the caption readable.
#include "tests/support/TestEnvironment.h"
#include "ui/zanMessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>

namespace test_MessageBoxes {

namespace {

TEST(MessageBoxes, ABoxIsAtLeastAsWideAsItsTitleNeeds)
{
    const QString title = QStringLiteral("Address management: give a device a new address by its MAC");
    const auto shownWidth = [&](bool roomForTitle) {
        QMessageBox box(QMessageBox::NoIcon, title, QStringLiteral("Saved."), QMessageBox::Ok);
        if (roomForTitle)
            MakeRoomForTitle(box);
        box.show();
        QApplication::processEvents();
        const int width = box.width();
        box.close();
        return std::pair{width, TitleRoomWidth(box)};
    };
    const auto [plainWidth, room] = shownWidth(false);
    EXPECT_GT(room, QFontMetrics(QApplication::font()).horizontalAdvance(title));
    ASSERT_LT(plainWidth, room) << "a box sized by its short text alone leaves no room for the title";
    EXPECT_GE(shownWidth(true).first, room);
}

using MessageBoxButtons = TLanguageTest;

TEST_F(MessageBoxButtons, SpeakTheChosenLanguage)
{
    const struct {
        quint8 Language;
        const char* Ok;
        const char* Yes;
        const char* No;
        const char* Cancel;
        const char* YesToAll;
    } cases[] = {{0, "确定", "是", "否", "取消", "全部是"}, {1, "OK", "Yes", "No", "Cancel", "Yes to all"}};
    for (const auto& c : cases) {
        UseLanguage(c.Language);
        QMessageBox box(QMessageBox::Question, "caption", "text",
                        QMessageBox::Ok | QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel
                            | QMessageBox::YesToAll);
        CaptionMessageBoxButtons(box);
        EXPECT_EQ(box.button(QMessageBox::Ok)->text(), QString::fromUtf8(c.Ok));
        EXPECT_EQ(box.button(QMessageBox::Yes)->text(), QString::fromUtf8(c.Yes));
        EXPECT_EQ(box.button(QMessageBox::No)->text(), QString::fromUtf8(c.No));
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), QString::fromUtf8(c.Cancel));
        EXPECT_EQ(box.button(QMessageBox::YesToAll)->text(), QString::fromUtf8(c.YesToAll));
    }
}

} // namespace

} // namespace test_MessageBoxes
