// The platform's message boxes: a short message under a long window caption keeps the caption readable.
#include "tests/support/TestEnvironment.h"
#include "ui/zanMessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>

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

} // namespace
