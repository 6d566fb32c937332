// The word-list editor's import, save, commit and cancel.
#include "dialogs_fixture.h"

#include "dialogs/createwnd_import.h"
#include "mainwindow/menu_bar.h"
#include "model/fill.h"
#include "platform/controls.h"

#include <QFile>
#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Drives the word-list editor through its buttons and checks what each outcome leaves in the word
// list, the placed words, the grid and the change marks. These live in Globals, which the tests
// share with the editor, so a test fills them before it opens the window. Answers for the file
// chooser and the messages are queued with Dialogs::script before the click that needs them, and
// Dialogs::asked shows afterwards what came up. The Cancel tests compare the state before opening
// with the state after closing; the OK tests check the rebuilt crossword.
class CreateWndFilesTest : public vpxtest::EditorsTest {
protected:
    MainWindow1& mw = MainWindow1::instance();
    CreateWnd& openCreateMode()
    {
        mw.MenuCommand("OptionsEditWordlist");
        return CreateWnd::instance();
    }
    // Opened without the text flag, so the line ends in bytes reach the disk unchanged. The QFile
    // closes itself on return, so the data is written out before the editor opens the path.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = tmp.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The marker tells a file that was never written from one written empty, which is what Save
    // makes of an empty list.
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // Builds a crossword from the words as OK would, and forgets its change mark.
    static void buildCrossword(std::initializer_list<const char*> list)
    {
        setWords(list);
        resetwords2();
        gsavecrossword = false;
        srego = false;
    }
    // The words 1..n with their clues, as one list.
    static QStringList wordsAndClues()
    {
        QStringList out;
        for (Integer k = 1; k <= wcnt; ++k)
            out << words(k) + QStringLiteral(" : ") + clues(k);
        return out;
    }
    // Placed words carry their listx, listy and listd values and their clue, so a word that only
    // moved still shows as a difference. Unused words carry a prefix, so one that changed sides
    // shows too.
    static QStringList placedWords()
    {
        QStringList out;
        for (Integer k = 1; k <= totalwords; ++k)
            out << QStringLiteral("%1 %2,%3 %4 %5").arg(list(k)).arg(listx(k)).arg(listy(k)).arg(listd(k)).arg(clist(k));
        for (Integer k = 1; k <= ucnt; ++k)
            out << QStringLiteral("unused ") + ulist(k);
        return out;
    }
    // Everything a Cancel must leave as it found it: the word list with its clues, the placed
    // and unused words, the grid, the main window's two lists and the change marks.
    QStringList puzzleState() const
    {
        return wordsAndClues() + placedWords() + gridLetters() + rowsOf(mw.ListBox1) + rowsOf(mw.ListBox2)
            + QStringList{QStringLiteral("wcnt %1 changed %2 save %3").arg(wcnt).arg(gsavecrossword).arg(srego)};
    }
    // Return in the entry field presses Add, the window's default button, so the word takes the
    // path of one typed by a user. The field is cleared first because keyClicks types after what
    // is already there.
    static void typeWord(CreateWnd& w, const char* word)
    {
        w.myEditField->clear();
        QTest::keyClicks(w.myEditField, QString::fromLatin1(word));
        QTest::keyClick(w.myEditField, Qt::Key_Return);
    }
    // Empty cells are kept, so the index fixes the cell: x, y lands at (x - 1) * yzone + (y - 1).
    // A letter that moved to another cell therefore makes two lists differ.
    static QStringList gridLetters()
    {
        QStringList cells;
        for (int x = 1; x <= xzone; ++x)
            for (int y = 1; y <= yzone; ++y)
                cells << letter(x, y);
        return cells;
    }
};

