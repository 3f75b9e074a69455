// The shipped schema as the program reads it: every schema file lies in a numbered step folder.

#include "foundation/database/zanSchemaSteps.h"

#include <QDir>
#include <QDirIterator>
#include <gtest/gtest.h>

namespace test_ShippedSchema {

namespace {

const QString schemaDir = QStringLiteral(TAVIX_SOURCE_DIR "/data/Database/schema");

// A file beside the step folders (or deeper inside one) would never run, and the tables it makes would be
// missing from every project: a schema change goes into a new step folder.
TEST(ShippedSchema, EverySchemaFileLiesInAStepFolder)
{
    QList<TSchemaStep> steps;
    QString error;
    ASSERT_TRUE(ReadSchemaSteps(schemaDir, steps, &error)) << error.toStdString();
    QStringList stepFiles;
    for (const TSchemaStep& step : steps)
        stepFiles << step.Files;
    QDirIterator files(schemaDir, {"*.sql"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        EXPECT_TRUE(stepFiles.contains(path))
            << path.mid(schemaDir.size() + 1).toStdString() << " is in no step folder: put a schema change into "
            << "a new folder step-" << QString::number(steps.size() + 1).rightJustified(3, '0').toStdString();
    }
}

} // namespace

} // namespace test_ShippedSchema
