// The copied picture as another program sees it: this test program copies under a virtual X
// display, and xclip, a separate process, reads the clipboard back as PNG.
#include "common/testing.h"
#include "common/underx.h"
#include "print/crossword_fixture.h"

#include "dialogs/printclipwnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QImage>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTimer>

namespace {

using namespace Globals;

// Run under X by the test below: copy, then have xclip read the clipboard while this
// process keeps answering the selection requests.
TEST(ClipboardUnderX, CopyAndReadBack)
{
    if (qEnvironmentVariable("VPX_CLIP_SERVE") != QLatin1String("1"))
        GTEST_SKIP() << "run by ClipboardUnderX.SecondProcessReadsThePicture";
    vpxtest::resetProgram();
    std::vector<printtest::Placed> words;
    static const std::string row(25, 'A');
    for (Integer r = 1; r <= 20; ++r)
        words.push_back({row.c_str(), 1, r, 2, "row"});
    printtest::layWords(25, 20, words);
    solution = 0;
    PrintClipWnd::instance().SizeBtn2->click();
    platform::Dialogs::script(platform::DialogAnswer::press(QStringLiteral("Copy")));
    MainWindow1::instance()._EditCopyCrossword_Action();

    QProcess xclip;
    QEventLoop loop;
    QObject::connect(&xclip, &QProcess::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &loop, &QEventLoop::quit);
    xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
                                          QStringLiteral("image/png"), QStringLiteral("-o")});
    loop.exec();
    ASSERT_EQ(xclip.state(), QProcess::NotRunning) << "xclip did not finish";
    ASSERT_EQ(xclip.exitCode(), 0) << xclip.readAllStandardError().toStdString();
    QImage img;
    ASSERT_TRUE(img.loadFromData(xclip.readAllStandardOutput(), "PNG"));
    EXPECT_EQ(img.size(), QSize(1065, 855));
    EXPECT_EQ(img.pixelColor(1060, 850), QColor(255, 255, 255));
    EXPECT_EQ(img.pixelColor(5, 5), QColor(0, 0, 0)); // the first cell's outline
}

TEST(ClipboardUnderX, SecondProcessReadsThePicture)
{
    if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("xclip")).isEmpty())
        GTEST_SKIP() << "xvfb-run and xclip are installed by scripts/setup";
    vpxtest::expectPassesUnderX(QStringLiteral("ClipboardUnderX.CopyAndReadBack"), "VPX_CLIP_SERVE");
}

} // namespace
