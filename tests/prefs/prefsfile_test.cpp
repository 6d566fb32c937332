// The preferences file as the writer leaves it and as the program's own reader takes it
// back, and the player password's way into the credential store.
#include "prefs_common.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QDir>
#include <QFileInfo>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;
using prefstest::fileLines;
using prefstest::readFile;
using prefstest::writeFile;

namespace {

class PrefsFileTest : public prefstest::PrefsTest {};

// Make Default in a program that started without a file: the defaults, line by line.
TEST_F(PrefsFileTest, MakeDefaultWithoutAFileWritesTheFiftyDefaultLines)
{
    ASSERT_FALSE(QFile::exists(MainWindowFiles::prefsFile()));
    PreferenceWnd& w = PreferenceWnd::instance();
    w.PlayerPasswordEF->setText(QStringLiteral("tiger-lily"));
    w.DefaultBtn_Action();

    // The order is the file format, since a line is known only by its position. Thirty numbers
    // come first, which puts the Across heading at index 30, the footer at 46, the empty password
    // line at 47, the search time at 48 and the language at 49. The other tests rely on these
    // indexes.
    const QStringList expected = {
        "169", "9", "56", "0", "171", "0", "27", "64", "143", "191", "29", "49", "136", "130", "66", "90", "90",
        "90", "170", "163", "83", "39", "95", "212", "1", "1", "1", "1", "0", "1", "Across Clues", "Down Clues",
        "0", "6", "0", "0", "12", "8", "2", "1", "Arial", "Arial", "0", "2", "0", "32", DefaultFooter(), "",
        "Quick", "Default"};
    // The raw bytes are needed as well, because fileLines() drops the last line feed and could not
    // show that the final line is ended.
    const QByteArray bytes = readFile(MainWindowFiles::prefsFile());
    EXPECT_EQ(fileLines(MainWindowFiles::prefsFile()), expected);
    EXPECT_TRUE(bytes.endsWith('\n'));
    EXPECT_FALSE(bytes.contains('\r'));
    EXPECT_FALSE(bytes.contains("tiger-lily"));
    EXPECT_EQ(store->value, "tiger-lily");
    EXPECT_TRUE(PreferenceWnd::exists()) << "Make Default leaves the window open";
    EXPECT_TRUE(Dialogs::asked().empty());
}

TEST_F(PrefsFileTest, WhatTheWriterWritesTheReaderGivesBack)
{
    // Entry 0 is a filler so that the index is the slot number. Slot 8 holds both ends of the
    // channel range, 255 and 0.
    const QColor pit[9] = {{}, {1, 2, 3}, {10, 20, 30}, {40, 50, 60}, {70, 80, 90}, {100, 110, 120},
                             {130, 140, 150}, {160, 170, 180}, {255, 0, 254}};
    for (int s = 1; s <= 8; ++s)
        ColourPit(s) = pit[s];
    printborder = false, printpuzzle = true, printclues = false, printcolour = false, printpuzzcolour = true,
    printsolution = false;
    acrosstitle = "Horizontales";
    downtitle = "Verticales";
    startpos = 2, gposition = 3, hints = 2, blackouts = 3, cluesize = 11, numbersize = 6, cluecolumns = 1,
    solutiontype = 2;
    cluefont = "DejaVu Sans";
    titlefont = "Liberation Serif";
    scaletofit = 1, borderthickness = 4, headingtype = 2, titlesize = 18;
    footer = "Made by Ann";
    printfooter = true;
    Playerpassword = "open sesame";
    tempsearchtime = "Long";
    PrintLanguage = "de";
    ASSERT_TRUE(Saveprefs());
    EXPECT_EQ(fileLines(MainWindowFiles::prefsFile()).size(), 50);

    // Wipes the globals but not the credential store, which is why the password can still come
    // back below.
    ResetState();
    MainWindow1::instance().LoadPrefs();
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(ColourPit(s), pit[s]) << "slot " << s;
    // Loading fills two sets of colours, the numbered slots and the named globals, and both must
    // agree.
    const QColor named[9] = {{}, HeaderColour, InstructionColour, PuzzleColour, WordlistHeadingColour,
                             WordlistColour, BorderColour, FooterColour, BoxfillColour};
    for (int s = 1; s <= 8; ++s)
        EXPECT_EQ(named[s], pit[s]) << "named colour of slot " << s;
    EXPECT_EQ(std::vector<bool>({printborder, printpuzzle, printclues, printcolour, printpuzzcolour, printsolution}),
              std::vector<bool>({false, true, false, false, true, false}));
    EXPECT_EQ(solution, 0);
    EXPECT_EQ(acrosstitle, "Horizontales");
    EXPECT_EQ(downtitle, "Verticales");
    EXPECT_EQ(std::vector<Integer>({startpos, gposition, hints, blackouts, cluesize, numbersize, cluecolumns,
                                    solutiontype, scaletofit, borderthickness, headingtype, titlesize}),
              std::vector<Integer>({2, 3, 2, 3, 11, 6, 1, 2, 1, 4, 2, 18}));
    EXPECT_EQ(cluefont, "DejaVu Sans");
    EXPECT_EQ(titlefont, "Liberation Serif");
    EXPECT_EQ(footer, "Made by Ann");
    EXPECT_TRUE(printfooter);
    EXPECT_EQ(Playerpassword, "open sesame") << "from the credential store";
    EXPECT_EQ(tempsearchtime, "Long");
    // The test never sets this number; it goes with the word Long that was read from the file.
    EXPECT_EQ(searchtime, 100);
    EXPECT_EQ(PrintLanguage, "de");
}

// A file that still carries the password on line 48 (in plain text or in the older stored
// form): read once, then moved into the store by the next Make Default.
TEST_F(PrefsFileTest, APasswordOnLine48MovesIntoTheStore)
{
    struct Case {
        const char* line48;
        const char* password;
    } cases[] = {{"plain words", "plain words"}, {"b64:c2VjcmV0", "secret"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line48);
        ResetState();
        ASSERT_TRUE(Saveprefs());
        QStringList lines = fileLines(MainWindowFiles::prefsFile());
        lines[47] = QString::fromLatin1(c.line48);
        writeFile(MainWindowFiles::prefsFile(), (lines.join('\n') + '\n').toUtf8());
        // Set after Saveprefs(), which writes the store itself. The different entry shows that a
        // password in the file wins over the one in the store.
        store->value = "older entry";

        ResetState();
        MainWindow1::instance().LoadPrefs();
        EXPECT_EQ(Playerpassword, c.password);
        PreferenceWnd::instance().DefaultBtn_Action();
        EXPECT_EQ(fileLines(MainWindowFiles::prefsFile()).at(47), "");
        EXPECT_EQ(store->value, c.password);
        closeWindow();
    }
}

TEST_F(PrefsFileTest, OpeningTheWindowKeepsTheStoredSearchTimeWord)
{
    for (const char* word : {"Medium", "Long", "Quick"}) {
        SCOPED_TRACE(word);
        ResetState();
        tempsearchtime = word;
        ASSERT_TRUE(Saveprefs());
        ResetState();
        MainWindow1::instance().LoadPrefs();
        PreferenceWnd& w = PreferenceWnd::instance();
        // Filling the popup while the window opens must not write a row back over the stored word.
        EXPECT_EQ(tempsearchtime, word);
        EXPECT_EQ(w.PopupMenu10->currentText(), word);
        w.DefaultBtn_Action();
        EXPECT_EQ(fileLines(MainWindowFiles::prefsFile()).at(48), word);
        closeWindow();
    }
}

TEST_F(PrefsFileTest, ALineBreakInsideATextCannotShiftTheLines)
{
    // A carriage return with its line feed counts as one break and becomes one space, and so does
    // either of them alone. Without this the footer would take three lines and push the password,
    // search time and language down by two.
    footer = "Line one\r\nline two\nthree";
    acrosstitle = "A\rB";
    ASSERT_TRUE(Saveprefs());
    const QStringList lines = fileLines(MainWindowFiles::prefsFile());
    ASSERT_EQ(lines.size(), 50);
    EXPECT_EQ(lines.at(30), "A B");
    EXPECT_EQ(lines.at(46), "Line one line two three");
}

TEST_F(PrefsFileTest, AFailedWriteIsReportedAndTheOldFileStays)
{
    // A folder where the file should be: nothing can be written in its place.
    ASSERT_TRUE(QDir().mkpath(MainWindowFiles::prefsFile()));
    Playerpassword = "kept anyway";
    Dialogs::script(DialogAnswer::press("OK"));
    EXPECT_FALSE(Saveprefs());
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "File Saving Error");
    EXPECT_FALSE(Dialogs::asked()[0].explanation.isEmpty()) << "with the reason";
    EXPECT_TRUE(QFileInfo(MainWindowFiles::prefsFile()).isDir()) << "what was there stays";
    // The password is kept apart from the file, so it reaches the store even when the file cannot
    // be written.
    EXPECT_EQ(store->value, "kept anyway");
    // The fixture's QFile::remove() does not delete a folder, so the test has to clear it away
    // itself.
    QDir(MainWindowFiles::prefsFile()).removeRecursively();
}

