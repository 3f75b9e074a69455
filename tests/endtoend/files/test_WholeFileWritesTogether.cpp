// Two programs writing one file at once, as two installers' programs on one share or two windows of one user do: two
// writers of one target, and two backups of one file. Each write and each backup ends whole and says it succeeded
// (none fails for the file the other builds beside the target), what stands at the target is always one of them
// whole, and nothing is left beside it.

#include "tests/support/FileTestSupport.h"
#include "tests/support/QStringPrinting.h"
#include "backup/zanBackupBuildingFile.h"
#include "backup/zanBackupDatabase.h"
#include "foundation/program/zanWholeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <array>
#include <memory>

namespace test_WholeFileWritesTogether {

namespace {

const char* const TargetVariable = "TAVIX_TOGETHER_TARGET";
const char* const MarkVariable = "TAVIX_TOGETHER_MARK";

// What one writer writes: its mark, over more than one page of the file system.
QByteArray WriterBytes(char mark)
{
    return QByteArray(3 * 4096 + 17, mark);
}

// In a child: the target and this writer's mark, or nothing in an ordinary run.
bool ChildArguments(QString& target, char& mark)
{
    target = qEnvironmentVariable(TargetVariable);
    const QByteArray marks = qgetenv(MarkVariable);
    mark = marks.isEmpty() ? 0 : marks.front();
    return !target.isEmpty() && mark != 0;
}

// Runs the child test `childTest` twice at once, on the same target, with the marks 'a' and 'b'; each one's exit code
// and output.
std::array<std::pair<int, QString>, 2> RunTwoAtOnce(const QString& childTest, const QString& target)
{
    std::array<std::unique_ptr<QProcess>, 2> children;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i] = std::make_unique<QProcess>();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QString::fromLatin1(TargetVariable), target);
        environment.insert(QString::fromLatin1(MarkVariable), QString(QChar('a' + int(i))));
        children[i]->setProcessEnvironment(environment);
        children[i]->setProcessChannelMode(QProcess::MergedChannels);
        children[i]->start(QCoreApplication::applicationFilePath(),
                           {"--gtest_also_run_disabled_tests", "--gtest_filter=" + childTest});
    }
    std::array<std::pair<int, QString>, 2> ended;
    for (std::size_t i = 0; i < children.size(); ++i) {
        children[i]->waitForFinished(-1);
        ended[i] = {children[i]->exitStatus() == QProcess::NormalExit ? children[i]->exitCode() : -1,
                    QString::fromLocal8Bit(children[i]->readAll())};
    }
    return ended;
}

// The child of the two writers: writes its bytes whole over the target again and again; every write goes through, and
// what stands at the target after it is one writer's bytes whole.
TEST(TWritersTogetherChild, DISABLED_WritesTheTargetAgainAndAgain)
{
    QString target;
    char mark = 0;
    if (!ChildArguments(target, mark))
        GTEST_SKIP() << "run by TWritersTogetherTest only";
    const QByteArray own = WriterBytes(mark);
    const QByteArray others = WriterBytes(mark == 'a' ? 'b' : 'a');
    int failed = 0;
    QString firstFailure;
    for (int write = 0; write < 2000; ++write) {
        QString error;
        if (!WriteWholeFile(target, own, &error, {.Synced = false}) && failed++ == 0)
            firstFailure = error;
        const QByteArray standing = FileBytes(target);
        ASSERT_TRUE(standing == own || standing == others) << "a cut or mixed file stood at the target";
    }
    EXPECT_EQ(failed, 0) << "the first failure: " << firstFailure.toStdString();
}

// The child of the two backups: backs up into the target again and again; every backup goes through, and the target
// is a whole backup database after each.
TEST(TWritersTogetherChild, DISABLED_BacksTheTargetUpAgainAndAgain)
{
    QString target;
    char mark = 0;
    if (!ChildArguments(target, mark))
        GTEST_SKIP() << "run by TWritersTogetherTest only";
    ASSERT_TRUE(EnsureBackupTemplate());
    int failed = 0;
    QString firstFailure;
    for (int backup = 0; backup < 40; ++backup) {
        QString why;
        const bool built = BuildBackupDatabase(
            target,
            [mark, &why](QSqlDatabase db) {
                QSqlQuery insert(db);
                if (insert.exec(QStringLiteral("insert into BackupKind (Kind) values ('%1')").arg(mark)))
                    return true;
                why = insert.lastError().text();
                return false;
            },
            &why);
        if (!built && failed++ == 0)
            firstFailure = why.isEmpty() ? QStringLiteral("(no reason given)") : why;
        EXPECT_TRUE(IsSQLiteHeader(FileBytes(target).left(SQLiteHeaderSize))) << "no whole backup at the target";
    }
    EXPECT_EQ(failed, 0) << "the first failure: " << firstFailure.toStdString();
}

class TWritersTogetherTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TWritersTogetherTest, BothEndWholeAndNeitherFailsForTheFileTheOtherBuilds)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath("Target.db");
    for (const auto& [exitCode, output] : RunTwoAtOnce(QStringLiteral("TWritersTogetherChild.") + GetParam(), target)) {
        EXPECT_EQ(exitCode, 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{"Target.db"}) << "something was left beside the target";
}

INSTANTIATE_TEST_SUITE_P(Together, TWritersTogetherTest,
                         ::testing::Values("DISABLED_WritesTheTargetAgainAndAgain",
                                           "DISABLED_BacksTheTargetUpAgainAndAgain"),
                         [](const auto& info) { return info.index == 0 ? "TwoWriters" : "TwoBackups"; });

} // namespace

} // namespace test_WholeFileWritesTogether
