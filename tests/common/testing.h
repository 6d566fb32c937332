#pragma once
// Shared helpers of the test suites.
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QString>

#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

namespace vpxtest {

// Puts the shared puzzle state and the main window back to their start-up state and
// forgets any dialog answers and records.
void resetProgram();

// Fixture for tests that touch the shared state: everything starts fresh.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override { resetProgram(); }
    void TearDown() override
    {
        EXPECT_EQ(platform::Dialogs::pending(), 0) << "scripted dialog answers were not used";
        platform::Dialogs::clear();
    }
};

} // namespace vpxtest
