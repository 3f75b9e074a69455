// The simulated modules' replies land in the working tables through the family's decoders (this process,
// fake clock).
#include "tests/devices/dimmer/protocol/DimmerReadScenario.h"

namespace test_DimmerReadsIntoTables {

namespace {

class DimmerReadsIntoTablesTest : public TDimmerDecoderTest { };

TEST_F(DimmerReadsIntoTablesTest, SimulatedModulesFillTheWorkingTables)
{
    ReadModulesIntoWorkingTables();
    EXPECT_TRUE(TestMessages().Messages.isEmpty()) << TestMessages().Messages.join('\n').toStdString();
    EXPECT_TRUE(TestMessages().Errors.isEmpty()) << TestMessages().Errors.join('\n').toStdString();
}

} // namespace

} // namespace test_DimmerReadsIntoTables
