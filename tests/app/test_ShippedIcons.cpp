// Every icon and button picture the code names ships under data/Icon with that exact name: a missing one leaves a
// window, a menu item or a button without its picture (the menu's image list even stops at the first it lacks).

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace test_ShippedIcons {

namespace {

const QString sourceDir = QStringLiteral(TAVIX_SOURCE_DIR);

struct TNamedPicture {
    QString Path;    // relative to data/Icon
    QString Where;
};

QString Where(const QString& path, const QString& text, qsizetype at)
{
    return path.mid(sourceDir.size() + 1) + ':' + QString::number(text.left(at).count('\n') + 1);
}

// The window and menu icons (every ".ico" literal but a file dialog's filter, in 32By32 unless it names its
// folder) and the button pictures (the ".bmp" handed to LoadButtonGlyph or kept as a page's close glyph, in
// 16By16), as the sources name them.
std::vector<TNamedPicture> NamedPictures()
{
    static const QRegularExpression icon(QStringLiteral(R"re("([^"*;]+\.ico)")re"),
                                         QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression glyph(QStringLiteral(R"re((?:LoadButtonGlyph\([^;]*?|Glyph\s*=\s*)"([^"]+\.bmp)")re"),
                                          QRegularExpression::CaseInsensitiveOption);
    std::vector<TNamedPicture> named;
    QDirIterator files(sourceDir + "/src", {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (const QRegularExpressionMatch& m : icon.globalMatch(text)) {
            const QString name = m.captured(1);
            named.push_back({name.contains('/') ? name : QStringLiteral("32By32/") + name,
                             Where(path, text, m.capturedStart())});
        }
        for (const QRegularExpressionMatch& m : glyph.globalMatch(text))
            named.push_back({QStringLiteral("16By16/") + m.captured(1), Where(path, text, m.capturedStart())});
    }
    return named;
}

TEST(ShippedIcons, EveryPictureTheCodeNamesShipsWithThatName)
{
    const std::vector<TNamedPicture> named = NamedPictures();
    ASSERT_GT(named.size(), 50u) << "the scan finds the code's pictures";
    const QDir icons(sourceDir + "/data/Icon");
    for (const TNamedPicture& picture : named) {
        // The name as the code writes it: the program runs where file names are case-sensitive.
        const QFileInfo file(icons.filePath(picture.Path));
        const QStringList inFolder = file.dir().entryList(QDir::Files);
        EXPECT_TRUE(inFolder.contains(file.fileName()))
            << "Icon/" << picture.Path.toStdString() << " named at " << picture.Where.toStdString() << " is not shipped";
        if (inFolder.contains(file.fileName())) {
            EXPECT_FALSE(QImage(file.filePath()).isNull()) << "Icon/" << picture.Path.toStdString() << " does not read";
        }
    }
}

} // namespace

} // namespace test_ShippedIcons
