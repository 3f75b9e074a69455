#pragma once
// What every test needs: a message sink that records instead of showing boxes, a fresh project database in a
// temporary folder, and the shared values reset between cases.

#include "foundation/text/zanMessage.h"

#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <gtest/gtest.h>

class TRecordingMessageSink final : public IMessageSink {
public:
    void ShowMessage(const QString& text, const QString& caption) override;
    bool AskYesNo(QWidget* owner, const QString& text, const QString& caption) override;
    void ShowError(const QString& text) override;

    void Clear();

    QStringList Messages;   // texts of message boxes
    QStringList Captions;   // their captions
    QStringList Questions;  // texts of yes/no questions
    QStringList QuestionCaptions;  // their captions
    QStringList Errors;     // texts of error boxes
    std::deque<bool> Answers; // answers to the next questions, in order
    bool DefaultAnswer = false; // answer once Answers is used up
};

// The sink installed for the whole test run.
TRecordingMessageSink& TestMessages();

// A new project database created from the shipped schema, opened as PublicConnection. One that cannot be created
// fails the running test fatally: a fixture that makes it stops before the test's body.
class TTempDatabase {
public:
    TTempDatabase();
    ~TTempDatabase();
    QString FilePath() const;
    QString DirPath() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

// Fixture: shared values reset, recorded messages cleared, a fresh database open.
class TZanTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    std::unique_ptr<TTempDatabase> database;
};

// Fixture without a database: shared values reset, recorded messages cleared, the language file of
// `language` (0 Chinese, 1 English) open.
class TLanguageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void UseLanguage(quint8 language);
};

// Both roots (shipped files and the user's files) at one temporary folder for the object's life, as in a
// portable run: the test writes the shipped files it needs into it.
class TTempProgramDir {
public:
    TTempProgramDir();
    ~TTempProgramDir();
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previousShipped_;
    QString previousUser_;
};

// A fresh user data folder for the object's life; the shipped files stay the built ones.
class TTempUserDir {
public:
    TTempUserDir();
    ~TTempUserDir();
    QString Path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};
