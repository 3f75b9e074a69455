#pragma once
// The stand-alone designer's tests: a throw-away user folder with the designer's database opened in it.

#include "tests/support/TestEnvironment.h"
#include "touchscreen/standalone/UDModule.h"

#include <memory>

class TStandaloneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestMessages().Clear();
        userDir = std::make_unique<TTempUserDir>();
        QString reason;
        ASSERT_TRUE(DModule().Open(&reason)) << reason.toStdString();
    }
    void TearDown() override
    {
        DModule().Close();
        userDir.reset();
        TestMessages().Clear();
    }
    std::unique_ptr<TTempUserDir> userDir;
};
