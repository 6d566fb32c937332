// A test of the text layer that calls the window: its program links the text floor alone, so
// this file must fail its link (layers.ATextTestCallingTheWindowFailsToLink builds it).
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"

TEST(PlantedWindowCall, FromATextTest)
{
    EXPECT_TRUE(MainWindow1::instance().isVisible());
}
