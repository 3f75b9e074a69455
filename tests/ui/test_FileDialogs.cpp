// Qt's file dialog as the program opens it: large enough for its contents, its buttons wide enough for their
// icons and labels under every shipped skin, in both languages, centred over the window it belongs to, and its
// columns whole once a folder's rows are there. Qt's own dialogs speak the program's language. A file to write that
// the program has in use is refused as it is chosen.
#include "foundation/program/zanProgramDir.h"
#include "tests/support/FileTestSupport.h"
#include "tests/support/QStringPrinting.h"
#include "tests/support/TestEnvironment.h"
#include "tests/support/WhenReady.h"
#include "ui/forms/zanFileDialog.h"
#include "ui/forms/zanFormLayout.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <cstdlib>

namespace test_FileDialogs {

namespace {

class FileDialogs : public TLanguageTest {
protected:
    void TearDown() override
    {
        qApp->setStyleSheet(QString());
        TLanguageTest::TearDown();
    }
};

QString SkinSheet(int skin)
{
    QFile file(ShippedFilePath(QStringLiteral("Skin/%1.skn").arg(skin)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// What the shown dialog gets wrong, one line each; empty when nothing.
QStringList FaultsOf(const QFileDialog& dialog, const QWidget& owner)
{
    QStringList faults;
    if (dialog.width() < dialog.sizeHint().width() || dialog.height() < dialog.sizeHint().height())
        faults << QStringLiteral("size %1x%2 below its contents' %3x%4")
                      .arg(dialog.width()).arg(dialog.height())
                      .arg(dialog.sizeHint().width()).arg(dialog.sizeHint().height());
    // Centred over its window on each axis, unless the screen's edge stops it there (a dialog taller than the
    // room above the window's centre allows starts at the screen's top), and never past the screen.
    const QRect available = owner.screen()->availableGeometry();
    const QRect placed = dialog.frameGeometry();
    const QPoint off = placed.center() - owner.frameGeometry().center();
    const bool xHeld = placed.left() == available.left() || placed.right() == available.right();
    const bool yHeld = placed.top() == available.top() || placed.bottom() == available.bottom();
    if (!dialog.isWindow() || !available.contains(placed) || (std::abs(off.x()) > 8 && !xHeld) ||
        (std::abs(off.y()) > 8 && !yHeld))
        faults << QStringLiteral("not centred over its window: %1,%2 %3x%4 on a screen of %5x%6")
                      .arg(placed.x()).arg(placed.y()).arg(placed.width()).arg(placed.height())
                      .arg(available.width()).arg(available.height());
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        if (!button->isVisible())
            continue;
        // The label, the icon before it with the gap between them, and a border and a little room on each side.
        const QString label = QString(button->text()).remove(QLatin1Char('&'));
        const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
        const int needed = button->fontMetrics().horizontalAdvance(label) + icon + 8;
        if (button->width() < needed)
            faults << QStringLiteral("button %1 %2 px wide, needs %3").arg(label).arg(button->width()).arg(needed);
    }
    return faults;
}

TEST_F(FileDialogs, FitTheirContentsUnderEverySkinAndOpenOverTheirWindow)
{
    for (int skin = 0; skin < 5; ++skin) {
        const QString sheet = SkinSheet(skin);
        ASSERT_FALSE(sheet.isEmpty()) << "skin " << skin;
        qApp->setStyleSheet(sheet);
        for (quint8 language : {quint8(0), quint8(1)}) {
            SCOPED_TRACE(QStringLiteral("skin %1, language %2").arg(skin).arg(language).toStdString());
            QWidget owner;
            SetLanguageFont(&owner, language);
            owner.setGeometry(40, 30, 720, 540);
            owner.show();
            QStringList faults{QStringLiteral("no dialog shown")};
            WhenReady(&owner, [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); },
                      [&] {
                          auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
                          faults = FaultsOf(*dialog, owner);
                          dialog->reject();
                      });
            EXPECT_TRUE(
                ChooseSaveFileName(&owner, QString(), TFileKind::Backup, QString(), QStringLiteral("db(*.db)")).isEmpty());
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QStringLiteral("; ")).toStdString();
        }
    }
}

// The detail view's columns after the name that are narrower than their caption or the rows they show, or lie
// beyond the view's right edge; empty when none.
QStringList CutColumns(QFileDialog& dialog)
{
    QStringList cut;
    auto* view = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (!view)
        return {QStringLiteral("no detail view")};
    const QHeaderView* header = view->header();
    const QAbstractItemView* rows = view;
    for (int column = 1; column < header->count(); ++column) {
        const int needed = std::max(header->sectionSizeHint(column), rows->sizeHintForColumn(column));
        if (!header->isSectionHidden(column) && header->sectionSize(column) < needed)
            cut << QStringLiteral("column %1: %2 px, shows %3").arg(column).arg(header->sectionSize(column)).arg(needed);
    }
    if (header->length() > view->viewport()->width())
        cut << QStringLiteral("columns %1 px in a view of %2").arg(header->length()).arg(view->viewport()->width());
    return cut;
}

// A folder's rows come after the dialog is open; once they are there, every column shows them whole, in the
// Chinese texts and font and in the English ones.
TEST_F(FileDialogs, OnceAFoldersRowsAreThereEveryColumnShowsThemWhole)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Backup"));
    for (const QString& name : {QStringLiteral("Office building, floors 1-12.db"), QStringLiteral("办公楼.db")}) {
        QFile file(QDir(folder.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, '\0'));
    }
    for (quint8 language : {quint8(0), quint8(1)}) {
        SCOPED_TRACE(QStringLiteral("language %1").arg(language).toStdString());
        UseLanguage(language);
        QWidget owner;
        SetLanguageFont(&owner, language);
        owner.setGeometry(40, 30, 720, 540);
        owner.show();
        QStringList cut{QStringLiteral("no dialog shown")};
        WhenReady(&owner, [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            const auto* model = dialog->findChild<QFileSystemModel*>();
            const auto rowsThere = [&] { return model->rowCount(model->index(folder.path())) == 3; };
            if (QTest::qWaitFor([&] { return rowsThere() && CutColumns(*dialog).isEmpty(); }, 10000))
                cut.clear();
            else
                cut = rowsThere() ? CutColumns(*dialog) : QStringList{QStringLiteral("the folder's rows never came")};
            dialog->reject();
        });
        RememberFileDialogFolder(TFileKind::Backup, QDir(folder.path()).filePath(QStringLiteral("chosen.db")));
        EXPECT_TRUE(ChooseOpenFileName(&owner, QString(), TFileKind::Backup, QStringLiteral("db(*.db)")).isEmpty());
        EXPECT_TRUE(cut.isEmpty()) << cut.join(QStringLiteral("; ")).toStdString();
    }
}

// Answers the next file dialog once it shows (it is modal): notes the folder it opened in and the name it offers,
// then chooses `file` as a user does (its folder, then its name typed), or cancels for an empty `file`.
struct TDialogSeen {
    QString Folder;
    QString OfferedName;
};

void AnswerFileDialog(QObject* context, TDialogSeen* seen, const QString& file)
{
    WhenReady(context, [] { return qobject_cast<QFileDialog*>(QApplication::activeModalWidget()); }, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        seen->Folder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        seen->OfferedName = name ? name->text() : QString();
        if (file.isEmpty() || !name) {
            dialog->reject();
            return;
        }
        dialog->setDirectory(QFileInfo(file).absolutePath());
        name->setText(QFileInfo(file).fileName());
        // An existing file to write: the installer has agreed to replace it.
        dialog->setOption(QFileDialog::DontConfirmOverwrite);
        static_cast<QDialog*>(dialog)->accept();   // as the dialog's own button does
    });
}

