#pragma once
// The program's command line: --help, --version and --data-dir, in the way Linux programs answer them.

#include <QString>

// Answers --help and --version on standard output and ends the program. Runs before the application object,
// so that both work on a terminal without a display.
void AnswerHelpOrVersion(int argc, char* argv[]);

// After QApplication took the window system's own options: the data folder chosen by --data-dir or the
// TAVIX_DATA_DIR variable (empty: the user's standard data folder). An unknown option or a stray argument is
// reported on standard error with the usage line and ends the program with 2.
QString DataDirFromCommandLine();
