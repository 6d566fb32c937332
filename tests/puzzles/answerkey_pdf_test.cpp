// The word match, word definitions and word scramble answer keys printed into PDF files and
// read back with pdftotext -bbox-layout: wrapped clues and words push the rows below them
// down, so no two words share their space, on any sheet, and every word of every clue is on
// paper. Set VPX_WRITE_DOCS=1 to write pictures of the word match answer key and of the word
// scramble and its key under docs/.
#include "print/pdf_readback.h"
#include "puzzles/jumble_list.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <map>

namespace {

using namespace Globals;
using printtest::PdfWord;

// Two boxes of one page that share more than a hair of their space, as "A / B on page n".
QStringList overlaps(const std::vector<PdfWord>& words)
{
    constexpr double hair = 0.5;
    QStringList out;
    for (size_t i = 0; i < words.size(); ++i)
        for (size_t j = i + 1; j < words.size(); ++j) {
            const PdfWord &a = words[i], &b = words[j];
            if (a.page != b.page)
                continue;
            const double dx = std::min(a.xMax, b.xMax) - std::max(a.xMin, b.xMin);
            const double dy = std::min(a.yMax, b.yMax) - std::max(a.yMin, b.yMin);
            if (dx > hair && dy > hair)
                out << QStringLiteral("%1 / %2 on page %3").arg(a.text, b.text).arg(a.page);
        }
    return out;
}

// How often each word stands on the sheets from `firstPage` on; the definitions' dotted
// leader ends where the clue begins, so the reader joins it to the clue's first word.
std::map<QString, int> counted(const std::vector<PdfWord>& words, int firstPage)
{
    const QString leader = QStringLiteral("......");
    std::map<QString, int> out;
    for (const auto& w : words)
        if (w.page >= firstPage)
            ++out[w.text.startsWith(leader) && w.text != leader ? w.text.mid(leader.size()) : w.text];
    return out;
}

std::map<QString, int> wordsOfTexts(const QStringList& texts)
{
    std::map<QString, int> out;
    for (const QString& t : texts)
        for (const QString& w : t.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            ++out[w];
    return out;
}

// The three clues of the cloud list, in capitals as the import leaves them.
const QStringList kSky{"CLOUD", "HAIL", "RAIN"};
const QStringList kSkyClues{"WHITE OR GREY MASS FLOATING IN THE SKY", "SMALL BALLS OF ICE FALLING FROM THE SKY",
                            "WATER FROM CLOUDS"};

// Twenty-four words whose clues run over two to four lines: the key goes on on further
// sheets and the rows meet the footer.
void longClues(QStringList& words, QStringList& clues)
{
    const QString tail = QStringLiteral(" THAT A PUPIL READS TWICE BEFORE THE ANSWER COMES TO MIND");
    for (int i = 0; i < 24; ++i) {
        words << QStringLiteral("WORD") + QChar(u'A' + i);
        clues << QStringLiteral("CLUE %1 OF THE LIST,").arg(i + 1) + tail.repeated(1 + i % 3);
    }
}

class AnswerKeyPdf : public printtest::PdfPrintTest {
protected:
    void SetUp() override
    {
        PdfPrintTest::SetUp();
        printtest::gridOptions();
        printsolution = true;
        printborder = true;
        printfooter = true;
        cluesize = 12;
        Lines = 1;
        hints = 0;
    }
    std::vector<PdfWord> printType(Integer type, const QString& name)
    {
        worksheet = type;
        MainWindow1::instance().Instruct();
        const QString file = dir.filePath(name + QStringLiteral(".pdf"));
        printtest::print(platform::DialogAnswer::print(file));
        last = file;
        return printtest::wordsOf(file, true);
    }
    QString last;
};

TEST_F(AnswerKeyPdf, WrappedEntriesPushTheRowsBelowThemDown)
{
    QStringList longWords, longClueTexts;
    longClues(longWords, longClueTexts);
    struct List {
        const char* name;
        QStringList words, clues;
    };
    // Sixty one-line rows: the scramble's letter rows go on on a further sheet too.
    QStringList many, manyClues;
    for (int i = 0; i < 60; ++i) {
        many << QStringLiteral("ROW") + QChar(u'A' + i / 26) + QChar(u'A' + i % 26);
        manyClues << QStringLiteral("SHORT CLUE %1").arg(i + 1);
    }
    const List lists[] = {{"sky", kSky, kSkyClues}, {"long", longWords, longClueTexts}, {"many", many, manyClues}};
    struct Type {
        Integer type;
        const char* name;
        bool cluesInKey; // the solution sheets print every clue
    };
    const Type types[] = {{11, "word_match", true}, {13, "word_definitions", true}, {15, "word_scramble", false}};
    for (const int size : {12, 16}) {
    for (const List& l : lists) {
        for (const Type& t : types) {
            SCOPED_TRACE(QStringLiteral("%1, %2, %3 points").arg(QLatin1String(l.name), QLatin1String(t.name)).arg(size).toStdString());
            jumbletest::list(l.words, QString(), l.clues);
            cluesize = size;
            const auto words = printType(t.type, QStringLiteral("%1_%2").arg(QLatin1String(t.name), QLatin1String(l.name)));
            ASSERT_GE(printtest::pageCount(words), 2);
            const QStringList shared = overlaps(words);
            EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
            // The key starts on the sheet with the solution heading.
            int keyPage = 0;
            for (const auto& w : words)
                if (keyPage == 0 && w.text == QStringLiteral("Solution"))
                    keyPage = w.page;
            ASSERT_GT(keyPage, 0);
            const auto onKey = counted(words, keyPage);
            const auto expected = wordsOfTexts(t.cluesInKey ? l.clues + l.words : QStringList());
            for (const auto& [word, n] : expected)
                EXPECT_GE(onKey.count(word) ? onKey.at(word) : 0, n) << word.toStdString();
            if (!t.cluesInKey) { // the scramble's key spells every word in its blanks
                for (const QString& word : l.words)
                    for (const QChar c : word)
                        EXPECT_TRUE(onKey.count(QString(c))) << word.toStdString();
            }
        }
    }
    }
    // The mended answer key of the cloud list.
    cluesize = 12;
    jumbletest::list(kSky, QString(), kSkyClues);
    printType(11, QStringLiteral("word_match_sky"));
    printtest::writeDocsPicture(last, 2, QStringLiteral("word_match_answer_key_wrapped"));
    // The word scramble of the list, its first letters given away, and its key.
    hints = 1;
    printType(15, QStringLiteral("word_scramble_sky"));
    printtest::writeDocsPicture(last, 1, QStringLiteral("print-wordscramble"));
    printtest::writeDocsPicture(last, 2, QStringLiteral("print-wordscramble-solution"));
}

} // namespace
