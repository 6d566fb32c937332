// The "Vowels" and "Consonants" hints on a Russian and a Greek grid, on the no-peeky and the
// standard crossword: each shows the cells of its kind that carry no number, so neither gives
// the whole grid away.
#include "common/testing.h"
#include "common/statedescription.h"
#include "print/crossword_fixture.h"
#include "print/pdf_readback.h"
#include "print/recorded_page.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "print/page.h"

#include <QFile>

#include <algorithm>

namespace {

using namespace Globals;
using printtest::letterTexts;

// 7 x 4, numbered at (1,1), (5,1) and (4,4):
//   М О Л О К О .
//   Ы . . . Л . .
//   Ш . . . Ё . .
//   Ь . . З Н О Й
void layRussian()
{
    printtest::layWords(7, 4, {{"МОЛОКО", 1, 1, 2}, {"МЫШЬ", 1, 1, 1}, {"КЛЁН", 5, 1, 1}, {"ЗНОЙ", 4, 4, 2}});
}

// 6 x 4 in small letters, numbered at (1,1), (4,1) and (3,4):
//   φ ί λ ο ς .
//   ω . . υ . .
//   ν . . ρ . .
//   ή . π ά ν ω
void layGreek()
{
    printtest::layWords(6, 4, {{"φίλος", 1, 1, 2}, {"φωνή", 1, 1, 1}, {"ουρά", 4, 1, 1}, {"πάνω", 3, 4, 2}});
}

class VowelHints : public printtest::RecordedPageTest {
protected:
    void SetUp() override
    {
        RecordedPageTest::SetUp();
        blackouts = 2;
        printtest::gridOptions();
        scaletofit = 0;
        startPage();
    }
    QStringList hintsDrawn(Integer type)
    {
        page->CurrentLine = 115;
        page->g().clearOps();
        if (type == 4)
            MainWindow1::instance().DrawCrosswordNoPeeky(*page, page->g(), 56, vpxtest::stateDescription(4));
        else
            MainWindow1::instance().DrawCrossword(*page, page->g(), 56, vpxtest::stateDescription(1));
        return letterTexts(page->g().ops());
    }
};

TEST_F(VowelHints, RussianAndGreekGridsShowTheirVowelsOrTheirConsonants)
{
    struct Case {
        const char* grid;
        void (*lay)();
        Integer lettercase;
        Integer hints;
        QStringList letters; // the unnumbered cells of the kind, row by row
    };
    // Twelve unnumbered cells on the Russian grid, eleven on the Greek one: each hint shows part.
    const Case cases[] = {
        {"Russian", layRussian, 1, 2, {"О", "О", "О", "Ы", "Ё", "О"}},
        {"Russian", layRussian, 1, 3, {"Л", "Л", "Ш", "Ь", "Н", "Й"}},
        {"Greek", layGreek, 0, 2, {"ί", "ω", "υ", "ή", "ά", "ω"}},
        {"Greek", layGreek, 0, 3, {"λ", "ς", "ν", "ρ", "ν"}},
    };
    for (const Integer type : {4, 1}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.grid << ", hints " << c.hints << ", type " << type);
            c.lay();
            lettercase = c.lettercase;
            hints = c.hints;
            EXPECT_EQ(hintsDrawn(type), c.letters);
        }
    }
}

// ---- through the print run into a PDF ----

using VowelHintsPdf = printtest::PdfPrintTest;

TEST_F(VowelHintsPdf, ARussianNoPeekyPageShowsItsConsonantsAlone)
{
    printtest::layWords(7, 4,
                        {{"МОЛОКО", 1, 1, 2, "Белый напиток"},
                         {"МЫШЬ", 1, 1, 1, "Боится кошки"},
                         {"КЛЁН", 5, 1, 1, "Дерево с красными листьями"},
                         {"ЗНОЙ", 4, 4, 2, "Сильная жара"}});
    worksheet = 4;
    hints = 3;
    blackouts = 0;
    printtest::gridOptions();
    lettercase = 1;
    scaletofit = 0;
    Puzzletitle = QStringLiteral("No Peeky Crossword Puzzle");
    const QString file = dir.filePath(QStringLiteral("russian.pdf"));
    const auto words = printTo(file);
    ASSERT_EQ(printtest::pageCount(words), 1);
    QString shown;
    for (const auto& w : words)
        if (w.text.size() == 1 && w.text.at(0).script() == QChar::Script_Cyrillic && w.text.at(0).isUpper())
            shown += w.text;
    std::sort(shown.begin(), shown.end());
    // Л Л Ш Ь Н Й of the twelve unnumbered cells; no vowel, and nothing of the numbered cells.
    QString expected = QStringLiteral("ЙЛЛНШЬ");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(shown, expected);
    printtest::writeDocsPicture(file, 1, QStringLiteral("print-nopeeky-russian-consonants"));
}

} // namespace
