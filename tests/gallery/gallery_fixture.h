#pragma once
// What the gallery tests share: a fresh program with no gallery or puzzle-request window
// open, a dark appearance on request, and pictures written under docs/ when asked.
#include "common/testing.h"

#include "dictionary/currentwnd.h"
#include "gallery/apppictures.h"
#include "gallery/menuwnd.h"
#include "model/fill.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPalette>

namespace gallerytest {

// Dark appearance while alive: the application's window colour is dark.
struct DarkPalette {
    DarkPalette() : saved(QApplication::palette())
    {
        QPalette dark = saved;
        dark.setColor(QPalette::Window, QColor(45, 45, 48));
        dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
        dark.setColor(QPalette::Button, QColor(60, 60, 64));
        dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
        QApplication::setPalette(dark);
    }
    ~DarkPalette() { QApplication::setPalette(saved); }
    QPalette saved;
};

inline void closeWindows()
{
    if (CurrentWnd::exists())
        CurrentWnd::instance().Close();
    if (MenuWnd::exists())
        MenuWnd::instance().close();
    QApplication::processEvents();
}

using vpxtest::writeDoc;

class GalleryTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        closeWindows();
        ProgramTest::SetUp();
        AppPictures::folder() = QStringLiteral(VPX_BINARY_DIR "/resources/");
    }
    void TearDown() override
    {
        closeWindows();
        ProgramTest::TearDown();
    }

    // A crossword of six fruit with their clues in the main window, built by the fill (seed 3,
    // first word Down in the centre), printed with no solution page, footer or border.
    static void buildFruitCrossword()
    {
        using namespace Globals;
        printsolution = false;
        printfooter = false;
        printborder = false;
        platform::Random::instance().seed(3);
        const char* entries[][2] = {{"APPLE", "Keeps the doctor away"}, {"PEACH", "Soft and fuzzy"},
                                    {"LEMON", "Sour and yellow"},       {"MELON", "Big and juicy"},
                                    {"CHERRY", "Small and red"},        {"GRAPE", "Grows in bunches"}};
        wcnt = 0;
        for (const auto& e : entries) {
            ++wcnt;
            words(wcnt) = QLatin1String(e[0]);
            clues(wcnt) = QLatin1String(e[1]);
        }
        startpos = 1;
        resetwords2();
    }
};

// The fruit crossword in the main window; every print dialog a case left open is closed after it.
class FruitCrosswordTest : public GalleryTest {
protected:
    void SetUp() override
    {
        GalleryTest::SetUp();
        buildFruitCrossword();
        ASSERT_GE(Globals::totalwords, 4);
    }
    void TearDown() override
    {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->objectName().startsWith(QStringLiteral("Print")))
                w->close();
        QApplication::processEvents();
        GalleryTest::TearDown();
    }
};

} // namespace gallerytest
