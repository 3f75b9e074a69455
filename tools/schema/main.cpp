// Makes the new-project template at build time: every schema step run into an empty project, with the same code
// that upgrades a project, so the template cannot differ from the steps it is made of.
// Usage: tavix_project_template <schema folder> <template file>

#include "foundation/database/zanProjectTemplate.h"

#include <QCoreApplication>
#include <QTextStream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    if (args.size() != 3) {
        err << "usage: tavix_project_template <schema folder> <template file>\n";
        return 2;
    }
    QString error;
    if (!WriteProjectTemplate(args[1], args[2], &error)) {
        err << "tavix_project_template: " << error << "\n";
        return 1;
    }
    return 0;
}
