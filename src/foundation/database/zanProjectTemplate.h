#pragma once
// A new project in one step. Replaying the schema steps on a first start costs most of the start: SQLite reads
// the whole schema again after each column a step adds. So the build runs the steps once, with the same code
// that upgrades a project, into a project file that ships among the shipped files (tools/schema); a first start
// writes a copy of it. The copy is only taken when it is a whole database at the program's step; otherwise the
// steps make the project as before.

#include <QString>

// The template the build makes from the shipped schema: Database/NewProject.db among the shipped files.
QString ShippedProjectTemplatePath();

// Writes the template's bytes as the new project `databaseFile` (a 0-byte file there is replaced), whole or not at
// all, when the template is a whole SQLite database file that records `step`. False, with nothing written,
// otherwise; when the project could not be written (a full disk, say), why (other/06100) in *writeError.
bool MakeProjectFromTemplate(const QString& templateFile, int step, const QString& databaseFile,
                             QString* writeError = nullptr);

// Makes a template at `path` (replacing a file there) by running every step of schemaDir into an empty project,
// left in the journal mode the program opens projects in (WAL). False with the reason in *error.
bool WriteProjectTemplate(const QString& schemaDir, const QString& path, QString* error = nullptr);
