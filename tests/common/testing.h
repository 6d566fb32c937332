#pragma once
// Shared helpers of the test suites.
#include "platform/dialogs.h"
#include "platform/messagebox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QString>
#include <QWidget>

#include <ostream>

inline std::ostream& operator<<(std::ostream& os, const QString& s) { return os << s.toStdString(); }

namespace vpxtest {

// Puts what the program under test keeps back to its start-up state and forgets any dialog
// answers and records: the shared puzzle state where the program links the model, the main
// window where it links the window (each floor's test main installs its part).
void resetProgram();

// The part of the reset above the dialogs, installed by the test main of the floor.
void setFloorReset(void (*reset)());

// Starts the application as every test program does and runs the tests.
int runTests(int argc, char** argv);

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

// A message as it shows over a window: the window dimmed behind it, the message in a frame
// of its own as the window system draws one.
inline QImage messageOver(QWidget& behind, const platform::DialogRequest& request)
{
    QApplication::processEvents();
    QImage shot = behind.grab().toImage();
    const std::unique_ptr<QMessageBox> box = platform::messageBox(request);
    box->adjustSize();
    const QImage message = box->grab().toImage();
    QPainter p(&shot);
    p.fillRect(shot.rect(), QColor(0, 0, 0, 60));
    const QPoint at((shot.width() - message.width()) / 2, (shot.height() - message.height()) / 3);
    p.fillRect(QRect(at - QPoint(4, 4), message.size() + QSize(8, 8)), QColor(90, 90, 90));
    p.drawImage(at, message);
    p.end();
    return shot;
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

// The window shown and grabbed, by a name written as a literal.
inline QImage shownShot(QWidget& w, const char* name) { return shownShot(w, QLatin1String(name)); }

// The folder the build writes the program's resources into.
inline const QString kResources = QStringLiteral(VPX_BINARY_DIR "/resources/");

// A file's bytes; nothing when it cannot be read.
inline QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes `bytes` as the file `name` in the folder `dir`; its path.
inline QString writeBytes(const QString& dir, const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(dir).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << path;
    f.write(bytes);
    return path;
}

} // namespace vpxtest