// The length is judged on the cleaned word, not on the line: "a." shrinks to one letter and is
// refused, while 24 letters and a full stop are 25 characters but pass. Blanks count after
// cleaning too: "Hund !" loses its mark and its trailing blank and gives HUND, whereas "der Hund"
// keeps a blank inside and gives nothing. A tab inside is dropped and joins the two parts.
TEST(ImportedWord, LineCleanedUpperCasedTwoToTwentyFourCharactersAndNoBlank)
{
    const QString w24 = QString(24, QLatin1Char('b'));
    const struct {
        QString line;
        QString word;
    } cases[] = {
        // A blank inside is no cell of a grid: the line gives no word, its first part neither.
        {"cat, dog", ""},
        {"der Hund", ""},
        {"(Zebra)", "ZEBRA"},
        {"x-ray", "X-RAY"},
        {"R2D2", "R2D2"},
        {" leading", "LEADING"},
        {"  Haus \t", "HAUS"},
        {"Hund !", "HUND"},
        {"a.", ""},
        {QString(25, QLatin1Char('a')), ""},
        {w24 + ".", w24.toUpper()},
        {"word\tclue", "WORDCLUE"},
        {"\"quoted!?\" rest", ""},
        {"a@b#c$d%e&f'g*h+i/j:k;l<m=n>o", "ABCDEFGHIJKLMNO"},
        {"élan", "ÉLAN"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordEditors::importedWord(c.line), c.word) << c.line;
}

// From create mode, an import stores the words at once and leaves the window in edit mode, while
// the placed words wait for OK.
TEST_F(CreateWndFilesTest, ImportAddsTheCleanWordsOnceAndSwitchesToEditMode)
{
    const QByteArray w24(24, 'q');
    // Nine lines, ended by CR LF, a lone CR or a lone LF. Six give words and three do not: "cat,
    // dog" has a blank inside, "a." is too short and the 25 z are too long. The final CAT is no
    // duplicate, since the first line gave no word.
    const QString file = writeFile("words.txt", "cat, dog\r\n(Zebra)\rx-ray\nR2D2\n leading\na.\n"
                                                    + QByteArray(25, 'z') + "\n" + w24 + ".\nCAT\n");
    CreateWnd& w = openCreateMode();
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
    QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
    const QStringList expected{"ZEBRA", "X-RAY", "R2D2", "LEADING", QString::fromLatin1(w24).toUpper(), "CAT"};
    EXPECT_EQ(rowsOf(w.myListbox), expected);
    EXPECT_EQ(wordList(), expected);
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[0].title, "Apri una Lista");
    EXPECT_EQ(Dialogs::asked()[0].message, "Create a Crossword from a wordlist.\nFormat: One word per line");
    // One message: the count, then each line not taken, counted by why, its word named.
    EXPECT_EQ(Dialogs::asked()[1].message, "Input Alert");
    EXPECT_EQ(Dialogs::asked()[1].explanation,
              "6 words added\n\n3 lines of the word list were not read:\n\n"
              "Words with a blank in them, which no grid cell can show (1): CAT DOG.\n\n"
              "Words of fewer than 2 or more than 24 letters (2): A, "
                  + QString(25, QLatin1Char('Z')) + ".");
    EXPECT_TRUE(editlistbox);
    EXPECT_EQ(w.AppendBtn->text(), "Append");
    EXPECT_EQ(currentdir, file);
    EXPECT_EQ(w.myEditField->Text(), "");
    // The import changes neither the crossword nor the change mark.
    EXPECT_FALSE(gsavecrossword);
    EXPECT_EQ(totalwords, 0);
}

// Words are compared after upper-casing: ant matches the ANT already there, and OWL the owl read a
// line earlier, so the count is 1. Duplicates are not reported as lines that were not read.
TEST_F(CreateWndFilesTest, ImportCountsOnlyNewWordsAndEmptyFilesAddNone)
{
    setWords({"ANT"});
    const QString file = writeFile("more.txt", "ant\nowl\nOWL\n");
    const QString empty = writeFile("empty.txt", "");
    CreateWnd& w = openCreateMode();
    // Two clicks with two dialogs each, so the messages are entries 1 and 3 of asked().
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK"), DialogAnswer::file(empty),
                     DialogAnswer::press("OK")});
    QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
    QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
    EXPECT_EQ(wordList(), QStringList({"ANT", "OWL"}));
    EXPECT_EQ(Dialogs::asked()[1].explanation, "1 words added");
    EXPECT_EQ(Dialogs::asked()[3].explanation, "0 words added");
}