// A file to write that the program has in use (here the backup template) is refused as it is chosen, by a message
// naming it; a file of the installer's own is handed on.
TEST_F(FileDialogs, AFileToWriteThatTheProgramHasInUseIsRefusedAsItIsChosen)
{
    const TTempUserDir user;
    const QString backupTemplate = UserFilePath(UserFile::BackupTemplate);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(backupTemplate).path()));
    QFile file(backupTemplate);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("the template") > 0);
    file.close();
    QWidget owner;
    owner.show();
    TDialogSeen seen;
    TestMessages().Clear();
    AnswerFileDialog(&owner, &seen, backupTemplate);
    EXPECT_EQ(ChooseSaveFileName(&owner, QString(), TFileKind::Song, QString(), QStringLiteral("*.db")), QString());
    ASSERT_EQ(TestMessages().Messages.size(), 1);
    EXPECT_TRUE(TestMessages().Messages.front().startsWith(
        QStringLiteral("The file %1 was not written: it is %1, which the program has in use")
            .arg(QDir::toNativeSeparators(backupTemplate))))
        << TestMessages().Messages.front().toStdString();
    EXPECT_EQ(FileBytes(backupTemplate), "the template");

    const QString own = QDir(user.Path()).filePath(QStringLiteral("Song.mp3"));
    TestMessages().Clear();
    AnswerFileDialog(&owner, &seen, own);
    EXPECT_EQ(ChooseSaveFileName(&owner, QString(), TFileKind::Song, QString(), QStringLiteral("*.mp3")), own);
    EXPECT_TRUE(TestMessages().Messages.isEmpty());
}

