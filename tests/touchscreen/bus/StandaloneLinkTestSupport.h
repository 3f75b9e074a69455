#pragma once
// The stand-alone designer's link against the simulated touch screen: a throw-away user folder with the designer's
// database, a throw-away project (where a download records its files' moves), the screen listening on 127.0.0.3
// with a free port, and the link on a fake clock that fires its time limits only when the test advances it.
// Everything stays on loopback.

#include "tests/support/QStringPrinting.h"
#include "tests/touchscreen/bus/TouchScreenLinkTestSupport.h"
#include "tests/touchscreen/protocol/StandaloneTestSupport.h"
#include "foundation/program/zanProgramDir.h"
#include "tools/busim/sim/zanSimTouchScreen.h"
#include "touchscreen/standalone/link/zanStandaloneScreenLink.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>
#include <vector>

class TStandaloneLinkTest : public TStandaloneTest {
protected:
    void SetUp() override
    {
        TStandaloneTest::SetUp();
        project = std::make_unique<TTempDatabase>();
        QString error;
        ASSERT_TRUE(screen.Start(QHostAddress(SimScreenHost), 0, &error)) << error.toStdString();
        link = std::make_unique<TStandaloneScreenLink>();
        link->SetPort(screen.Port());
        link->SetClock(&clock);
        link->SetHost(SimScreenHost);
        QObject::connect(link.get(), &TStandaloneScreenLink::LogLine, [this](const QString& line) { log << line; });
        QObject::connect(link.get(), &TStandaloneScreenLink::StatusText,
                         [this](const QString& text) { statuses << text; });
        QObject::connect(link.get(), &TStandaloneScreenLink::Progress, [this](int percent) { progress << percent; });
        QObject::connect(link.get(), &TStandaloneScreenLink::Finished,
                         [this](const TStandaloneResult& finished) { results.push_back(finished); });
    }
    void TearDown() override
    {
        link.reset();
        screen.Stop();
        project.reset();
        TStandaloneTest::TearDown();
    }

    // Lets the sockets work (real time) until the condition holds; false after a few seconds.
    static bool WaitFor(const std::function<bool()>& condition) { return QTest::qWaitFor(condition, 5000); }
    bool WaitForFinish() { return WaitFor([this] { return !results.empty(); }); }
    TStandaloneResult Result() const { return results.empty() ? TStandaloneResult{} : results.back(); }

    // A file of a UserFile:: folder.
    static QString PathIn(const QString& folder, const QString& name)
    {
        return UserFilePath(folder + QLatin1Char('/') + name);
    }
    static void WriteFileIn(const QString& folder, const QString& name, const QByteArray& bytes)
    {
        ASSERT_TRUE(QDir().mkpath(UserFilePath(folder)));
        QFile file(PathIn(folder, name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static QByteArray ReadFileIn(const QString& folder, const QString& name)
    {
        QFile file(PathIn(folder, name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The files of a folder with their bytes.
    static QMap<QString, QByteArray> FilesIn(const QString& folder)
    {
        QMap<QString, QByteArray> files;
        for (const QString& name : QDir(UserFilePath(folder)).entryList(QDir::Files))
            files.insert(name, ReadFileIn(folder, name));
        return files;
    }

    std::unique_ptr<TTempDatabase> project;
    TSimTouchScreen screen;
    TFakeLinkClock clock;
    std::unique_ptr<TStandaloneScreenLink> link;
    QStringList log;
    QStringList statuses;
    QList<int> progress;
    std::vector<TStandaloneResult> results;
};

inline void PrintTo(TStandaloneOutcome outcome, std::ostream* os)
{
    static const char* const names[] = {"Completed", "Cancelled", "TimedOut", "LocalFileFailed", "BadReply",
                                        "ConnectionLost"};
    *os << names[int(outcome)];
}
