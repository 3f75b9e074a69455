// Every picture the program reads from a file, listed from the sources: Qt opens a file it is given by name
// blocking (a FIFO in a picture's place holds the window for good, a device is read without end), so a picture is
// read by name only through the checked reader (ui/deviceviews/zanPictureFiles), which the walk of chosen files
// swaps FIFOs under. A new reader written the Qt way is named here with its file and line.

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>

namespace test_PictureReads {

namespace {

const QString sourceDir = QStringLiteral(TAVIX_SOURCE_DIR);

// Whether the line reads a picture by its file's name the Qt way: a reader, a load, or a picture, pixmap or icon made
// (as a value or a variable) from a first argument that names a file (a path, a file name or a text; one made from
// another picture is no read, and a function that returns one is named with a capital).
bool ReadsByName(const QString& code)
{
    static const QRegularExpression reader(QStringLiteral("QImageReader|QMovie|\\.load\\(\\s*[^)\\s]"));
    static const QRegularExpression made(
        QStringLiteral("\\bQ(?:Pixmap|Image|Icon)(?:\\s+[a-z_]\\w*)?\\s*[({]\\s*((?:[^(),;]|\\((?:[^()]|\\([^()]*\\))*\\))+)"));
    static const QRegularExpression namesFile(QStringLiteral("[Pp]ath|[Ff]ile|[Nn]ame|\"|QString|QLatin1String"));
    if (code.contains(reader))
        return true;
    for (QRegularExpressionMatchIterator it = made.globalMatch(code); it.hasNext();)
        if (it.next().captured(1).contains(namesFile))
            return true;
    return false;
}

TEST(PictureReads, EveryPictureReadByNameGoesThroughTheCheckedReader)
{
    QStringList found;
    QDirIterator it(sourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    int files = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        if (path.endsWith(QLatin1String("/ui/deviceviews/zanPictureFiles.cpp")))
            continue;
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        ++files;
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
            if (ReadsByName(code))
                found << QStringLiteral("%1:%2: %3").arg(path.mid(sourceDir.size() + 1)).arg(i + 1).arg(code.trimmed());
        }
    }
    EXPECT_GT(files, 500) << "the sources were not found in " << sourceDir.toStdString();
    EXPECT_TRUE(found.isEmpty()) << "read by name, blocking:\n" << found.join(QLatin1Char('\n')).toStdString();
}

// Every picture the installer chooses is asked of the one chooser, ChoosePictureFile, which refuses one that cannot be
// decoded whole before anything takes it: no other place opens the picture dialog, calls the chooser or makes a file
// dialog of its own. A new place that does is named here with its file and line.
TEST(PictureReads, EveryChosenPictureIsAskedOfTheOneChooser)
{
    static const QRegularExpression ownChoice(
        QStringLiteral("TFileKind::Picture|\\bpictureChooser\\s*\\(|\\bQFileDialog\\b"));
    const QStringList choosers{QStringLiteral("/ui/deviceviews/zanDevicePic.cpp"),
                               QStringLiteral("/ui/forms/zanFileDialog.cpp"), QStringLiteral("/ui/forms/zanFileDialog.h"),
                               QStringLiteral("/backup/zanBackupFileDialog.cpp")};
    QStringList found;
    int asked = 0;
    int chooserCalls = 0;   // in its own file: ChoosePictureFile's one call, no other function's
    QDirIterator it(sourceDir + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        const bool isChooser = std::any_of(choosers.begin(), choosers.end(), [&path](const QString& own) {
            return path.endsWith(own);
        });
        for (int i = 0; i < lines.size(); ++i) {
            const QString code = lines[i].section(QStringLiteral("//"), 0, 0);
            asked += int(code.count(QStringLiteral("ChoosePictureFile(")));
            if (path.endsWith(choosers.first()))
                chooserCalls += int(code.count(QStringLiteral("pictureChooser(")));
            if (!isChooser && code.contains(ownChoice))
                found << QStringLiteral("%1:%2: %3").arg(path.mid(sourceDir.size() + 1)).arg(i + 1).arg(code.trimmed());
        }
    }
    EXPECT_GT(asked, 10) << "the choosers' calls were not found in " << sourceDir.toStdString();
    EXPECT_EQ(chooserCalls, 1) << "the chooser is called past ChoosePictureFile in its own file";
    EXPECT_TRUE(found.isEmpty()) << "a picture chosen past the one chooser:\n"
                                 << found.join(QLatin1Char('\n')).toStdString();
}

// The check itself: it names the ways the program read its pictures before they went through the checked reader,
// and passes what makes a picture from another one.
TEST(PictureReads, TheListingTellsAReadByNameFromAPictureMadeOfAnother)
{
    for (const char* read :
         {"image->setPixmap(QPixmap(path));", "const QImage picture = QImage(path).convertToFormat(f);",
          "if (!main || !QImageReader(file).canRead())", "search->setIcon(QIcon(file));",
          "setWindowIcon(QIcon(GetAppIconPath()));", "if (!picture.load(path))",
          "img->setPixmap(QPixmap(ShippedFilePath(QStringLiteral(\"Panel/x.bmp\"))));",
          "imgPic->setPixmap(QPixmap(picture_->Path));", "{QIcon(GetStateIconPath(true)), QIcon(x)}",
          "QPixmap picture(path, \"BMP\");", "const QIcon icon(path);"})
        EXPECT_TRUE(ReadsByName(QString::fromLatin1(read))) << read;
    for (const char* made :
         {"return QIcon(pixmap);", "button->setIcon(QIcon(QPixmap::fromImage(picture)));", "picture = QPixmap(width, height);",
          "new QListWidgetItem(QIcon(picture), icon.OnPicture, lsv);", "if (!library_.load())",
          "image->setPixmap(path.isEmpty() ? QPixmap() : ReadPixmapFile(path));",
          "image = QImage(int(info.output_width), int(info.output_height), QImage::Format_RGBX8888);",
          "QImage ReadPictureFile(const QString& path, const char* format, QString* refusal)"})
        EXPECT_FALSE(ReadsByName(QString::fromLatin1(made))) << made;
}

} // namespace

} // namespace test_PictureReads
