#pragma once
// The command line of the project's programs (the program, the simulator and the tools), read the way Linux
// programs read theirs.

#include <QStringList>

class QCommandLineParser;

// Parses `arguments` (QCoreApplication::arguments(): an application object must exist) with a parser that has
// the help option. --help prints the usage on standard output and ends the program with 0. An unknown
// option, an option without its value, or fewer than `minPositional` or more than `maxPositional` arguments
// besides the options is reported on standard error with the usage line and ends the program with 2.
void ParseProgramOptions(QCommandLineParser& parser, const QStringList& arguments, int maxPositional,
                         int minPositional = 0);

// Reports a value the program cannot take (a number that is none) as ParseProgramOptions reports a usage error,
// and ends the program with 2.
[[noreturn]] void RefuseProgramOptions(const QCommandLineParser& parser, const QString& error);