// Without a store the password lasts for the run; the user hears it once, in plain words
// with the store's reason after them, and the file still never carries it.
TEST_F(PrefsFileTest, WithoutACredentialStoreThePasswordStaysForTheRunOnly)
{
    store->unavailable = true;
    PreferenceWnd& w = PreferenceWnd::instance();
    w.PlayerPasswordEF->setText("for today");
    Dialogs::script(DialogAnswer::press("OK"));
    w.DefaultBtn_Action();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "The player password is kept for this session only");
    const QString why = Dialogs::asked()[0].explanation;
    EXPECT_TRUE(why.contains("forgotten when you quit")) << why.toStdString();
    EXPECT_TRUE(why.contains("Details: ")) << why.toStdString();
    EXPECT_FALSE(Dialogs::asked()[0].message.contains("for today"));
    EXPECT_FALSE(Dialogs::asked()[0].explanation.contains("for today"));
    // No answer is queued for this second press, as no second notice may come. The fixture calls
    // PrefsFile::resetNotice(), so the once-per-run rule starts afresh for each test.
    w.DefaultBtn_Action();
    EXPECT_EQ(Dialogs::asked().size(), 1u) << "told once per run";
    EXPECT_EQ(Playerpassword, "for today");
    EXPECT_EQ(fileLines(MainWindowFiles::prefsFile()).at(47), "");
    EXPECT_FALSE(readFile(MainWindowFiles::prefsFile()).contains("for today"));
}

