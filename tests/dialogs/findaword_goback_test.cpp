// The find-a-word family's print dialogs left open after OK: Go Back from the words-left-out
// message, then a direction, shows and prints one hint, the one chosen; and a list of which
// no word fits the grid names its words, offers only Go Back and leaves the dialog as it was,
// with nothing printed.
#include "dialogs/printfwnd_fixture.h"

#include "mainwindow/mainwindow1.h"
#include "platform/messagebox.h"
#include "text/app.h"

#include <QComboBox>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QMessageBox>

using namespace printfwndtest;
using platform::DialogAnswer;
using platform::Dialogs;
using platform::GraphicsOp;

namespace {

class FindAWordGoBack : public FindAWordDialogTest {
protected:
    // Four words every grid holds and one longer than any: one word is always left out.
    static void oneTooLong()
    {
        handOver({{"CAT", "Pet that purrs"}, {"DOG", "Pet that barks"}, {"OWL", "Night bird"},
                  {"EMU", "Big bird"}, {"ANTIESTABLISHMENTARIANISM", "Against the powers that be"}});
    }
    // The texts of the last print's sheets, one after another.
    static QString printedText()
    {
        QString all;
        for (const auto& sheet : platform::PrintJob::recordedSheets())
            for (const auto& op : sheet)
                if (op.kind == GraphicsOp::Text)
                    all += op.text + QLatin1Char(' ');
        return all;
    }
    static int hintsIn(const QString& text) { return static_cast<int>(text.count(QStringLiteral("(Hint:"))); }

