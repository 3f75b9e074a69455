// A test whose project database cannot be created (no shipped schema, as for a moment while a build of its folder
// replaced the shipped files in the old way) stops with a fatal failure: a fixture that makes the database then
// never runs the test's body, whose windows would work on no database and crash.
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest-spi.h>

namespace test_TempDatabase {

namespace {

void MakeDatabaseWithoutSchema()
{
    const TTempProgramDir programWithoutSchema;
    const TTempDatabase database;
}

TEST(TempDatabase, OneThatCannotBeCreatedStopsTheTest)
{
    EXPECT_FATAL_FAILURE(MakeDatabaseWithoutSchema(), "cannot create the test database");
}

} // namespace

} // namespace test_TempDatabase
