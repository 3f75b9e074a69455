#include "tests/support/TestEnvironment.h"

#include "foundation/database/zanDBAccess.h"
#include "foundation/text/zanLanguage.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/state/zanPublicVariant.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QTemporaryFile>

#include <cstdio>

void TRecordingMessageSink::ShowMessage(const QString& text, const QString& caption)
{
    Messages << text;
    Captions << caption;
}

bool TRecordingMessageSink::AskYesNo(QWidget*, const QString& text, const QString& caption)
{
    Questions << text;
    QuestionCaptions << caption;
    if (Answers.empty())
        return DefaultAnswer;
    const bool answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void TRecordingMessageSink::ShowError(const QString& text)
{
    Errors << text;
}

void TRecordingMessageSink::Clear()
{
    Messages.clear();
    Captions.clear();
    Questions.clear();
    QuestionCaptions.clear();
    Errors.clear();
    Answers.clear();
    DefaultAnswer = false;
}

TRecordingMessageSink& TestMessages()
{
    static TRecordingMessageSink sink;
    return sink;
}

namespace {

// A digest of the shipped schema's files (names and contents): a project made from one schema is never taken for
// one made from another.
QByteArray SchemaDigest(const QString& schemaDir)
{
    QStringList files;
    QDirIterator it(schemaDir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    files.sort();
    QCryptographicHash digest(QCryptographicHash::Sha1);
    for (const QString& path : files) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        digest.addData(QDir(schemaDir).relativeFilePath(path).toUtf8());
        digest.addData(file.readAll());
    }
    return digest.result().toHex().left(16);
}

// The project of the schema in `schemaDir`, kept under the schema's digest; empty when it cannot be made.
QString MakeProjectTemplate(const QString& schemaDir)
{
    const QByteArray digest = SchemaDigest(schemaDir);
    const QDir dir(QStringLiteral(TAVIX_TEST_TEMPLATE_DIR));
    if (digest.isEmpty() || !dir.mkpath(QStringLiteral(".")))
        return QString();
    const QString kept = dir.filePath(QStringLiteral("project-%1.db").arg(QString::fromLatin1(digest)));
    if (QFile::exists(kept))
        return kept;
    // Made under a name of its own and renamed when complete: test processes running side by side never see half
    // a file, and the last one to finish replaces an equal file.
    QTemporaryFile made(dir.filePath(QStringLiteral("project-XXXXXX.db")));
    if (!made.open())
        return QString();
    const QString madePath = made.fileName();
    made.close();
    QFile::remove(madePath);
    const bool complete = OpenPublicConnection(madePath, nullptr, schemaDir);
    CloseDatabase();
    if (!complete || std::rename(madePath.toLocal8Bit().constData(), kept.toLocal8Bit().constData()) != 0) {
        QFile::remove(madePath);
        return QString();
    }
    return kept;
}

// A new project as the program makes it from the shipped schema, made once per schema and kept in the build folder
// for every test process: making one parses the whole schema, which took most of a short test's time, while a
// copy takes a millisecond. Empty when it cannot be made (each test then makes its own).
QString ProjectTemplate()
{
    static QHash<QString, QString> made;   // schema folder -> its project
    const QString schemaDir = ShippedFilePath(QStringLiteral("Database/schema"));
    auto found = made.find(schemaDir);
    if (found == made.end())
        found = made.insert(schemaDir, MakeProjectTemplate(schemaDir));
    return found.value();
}

// A fatal failure of the running test: made in a fixture (its construction or SetUp), it keeps the test's body from
// running, which would otherwise open windows on no database and fail far from the cause, or crash.
void FailTheTest(const std::string& why)
{
    FAIL() << why;
}

} // namespace

TTempDatabase::TTempDatabase()
{
    const QString projectTemplate = ProjectTemplate();
    if (!projectTemplate.isEmpty() && !QFile::copy(projectTemplate, FilePath()))
        ADD_FAILURE() << "cannot copy the test project " << projectTemplate.toStdString();
    QString error;
    if (!OpenPublicConnection(FilePath(), &error))
        FailTheTest("cannot create the test database: " + error.toStdString());
}

TTempDatabase::~TTempDatabase()
{
    CloseDatabase();
}

QString TTempDatabase::FilePath() const
{
    return dir_.filePath(QStringLiteral("Environment.db"));
}

void TZanTest::SetUp()
{
    ResetPublicVariants();
    TestMessages().Clear();
    database = std::make_unique<TTempDatabase>();
}

void TZanTest::TearDown()
{
    database.reset();
    ResetPublicVariants();
}

void TLanguageTest::SetUp()
{
    ResetPublicVariants();
    TestMessages().Clear();
    UseLanguage(1);
}

void TLanguageTest::TearDown()
{
    ResetPublicVariants();
}

void TLanguageTest::UseLanguage(quint8 language)
{
    OpenLanguageFile(language);
}

TTempProgramDir::TTempProgramDir() : previousShipped_(ShippedDir()), previousUser_(UserDir())
{
    SetShippedDir(dir_.path());
    SetUserDir(dir_.path());
}

TTempProgramDir::~TTempProgramDir()
{
    SetShippedDir(previousShipped_);
    SetUserDir(previousUser_);
}

TTempUserDir::TTempUserDir() : previous_(UserDir())
{
    SetUserDir(dir_.path());
}

TTempUserDir::~TTempUserDir()
{
    SetUserDir(previous_);
}