// Each kind of file has its own folder: its dialog opens where a file of the kind was last chosen, at first in the
// user's data folder, never where the program happens to run.
TEST_F(FileDialogs, EachKindOpensWhereItsLastFileWasChosenAtFirstInTheUsersDataFolder)
{
    const TTempUserDir user;
    ASSERT_NE(QDir(user.Path()).absolutePath(), QDir::currentPath());
    const QTemporaryDir pictures;
    const QString picture = QDir(pictures.path()).filePath(QStringLiteral("lamp.png"));
    QFile file(picture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QWidget owner;
    owner.show();
    const QString filter = QStringLiteral("*.png");

    TDialogSeen seen;
    AnswerFileDialog(&owner, &seen, picture);
    EXPECT_EQ(ChooseOpenFileName(&owner, QString(), TFileKind::Picture, filter), picture);
    EXPECT_EQ(seen.Folder, QDir(user.Path()).absolutePath()) << "the first dialog of a kind";

    AnswerFileDialog(&owner, &seen, QString());
    EXPECT_TRUE(ChooseOpenFileNames(&owner, QString(), TFileKind::Picture, filter).isEmpty());
    EXPECT_EQ(seen.Folder, QDir(pictures.path()).absolutePath()) << "the kind's next dialog";

    AnswerFileDialog(&owner, &seen, QString());
    EXPECT_TRUE(ChooseSaveFileName(&owner, QString(), TFileKind::Song, QStringLiteral("Song 1.mp3"), filter).isEmpty());
    EXPECT_EQ(seen.Folder, QDir(user.Path()).absolutePath()) << "another kind keeps its own folder";
    EXPECT_EQ(seen.OfferedName, QStringLiteral("Song 1.mp3"));
}

// The texts of a dialog's buttons, without their mnemonics.
QStringList ButtonTexts(const QWidget& dialog)
{
    QStringList texts;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>())
        texts << QString(button->text()).remove(QLatin1Char('&'));
    return texts;
}

// Qt's own dialogs (an input box, the file dialog) in Chinese while Chinese is chosen, in English again after.
TEST_F(FileDialogs, QtsOwnDialogsSpeakTheChosenLanguageThereAndBack)
{
    const struct {
        quint8 Language;
        const char* Ok;
        const char* Cancel;
    } cases[] = {{0, "确定", "取消"}, {1, "OK", "Cancel"}, {0, "确定", "取消"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.Language));
        UseLanguage(c.Language);
        QInputDialog input;
        input.show();
        const QStringList inputButtons = ButtonTexts(input);
        EXPECT_TRUE(inputButtons.contains(QString::fromUtf8(c.Ok)) && inputButtons.contains(QString::fromUtf8(c.Cancel)))
            << inputButtons.join(QStringLiteral(", ")).toStdString();
        QFileDialog files;
        files.setOption(QFileDialog::DontUseNativeDialog);
        EXPECT_TRUE(ButtonTexts(files).contains(QString::fromUtf8(c.Cancel)))
            << ButtonTexts(files).join(QStringLiteral(", ")).toStdString();
    }
}

} // namespace

} // namespace test_FileDialogs
