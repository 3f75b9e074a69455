#include "app/zanCommandLine.h"

#include "foundation/program/zanProgramDir.h"
#include "foundation/program/zanProgramOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>

namespace {

const QString DataDirOption = QStringLiteral("data-dir");

void DescribeOptions(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Configuration tool of a building-automation bus: finds the devices on the bus (UDP port 6000 or a serial "
        "line), gives them addresses, reads, edits and writes their settings, and keeps a project database."));
    // Single-dash words stay whole, so that Qt's own options (-platform, -reverse) are never read as letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addOption(QCommandLineOption(
        DataDirOption,
        QStringLiteral("Keep the user's files (project database, language choice, MAC log, pictures) in <folder> "
                       "instead of the user's data folder; when <folder> also holds the program's shipped files, "
                       "they are read from there too (a portable run). The variable %1 does the same.")
            .arg(QLatin1String(DataDirVariable)),
        QStringLiteral("folder")));
}

} // namespace

void AnswerHelpOrVersion(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    DescribeOptions(parser);
    // The window system's options are still in the list here: they are not ours to refuse yet.
    parser.parse(arguments);
    if (!parser.isSet(QStringLiteral("help")) && !parser.isSet(QStringLiteral("version")))
        return;
    // The answer names the program as it was started: that needs an application object, not a display.
    const QCoreApplication core(argc, argv);
    parser.process(arguments);
}

QString DataDirFromCommandLine()
{
    QCommandLineParser parser;
    DescribeOptions(parser);
    // --help and --version were answered before the application object; the program takes no arguments.
    ParseProgramOptions(parser, QCoreApplication::arguments(), 0);
    if (parser.isSet(DataDirOption))
        return parser.value(DataDirOption);
    return qEnvironmentVariable(DataDirVariable);
}
