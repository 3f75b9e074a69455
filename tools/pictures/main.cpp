// Draws the shipped pictures into a data folder: the stand-alone designer's Icon1/ with the on and off picture of
// every tool and the DVD and TV remotes beside it, and the program's window icons and button pictures in Icon/
// (the program's own icon taken from packaging/icons beside the data folder). Usage: tavix_pictures <data folder>

#include "tools/pictures/zanRemotePictures.h"
#include "tools/pictures/zanToolPictures.h"
#include "tools/pictures/zanWindowIcons.h"
#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanProgramOptions.h"
#include "touchscreen/standalone/zanStandaloneIconFiles.h"
#include "touchscreen/standalone/zanStandaloneLists.h"
#include "touchscreen/standalone/zanUVSwitchList.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

// Small files that still show every edge cleanly.
constexpr int JpegQuality = 90;

bool WriteJpeg(const QImage& picture, const QString& path)
{
    QImageWriter writer(path, "jpg");
    writer.setQuality(JpegQuality);
    if (!writer.write(picture)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

// The buttons of the remotes, row by row (the columns that hold one); the functions fill them in order.
const TRemoteRows DvdRows(12, {0, 1, 2});
const TRemoteRows TvRows{{0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {0, 2},
                         {0, 2},    {0, 1, 2}, {0, 1, 2}, {0, 1, 2}, {1}};

bool WritePicture(const QImage& picture, const QString& path, const char* format)
{
    QImageWriter writer(path, format);
    if (!writer.write(picture)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
        return false;
    }
    std::printf("%s\n", qPrintable(path));
    return true;
}

bool WriteIcons(const QDir& data)
{
    if (!data.mkpath(QStringLiteral("Icon/32By32")) || !data.mkpath(QStringLiteral("Icon/16By16")))
        return false;
    bool written = true;
    for (const TShippedPicture& icon : DrawWindowIcons())
        written &= WritePicture(icon.Picture, data.filePath(QStringLiteral("Icon/32By32/") + icon.Name), "ico");
    for (const TShippedPicture& glyph : DrawButtonGlyphs())
        written &= WritePicture(glyph.Picture, data.filePath(QStringLiteral("Icon/16By16/") + glyph.Name), "bmp");
    const QImage program(data.filePath(QStringLiteral("../packaging/icons/tavix-32.png")));
    if (program.isNull()) {
        std::fprintf(stderr, "packaging/icons/tavix-32.png beside the data folder does not read\n");
        return false;
    }
    return written && WritePicture(program, data.filePath(QStringLiteral("Icon/32By32/Tavix.ico")), "ico");
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Draws the stand-alone designer's shipped pictures (the tools' icons and the two remotes) into a data "
        "folder."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("folder"), QStringLiteral("The data folder to write into."));
    ParseProgramOptions(parser, QCoreApplication::arguments(), 1, 1);
    const QDir data(parser.positionalArguments().constFirst());
    if (!data.mkpath(UserFile::StandaloneIcons))
        return 1;
    bool written = true;
    for (int tool = 0; tool < StandaloneLists::ToolCount; ++tool) {
        const QString icons = data.filePath(UserFile::StandaloneIcons) + '/';
        written &= WriteJpeg(DrawToolPicture(tool, true), icons + StandaloneIconFiles::OnPictureName(tool));
        written &= WriteJpeg(DrawToolPicture(tool, false), icons + StandaloneIconFiles::OffPictureName(tool));
    }
    written &= WriteJpeg(DrawRemotePicture(QStringLiteral("DVD / PA"), UVSwitchList::DvdFunctionNames(), DvdRows),
                         data.filePath(UVSwitchList::DvdPicture));
    written &= WriteJpeg(DrawRemotePicture(QStringLiteral("TV"), UVSwitchList::TvFunctionNames(), TvRows),
                         data.filePath(UVSwitchList::TvPicture));
    written &= WriteIcons(data);
    return written ? 0 : 1;
}