// No password and no store: nothing to keep, nothing said; a password cleared after one was
// kept clears the store's entry.
TEST_F(PrefsFileTest, NoPasswordIsNothingToKeep)
{
    store->unavailable = true;
    PreferenceWnd& w = PreferenceWnd::instance();
    w.PlayerPasswordEF->clear();
    w.DefaultBtn_Action();
    EXPECT_TRUE(Dialogs::asked().empty());
    // With an empty password the store is not even tried, so its being unavailable is never
    // noticed.
    EXPECT_EQ(store->writes, 0);

    store->unavailable = false;
    w.PlayerPasswordEF->setText("first");
    w.DefaultBtn_Action();
    EXPECT_EQ(store->value, "first");
    // The empty field now has an entry to replace, so this time the store must be written.
    w.PlayerPasswordEF->clear();
    w.DefaultBtn_Action();
    EXPECT_EQ(store->value, "");
    EXPECT_TRUE(Dialogs::asked().empty());
    ResetState();
    MainWindow1::instance().LoadPrefs();
    EXPECT_EQ(Playerpassword, "");
}

// Footer off, Make Default, restart: the footer stays off although the footer text is kept
// (the reader alone would turn footers on for it); on stays on. A file written by anything
// else since keeps the reader's own rule.
TEST_F(PrefsFileTest, AFooterMadeDefaultIsTheFooterAtTheNextStart)
{
    // The order matters: the round with the footer off comes last, and the check after the loop
    // builds on the file it leaves.
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        ResetState();
        MainWindow1::instance().LoadPrefs();
        PreferenceWnd& w = PreferenceWnd::instance();
        // Setting the opposite first makes sure the box really changes at least once, whatever it
        // showed on opening; a box already in the wanted state would send no signal.
        w.CheckBox2->setChecked(!on);
        w.CheckBox2->setChecked(on);
        w.FooterEF->setText("Class 4B");
        w.DefaultBtn_Action();
        closeWindow();
        ResetState();
        MainWindow1::instance().LoadPrefs();
        EXPECT_EQ(footer, "Class 4B");
        EXPECT_EQ(printfooter, on);
    }
    QStringList lines = fileLines(MainWindowFiles::prefsFile());
    // Only the footer text is altered. The remembered off state belongs to the text that Make
    // Default wrote, so for a different text the reader turns footers on again.
    lines[46] = "Written elsewhere";
    writeFile(MainWindowFiles::prefsFile(), (lines.join('\n') + '\n').toUtf8());
    ResetState();
    MainWindow1::instance().LoadPrefs();
    EXPECT_TRUE(printfooter);
}

TEST_F(PrefsFileTest, ThePasswordFieldEchoesNoText)
{
    EXPECT_EQ(PreferenceWnd::instance().PlayerPasswordEF->echoMode(), QLineEdit::Password);
}

} // namespace
