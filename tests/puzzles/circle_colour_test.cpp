// The circle's Colour box and its printed rings, for a new user (no preferences file): the
// page is printed through the dialog into a PDF, rendered with pdftoppm, and the disc's
// pixels are held against the box.
#include "print/pdf_readback.h"

#include "dialogs/printcirclewnd.h"
#include "dictionary/currentwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_geometry.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QTest>

namespace {

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

constexpr int kDpi = 36;

class CircleColour : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        ASSERT_FALSE(QFile::exists(MainWindowFiles::prefsFile())) << "the test folder holds no preferences file";
        MainWindow1::instance().LoadPrefs();
        const char* const fruit[] = {"APPLE", "BANANA", "CHERRY", "GRAPE", "LEMON", "MANGO", "OLIVE", "PEACH"};
        wcnt = 8;
        for (int i = 1; i <= 8; ++i) {
            words(i) = QString::fromLatin1(fruit[i - 1]);
            clues(i) = QStringLiteral("Fruit %1").arg(i);
        }
        resetwords2();
        ASSERT_GT(totalwords, 0);
        platform::random().seed(5);
    }
    // Page 1 rendered; the pixels of the disc's column (the page's middle 300 points) that
    // are clearly coloured rather than black, grey or white.
    int colouredDiscPixels(const QString& pdf)
    {
        const QString base = dir.filePath(QStringLiteral("page"));
        printtest::runTool(QStringLiteral("pdftoppm"),
                           {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-f"),
                            QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"),
                            QStringLiteral("-singlefile"), pdf, base});
        const QImage page(base + QStringLiteral(".png"));
        EXPECT_FALSE(page.isNull());
        const int half = 150 * kDpi / 72;
        int n = 0;
        for (int y = 0; y < page.height(); ++y)
            for (int x = page.width() / 2 - half; x < page.width() / 2 + half; ++x) {
                const QColor c = page.pixelColor(x, y);
                n += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 40;
            }
        return n;
    }
};

TEST_F(CircleColour, NewUsersRingsPrintAsTheBoxShows)
{
    for (const bool tick : {false, true}) {
        SCOPED_TRACE(tick ? "ticked" : "unticked");
        Pworksheet = 7;
        worksheet = 7;
        CurrentWnd::instance().Show();
        QTest::mouseClick(CurrentWnd::instance().CurrentButton, Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(PrintCircleWnd::exists());
        PrintCircleWnd& d = PrintCircleWnd::instance();
        auto* box = d.ctl<QCheckBox>("ColourBtn");
        if (box->isChecked() != tick)
            QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); // on its mark
        ASSERT_EQ(box->isChecked(), tick);
        const QString pdf = dir.filePath(tick ? QStringLiteral("colour.pdf") : QStringLiteral("plain.pdf"));
        Dialogs::script(DialogAnswer::print(pdf));
        QTest::mouseClick(d.ctl<QAbstractButton>("PushButton1"), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_TRUE(QFile::exists(pdf));
        const int coloured = colouredDiscPixels(pdf);
        if (tick)
            EXPECT_GT(coloured, 5000); // the bands fill most of a disc of 200 px across
        else
            EXPECT_EQ(coloured, 0);
        printtest::writeDocsPicture(pdf, 1, tick ? QStringLiteral("print-circle-colour") : QStringLiteral("print-circle-new-user"));
    }
}

} // namespace
