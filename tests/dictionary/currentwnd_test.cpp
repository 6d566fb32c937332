// The puzzle-request window: its layout and enabling per type, its four buttons, and what
// Use Current and Open... hand to each type.
#include "sourcefixture.h"

#include "model/fill.h"
#include "text/app.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QPlainTextEdit>
#include <QFile>
#include <QTemporaryDir>

using namespace Globals;
using namespace sourcetest;

namespace {

// Runs the request window against the global word lists. The helpers supply the two sources a
// request can take its words from: a crossword already laid out, and a list file in a temporary
// folder that is deleted with the fixture.
class CurrentWndTest : public SourceTest {
protected:
    // Twelve input words of which ten find a place: QUIZ and JUMP share no letter with the rest.
    static void TwelveWordsTenPlaced()
    {
        // The first ten words use only the letters S, T, A, R and E. QUIZ and JUMP have a U in
        // common with each other, but neither can cross any of the ten, so both stay unplaced.
        const QStringList input{"STARE", "TEARS", "RATES", "ASTER", "TREAT", "EATS",
                                "SEAT", "RAT", "TAR", "ART", "QUIZ", "JUMP"};
        for (int i = 0; i < input.size(); ++i) {
            // The global lists count from 1, so input[i] goes to entry i + 1. The word at i = 3,
            // ASTER, gets no clue; entry 4 is where a later test looks for a clue that must stay
            // empty.
            words.at(i + 1) = input[i];
            clues.at(i + 1) = i == 3 ? QString() : "clue " + input[i];
        }
        wcnt = 12;
        // The first word centred Down: the fill then lays the same crossword every time.
        startpos = 1;
        // Lays out the crossword from the words, clues, count and start position set above, so it
        // has to come last. The placed words end up in list and clist, their number in totalwords
        // and the number left out in ucnt.
        resetwords2();
    }
    QString ListFile()
    {
        // The words are in lower case and out of order on purpose: what a test finds afterwards
        // shows both the change to capitals and the order the reader gave them. EXPECT is used
        // because ASSERT cannot return from a function with a result.
        const QString path = dir.filePath("list.txt");
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("horse\nzebra\nhen\n");
        return path;
    }
    QTemporaryDir dir;
};

TEST_F(CurrentWndTest, LayoutAsDesignedWithEveryCaptionWhole)
{
    // With a crossword in place Use Current is enabled, so the window is checked with all its
    // buttons usable.
    PlaceCat(false);
    CurrentWnd& w = Requested(1);
    QApplication::processEvents();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Puzzle Request");
    EXPECT_EQ(w.size(), QSize(485, 151));
    EXPECT_EQ(w.windowModality(), Qt::WindowModal);
    struct Place {
        QWidget* control;
        QRect rect;
        QString text;
    };
    const Place places[] = {
        {w.StaticText1, {107, 21, 358, 64}, App::kWorksheetMsg12()},
        {w.DictionaryButton, {122, 107, 100, 22}, "Dictionary"},
        {w.OpenButton, {244, 107, 100, 22}, "Open..."},
        {w.CurrentButton, {365, 107, 100, 22}, "Use Current"},
        {w.Canvas1, {20, 20, 75, 75}, ""},
        {w.CancelButton, {20, 107, 80, 22}, "Cancel"},
    };
    for (const Place& p : places) {
        SCOPED_TRACE(p.control->objectName().toStdString());
        EXPECT_EQ(p.control->geometry(), p.rect);
        // The text is compared only for buttons and labels; for other kinds of control the
        // geometry alone counts.
        if (auto* b = qobject_cast<QPushButton*>(p.control)) {
            EXPECT_EQ(b->text(), p.text);
        } else if (auto* l = qobject_cast<QLabel*>(p.control)) {
            EXPECT_EQ(l->text(), p.text);
        }
    }
    EXPECT_TRUE(w.StaticText1->font().bold());
    EXPECT_EQ(w.OpenButton->toolTip(), "Apri una Lista");
    EXPECT_EQ(w.CurrentButton->toolTip(), "Use the current Crossword data");
    EXPECT_TRUE(w.CurrentButton->isDefault());
    EXPECT_EQ(w.Canvas1->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(NextTabStop(w.DictionaryButton), w.OpenButton);
    EXPECT_EQ(NextTabStop(w.CurrentButton), w.CancelButton);
    ExpectCaptionsWhole(w);
    // Every instruction text fits the label too.
    for (Integer type = 1; type <= 15; ++type) {
        // Puts each text into the label of the window already open, so the longest instruction is
        // measured against the same fixed rectangle as the first.
        w.StaticText1->setText(CurrentWnd::InstructionFor(type));
        ExpectCaptionsWhole(w);
    }
    // Resizing moves nothing.
    w.resize(700, 300);
    // The window is now far larger than its design, yet the button must keep the place the table
    // above gives it.
    EXPECT_EQ(w.CurrentButton->geometry(), QRect(365, 107, 100, 22));
}

TEST_F(CurrentWndTest, EnablingAndInstructionPerType)
{
    struct Row {
        Integer type;
        bool open;
        const char* startsWith; // "" the label stays empty
    };
    // Open... is off for types 4, 9, 11 and 12. Types 14 and 0 have no instruction and stand for
    // requests whose label remains empty.
    const Row rows[] = {
        {1, true, "Create Crossword Puzzle"},         {2, true, "Create Communicative"},
        {3, true, "Create Clueless"},                 {4, false, "Create No Peeky"},
        {5, true, "Create Find-A-Word"},              {6, true, "Create Clue Find-A-Word"},
        {7, true, "Create Circle Find-A-Word"},       {8, true, "Create Word Jumble"},
        {9, false, "Create Clue Jumble"},             {10, true, "Create Cartoon Jumble"},
        {11, false, "Create Word Match"},             {12, false, "Create Code Word"},
        {13, true, "Create Word Definition"},         {14, true, ""},
        {15, true, "Create Word Scramble"},           {0, true, ""},
    };
    // Each of the sixteen types is requested without and with a crossword, 32 rounds in all. Use
    // Current must follow only the crossword and Open... only the type, so each round starts from
    // Fresh and no placed word carries over.
    for (const bool placed : {false, true}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(QString("type %1, placed %2").arg(r.type).arg(placed).toStdString());
            Fresh();
            if (placed)
                PlaceCat(false);
            CurrentWnd& w = Requested(r.type);
            EXPECT_EQ(w.OpenButton->isEnabled(), r.open);
            EXPECT_EQ(w.CurrentButton->isEnabled(), placed);
            EXPECT_TRUE(w.DictionaryButton->isEnabled());
            EXPECT_TRUE(w.CancelButton->isEnabled());
            // Every string starts with the empty string, so this check would prove nothing for the
            // rows without a text. Those are tested for an empty label below.
            if (r.startsWith[0]) {
                EXPECT_TRUE(w.StaticText1->text().startsWith(r.startsWith));
            }
            if (!r.startsWith[0]) {
                EXPECT_TRUE(w.StaticText1->text().isEmpty());
            } else if (r.type == 15) {
                EXPECT_FALSE(w.StaticText1->text().endsWith('\n')) << "the fixed text has no line feed";
            } else {
                EXPECT_TRUE(w.StaticText1->text().endsWith('\n'));
            }
            w.Close();
        }
    }
    // Type 9 says clues are needed.
    EXPECT_TRUE(CurrentWnd::InstructionFor(9).contains("NB: Clues are needed for this puzzle!"));
}

TEST_F(CurrentWndTest, ReturnUsesTheCurrentCrosswordOnlyWhenThereIsOne)
{
    CurrentWnd& w = Requested(5);
    // Return presses the default button, Use Current. While that button is disabled the key must
    // neither close the window nor fall through to another button.
    QTest::keyClick(&w, Qt::Key_Return);
    EXPECT_TRUE(CurrentWnd::exists()) << "no crossword: Use Current is off, Return does nothing";
    EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
    w.Close();

    PlaceCat(false);
    CurrentWnd& again = Requested(5);
    QTest::keyClick(&again, Qt::Key_Return);
    EXPECT_FALSE(CurrentWnd::exists());
    EXPECT_EQ(sourcetest::openedWindows(), QStringList{"PrintFWnd.show"});
}

TEST_F(CurrentWndTest, CancelGoesBackToTheCrosswordAndTheCloseBoxKeepsTheType)
{
    // Cancel and Escape set worksheet back to 1, while closing the window by its frame leaves the
    // requested type, 6, in place. The three ways out are therefore not interchangeable for code
    // that reads worksheet afterwards.
    Click(Requested(6).CancelButton);
    EXPECT_FALSE(CurrentWnd::exists());
    EXPECT_EQ(worksheet, 1);

    QTest::keyClick(&Requested(6), Qt::Key_Escape);
    EXPECT_FALSE(CurrentWnd::exists());
    EXPECT_EQ(worksheet, 1);

    Requested(6).close();
    EXPECT_FALSE(CurrentWnd::exists());
    EXPECT_EQ(worksheet, 6);
    EXPECT_TRUE(Dialogs::asked().empty());
}

TEST_F(CurrentWndTest, DictionaryOpensTheSearchForTheChosenType)
{
    // Both flags start at 1 so that the zeros checked below can only come from the Dictionary
    // button.
    loadpuzzle = 1;
    currentclueless = 1;
    CurrentWnd& w = Requested(8);
    // This answers the search window's own dialog, which is recorded as DictWnd and closes at
    // once. The chosen type must survive that, because the window opened by hand below reads it to
    // know where its words go.
    Dialogs::script(DialogAnswer::cancel());
    Click(w.DictionaryButton);
    EXPECT_FALSE(CurrentWnd::exists());
    EXPECT_EQ(AskedKinds(), QStringList{"DictWnd"});
    EXPECT_EQ(loadpuzzle, 0);
    EXPECT_EQ(currentclueless, 0);
    EXPECT_EQ(worksheet, 8);
    // The search window then hands its words to the word jumble.
    DictWnd& d = DictWnd::instance();
    OpenD(d);
    d.show();
    Search(d, "30", "{3,5}");
    UseNamingTableTop(d.UseButton);
    EXPECT_EQ(Entries(flist, 1, ftotalwords), kHanded);
    EXPECT_EQ(sourcetest::openedWindows(), QStringList{"PrintJumbleWnd.show"});
}

// ---- Use Current ----

TEST_F(CurrentWndTest, UseCurrentOpensTheDialogOfEachType)
{
    // Several types share a dialog: 8, 9 and 12 open the jumble window, 11 and 13 the scramble
    // window. Only worksheet then tells them apart, so it is checked beside the dialog. Type 15
    // opens none from Use Current.
    const struct {
        Integer type;
        const char* dialog;
    } rows[] = {
        {1, "PrintWnd.show"},         {2, "PrintCommWnd.show"},   {3, "PrintCluelessWnd.show"},
        {4, "PrintNoPeekyWnd.show"},  {5, "PrintFWnd.show"},      {6, "PrintCFWnd.show"},
        {7, "PrintCircleWnd.show"},   {8, "PrintJumbleWnd.show"}, {9, "PrintJumbleWnd.show"},
        {10, "CartoonJumbleWnd.show"}, {11, "PrintScramWnd.show"}, {12, "PrintJumbleWnd.show"},
        {13, "PrintScramWnd.show"},   {15, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.type);
        Fresh();
        MenuLinks::calls().clear();
        TwelveWordsTenPlaced();
        loadpuzzle = 1;
        Click(Requested(r.type).CurrentButton);
        EXPECT_FALSE(CurrentWnd::exists());
        EXPECT_EQ(loadpuzzle, 0);
        EXPECT_EQ(worksheet, r.type);
        EXPECT_EQ(sourcetest::openedWindows(), r.dialog[0] ? QStringList{r.dialog} : QStringList{});
    }
}

TEST_F(CurrentWndTest, UseCurrentCopiesPlacedOrInputWordsAsEachTypeNeeds)
{
    TwelveWordsTenPlaced();
    ASSERT_EQ(totalwords, 10) << "QUIZ and JUMP find no place";
    ASSERT_EQ(ucnt, 2);
    // Taken before the first click, as the expected values for all the types below. The placed
    // lists have ten entries and the input lists twelve, so a type that copied the wrong source is
    // noticed.
    const QStringList placed = Entries(list, 1, 10);
    const QStringList placedClues = Entries(clist, 1, 10);
    const QStringList input = Entries(words, 1, 12);
    const QStringList inputClues = Entries(clues, 1, 12);
    // Fills entries 0 to 30 of the second set of lists with recognisable leftovers and sets both
    // counts to 30. Whatever is still OLD or 30 after a click was not touched by it.
    auto earlierLists = [] {
        for (Integer i = 0; i <= 30; ++i) {
            flist.at(i) = QString("OLD%1").arg(i);
            fwords.at(i) = QString("OLD%1").arg(i);
            fclues.at(i) = "old clue";
        }
        fwcnt = 30;
        ftotalwords = 30;
    };

    // Clueless: the whole input list, placed or not.
    earlierLists();
    Click(Requested(3).CurrentButton);
    EXPECT_EQ(Entries(fwords, 1, 12), input);
    EXPECT_EQ(fwcnt, 12);
    // The two counts differ here: fwcnt is the 12 words handed over, ftotalwords the 10 the
    // crossword has placed.
    EXPECT_EQ(ftotalwords, 10);
    EXPECT_EQ(currentclueless, 1);
    EXPECT_EQ(Puzzletitle, "Clueless Crossword");
    EXPECT_EQ(fclues.at(1), "") << "no clues for the clueless crossword, none left of the earlier list";
    EXPECT_EQ(fwords.at(13), "") << "nothing of the earlier list";

    // Find-a-word: the input list too; the dialog counts the grid's words itself.
    earlierLists();
    Click(Requested(5).CurrentButton);
    EXPECT_EQ(Entries(fwords, 1, 12), input);
    EXPECT_EQ(fwcnt, 12);
    // Still the planted 30, which shows that this type leaves the count alone.
    EXPECT_EQ(ftotalwords, 30);

    // Clue find-a-word: with the input clues, an empty one as it is.
    earlierLists();
    Click(Requested(6).CurrentButton);
    EXPECT_EQ(Entries(fclues, 1, 12), inputClues);
    // ASTER has no clue. The entry must be empty and not the old clue planted there before.
    EXPECT_TRUE(fclues.at(4).isEmpty());
    EXPECT_EQ(ftotalwords, 10);

    // Word jumble: the placed words in place of the earlier list, nothing of it left.
    earlierLists();
    Click(Requested(8).CurrentButton);
    EXPECT_EQ(Entries(flist, 1, 10), placed);
    // Entry 11 is the first after the ten words, 30 the last one planted and 0 lies before the
    // list, so the old list is gone at both ends and not just overwritten where the new one
    // reaches.
    EXPECT_TRUE(flist.at(11).isEmpty());
    EXPECT_TRUE(flist.at(30).isEmpty());
    EXPECT_TRUE(flist.at(0).isEmpty());
    EXPECT_EQ(ftotalwords, 10);
    EXPECT_EQ(fwcnt, 10);

    // Communicative: the placed words as both lists.
    earlierLists();
    Click(Requested(2).CurrentButton);
    EXPECT_EQ(Entries(fwords, 1, 10), placed);
    EXPECT_EQ(Entries(fclues, 1, 10), placedClues);
    EXPECT_EQ(fwcnt, 10);
    EXPECT_EQ(Puzzletitle, "Communicative Crossword Puzzle");
    EXPECT_EQ(totalwords, 10) << "the crossword stays";
}

// A word no cell holds (from an older file: a loose accent first) is left out of the second
// grid's list, as every list reader leaves it out.
TEST_F(CurrentWndTest, UseCurrentLeavesOutAWordNoCellHolds)
{
    // U+0301 is a combining accent. At the start of a word it has no letter to sit on, so no grid
    // cell can show it. The É of the third word is one whole character, U+00C9, and that word must
    // be kept.
    const QString loose = QChar(0x0301) + QStringLiteral("TAR");
    totalwords = 3;
    wcnt = 3;
    const QString placedWords[] = {QStringLiteral("CAT"), loose, QStringLiteral("CAF") + QChar(0x00C9)};
    for (Integer k = 1; k <= 3; ++k) {
        // The lists are written directly instead of through the fill, so that the odd word gets
        // into them at all. Placed and input lists are the same here, since types 8 and 13 copy
        // the first and type 5 the second.
        list.at(k) = placedWords[k - 1];
        clist.at(k) = QStringLiteral("clue %1").arg(k);
        words.at(k) = list.at(k);
        clues.at(k) = clist.at(k);
    }
    for (const Integer type : {Integer(8), Integer(13), Integer(5)}) {
        SCOPED_TRACE(type);
        Click(Requested(type).CurrentButton);
        EXPECT_EQ(fwcnt, 2);
        // The words behind the dropped one move up: the third goes to entry 2 and entry 3 is
        // empty. Its clue has to move with it, which is why clue 3 is expected straight after clue
        // 1.
        EXPECT_EQ(Entries(fwords, 1, 3), (QStringList{"CAT", QStringLiteral("CAF") + QChar(0x00C9), ""}));
        if (type != 5) {
            EXPECT_EQ(Entries(fclues, 1, 2), (QStringList{"clue 1", "clue 3"}));
            EXPECT_EQ(ftotalwords, 2);
        }
        sourcetest::openedWindows();
    }
}

TEST_F(CurrentWndTest, WordMatchShowsExactlyThePlacedWordsAfterALongerList)
{
    // STAR and TEAR stand where the other list has QUIZ and JUMP. They use the same five letters
    // as the rest, so all twelve words are placed.
    const QStringList input{"STARE", "TEARS", "RATES", "ASTER", "TREAT", "EATS",
                            "SEAT", "RAT", "TAR", "ART", "STAR", "TEAR"};
    for (int i = 0; i < input.size(); ++i) {
        words.at(i + 1) = input[i];
        clues.at(i + 1) = "clue " + input[i];
    }
    wcnt = 12;
    startpos = 1;
    resetwords2();
    ASSERT_EQ(totalwords, 12);
    for (Integer i = 0; i <= 30; ++i) {
        flist.at(i) = QString("OLD%1").arg(i);
        fwords.at(i) = QString("OLD%1").arg(i);
        fclues.at(i) = "old clue";
    }
    fwcnt = 30;
    ftotalwords = 30;
    // The old list is planted once, before the loop. Type 11 has to clear it, while type 13 starts
    // from the lists type 11 left and must arrive at the same contents.
    for (const Integer type : {Integer(11), Integer(13)}) {
        SCOPED_TRACE(type);
        Click(Requested(type).CurrentButton);
        EXPECT_EQ(Entries(flist, 1, 12), Entries(list, 1, 12));
        EXPECT_EQ(Entries(fwords, 1, 12), Entries(list, 1, 12));
        EXPECT_EQ(Entries(fclues, 1, 12), Entries(clist, 1, 12));
        // Checks everything after the twelfth word, well past the 30 planted entries, and stops at
        // the first entry that is not empty.
        for (Integer i = 13; i <= 200; ++i)
            ASSERT_TRUE(flist.at(i).isEmpty() && fwords.at(i).isEmpty() && fclues.at(i).isEmpty()) << i;
        EXPECT_TRUE(flist.at(0).isEmpty());
        EXPECT_EQ(ftotalwords, 12);
        EXPECT_EQ(fwcnt, 12) << "the count of the list it now holds";
        EXPECT_EQ(Puzzletitle, type == 11 ? "Word Match" : "Word Definitions");
    }
}

TEST_F(CurrentWndTest, UseCurrentForTheStandardCrosswordFillsTheGridAnew)
{
    TwelveWordsTenPlaced();
    // A title of its own, so that the standard one found after the click must have been set by it.
    Puzzletitle = "Mine";
    Click(Requested(1).CurrentButton);
    EXPECT_EQ(totalwords, 10);
    // After the new fill both pick and relnum must equal the number of words placed, ten of the
    // twelve.
    EXPECT_EQ(pick, totalwords);
    EXPECT_EQ(relnum, totalwords);
    EXPECT_EQ(Puzzletitle, "Crossword Puzzle");
    EXPECT_EQ(sourcetest::openedWindows(), QStringList{"PrintWnd.show"});
}

TEST_F(CurrentWndTest, VariantsRefuseWithoutAPlacedWord)
{
    for (const Integer type : {Integer(2), Integer(4)}) {
        SCOPED_TRACE(type);
        Fresh();
        MenuLinks::calls().clear();
        // A marker: a refused request must not touch the second list, so the 7 has to be there
        // afterwards.
        fwcnt = 7;
        CurrentWnd& w = Requested(type);
        EXPECT_FALSE(w.CurrentButton->isEnabled());
        Dialogs::script(DialogAnswer::press("OK"));
        // The button is disabled and takes no click, so the action is called directly to reach its
        // own check for a placed word. It shows the message and closes the window but keeps the
        // type, unlike Cancel, which sets it to 1.
        w.CurrentButton_Action();
        ASSERT_EQ(Dialogs::asked().size(), 1u);
        EXPECT_EQ(Dialogs::asked()[0].message, "Puzzle Error");
        EXPECT_EQ(Dialogs::asked()[0].explanation,
                  "No current puzzle to use. Create a puzzle or use the Dictionary to create one.");
        EXPECT_EQ(Dialogs::asked()[0].captions(), QStringList{"OK"});
        EXPECT_FALSE(CurrentWnd::exists());
        EXPECT_EQ(worksheet, type);
        EXPECT_EQ(fwcnt, 7);
        EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
    }
}

// ---- Open... ----

TEST_F(CurrentWndTest, OpenReadsAListForEachTypeAndOpensItsDialog)
{
    struct Row {
        Integer type;
        const char* dialog;
        const char* notice; // explanation of the "Error Alert" shown before the dialog
        bool instruct;      // the title is set before the dialog opens, or by its opening
    };
    const Row rows[] = {
        {3, "PrintCluelessWnd.show", "", true},     {5, "PrintFWnd.show", "", true},
        {6, "PrintCFWnd.show", "", true},           {7, "PrintCircleWnd.show", "", true},
        {8, "PrintJumbleWnd.show", "", true},       {10, "CartoonJumbleWnd.show", "", true},
        {13, "PrintScramWnd.show", "20", true},     {15, "PrintScramWnd.show", "21", true},
    };
    for (const bool chosen : {true, false}) {
        for (const Row& r : rows) {
            SCOPED_TRACE(QString("type %1, %2").arg(r.type).arg(chosen ? "file" : "cancelled").toStdString());
            Fresh();
            MenuLinks::calls().clear();
            // The crossword is marked as unsaved, which is what would bring up a save question.
            // These types read their file into the second set of lists and leave the crossword as
            // it is, so none may appear.
            PlaceCat(true);
            Puzzletitle = "Mine";
            currentclueless = 1;
            loadpuzzle = 1;
            CurrentWnd& w = Requested(r.type);
            Dialogs::script(chosen ? DialogAnswer::file(ListFile()) : DialogAnswer::cancel());
            QStringList expected{"openFile"};
            // Only types 13 and 15 show a notice, and only once a file was chosen, so the OK is
            // queued for just those rounds. Without it the notice would have no answer.
            if (chosen && r.notice[0]) {
                Dialogs::script(DialogAnswer::press("OK"));
                expected << "message";
            }
            Click(w.OpenButton);
            EXPECT_FALSE(CurrentWnd::exists());
            EXPECT_EQ(AskedKinds(), expected) << "no save prompt: the crossword stays";
            EXPECT_EQ(loadpuzzle, 0);
            EXPECT_TRUE(CatStillThere());
            // Use Current sets this flag to 1 for type 3, and Open... must put it back to 0. The
            // check stands before the branch for a cancelled dialog because it holds there too.
            if (r.type == 3) {
                EXPECT_EQ(currentclueless, 0);
            }
            if (!chosen) {
                EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
                EXPECT_EQ(Puzzletitle, "Mine");
                continue;
            }
            // The file has horse, zebra, hen; the second list comes out in capitals and
            // alphabetical. The crossword import of the same file orders by length first and gives
            // HORSE, ZEBRA, HEN.
            EXPECT_EQ(Entries(fwords, 1, fwcnt), (QStringList{"HEN", "HORSE", "ZEBRA"}));
            EXPECT_EQ(sourcetest::openedWindows(), QStringList{r.dialog});
            EXPECT_EQ(Puzzletitle != "Mine", r.instruct);
            if (r.notice[0]) {
                EXPECT_EQ(Dialogs::asked()[1].message, "Error Alert");
                EXPECT_EQ(Dialogs::asked()[1].explanation,
                          QString(r.notice) == "20" ? App::kErrorAlert20() : App::kErrorAlert21());
                EXPECT_EQ(Dialogs::asked()[1].captions(), QStringList{"OK"});
            }
        }
    }
}

TEST_F(CurrentWndTest, OpenIsNotASourceForTypesThatNeedClues)
{
    for (const Integer type : {Integer(9), Integer(11), Integer(12)}) {
        SCOPED_TRACE(type);
        Fresh();
        CurrentWnd& w = Requested(type);
        EXPECT_FALSE(w.OpenButton->isEnabled());
        // Called directly because the disabled button takes no click. The action must close the
        // window without opening a file dialog.
        w.OpenButton_Action();
        EXPECT_FALSE(CurrentWnd::exists());
        EXPECT_TRUE(Dialogs::asked().empty());
    }
}

TEST_F(CurrentWndTest, OpenForTheStandardCrosswordAsksToSaveAndNamesTheMissingClues)
{
    // For the standard crossword the save question comes before the file dialog. The four answers
    // are the ways through: Cancel, Save with the save dialog then cancelled, Don't Save with a
    // file, and Don't Save with the file dialog cancelled.
    for (const char* answer : {"Cancel", "Save?", "Don't Save", "Don't Save, cancelled"}) {
        SCOPED_TRACE(answer);
        Fresh();
        PlaceCat(true);
        CurrentWnd& w = Requested(1);
        const QString a = answer;
        QStringList expected{"SaveChanges"};
        if (a == "Save?") {
            Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
            expected << "saveFile";
        } else {
            // The prefix covers both Don't Save rows; they differ only in the answer to the file
            // dialog queued below.
            Dialogs::script(DialogAnswer::press(a.startsWith("Don't Save") ? "Don't Save" : "Cancel"));
        }
        if (a == "Don't Save") {
            // The second answer is for the notice that the imported words have no clues, which
            // comes only after a file was read.
            Dialogs::script({DialogAnswer::file(ListFile()), DialogAnswer::press("OK")});
            expected << "openFile" << "message";
        } else if (a == "Don't Save, cancelled") {
            Dialogs::script(DialogAnswer::cancel());
            expected << "openFile";
        }
        Click(w.OpenButton);
        EXPECT_EQ(AskedKinds(), expected);
        if (a == "Don't Save") {
            EXPECT_EQ(Entries(words, 1, wcnt), (QStringList{"HORSE", "ZEBRA", "HEN"}));
            EXPECT_EQ(Dialogs::asked().back().message, "Error Alert");
            EXPECT_EQ(Dialogs::asked().back().explanation, App::kErrorAlert19());
        } else {
            // Choosing Don't Save does not clear anything by itself. The old crossword goes only
            // when a file is actually read, so it survives a cancelled file dialog as well.
            EXPECT_TRUE(CatStillThere()) << "no notice after a cancelled file dialog either";
        }
        EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
    }
}

TEST_F(CurrentWndTest, OpenForTheCommunicativeCrosswordBuildsItFromTheList)
{
    // Nothing is unsaved, so no save question comes and the file is the only answer queued.
    PlaceCat(false);
    CurrentWnd& w = Requested(2);
    Dialogs::script(DialogAnswer::file(ListFile()));
    Click(w.OpenButton);
    EXPECT_EQ(Entries(words, 1, wcnt), (QStringList{"HORSE", "ZEBRA", "HEN"}));
    EXPECT_GE(totalwords, 2);
    EXPECT_EQ(worksheet, 2);
    EXPECT_EQ(Puzzletitle, "Communicative Crossword Puzzle");
    EXPECT_EQ(sourcetest::openedWindows(), QStringList{"PrintCommWnd.show"});
}

// The word-and-clue file a crossword imports, opened for every type the window reads lists
// for: its fourteen words are read (none run into its clue), in alphabetical order, each clue
// beside its word for the types that show clues, and nothing is left unsaid.
TEST_F(CurrentWndTest, OpenReadsAWordAndClueFileForEveryType)
{
    const QString file = QStringLiteral(VPX_TEST_DATA "/wordlists/famille_fr.txt");
    // Sorted by hand: by the characters' codes, letter case ignored (È after the A..Z letters).
    const QStringList sorted{"COUSIN", "COUSINE", "FILLE", "FILS", "FRÈRE", "GRAND-MÈRE", "GRAND-PÈRE",
                             "MÈRE", "NEVEU", "NIÈCE", "ONCLE", "PÈRE", "SŒUR", "TANTE"};
    // Exact clues for six of the fourteen words. For the other eight the loop below only asks that
    // a clue is there, and for types without clues that every entry is empty.
    const std::map<QString, QString> clueOf{
        {"PÈRE", "le papa"}, {"MÈRE", "la maman"}, {"SŒUR", "la fille de mes parents"},
        {"NIÈCE", "la fille de ma sœur"}, {"GRAND-PÈRE", "le père de mon père"}, {"TANTE", "la sœur de mon père"}};
    struct Row {
        Integer type;
        const char* dialog;
        bool clues;
    };
    const Row rows[] = {
        {3, "PrintCluelessWnd.show", false}, {5, "PrintFWnd.show", false},     {6, "PrintCFWnd.show", true},
        {7, "PrintCircleWnd.show", false},   {8, "PrintJumbleWnd.show", true}, {10, "CartoonJumbleWnd.show", true},
        {13, "PrintScramWnd.show", false},   {15, "PrintScramWnd.show", false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.type);
        Fresh();
        Dialogs::clear();
        CurrentWnd& w = Requested(r.type);
        Dialogs::script(DialogAnswer::file(file));
        if (r.type == 13 || r.type == 15)
            Dialogs::script(DialogAnswer::press("OK")); // the scramble's own notice
        Click(w.OpenButton);
        EXPECT_EQ(Entries(fwords, 1, fwcnt), sorted);
        for (Integer i = 1; i <= fwcnt; ++i) {
            const auto it = clueOf.find(fwords(i));
            if (!r.clues)
                EXPECT_TRUE(fclues(i).isEmpty()) << qPrintable(fwords(i));
            else if (it != clueOf.end())
                EXPECT_EQ(fclues(i), it->second) << qPrintable(fwords(i));
            else
                EXPECT_FALSE(fclues(i).isEmpty()) << qPrintable(fwords(i));
        }
        for (const auto& asked : Dialogs::asked())
            EXPECT_NE(asked.message, QStringLiteral("Lines Not Read from the Word List"));
        EXPECT_EQ(sourcetest::openedWindows(), QStringList{r.dialog});
    }

    // The jumble window as the teacher sees it after Open...: the fourteen words, each with its clue.
    Fresh();
    Dialogs::clear();
    CurrentWnd& w = Requested(8);
    Dialogs::script(DialogAnswer::file(file));
    Click(w.OpenButton);
    PrintJumbleWnd::Show();
    PrintJumbleWnd& d = PrintJumbleWnd::instance();
    auto* list = d.ctl<QComboBox>("JumblePopupMenu");
    ASSERT_EQ(list->count(), 14);
    // The menu counts from 0 and the word lists from 1, so index 11 is the twelfth word in the
    // sorted list.
    EXPECT_EQ(list->itemText(11), QStringLiteral("PÈRE"));
    list->setCurrentIndex(11);
    QApplication::processEvents();
    EXPECT_EQ(d.ctl<QPlainTextEdit>("CaptionEF")->toPlainText(), QStringLiteral("le papa")) << "the word's clue";
    // The window with PÈRE chosen and its clue, and beside it the open list of the fourteen words.
    QImage shot = d.grab().toImage();
    // The open list is a window of its own and does not appear in a picture of the dialog. It is
    // grabbed separately and drawn to the right of it with a gap of 12 pixels.
    list->showPopup();
    QApplication::processEvents();
    // If the list did not open as a separate visible window, the picture stays that of the dialog
    // alone.
    if (QWidget* popup = list->view()->window(); popup && popup != &d && popup->isVisible()) {
        const QImage items = popup->grab().toImage();
        QImage both(shot.width() + items.width() + 12, std::max(shot.height(), items.height()), QImage::Format_RGB32);
        both.fill(Qt::white);
        QPainter p(&both);
        p.drawImage(0, 0, shot);
        p.drawImage(shot.width() + 12, 0, items);
        // The painter has to let go of the image before it is passed on.
        p.end();
        shot = both;
    }
    list->hidePopup();
    vpxtest::writeDoc(shot, QStringLiteral("request-open-word-and-clue-file.png"));
    d.reject();
}

// A plain list holding a word with a blank, a word too long and more lines than a puzzle
// takes: the grid holds only whole words (no empty cell between two parts of an answer), and
// one message says how many lines were not read and why, naming the word with the blank.
TEST_F(CurrentWndTest, OpenLeavesOutAndNamesWhatItDoesNotRead)
{
    // The last entry has 26 letters, one more than the longest word allowed. Two of the four lines
    // are therefore read and two reported, each under its own reason.
    QStringList lines{"ICE CREAM", "SNOW", "RAIN", "abcdefghijklmnopqrstuvwxyza"};
    const QString path = dir.filePath("weather.txt");
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // There is no line feed after the last line, so this also shows that an unfinished last
        // line is read and counted. The inner block closes the file before the window opens it.
        f.write(lines.join('\n').toUtf8());
    }
    for (const Integer type : {5, 7}) {
        SCOPED_TRACE(type);
        Fresh();
        Dialogs::clear();
        fxzone = fyzone = 10;
        CurrentWnd& w = Requested(type);
        Dialogs::script({DialogAnswer::file(path), DialogAnswer::press("OK")});
        Click(w.OpenButton);
        EXPECT_EQ(Entries(fwords, 1, fwcnt), (QStringList{"RAIN", "SNOW"}));
        ASSERT_EQ(Dialogs::asked().size(), 2u);
        EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("Lines Not Read from the Word List"));
        EXPECT_EQ(Dialogs::asked()[1].explanation,
                  QStringLiteral("2 lines of the word list were not read:\n\n"
                                 "Words with a blank in them, which no grid cell can show (1): ICE CREAM.\n\n"
                                 "Words of fewer than 2 or more than 25 letters (1): ABCDEFGHIJKLMNOPQRSTUVWXYZA."));
        EXPECT_EQ(sourcetest::openedWindows(), QStringList{type == 5 ? "PrintFWnd.show" : "PrintCircleWnd.show"});
        if (type == 5) {
            // Laid on the grid: every cell of every placed word holds a letter.
            EXPECT_EQ(ftotalwords, 2);
            // Walks the grid from column 0 to 25 and row 0 to 20. A blank in a cell would be the
            // trace of a word like ICE CREAM laid with its gap.
            for (Integer c = 0; c <= 25; ++c)
                for (Integer r = 0; r <= 20; ++r)
                    EXPECT_NE(fletter(c, r), QStringLiteral(" ")) << c << "," << r;
        }
    }

    // 205 words: the first 199 in alphabetical order are read, the other 6 counted.
    QStringList many;
    // The first added letter changes every 26 words and the second with each word, giving wordaa,
    // wordab and so on up to wordhw for i = 204. All 205 are different and already in alphabetical
    // order, so the six left out are the last six.
    for (int i = 0; i < 205; ++i)
        many << QStringLiteral("word%1").arg(QChar(u'a' + i / 26)) + QChar(u'a' + i % 26);
    const QString big = dir.filePath("many.txt");
    {
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(many.join('\n').toUtf8());
    }
    Fresh();
    Dialogs::clear();
    CurrentWnd& w = Requested(8);
    Dialogs::script({DialogAnswer::file(big), DialogAnswer::press("OK")});
    Click(w.OpenButton);
    EXPECT_EQ(fwcnt, 199);
    EXPECT_EQ(fwords(199), QStringLiteral("WORDHQ")); // the 199th: h = 7 x 26, q the 17th letter
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].explanation,
              QStringLiteral("6 lines of the word list were not read:\n\n"
                             "Words after the first 199 in alphabetical order, the most a puzzle takes (6)."));

    EXPECT_EQ(sourcetest::openedWindows(), QStringList{"PrintJumbleWnd.show"});

    // An empty file: said, with its path, and no print dialog opens on nothing.
    const QString empty = dir.filePath("empty.txt");
    {
        QFile f(empty);
        // Opening for writing is enough to create the file; nothing is written, so it has no
        // bytes.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Fresh();
    Dialogs::clear();
    CurrentWnd& again = Requested(5);
    Dialogs::script({DialogAnswer::file(empty), DialogAnswer::press("OK")});
    Click(again.OpenButton);
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("No Words in the Word List"));
    // Only the end of the text is compared, as that is where the path stands.
    EXPECT_TRUE(Dialogs::asked()[1].explanation.endsWith(empty));
    EXPECT_TRUE(sourcetest::openedWindows().isEmpty());
}

TEST_F(CurrentWndTest, Screenshot)
{
    PlaceCat(false);
    CurrentWnd& w = Requested(1);
    QApplication::processEvents();
    const QImage image = w.grab().toImage();
    // The grabbed picture is in device pixels: at a ratio of 2 the window of 485 x 151 gives 970 x
    // 302.
    EXPECT_EQ(image.size(), QSize(485, 151) * w.devicePixelRatioF());
    // The picture in the source tree is rewritten only on request, so an ordinary test run changes
    // no file there.
    if (qEnvironmentVariableIsSet("VPX_WRITE_DOCS")) {
        QDir().mkpath(VPX_SOURCE_DIR "/docs");
        image.save(QStringLiteral(VPX_SOURCE_DIR "/docs/currentwnd.png"));
    }
}

} // namespace
