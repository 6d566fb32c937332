// A find-a-word, clue find-a-word or circle puzzle printed without some of its words says so
// in one message before the print, naming how many and the first of them, and lets the
// teacher go back to the print dialog; the clue find-a-word's numbered answer lines and clues
// are those of the words placed.
#include "dialogs/printfwnd_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "model/fill.h"
#include "platform/random.h"
#include "text/app.h"
#include "platform/messagebox.h"
#include "common/testing.h"

#include <QComboBox>
#include <QMessageBox>


using namespace printfwndtest;
using platform::DialogAnswer;
using platform::Dialogs;
using platform::GraphicsOp;

namespace {

class WordsLeftOut : public FindAWordDialogTest {
protected:
    template <class D>
    static void pressOk(D& d)
    {
        // The message's OK, then the print dialog's.
        Dialogs::script({DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::print(QString())});
        click(d, "PushButton1");
        QApplication::processEvents();
    }
    // The message about words left out, which must come before the print.
    static const platform::DialogRequest* leftOutMessage()
    {
        const auto& asked = Dialogs::asked();
        for (size_t i = 0; i < asked.size(); ++i)
            if (asked[i].kind == QLatin1String("message") && asked[i].message == QStringLiteral("Words Left Out of the Puzzle")) {
                for (size_t j = 0; j < i; ++j)
                    EXPECT_NE(asked[j].kind, QStringLiteral("print")) << "the message came after the print";
                return &asked[i];
            }
        return nullptr;
    }
    // Distinct words of `length` letters from a fixed stream, none a part of another.
    static void manyWords(int n, int length)
    {
        Globals::fwcnt = 0;
        std::uint64_t s = 88172645463325252ULL;
        for (int i = 0; i < n; ++i) {
            QString w;
            for (int k = 0; k < length; ++k) {
                s ^= s << 13;
                s ^= s >> 7;
                s ^= s << 17;
                w += QChar(u'A' + static_cast<int>(s % 26));
            }
            Globals::fwcnt += 1;
            Globals::fwords(Globals::fwcnt) = w;
            Globals::fclues(Globals::fwcnt) = QStringLiteral("Clue %1").arg(i + 1);
        }
    }
    static QStringList placedWords()
    {
        QStringList out;
        for (Globals::Integer i = 1; i <= Globals::ftotalwords; ++i)
            out << Globals::flist(i);
        return out;
    }
};

TEST_F(WordsLeftOut, ClueFindAWordNamesTheLongWordAndNumbersThePlacedOnes)
{
    Globals::worksheet = 6;
    Globals::wordlisttype = 4;
    Globals::printclues = true;
    handOver({{"CAT", "Pet that purrs"}, {"DOG", "Pet that barks"}, {"OWL", "Night bird"},
              {"ANTIESTABLISHMENTARIANISM", "Against the powers that be"}});
    PrintCFWnd::Show();
    pressOk(PrintCFWnd::instance());
    ASSERT_EQ(Globals::ftotalwords, 3);
    const platform::DialogRequest* m = leftOutMessage();
    ASSERT_TRUE(m);
    EXPECT_EQ(m->explanation, QStringLiteral("1 word could not be placed in the puzzle and is left out: "
                                             "ANTIESTABLISHMENTARIANISM.\n\nClick OK to print the puzzle as it is, or Go Back to change it."));
    EXPECT_EQ(m->captions(), (QStringList{"OK", "Go Back"}));
    ASSERT_EQ(askedOf("print"), 1);

    // Three numbered lines and three clues: those of the words on the grid.
    const auto& sheet = platform::PrintJob::recordedSheets().at(0);
    QStringList numbers, clues;
    int rules = 0;
    for (const auto& op : sheet) {
        if (op.kind == GraphicsOp::Line && op.w - op.x == 120)
            ++rules;
        if (op.kind == GraphicsOp::Text && op.text.endsWith(QLatin1Char('.')) && op.text.chopped(1).toInt() > 0)
            numbers << op.text;
        if (op.kind == GraphicsOp::Text && op.text.startsWith(QStringLiteral("Pet")))
            clues << op.text;
        if (op.kind == GraphicsOp::Text && op.text.startsWith(QStringLiteral("Night")))
            clues << op.text;
        EXPECT_FALSE(op.kind == GraphicsOp::Text && op.text.contains(QStringLiteral("powers"))) << "the left-out word's clue";
    }
    EXPECT_EQ(numbers, (QStringList{"1.", "2.", "3."}));
    EXPECT_EQ(rules, 3);
    EXPECT_EQ(clues.size(), 3);

    // The message as it shows over the main window, for the docs.
    QWidget& w = MainWindow1::instance();
    w.show();
    vpxtest::writeDoc(vpxtest::messageOver(w, *m), QStringLiteral("words-left-out-message.png"));
}

// The clue list numbers a clue by its word's place; a word without a clue leaves its number
// out, and so do the answer lines.
TEST_F(WordsLeftOut, AnswerLinesFollowTheCluesNumbers)
{
    Globals::worksheet = 6;
    Globals::wordlisttype = 4;
    handOver({{"CAT", "Pet that purrs"}, {"DOG", "Pet that barks"}, {"OWL", nullptr}, {"EMU", "Big bird"}});
    PrintCFWnd::Show();
    Dialogs::script({DialogAnswer::press(App::kContinue()), DialogAnswer::print(QString())});
    click(PrintCFWnd::instance(), "PushButton1");
    QApplication::processEvents();
    ASSERT_EQ(Globals::ftotalwords, 4);
    EXPECT_FALSE(leftOutMessage());
    QStringList numbers;
    for (const auto& op : platform::PrintJob::recordedSheets().at(0))
        if (op.kind == GraphicsOp::Text && op.text.endsWith(QLatin1Char('.')) && op.text.chopped(1).toInt() > 0)
            numbers << op.text;
    EXPECT_EQ(numbers, (QStringList{"1.", "2.", "4."}));
}

// A long list on a find-a-word and on the circle: the message says how many of the words
// given are not on the grid, names the first ten of them in the list's order (none of the
// placed ones) and counts the rest.
TEST_F(WordsLeftOut, LongListsSayHowManyAndWhich)
{
    struct Case {
        Globals::Integer type;
        int words, letters;
        std::uint64_t seed;
    };
    for (const Case& c : {Case{5, 120, 7, 12}, Case{7, 24, 8, 5}}) {
        SCOPED_TRACE(c.type);
        Dialogs::clear();
        Globals::worksheet = c.type;
        platform::random().seed(c.seed);
        manyWords(c.words, c.letters);
        if (c.type == 5) {
            PrintFWnd::Show();
            pressOk(PrintFWnd::instance());
        } else {
            PrintCircleWnd::Show();
            pressOk(PrintCircleWnd::instance());
        }
        const Globals::Integer placed = Globals::ftotalwords;
        ASSERT_GT(placed, 3);
        ASSERT_LT(placed, c.words);
        const platform::DialogRequest* m = leftOutMessage();
        ASSERT_TRUE(m);
        EXPECT_TRUE(m->explanation.startsWith(QString::number(c.words - placed) +
                                              QStringLiteral(" words could not be placed in the puzzle and are left out: ")))
            << qPrintable(m->explanation);
        const QStringList on = placedWords();
        QStringList out;
        for (int i = 1; i <= c.words; ++i)
            if (!on.contains(Globals::fwords(i), Qt::CaseInsensitive))
                out << Globals::fwords(i);
        ASSERT_EQ(out.size(), c.words - placed);
        for (int i = 0; i < out.size(); ++i)
            EXPECT_EQ(m->explanation.contains(out[i]), i < 10) << qPrintable(out[i]);
        for (const QString& w : on)
            EXPECT_FALSE(m->explanation.contains(w, Qt::CaseInsensitive)) << qPrintable(w);
        if (out.size() > 10) {
            EXPECT_TRUE(m->explanation.contains(out[9] + QStringLiteral(", and ") + QString::number(out.size() - 10) +
                                                QStringLiteral(" more.\n\n")))
                << qPrintable(m->explanation);
        }
        EXPECT_EQ(askedOf("print"), 1);
        EXPECT_EQ(askedOf("message"), 1);
    }
}

// The text of the message by how many words are left out: all named up to ten, then ten and
// the count of the others.
TEST_F(WordsLeftOut, TheMessageNamesTenAndCountsTheRest)
{
    QStringList words;
    for (int i = 1; i <= 12; ++i)
        words << QStringLiteral("W%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString tail = QStringLiteral(".\n\nClick OK to print the puzzle as it is, or Go Back to change it.");
    const std::pair<int, QString> cases[] = {
        {1, "1 word could not be placed in the puzzle and is left out: W01"},
        {2, "2 words could not be placed in the puzzle and are left out: W01, W02"},
        {10, "10 words could not be placed in the puzzle and are left out: W01, W02, W03, W04, W05, W06, W07, W08, W09, W10"},
        {11, "11 words could not be placed in the puzzle and are left out: W01, W02, W03, W04, W05, W06, W07, W08, W09, W10, and 1 more"},
        {12, "12 words could not be placed in the puzzle and are left out: W01, W02, W03, W04, W05, W06, W07, W08, W09, W10, and 2 more"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_EQ(FindAWordOptionsWnd::leftOutText(words.mid(0, n)), text + tail) << n;
}

// 199 words of 25 letters on a find-a-word of 25 x 20: the message stays within the smallest
// screen the program is made for (1366 x 768, with room for the window's frame and a panel),
// and Go Back leaves the dialog open with nothing printed; OK then prints from the same dialog.
TEST_F(WordsLeftOut, GoBackReturnsToTheDialogAndTheMessageFitsTheScreen)
{
    Globals::worksheet = 5;
    platform::random().seed(3);
    manyWords(199, 25);
    PrintFWnd::Show();
    PrintFWnd& d = PrintFWnd::instance();
    d.ctl<QComboBox>("HorzPopupMenu2")->setCurrentIndex(25 - 6);
    d.ctl<QComboBox>("VertPopupMenu2")->setCurrentIndex(20 - 6);
    const size_t sheetsBefore = platform::PrintJob::recordedSheets().size();
    Dialogs::script({DialogAnswer::press(QStringLiteral("Go Back"))});
    click(d, "PushButton1");
    QApplication::processEvents();
    const platform::DialogRequest* m = leftOutMessage();
    ASSERT_TRUE(m);
    const Globals::Integer placed = Globals::ftotalwords;
    ASSERT_GT(placed, 0);
    ASSERT_LT(placed, 199 - 10);
    EXPECT_TRUE(m->explanation.startsWith(QString::number(199 - placed) + QStringLiteral(" words could not")));
    EXPECT_TRUE(m->explanation.contains(QStringLiteral(", and ") + QString::number(199 - placed - 10) + QStringLiteral(" more.")));
    EXPECT_EQ(askedOf("print"), 0) << "Go Back printed";
    EXPECT_EQ(platform::PrintJob::recordedSheets().size(), sheetsBefore) << "a sheet was printed";
    ASSERT_TRUE(PrintFWnd::exists()) << "Go Back closed the dialog";
    EXPECT_TRUE(PrintFWnd::instance().isVisible());

    // The box as the window system shows it.
    const std::unique_ptr<QMessageBox> box = platform::messageBox(*m);
    box->adjustSize();
    const QSize size = box->sizeHint().expandedTo(box->size());
    RecordProperty("boxWidth", size.width());
    RecordProperty("boxHeight", size.height());
    EXPECT_LE(size.height(), 768 - 100) << size.height();
    EXPECT_LE(size.width(), 1366 - 100) << size.width();
    QWidget& w = MainWindow1::instance();
    w.show();
    vpxtest::writeDoc(vpxtest::messageOver(w, *m), QStringLiteral("words-left-out-199.png"));

    // The same dialog goes on to print when OK is chosen.
    Dialogs::clear();
    pressOk(PrintFWnd::instance());
    EXPECT_EQ(askedOf("message"), 1);
    EXPECT_EQ(askedOf("print"), 1);
    EXPECT_FALSE(PrintFWnd::exists() && PrintFWnd::instance().isVisible());
}

} // namespace