// The ending of the name decides, in capitals or not, and the content does not: list.Rtf holds a
// plain word and is still refused.
TEST_F(CreateWndFilesTest, RichTextNamesAreRefusedAndCancelOrAMissingFileAddNothing)
{
    const QString rtf = writeFile("LIST.RTF", "{\\rtf1 ant}");
    const QString rtf2 = writeFile("list.Rtf", "ant\n");
    CreateWnd& w = openCreateMode();
    w.myEditField->SetText("typed");
    Dialogs::script({DialogAnswer::file(rtf), DialogAnswer::press("OK"), DialogAnswer::file(rtf2),
                     DialogAnswer::press("OK")});
    QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
    QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
    ASSERT_EQ(Dialogs::asked().size(), 4u);
    for (int i : {1, 3}) {
        EXPECT_EQ(Dialogs::asked()[i].message, "Error Alert");
        EXPECT_EQ(Dialogs::asked()[i].explanation, "Import aborted.");
    }
    // The refusal comes before anything is changed: no row is added, and the typed text and the
    // caption stay.
    EXPECT_EQ(w.myListbox->ListCount(), 0);
    EXPECT_EQ(w.myEditField->Text(), "typed");
    EXPECT_EQ(w.AppendBtn->text(), "Open...");

    Dialogs::clear();
    Dialogs::script({DialogAnswer::cancel(), DialogAnswer::file(tmp.filePath("gone.txt"))});
    QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
    // A cancelled chooser still empties the entry field, unlike a refused name, but leaves the
    // caption.
    EXPECT_EQ(w.myEditField->Text(), "");
    EXPECT_EQ(w.AppendBtn->text(), "Open...");
    QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
    EXPECT_EQ(Dialogs::asked().size(), 2u); // no message for the file that is not there
    EXPECT_EQ(w.AppendBtn->text(), "Append");
    EXPECT_EQ(wcnt, 0);
    EXPECT_FALSE(editlistbox);
}

// Rows and word list can differ in create mode, so the import has to count the rows: wcnt alone
// says 150 and would leave room for both words.
TEST_F(CreateWndFilesTest, ImportNeverOutgrowsTwoHundredWordsOrRows)
{
    // 150 words in the table and 50 rows added in create mode: the list is full.
    for (int k = 1; k <= 150; ++k)
        words(k) = QStringLiteral("W%1").arg(k);
    wcnt = 150;
    CreateWnd& w = openCreateMode();
    for (int k = 1; k <= 50; ++k) {
        w.myEditField->SetText(QStringLiteral("R%1").arg(k));
        w.addBtn_Action();
    }
    ASSERT_EQ(w.myListbox->ListCount(), 200);
    const QString file = writeFile("extra.txt", "OWL\nEMU\n");
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
    w.AppendBtn_Action();
    EXPECT_EQ(w.myListbox->ListCount(), 200);
    EXPECT_EQ(wcnt, 150);
    EXPECT_EQ(Dialogs::asked()[1].explanation, "0 words added\n\n2 lines of the word list were not read:\n\n"
                                               "Words read after the list held 200, the most a crossword takes (2).");
    // OK then stores at most 200 words.
    w.ApplyBtn_Action();
    EXPECT_EQ(wcnt, 200);
}

// Each row is followed by CR LF, the last one too, and an empty list gives a file of no bytes.
TEST_F(CreateWndFilesTest, SaveWritesTheRowsOnePerLine)
{
    setWords({"ANT", "BEE"});
    CreateWnd& w = openCreateMode();
    const QString file = tmp.filePath("rows.txt");
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::cancel()});
    QTest::mouseClick(w.SaveBtn, Qt::LeftButton);
    EXPECT_EQ(readFile(file), "ANT\r\nBEE\r\n");
    EXPECT_EQ(Dialogs::asked()[0].defaultName, "Untitled.txt");
    EXPECT_EQ(Dialogs::asked()[0].filter, "");
    QTest::mouseClick(w.SaveBtn, Qt::LeftButton); // cancelled: nothing written, nothing asked
    EXPECT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_TRUE(CreateWnd::exists());
    EXPECT_EQ(currentdir, "");

    QTest::mouseClick(w.ClearBtn, Qt::LeftButton);
    const QString empty = tmp.filePath("none.txt");
    Dialogs::script({DialogAnswer::file(empty)});
    QTest::mouseClick(w.SaveBtn, Qt::LeftButton);
    EXPECT_EQ(readFile(empty), "");
}

