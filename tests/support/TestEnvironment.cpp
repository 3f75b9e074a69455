#include "tests/support/TestEnvironment.h"

#include "foundation/zanDBAccess.h"
#include "foundation/zanLanguage.h"
#include "foundation/zanProgramDir.h"
#include "foundation/zanPublicVariant.h"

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