    struct Type {
        Globals::Integer code;
        const char* name;
        // The style buttons with the default text each gives, and whether it shows the hint.
        std::vector<std::pair<const char*, QString>> styles;
        bool styleShowsHint;
    };
    static std::vector<Type> types()
    {
        return {
            {5, "find-a-word",
             {{"RadioButton4", App::kInstruct9()}, {"RadioButton5", App::kInstruct10()}, {"RadioButton6", App::kInstruct11()}},
             true},
            {6, "clue find-a-word",
             {{"RadioButton7", App::kInstruct12()}, {"RadioButton5", App::kInstruct10()}, {"RadioButton6", App::kInstruct11()}},
             true},
            {7, "circle",
             {{"RadioButton4", App::kInstruct9()}, {"RadioButton5", App::kInstruct10()}, {"RadioButton6", App::kInstruct11()}},
             false},
        };
    }
    static FindAWordOptionsWnd* open(Globals::Integer type)
    {
        Globals::worksheet = type;
        switch (type) {
        case 5: PrintFWnd::Show(); return &PrintFWnd::instance();
        case 6: PrintCFWnd::Show(); return &PrintCFWnd::instance();
        default: PrintCircleWnd::Show(); return &PrintCircleWnd::instance();
        }
    }
    static bool stillOpen(Globals::Integer type)
    {
        switch (type) {
        case 5: return PrintFWnd::exists() && PrintFWnd::instance().isVisible();
        case 6: return PrintCFWnd::exists() && PrintCFWnd::instance().isVisible();
        default: return PrintCircleWnd::exists() && PrintCircleWnd::instance().isVisible();
        }
    }
};

const char* const kDirections[] = {"RadioButton1", "RadioButton2", "RadioButton3"};
const int kCounts[] = {2, 4, 8};

// Every dialog with the message, every style it offers, every direction: OK, Go Back, then
// the direction shows the style's text with the one hint chosen, and OK prints that text.
TEST_F(FindAWordGoBack, GoBackThenADirectionShowsAndPrintsOneHint)
{
    for (const Type& t : types()) {
        for (size_t si = 0; si < t.styles.size(); ++si) {
            const char* const styleButton = t.styles[si].first;
            const QString& text = t.styles[si].second;
            for (int d = 0; d < 3; ++d) {
                SCOPED_TRACE(QStringLiteral("%1, %2, %3 directions").arg(QLatin1String(t.name), QLatin1String(styleButton)).arg(kCounts[d]).toStdString());
                Dialogs::clear();
                oneTooLong();
                FindAWordOptionsWnd* w = open(t.code);
                click(*w, styleButton);
                // Another direction than the one chosen after Go Back, so that its button acts.
                click(*w, kDirections[(d + 1) % 3]);
                EXPECT_EQ(w->EditField2()->Text(), text + hint(kCounts[(d + 1) % 3]));
                Dialogs::script({DialogAnswer::press(QStringLiteral("Go Back"))});
                click(*w, "PushButton1");
                QApplication::processEvents();
                ASSERT_TRUE(stillOpen(t.code)) << "Go Back closed the dialog";
                ASSERT_EQ(askedOf("message"), 1);
                EXPECT_EQ(Dialogs::asked().back().message, QStringLiteral("Words Left Out of the Puzzle"));
                EXPECT_EQ(askedOf("print"), 0);

                click(*w, kDirections[d]);
                EXPECT_EQ(w->EditField2()->Text(), text + hint(kCounts[d]));

                // A style chosen after Go Back starts from its own text again; the direction
                // then adds its one hint.
                click(*w, t.styles[si == 0 ? 1 : 0].first);
                click(*w, styleButton);
                EXPECT_EQ(w->EditField2()->Text(), t.styleShowsHint ? text + hint(kCounts[d]) : text);
                click(*w, kDirections[(d + 1) % 3]);
                click(*w, kDirections[d]);
                EXPECT_EQ(w->EditField2()->Text(), text + hint(kCounts[d]));

                Dialogs::script({DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::print(QString())});
                click(*w, "PushButton1");
                QApplication::processEvents();
                ASSERT_EQ(askedOf("print"), 1);
                EXPECT_EQ(Globals::instructions, text + hint(kCounts[d]));
                const QString printed = printedText();
                EXPECT_EQ(hintsIn(printed), 1) << qPrintable(printed);
                EXPECT_TRUE(printed.contains(QStringLiteral("%1 directions)").arg(kCounts[d]))) << qPrintable(printed);
            }
        }
    }
}

// Instructions the teacher wrote keep her words after Go Back: the direction puts its hint in
// place of the printed one.
TEST_F(FindAWordGoBack, TypedInstructionsKeepTheirWordsWithTheNewHint)
{
    oneTooLong();
    FindAWordOptionsWnd* w = open(5);
    w->EditField2()->SetText(QStringLiteral("Find the animals."));
    Dialogs::script({DialogAnswer::press(QStringLiteral("Go Back"))});
    click(*w, "PushButton1");
    QApplication::processEvents();
    ASSERT_TRUE(stillOpen(5));
    click(*w, "RadioButton2");
    EXPECT_EQ(w->EditField2()->Text(), QStringLiteral("Find the animals.") + hint(4));
    // The title refused for its size leaves the dialog open as Go Back does.
    w->EditField1()->setMaxLength(60);
    w->EditField1()->SetText(QString(44, QLatin1Char('t')));
    Dialogs::script({DialogAnswer::press(QStringLiteral("OK"))});
    click(*w, "PushButton1");
    QApplication::processEvents();
    ASSERT_TRUE(stillOpen(5));
    EXPECT_EQ(Dialogs::asked().back().message, QStringLiteral("Heading Size Error"));
    click(*w, "RadioButton1");
    EXPECT_EQ(w->EditField2()->Text(), QStringLiteral("Find the animals.") + hint(2));
}

// 150 words of 20 to 25 letters on a find-a-word of 12 x 12: the message names them, says
// why none fits and offers only Go Back; the dialog stays with every setting the teacher
// made, nothing is printed, and a grid they fit then prints from the same dialog.
TEST_F(FindAWordGoBack, NoWordFittingNamesTheWordsAndKeepsTheDialog)
{
    Globals::worksheet = 5;
    Globals::fwcnt = 0;
    std::uint64_t s = 0x9E3779B97F4A7C15ULL;
    for (int i = 0; i < 150; ++i) {
        QString word;
        const int length = 20 + i % 6;
        for (int k = 0; k < length; ++k) {
            s ^= s << 13;
            s ^= s >> 7;
            s ^= s << 17;
            word += QChar(u'A' + static_cast<int>(s % 26));
        }
        Globals::fwcnt += 1;
        Globals::fwords(Globals::fwcnt) = word;
    }
    PrintFWnd::Show();
    PrintFWnd& d = PrintFWnd::instance();
    d.EditField1()->SetText(QStringLiteral("Year 5 Spelling"));
    click(d, "RadioButton5");
    click(d, "RadioButton2");
    d.EditField2()->SetText(QStringLiteral("Find the long words.") + hint(4));
    d.ctl<QComboBox>("HorzPopupMenu2")->setCurrentText(QStringLiteral("12"));
    d.ctl<QComboBox>("VertPopupMenu2")->setCurrentText(QStringLiteral("12"));
    d.ctl<QComboBox>("PopupMenu1")->setCurrentIndex(1);
    click(d, "CheckBox1");
    click(d, "CheckBox5");
    click(d, "ColourBtn");
    const auto state = [&d] {
        QStringList s{d.EditField1()->Text(), d.EditField2()->Text(), d.ctl<QComboBox>("HorzPopupMenu2")->currentText(),
                      d.ctl<QComboBox>("VertPopupMenu2")->currentText(), d.ctl<QComboBox>("PopupMenu1")->currentText()};
        for (const char* b : {"CheckBox3", "CheckBox1", "CheckBox5", "ColourBtn", "DateCB", "RadioButton4",
                              "RadioButton5", "RadioButton6", "RadioButton1", "RadioButton2", "RadioButton3"})
            s << QString::number(checked(d, b));
        return s;
    };
    const QStringList before = state();
    const size_t sheetsBefore = platform::PrintJob::recordedSheets().size();

    Dialogs::script({DialogAnswer::press(QStringLiteral("Go Back"))});
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_EQ(Globals::ftotalwords, 0);
    ASSERT_EQ(askedOf("message"), 1) << "one message, no Printing Error after it";
    const platform::DialogRequest m = Dialogs::asked().back();
    EXPECT_EQ(m.message, QStringLiteral("Words Left Out of the Puzzle"));
    EXPECT_EQ(m.captions(), QStringList{QStringLiteral("Go Back")}) << "nothing to print, nothing offers to";
    QString named;
    for (int i = 1; i <= 10; ++i)
        named += Globals::fwords(i) + (i < 10 ? QStringLiteral(", ") : QStringLiteral(", and 140 more."));
    EXPECT_EQ(m.explanation, QStringLiteral("150 words could not be placed in the puzzle and are left out: ") + named +
                                 QStringLiteral("\n\nEvery word is longer than the grid of 12 by 12 squares is wide or "
                                                "high, so there is nothing to print. Go Back to change the puzzle."));
    EXPECT_FALSE(m.explanation.contains(Globals::fwords(11)));
    EXPECT_EQ(askedOf("print"), 0);
    EXPECT_EQ(platform::PrintJob::recordedSheets().size(), sheetsBefore) << "a sheet was printed";
    ASSERT_TRUE(PrintFWnd::exists() && d.isVisible()) << "the dialog is gone";
    EXPECT_EQ(state(), before);

    // The box as the window system shows it fits the smallest screen.
    const std::unique_ptr<QMessageBox> box = platform::messageBox(m);
    box->adjustSize();
    const QSize size = box->sizeHint().expandedTo(box->size());
    EXPECT_LE(size.height(), 768 - 100) << size.height();
    EXPECT_LE(size.width(), 1366 - 100) << size.width();
    QWidget& main = MainWindow1::instance();
    main.show();
    vpxtest::writeDoc(vpxtest::messageOver(main, m), QStringLiteral("findaword-no-word-fits.png"));

    // A direction after it shows one hint; the largest grid then holds the 20-letter words,
    // and the same dialog prints, the rest named first.
    click(d, "RadioButton3");
    EXPECT_EQ(d.EditField2()->Text(), QStringLiteral("Find the long words.") + hint(8));
    d.ctl<QComboBox>("HorzPopupMenu2")->setCurrentText(QStringLiteral("25"));
    d.ctl<QComboBox>("VertPopupMenu2")->setCurrentText(QStringLiteral("20"));
    Dialogs::clear();
    Dialogs::script({DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::print(QString())});
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_GT(Globals::ftotalwords, 0);
    EXPECT_EQ(askedOf("print"), 1);
    EXPECT_EQ(Globals::Puzzletitle, QStringLiteral("Year 5 Spelling"));
}

// The reason the message gives: every word longer than the grid's longer side, or not.
TEST_F(FindAWordGoBack, TheNoFitReasonFollowsTheWordsLengths)
{
    const QString longer = QStringLiteral("\n\nEvery word is longer than the grid of 20 by 8 squares is wide or high, "
                                          "so there is nothing to print. Go Back to change the puzzle.");
    const QString other = QStringLiteral("\n\nNo word could be placed in the grid of 20 by 8 squares, so there is "
                                         "nothing to print. Go Back to change the puzzle.");
    const std::pair<QStringList, QString> cases[] = {
        {{QString(21, QLatin1Char('A'))}, QStringLiteral("1 word could not be placed in the puzzle and is left out: ") +
                                              QString(21, QLatin1Char('A')) + QStringLiteral(".") + longer},
        {{QString(21, QLatin1Char('A')), QString(20, QLatin1Char('B'))},
         QStringLiteral("2 words could not be placed in the puzzle and are left out: ") + QString(21, QLatin1Char('A')) +
             QStringLiteral(", ") + QString(20, QLatin1Char('B')) + QStringLiteral(".") + other},
    };
    for (const auto& [words, text] : cases)
        EXPECT_EQ(FindAWordOptionsWnd::noWordFitsText(words, 20, 8), text);
}

// The circle's grid (20 x 8) and the clue find-a-word's (18 x 18) with words of 21 letters.
TEST_F(FindAWordGoBack, NoWordFittingOnTheOtherTwoKeepsTheirDialogs)
{
    for (Globals::Integer type : {6, 7}) {
        SCOPED_TRACE(type);
        Dialogs::clear();
        handOver({{"ABCDEFGHIJKLMNOPQRSTU", "First clue"}, {"UTSRQPONMLKJIHGFEDCBA", "Second clue"}});
        FindAWordOptionsWnd* w = open(type);
        Dialogs::script({DialogAnswer::press(QStringLiteral("Go Back"))});
        click(*w, "PushButton1");
        QApplication::processEvents();
        ASSERT_EQ(askedOf("message"), 1);
        EXPECT_EQ(Dialogs::asked().back().captions(), QStringList{QStringLiteral("Go Back")});
        EXPECT_TRUE(Dialogs::asked().back().explanation.startsWith(
            QStringLiteral("2 words could not be placed in the puzzle and are left out: ABCDEFGHIJKLMNOPQRSTU, "
                           "UTSRQPONMLKJIHGFEDCBA.\n\nEvery word is longer than the grid of %1 squares")
                .arg(type == 6 ? QStringLiteral("18 by 18") : QStringLiteral("20 by 8"))))
            << qPrintable(Dialogs::asked().back().explanation);
        EXPECT_EQ(askedOf("print"), 0);
        EXPECT_TRUE(stillOpen(type));
        closeMine();
    }
}

// A find-a-word printed to a file whose every write fails: the main window says so once,
// naming the file, and the next print to a writable file says nothing.
TEST_F(FindAWordGoBack, APrintWhoseWritesFailIsToldOnce)
{
    fruit();
    FindAWordOptionsWnd* w = open(5);
    Dialogs::script({DialogAnswer::print(QStringLiteral("/dev/full")), DialogAnswer::press(QStringLiteral("OK"))});
    click(*w, "PushButton1");
    QApplication::processEvents();
    ASSERT_EQ(askedOf("message"), 1);
    const platform::DialogRequest m = Dialogs::asked().back();
    EXPECT_EQ(m.message, QStringLiteral("Printing Error"));
    EXPECT_EQ(m.explanation, QStringLiteral("The puzzle was not printed. The file /dev/full could not be written."));
    QWidget& main = MainWindow1::instance();
    main.show();
    vpxtest::writeDoc(vpxtest::messageOver(main, m), QStringLiteral("printing-error-failed-write.png"));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Dialogs::clear();
    w = open(5);
    Dialogs::script(DialogAnswer::print(dir.filePath(QStringLiteral("fruit.pdf"))));
    click(*w, "PushButton1");
    QApplication::processEvents();
    EXPECT_EQ(askedOf("print"), 1);
    EXPECT_EQ(askedOf("message"), 0);
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("fruit.pdf"))).size(), 0);
}

// The dialog after Go Back and a direction, for the docs.
TEST_F(FindAWordGoBack, PictureOfTheDialogAfterGoBackAndADirection)
{
    oneTooLong();
    FindAWordOptionsWnd* w = open(5);
    Dialogs::script({DialogAnswer::press(QStringLiteral("Go Back"))});
    click(*w, "PushButton1");
    QApplication::processEvents();
    ASSERT_TRUE(stillOpen(5));
    click(*w, "RadioButton2");
    EXPECT_EQ(w->EditField2()->Text(), App::kInstruct9() + hint(4));
    vpxtest::writeDoc(w->grab().toImage(), QStringLiteral("findaword-goback-direction.png"));
}

} // namespace
