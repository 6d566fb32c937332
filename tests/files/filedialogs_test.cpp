// File dialogs: the ending a typed name gets from the chosen filter, "All Files (*)" in the
// open dialogs, and a puzzle saved under a bare name that File > Open then lists.
#include "files/files_helpers.h"

#include "mainwindow/mainwindow1.h"
#include "platform/dialogs.h"

#include <QDir>
#include <QFileInfo>

using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Follows a file name from the text of a filter to a file on disk. The first tests call the suffix
// helpers directly with tables of cases. The next ones go through the dialogs, where script()
// queues the answers beforehand, a dialog takes the next one, and asked() keeps what it was shown.
// The last test saves a real puzzle through the main window and applies the open dialog's own
// patterns to the folder.
TEST(FileDialogFilters, DefaultEndingOfAFilter)
{
    struct Case {
        const char* entry;
        const char* suffix;
    };
    // The first pattern in the brackets decides: of *.vpxtext, *.vp5, *.vpx and *.vp6 the result
    // is vpxtext, without its dot. A lone * gives no ending, and neither does an empty entry.
    const Case cases[] = {
        {"Vorpalix File (*.vpxtext *.vp5 *.vpx *.vp6)", "vpxtext"},
        {"Vorpalix Player File (*.vpptext *.vpp)", "vpptext"},
        {"text/plain (*.txt *.text)", "txt"},
        {"HTML (*.html *.htm)", "html"},
        {"All Files (*)", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dialogs::defaultSuffix(c.entry), c.suffix) << c.entry;
}

TEST(FileDialogFilters, EndingIsAddedOnlyToABareName)
{
    struct Case {
        const char* path;
        const char* entry;
        const char* result;
    };
    // A trailing dot counts as no ending and is not doubled: "/d/fruit1." becomes
    // "/d/fruit1.html". An empty path stays empty, so a cancelled dialog does not turn into a file
    // called ".txt".
    const Case cases[] = {
        {"/d/fruit1", "Vorpalix File (*.vpxtext *.vpx)", "/d/fruit1.vpxtext"},
        {"/d/fruit1", "text/plain (*.txt *.text)", "/d/fruit1.txt"},
        {"/d/fruit1.", "HTML (*.html *.htm)", "/d/fruit1.html"},
        // A name with an ending of its own keeps it, whatever the filter.
        {"/d/fruit1.vpx", "Vorpalix File (*.vpxtext *.vpx)", "/d/fruit1.vpx"},
        {"/d/list.txt", "Vorpalix File (*.vpxtext *.vpx)", "/d/list.txt"},
        // A dot in a folder's name is no ending of the file.
        {"/d/my.folder/fruit1", "text/plain (*.txt)", "/d/my.folder/fruit1.txt"},
        {"/d/fruit1", "All Files (*)", "/d/fruit1"},
        {"", "text/plain (*.txt)", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Dialogs::withDefaultSuffix(c.path, c.entry), c.result) << c.path << " / " << c.entry;
}

TEST(FileDialogFilters, OpenDialogsOfferAllFilesLast)
{
    Dialogs::clear();
    // One cancel for each of the three calls below. The filter is recorded even when the dialog is
    // cancelled.
    Dialogs::script({DialogAnswer::cancel(), DialogAnswer::cancel(), DialogAnswer::cancel()});
    Dialogs::openFile("Open", "/tmp", "text/plain (*.txt *.text);;text/rich (*.rtf)");
    Dialogs::openFile("Open", "/tmp", "Pictures (*.png);;All Files (*)");
    Dialogs::openFile("Open", "/tmp", QString());
    ASSERT_EQ(Dialogs::asked().size(), 3u);
    EXPECT_EQ(Dialogs::asked()[0].filter, "text/plain (*.txt *.text);;text/rich (*.rtf);;All Files (*)");
    EXPECT_EQ(Dialogs::asked()[1].filter, "Pictures (*.png);;All Files (*)") << "not offered twice";
    EXPECT_EQ(Dialogs::asked()[2].filter, "") << "no filter already lists every file";
    Dialogs::clear();
}

TEST(FileDialogFilters, SaveDialogAddsTheEndingOfTheFilterChosen)
{
    Dialogs::clear();
    const QString filter = "Vorpalix File (*.vpxtext *.vpx);;text/plain (*.txt)";
    // The first answer names no filter, so the first entry of the list applies and gives vpxtext.
    // The second picks text/plain and gets txt for the same typed name.
    Dialogs::script({DialogAnswer::file("/d/fruit1"), DialogAnswer::file("/d/fruit1", "text/plain (*.txt)"),
                     DialogAnswer::cancel()});
    EXPECT_EQ(Dialogs::saveFile("Save", "/d", "Untitled.vpxtext", filter), "/d/fruit1.vpxtext");
    EXPECT_EQ(Dialogs::saveFile("Save", "/d", "Untitled.vpxtext", filter), "/d/fruit1.txt");
    EXPECT_EQ(Dialogs::saveFile("Save", "/d", "Untitled.vpxtext", filter), "");
    Dialogs::clear();
}

class SaveUnderABareName : public vpxtest::ProgramTest {
protected:
    QTemporaryDir dir;
};

TEST_F(SaveUnderABareName, SavedPuzzleIsListedByFileOpen)
{
    // Fills the global puzzle state that SaveFWAs writes out; the temporary folder keeps the
    // result away from other files.
    filestest::makeSmallPuzzle();
    MainWindow1& w = MainWindow1::instance();
    Dialogs::script(DialogAnswer::file(dir.filePath("fruit1")));
    ASSERT_TRUE(w.SaveFWAs());
    const QString saved = dir.filePath("fruit1.vpxtext");
    EXPECT_TRUE(QFileInfo::exists(saved));
    // The ending must be settled before writing, so that no second file is left under the bare
    // name.
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("fruit1")));
    // The current file is held as a name without its folder, and with the added ending.
    EXPECT_EQ(Globals::currentfile, "fruit1.vpxtext");

    // The open dialog's first filter (the one it starts with) lists the file.
    Dialogs::clear();
    // Cancelling keeps the puzzle from being loaded; only the filter that LoadFW passes is of
    // interest.
    Dialogs::script(DialogAnswer::cancel());
    w.LoadFW();
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    const QStringList entries = Dialogs::filterEntries(Dialogs::asked()[0].filter);
    ASSERT_FALSE(entries.isEmpty());
    EXPECT_EQ(entries.last(), "All Files (*)");
    const QString first = entries.first();
    // Cuts the patterns out of the entry: "Name (*.a *.b)" gives "*.a *.b)" after the bracket, and
    // chopping one character drops the closing one. This relies on the entry ending with that
    // bracket.
    const QString patterns = first.mid(first.indexOf('(') + 1).chopped(1);
    const QStringList listed = QDir(dir.path()).entryList(patterns.split(' '), QDir::Files);
    EXPECT_EQ(listed, QStringList{"fruit1.vpxtext"});
}

} // namespace
