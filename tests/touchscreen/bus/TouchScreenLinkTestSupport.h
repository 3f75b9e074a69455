#pragma once
// The link against the simulated touch screen: a throw-away project and user folder, the screen listening on
// 127.0.0.3 with a free port, and the link on a fake clock that fires its timers only when the test advances it,
// so probes, pauses and time limits are exact. Everything stays on loopback.

#include "tests/support/TestEnvironment.h"
#include "tests/support/QStringPrinting.h"
#include "tests/touchscreen/FakeLinkClock.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/state/zanLanguageState.h"
#include "foundation/state/zanPublicVariant.h"
#include "tools/busim/sim/zanSimTouchScreen.h"
#include "touchscreen/design/zanDesignerFiles.h"
#include "touchscreen/link/zanTouchScreenLink.h"

#include <QFile>
#include <QTest>
#include <memory>
#include <optional>

inline const QString SimScreenHost = QStringLiteral("127.0.0.3");

class TLinkTest : public TZanTest {
protected:
    void SetUp() override
    {
        TZanTest::SetUp();
        OpenLanguageFile(1);
        LanguageType = 1;
        ASSERT_TRUE(PrepareDesignerFolders());
        QString error;
        ASSERT_TRUE(screen.Start(QHostAddress(SimScreenHost), 0, &error)) << error.toStdString();
        link = std::make_unique<TTouchScreenLink>();
        link->SetPort(screen.Port());
        link->SetClock(&clock);
        link->SetHost(SimScreenHost);
        QObject::connect(link.get(), &TTouchScreenLink::LogLine, [this](const QString& line) { log << line; });
        QObject::connect(link.get(), &TTouchScreenLink::Finished,
                         [this](const TLinkResult& finished) { results.push_back(finished); });
        QObject::connect(link.get(), &TTouchScreenLink::ScreenRefused,
                         [this](TScreenRefusal refusal) { refusals.push_back(refusal); });
    }
    void TearDown() override
    {
        link.reset();
        screen.Stop();
        TZanTest::TearDown();
    }

    // Lets the sockets work (real time) until the condition holds; false after a few seconds.
    static bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }
    bool WaitForFinish() { return WaitFor([this] { return !results.empty(); }); }
    bool WaitForCommand(const QString& command)
    {
        return WaitFor([this, command] { return screen.Commands().contains(command); });
    }
    bool WaitForLog(const QString& line)
    {
        return WaitFor([this, line] { return log.contains(line); });
    }
    // The one result of the operation.
    TLinkResult Result() const { return results.empty() ? TLinkResult{} : results.back(); }

    // A file of the user's folder with the given bytes.
    QString WriteTestFile(const QString& relative, const QByteArray& bytes) const
    {
        const QString path = userDir.Path() + QLatin1Char('/') + relative;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(bytes);
        return path;
    }

    TTempUserDir userDir;
    TSimTouchScreen screen;
    TFakeLinkClock clock;
    std::unique_ptr<TTouchScreenLink> link;
    QStringList log;
    std::vector<TLinkResult> results;
    std::vector<TScreenRefusal> refusals;
};

inline const char* OutcomeName(TLinkOutcome outcome)
{
    switch (outcome) {
    case TLinkOutcome::Completed: return "Completed";
    case TLinkOutcome::Cancelled: return "Cancelled";
    case TLinkOutcome::TimedOut: return "TimedOut";
    case TLinkOutcome::ScreenRefused: return "ScreenRefused";
    case TLinkOutcome::LocalFileFailed: return "LocalFileFailed";
    case TLinkOutcome::BadReply: return "BadReply";
    case TLinkOutcome::ConnectionLost: return "ConnectionLost";
    }
    return "?";
}

inline void PrintTo(TLinkOutcome outcome, std::ostream* os)
{
    *os << OutcomeName(outcome);
}