TEST_F(CreateWndFilesTest, OKCommitsTheRowsRebuildsAndMarksThePuzzleChanged)
{
    buildCrossword({"ANT", "BEE"});
    CreateWnd& w = openCreateMode();
    w.myEditField->SetText("emu");
    QTest::mouseClick(w.addBtn, Qt::LeftButton);
    EXPECT_EQ(wcnt, 2); // create mode: the row waits for OK
    QTest::mouseClick(w.ApplyBtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(CreateWnd::exists());
    EXPECT_FALSE(editlistbox);
    EXPECT_EQ(wordList(), QStringList({"ANT", "BEE", "EMU"}));
    EXPECT_EQ(clues(1), "clue of ANT");
    // A word that finds no place goes to the unused list, so only the sum is certain, here and in
    // the two list boxes.
    EXPECT_EQ(totalwords + ucnt, 3);
    EXPECT_EQ(mw.ListBox1->ListCount() + mw.ListBox2->ListCount(), 3);
    EXPECT_EQ(pick, totalwords);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(srego);
    EXPECT_EQ(saveaction, 2);
    EXPECT_TRUE(mw.nohtmlselected);
    EXPECT_TRUE(mw.noexportselected);
}

// Opened through the edit tool, so Remove reaches the word list at once and Cancel has something
// to undo, while the grid must stay as it was.
TEST_F(CreateWndFilesTest, RemoveThenCancelLeavesTheGridTheListsAndTheChangeMark)
{
    buildCrossword({"CROSSWORD", "WORD", "DOG"});
    ASSERT_GE(totalwords, 2);
    const QStringList grid = gridLetters();
    const QStringList placed = rowsOf(mw.ListBox1);
    const Integer placedCount = totalwords;
    const QString first = list(1);

    mw.Toolbar12_Action(mw.Toolbar12->item("edittool"));
    CreateWnd& w = CreateWnd::instance();
    w.myListbox->SetListIndex(0);
    QTest::mouseClick(w.removeBtn, Qt::LeftButton);
    QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(gridLetters(), grid);
    EXPECT_EQ(rowsOf(mw.ListBox1), placed);
    EXPECT_EQ(totalwords, placedCount);
    EXPECT_EQ(list(1), first);
    EXPECT_FALSE(gsavecrossword);
    EXPECT_FALSE(srego);
}

// Options > Create Wordlist on a crossword of 199 words, Remove All, Add RAIN and SNOW: the
// word list follows the rows while the window is open, and Cancel puts the 199 words back with
// their clues, so Regenerate builds from them again.
TEST_F(CreateWndFilesTest, CancelAfterRemoveAllAndAddLeavesThe199WordsForRegenerate)
{
    QStringList many; // AAAA, AAAB, ...: four letters counting in base 26
    for (int i = 0; i < 199; ++i) {
        QString word;
        // Each pass puts the last base-26 digit in front, and once n is 0 it pads with A. For i =
        // 27 the letters come as B, B, A, A, which gives AABB; the last word, i = 198, is AAHQ.
        for (int n = i; word.size() < 4; n /= 26)
            word.prepend(QChar('A' + n % 26));
        // Equal length and rising numbers mean this list is already in sorted order, which the
        // comparison after Regenerate relies on.
        many << word;
        words(i + 1) = word;
        clues(i + 1) = QStringLiteral("clue %1").arg(i + 1);
    }
    wcnt = 199;
    resetwords2();
    gsavecrossword = false;
    srego = false;
    ASSERT_EQ(totalwords + ucnt, 199);
    const QStringList before = puzzleState();

    mw.MenuCommand("OptionsCreateWordlist");
    CreateWnd& w = CreateWnd::instance();
    // Remove All also switches from create to edit mode, which is why the two words typed next
    // reach the word list before OK.
    QTest::mouseClick(w.ClearBtn, Qt::LeftButton);
    typeWord(w, "rain");
    typeWord(w, "snow");
    ASSERT_EQ(wordList(), QStringList({"RAIN", "SNOW"})) << "written through while the window is open";
    QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_FALSE(CreateWnd::exists());
    EXPECT_FALSE(editlistbox);
    EXPECT_EQ(puzzleState(), before);

    mw.MenuCommand("EditRegenerate"); // in a new order: the same 199 words
    QStringList regenerated = wordList();
    regenerated.sort();
    EXPECT_EQ(regenerated, many);
    EXPECT_EQ(totalwords + ucnt, 199);
    for (Integer k = 1; k <= totalwords; ++k)
        EXPECT_TRUE(many.contains(list(k))) << list(k).toStdString();
}

// Open... in create mode and Append in edit mode both store the file's words at once; Cancel
// takes them out again, OK keeps them and builds the crossword from them.
TEST_F(CreateWndFilesTest, CancelAfterOpenOrAppendLeavesTheListAndOKKeepsIt)
{
    const QString file = writeFile("more.txt", "cat\ndog\n");
    for (const bool editMode : {false, true}) {
        SCOPED_TRACE(editMode ? "Append (edit mode)" : "Open... (create mode)");
        restart();
        buildCrossword({"ANT", "BEE"});
        const QStringList before = puzzleState();
        if (editMode)
            mw.Toolbar12_Action(mw.Toolbar12->item("edittool"));
        else
            openCreateMode();
        CreateWnd& w = CreateWnd::instance();
        EXPECT_EQ(w.AppendBtn->text(), editMode ? "Append" : "Open...");
        Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
        QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
        // Proves the import was stored before Cancel; without it the comparison below would also
        // pass if nothing had been added.
        ASSERT_EQ(wordList(), QStringList({"ANT", "BEE", "CAT", "DOG"}));
        QTest::mouseClick(w.CancelBtn, Qt::LeftButton);
        QApplication::processEvents();
        EXPECT_EQ(puzzleState(), before);
    }

    // The same import, then OK: the four words stay, with the clues they had, and make the crossword.
    CreateWnd& w = openCreateMode();
    // The last Cancel put ANT and BEE back, so this part starts from them without a restart().
    Dialogs::script({DialogAnswer::file(file), DialogAnswer::press("OK")});
    QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
    QTest::mouseClick(w.ApplyBtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(wordsAndClues(), QStringList({"ANT : clue of ANT", "BEE : clue of BEE", "CAT : ", "DOG : "}));
    EXPECT_EQ(totalwords + ucnt, 4);
    EXPECT_TRUE(gsavecrossword);
}

// Here the old words must stay gone: Regenerate builds from the word list, so one that had
// survived there would come back.
TEST_F(CreateWndFilesTest, OKAfterRemoveAllAndAddKeepsTheNewListThroughRegenerate)
{
    buildCrossword({"CROSSWORD", "WORD", "DOG"});
    mw.MenuCommand("OptionsCreateWordlist");
    CreateWnd& w = CreateWnd::instance();
    QTest::mouseClick(w.ClearBtn, Qt::LeftButton);
    typeWord(w, "rain");
    typeWord(w, "snow");
    QTest::mouseClick(w.ApplyBtn, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(wordsAndClues(), QStringList({"RAIN : ", "SNOW : "}));
    EXPECT_EQ(totalwords + ucnt, 2);
    EXPECT_EQ(rowsOf(mw.ListBox1).size() + rowsOf(mw.ListBox2).size(), 2);
    EXPECT_TRUE(gsavecrossword);
    mw.MenuCommand("EditRegenerate");
    QStringList regenerated = wordList();
    regenerated.sort();
    EXPECT_EQ(regenerated, QStringList({"RAIN", "SNOW"}));
    EXPECT_EQ(totalwords + ucnt, 2);
}

// OK with no rows is no error: the rebuild runs with zero words, takes the old crossword away and
// still marks the puzzle as changed.
TEST_F(CreateWndFilesTest, OKWithAnEmptyListRebuildsAnEmptyCrossword)
{
    buildCrossword({"CROSSWORD", "WORD"});
    CreateWnd& w = openCreateMode();
    QTest::mouseClick(w.ClearBtn, Qt::LeftButton);
    QTest::mouseClick(w.ApplyBtn, Qt::LeftButton);
    EXPECT_EQ(wcnt, 0);
    EXPECT_EQ(totalwords, 0);
    EXPECT_EQ(mw.ListBox1->ListCount(), 0);
    EXPECT_TRUE(gsavecrossword);
}

} // namespace
