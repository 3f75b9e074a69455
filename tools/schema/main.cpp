// Makes the new-project template at build time: every schema step run into an empty project, with the same code
// that upgrades a project, so the template cannot differ from the steps it is made of.
// Usage: tavix_project_template <schema folder> <template file>

#include "foundation/database/zanProjectTemplate.h"
#include "foundation/program/zanProgramOptions.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Runs every schema step of <schema folder> into a new, empty project and writes it as <template file>, the "
        "template new projects are made from."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("schema"), QStringLiteral("The folder of the schema steps."),
                                 QStringLiteral("<schema folder>"));
    parser.addPositionalArgument(QStringLiteral("template"), QStringLiteral("The project template to write."),
                                 QStringLiteral("<template file>"));
    ParseProgramOptions(parser, QCoreApplication::arguments(), 2, 2);
    const QStringList arguments = parser.positionalArguments();
    QString error;
    if (!WriteProjectTemplate(arguments[0], arguments[1], &error)) {
        QTextStream(stderr) << "tavix_project_template: " << error << "\n";
        return 1;
    }
    return 0;
}
