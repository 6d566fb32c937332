#pragma once
// Shared helpers of the test suites.
#include "platform/dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QString>
#include <QWidget>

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

// With VPX_WRITE_DOCS set, the picture goes to docs/ under this name.
inline void writeDoc(const QImage& image, const QString& name)
{
    if (!qEnvironmentVariableIsSet("VPX_WRITE_DOCS"))
        return;
    QDir().mkpath(VPX_SOURCE_DIR "/docs");
    image.save(QStringLiteral(VPX_SOURCE_DIR "/docs/") + name);
}

// The window shown and grabbed; written to docs/ under `name` when pictures are asked for.
inline QImage shownShot(QWidget& w, const QString& name)
{
    w.show();
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    writeDoc(image, name);
    return image;
}

} // namespace vpxtest
