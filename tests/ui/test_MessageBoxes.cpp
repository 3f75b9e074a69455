// The platform's message boxes: a short message under a long window caption keeps the caption readable.
#include "tests/support/TestEnvironment.h"
#include "foundation/text/zanMessage.h"
#include "ui/forms/zanMessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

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

// The window system titles a box without a caption with the program's name (as start-up sets it): the box shown
// by the platform's message and question is that wide too.
TEST(MessageBoxes, ABoxWithoutACaptionIsTitledAndSizedWithTheProgramsName)
{
    const QString name = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("Tavix Configuration Software"));
    const std::function<void()> asks[] = {
        [] { PlatformMessageSink().ShowMessage(QStringLiteral("Saved."), QString()); },
        [] { PlatformMessageSink().AskYesNo(nullptr, QStringLiteral("Delete?"), QString()); },
    };
    for (const auto& ask : asks) {
        QString title;
        int width = 0;
        int room = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            poll.stop();
            title = box->windowTitle();
            width = box->width();
            room = TitleRoomWidth(*box);
            box->done(0);
        });
        poll.start(10);
        ask();
        EXPECT_EQ(title, QStringLiteral("Tavix Configuration Software"));
        EXPECT_GE(width, room);
    }
    QCoreApplication::setApplicationName(name);
}

// A question withdrawn while it is open closes and counts as No; one that is answered keeps its answer, also
// after an earlier question was withdrawn. A sink that cannot close its box has a Yes given after the withdrawal
// ignored.
TEST(MessageBoxes, AWithdrawnQuestionClosesAndCountsAsNo)
{
    class TLateYes final : public IMessageSink {
    public:
        void ShowMessage(const QString&, const QString&) override {}
        bool AskYesNo(QWidget*, const QString&, const QString&) override
        {
            WhileAsked();
            return true;
        }
        void ShowError(const QString&) override {}
        std::function<void()> WhileAsked;
    };
    const struct {
        const char* What;
        bool Real;   // the platform's box, else a sink that cannot close it
        bool Withdraw;
        bool Answer;
    } cases[] = {
        {"a box withdrawn", true, true, false},
        {"a box answered Yes", true, false, true},
        {"a Yes after the withdrawal", false, true, false},
        {"a Yes without one", false, false, true},
    };
    TQuestionWithdrawal withdrawal;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        TLateYes late;
        late.WhileAsked = [&] {
            if (c.Withdraw)
                withdrawal.Withdraw();
        };
        // Once the box shows: withdrawn, or answered Yes. A box still open much later is closed by the test.
        QTimer act;
        QObject::connect(&act, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            act.stop();
            if (c.Withdraw)
                withdrawal.Withdraw();
            else
                box->done(QMessageBox::Yes);
        });
        bool closedByTest = false;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                closedByTest = true;
                box->done(QMessageBox::No);
            }
        });
        act.start(10);
        limit.start(10000);
        SetMessageSink(c.Real ? &PlatformMessageSink() : static_cast<IMessageSink*>(&late));
        const bool answer = AskYesNo(nullptr, QStringLiteral("Stop?"), QString(), withdrawal);
        SetMessageSink(&TestMessages());
        EXPECT_EQ(answer, c.Answer);
        EXPECT_FALSE(closedByTest) << "the withdrawn box stayed open";
    }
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
