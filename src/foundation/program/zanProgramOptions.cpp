#include "foundation/program/zanProgramOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace {

// The exit status of a command line the program cannot take, as the shells' own commands use it.
constexpr int UsageErrorStatus = 2;

} // namespace

void RefuseProgramOptions(const QCommandLineParser& parser, const QString& error)
{
    const QString name = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    // The help text starts with the usage line.
    const QString usage = parser.helpText().section(QLatin1Char('\n'), 0, 0);
    std::fprintf(stderr, "%s: %s\n%s\nSee '%s --help'.\n", qPrintable(name), qPrintable(error), qPrintable(usage),
                 qPrintable(name));
    std::exit(UsageErrorStatus);
}

void ParseProgramOptions(QCommandLineParser& parser, const QStringList& arguments, int maxPositional,
                         int minPositional)
{
    if (!parser.parse(arguments))
        RefuseProgramOptions(parser, parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
        parser.showHelp(0);
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > maxPositional)
        RefuseProgramOptions(parser, QStringLiteral("unexpected argument '%1'").arg(positional.value(maxPositional)));
    if (positional.size() < minPositional)
        RefuseProgramOptions(parser, QStringLiteral("missing argument"));
}
