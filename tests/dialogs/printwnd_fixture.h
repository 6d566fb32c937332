#pragma once
// What the tests of the crossword print dialogs share: a fresh program with a small 5 x 5
// crossword (CAT, COW, TOE, WOE) and the print options a preferences file would leave, no
// print dialog open, and readers of what a print run sent to the printer.
#include "common/testing.h"

#include "dialogs/printcluelesswnd.h"
#include "dialogs/printcommwnd.h"
#include "dialogs/printnopeekywnd.h"
#include "dialogs/printwnd.h"
#include "mainwindow/mw_controls.h"
#include "model/globals.h"
#include "platform/printer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QCheckBox>
#include <QComboBox>
#include <QProcess>
#include <QRadioButton>
#include <QTest>

namespace printwndtest {

class PrintDialogTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        closeAll();
        ProgramTest::SetUp();
        options();
        crossword();
    }
    void TearDown() override
    {
        closeAll();
        ProgramTest::TearDown();
    }

    static void closeAll()
    {
        if (PrintWnd::exists())
            PrintWnd::instance().reject();
        if (PrintNoPeekyWnd::exists())
            PrintNoPeekyWnd::instance().reject();
        if (PrintCluelessWnd::exists())
            PrintCluelessWnd::instance().reject();
        if (PrintCommWnd::exists())
            PrintCommWnd::instance().reject();
        QApplication::processEvents();
    }

    static void options()
    {
        using namespace Globals;
        titlesize = 20;
        titlefont = QStringLiteral("Arial");
        cluefont = QStringLiteral("Arial");
        cluesize = 12;
        PrintLanguage = QStringLiteral("Default");
        printpuzzle = true;
        printclues = true;
        printborder = false;
        printsolution = false;
        printfooter = false;
        printwordlist = false;
        printpuzzcolour = false;
        PrintDate = false;
        blackouts = 0;
        hints = 0;
        cluecolumns = 2;
        wordlisttype = 1;
        answerlength = true;
        acrosstitle = QStringLiteral("Across");
        downtitle = QStringLiteral("Down");
        footer.clear();
    }

    static void place(int k, const char* word, int x, int y, int d, const char* clue)
    {
        using namespace Globals;
        const QString w = QString::fromLatin1(word);
        list(k) = w;
        listx(k) = x;
        listy(k) = y;
        listd(k) = d;
        clist(k) = QString::fromLatin1(clue);
        for (int i = 0; i < w.size(); ++i)
            letter(d == 2 ? x + i : x, d == 2 ? y : y + i) = w.mid(i, 1);
        totalwords = std::max<Globals::Integer>(totalwords, k);
    }

    static void crossword()
    {
        Globals::xzone = 5;
        Globals::yzone = 5;
        Globals::totalwords = 0;
        place(1, "CAT", 1, 1, 2, "Pet");
        place(2, "COW", 1, 1, 1, "Farm animal");
        place(3, "TOE", 3, 1, 1, "Foot digit");
        place(4, "WOE", 1, 3, 2, "Sorrow");
    }

    // Boxes and radio buttons take clicks on their mark and caption only: aim at the mark.
    static void click(QWidget* w)
    {
        const bool marked = qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w);
        QTest::mouseClick(w, Qt::LeftButton, {}, marked ? QPoint(8, w->height() / 2) : w->rect().center());
    }
    template <class D>
    static void click(D& d, const char* name) { click(d.template ctl<QWidget>(name)); }
    template <class D>
    static bool checked(D& d, const char* name) { return d.template ctl<QAbstractButton>(name)->isChecked(); }

    // The texts on each page of a PDF, read back with pdftotext.
    static QStringList pdfPages(const QString& pdf)
    {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(20000);
        const QString meta = QString::fromUtf8(info.readAllStandardOutput());
        const auto m = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(meta);
        QStringList pages;
        for (int p = 1; m.hasMatch() && p <= m.captured(1).toInt(); ++p) {
            QProcess t;
            t.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"), QString::number(p),
                                                 QStringLiteral("-l"), QString::number(p), pdf, QStringLiteral("-")});
            t.waitForFinished(20000);
            pages << QString::fromUtf8(t.readAllStandardOutput());
        }
        return pages;
    }

    // The number of sheets the last print run sent.
    static size_t sheetsSent() { return platform::PrintJob::recordedSheets().size(); }

    // Requests of a kind ("message", "alert", "print") asked so far.
    static int askedOf(const char* kind)
    {
        int n = 0;
        for (const auto& r : platform::Dialogs::asked())
            n += r.kind == QLatin1String(kind);
        return n;
    }
};

} // namespace printwndtest
