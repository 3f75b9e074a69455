#include "TestEnvironment.h"

#include "zanDBAccess.h"
#include "zanProgramDir.h"
#include "zanPublicVariant.h"

void TRecordingMessageSink::ShowMessage(const QString& text, const QString&)
{
    Messages << text;
}

bool TRecordingMessageSink::AskYesNo(QWidget*, const QString& text, const QString&)
{
    Questions << text;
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
    Questions.clear();
    Errors.clear();
    Answers.clear();
    DefaultAnswer = false;
}

TRecordingMessageSink& TestMessages()
{
    static TRecordingMessageSink sink;
    return sink;
}

TTempDatabase::TTempDatabase()
{
    QString error;
    if (!OpenPublicConnection(FilePath(), &error))
        ADD_FAILURE() << "cannot create the test database: " << error.toStdString();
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
