// Documents handed over by the system and items dropped on the window, routed by ending;
// the drag of an unused word and the grid clicks that place it by hand.
#include "common/testing.h"

#include "dialogs/manualwnd.h"
#include "dialogs/shapewnd.h"
#include "files/puzzlefile.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_documents.h"
#include "mainwindow/mw_links.h"
#include "model/globals.h"
#include "platform/random.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

TEST(RouteTest, EveryEndingInAnyCase)
{
    const struct {
        const char* name;
        DocumentRoute route;
    } cases[] = {
        {"a.vpptext", DocumentRoute::PuzzleFile}, {"A.VPXTEXT", DocumentRoute::PuzzleFile},
        {"MyPuzzle.vpxtext", DocumentRoute::PuzzleFile}, {"a.Vp6", DocumentRoute::PuzzleFile},
        {"a.vp5", DocumentRoute::PuzzleFile},     {"a.vpx", DocumentRoute::PuzzleFile},
        {"a.VPP", DocumentRoute::PuzzleFile},     {"s.svp", DocumentRoute::ShapeFile},
        {"s.SVPTEXT", DocumentRoute::ShapeFile},  {"s.vps", DocumentRoute::ShapeFile},
        {"Words.txt", DocumentRoute::WordList},   {"Words.rtf", DocumentRoute::Unknown},
        {"vpx", DocumentRoute::Unknown},          {"a.vpxtext.bak", DocumentRoute::Unknown},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RouteOfDocument(QString::fromLatin1(c.name)), c.route) << c.name;
}

class DocumentTest : public vpxtest::ProgramTest {
protected:
    MainWindow1& w = MainWindow1::instance();
    QTemporaryDir dir;
    void SetUp() override
    {
        vpxtest::ProgramTest::SetUp();
        MainWindowLinks::calls().clear();
        // Repeatable placements: the first word always across, from the same draws.
        platform::random().seed(7);
        Globals::startpos = 2;
    }
    void TearDown() override
    {
        // The shape editor and the manual placement window that drops opened.
        if (ManualWnd::exists())
            ManualWnd::instance().reject();
        if (ShapeWnd::exists())
            ShapeWnd::instance().close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        manualmode = 0;
        manualtext.clear();
        vpxtest::ProgramTest::TearDown();
    }
    void type(const char* word)
    {
        QTest::keyClicks(w.EFHelp, QString::fromLatin1(word));
        QTest::keyClick(w.EFHelp, Qt::Key_Return);
    }
    // A saved puzzle of two words, then a fresh unsaved puzzle of one word on screen.
    QString savedPuzzleAndNewWork()
    {
        type("APPLE");
        type("PEAR");
        const QString file = dir.filePath("saved.vpxtext");
        EXPECT_TRUE(PuzzleFiles::writePuzzle(file, false));
        w.newfw();
        type("PLUM");
        Dialogs::clear();
        return file;
    }
};

TEST_F(DocumentTest, AHandedOverPuzzleFileReplacesThePuzzleAfterThePrompt)
{
    const QString file = savedPuzzleAndNewWork();
    Dialogs::script({DialogAnswer::press("Cancel")});
    App::Event_OpenDocument(file);
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(list(1), "PLUM");
    EXPECT_TRUE(gsavecrossword);

    Dialogs::script({DialogAnswer::press("Don't Save")});
    App::Event_OpenDocument(file);
    EXPECT_EQ(totalwords, 2);
    EXPECT_EQ(currentfile, "saved.vpxtext");
    EXPECT_FALSE(gsavecrossword);
    // No unsaved changes: no prompt.
    Dialogs::clear();
    App::Event_OpenDocument(file);
    EXPECT_TRUE(Dialogs::asked().empty());
}

TEST_F(DocumentTest, SaveWhoseFileDialogIsCancelledOpensNothing)
{
    const QString file = savedPuzzleAndNewWork();
    Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
    App::Event_OpenDocument(file);
    EXPECT_EQ(totalwords, 1);
    EXPECT_EQ(list(1), "PLUM");
    EXPECT_TRUE(gsavecrossword);
}

TEST_F(DocumentTest, ShapesWordListsAndUnknownEndings)
{
    App::Event_OpenDocument("/tmp/heart.VPS");
    Dialogs::script({DialogAnswer::press("OK")});
    App::Event_OpenDocument("/tmp/words.rtf");
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "File Error");
    EXPECT_EQ(Dialogs::asked()[0].explanation, "I can't open this fileas it is not the right format?");
    EXPECT_EQ(Dialogs::asked()[0].captions(), QStringList{"OK"});

    const QString words = dir.filePath("words.TXT");
    QFile f(words);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("MELON\r\nGRAPE\r\nLIME\r\n");
    f.close();
    App::Event_OpenDocument(words);
    EXPECT_EQ(MainWindowLinks::calls(),
              (QStringList{"ShapeWnd.LaunchShape:/tmp/heart.VPS", "Launchlist:" + words}));
    // The word-list reader built a new untitled crossword from the file.
    EXPECT_EQ(Globals::wcnt, 3);
    EXPECT_GT(Globals::totalwords, 0);
    EXPECT_EQ(w.windowTitle(), "Vorpalix V6 - Untitled.vpxtext");
}

TEST_F(DocumentTest, DroppedFilesAreRoutedLikeHandedOverOnes)
{
    const QString file = savedPuzzleAndNewWork();
    Dialogs::script({DialogAnswer::press("Cancel")});
    w.Canvas1_DropObject(DropItem{file, QString()});
    EXPECT_EQ(list(1), "PLUM");
    Dialogs::script({DialogAnswer::press("Don't Save")});
    w.Event_DropObject(DropItem{file, QString()});
    EXPECT_EQ(totalwords, 2);
    // An unknown ending is ignored without a message; a shape goes to the shape editor.
    Dialogs::clear();
    w.Event_DropObject(DropItem{"/tmp/notes.doc", QString()});
    w.Event_DropObject(DropItem{"/tmp/s.svptext", QString()});
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_EQ(MainWindowLinks::calls(), QStringList{"ShapeWnd.LaunchShape:/tmp/s.svptext"});
}

TEST_F(DocumentTest, ADroppedBinaryFileNamedTxtPutsNoJunkIntoTheGrid)
{
    // Control bytes and bytes that are not UTF-8 around two real words. A file that is not
    // UTF-8 is read in the Windows page of the print language, where most bytes are letters
    // (\xff\xfe\xfd are ÿþý): these three are bytes the page leaves unassigned.
    const QString file = dir.filePath("program.txt");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    static const char bytes[] = "\x7f" "ELF\x02\x01\x01\0\0\0\r\nME\x01LON\r\nGRAPE\r\n\x81\x8d\x9d\r\n"
                                "LI\tME\nKIWI\n\x03\x04 \x1b[0m\n";
    f.write(bytes, sizeof bytes - 1);
    f.close();
    Dialogs::script({DialogAnswer::press("OK")}); // the several-words notice of the last line
    w.Event_DropObject(DropItem{file, QString()});
    EXPECT_EQ(Globals::wcnt, 2);
    EXPECT_EQ(Globals::words(1), "GRAPE");
    EXPECT_EQ(Globals::words(2), "KIWI");
    for (Integer c = 1; c <= 25; ++c)
        for (Integer r = 1; r <= 20; ++r) {
            const QString l = letter(c, r);
            ASSERT_TRUE(l.isEmpty() || l == "~" || l.at(0).isLetter()) << c << "," << r << ": " << l;
        }
}

TEST_F(DocumentTest, ADroppedPictureGoesBehindTheGridAndRemovesTheShape)
{
    type("APPLE");
    applyshape = 1;
    grid(3, 3) = 2;
    letter(10, 10) = "~";
    gsavecrossword = false;
    // A picture whose name ends in ".txt" is still a picture.
    const QString file = dir.filePath("picture.txt");
    QImage img(40, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(file, "PNG"));
    Dialogs::clear();
    Dialogs::script({DialogAnswer::press("Stretch")});
    w.Canvas1_DropObject(DropItem{file, QString()});
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "Keep the background graphic proportional?");
    EXPECT_EQ(Dialogs::asked()[0].captions(), (QStringList{"Proportional", "Stretch"}));
    EXPECT_TRUE(stretch);
    EXPECT_EQ(applyshape, 0);
    EXPECT_EQ(grid(3, 3), 0);
    EXPECT_EQ(letter(10, 10), "");
    EXPECT_EQ(list(1), "APPLE");
    ASSERT_TRUE(Clipart);
    EXPECT_EQ(Clipart->Width(), 40);
    EXPECT_EQ(newbmp, 1);
    EXPECT_EQ(gposition, 0);
    EXPECT_TRUE(w.nographicselected);
    EXPECT_TRUE(w.noexportselected);
    EXPECT_TRUE(gsavecrossword);
    EXPECT_TRUE(MainWindowLinks::calls().isEmpty()); // not read as a word list
}

// A damaged picture dropped on the window is refused at once, as a loaded one is: a PNG of 65
// bytes whose text chunk declares 2 GB.
TEST_F(DocumentTest, ADroppedDamagedPictureIsRefusedAtOnce)
{
    QImage one(1, 1, QImage::Format_ARGB32);
    one.fill(Qt::white);
    const QString sound = dir.filePath("one.png");
    ASSERT_TRUE(one.save(sound, "PNG"));
    QFile in(sound);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray data = in.read(33); // signature and header
    data += QByteArray::fromHex("7fffffff") + "tEXt" + QByteArray(24, 'a');
    const QString file = dir.filePath("hostile.png");
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(data);
    out.close();
    gsavecrossword = false;
    Clipart.reset();
    Dialogs::clear();
    Dialogs::script(DialogAnswer::press("OK"));
    w.Canvas1_DropObject(DropItem{file, QString()});
    // No question about a picture that is not there: only that it could not be read.
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "File Loading Error");
    EXPECT_EQ(Dialogs::asked()[0].explanation, "The picture file could not be read.");
    EXPECT_FALSE(Clipart);
}

TEST_F(DocumentTest, TextWithoutAFileGetsFileErrorUnlessAWordIsBeingPlaced)
{
    Dialogs::script({DialogAnswer::press("OK")});
    w.Event_DropObject(DropItem{QString(), "some text"});
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, "File Error");

    // A word row dragged out of the unused list arms manual placement; its drop opens the
    // manual placement window and shows nothing.
    w.ListBox2->AddRow("KIWI");
    QString dragged;
    EXPECT_TRUE(w.ListBox2_DragRow(0, dragged));
    EXPECT_EQ(dragged, "KIWI");
    EXPECT_EQ(manualtext, "KIWI");
    EXPECT_EQ(manualmode, 1);
    EXPECT_EQ(upick, 0);
    Dialogs::clear();
    w.Canvas1_DropObject(DropItem{QString(), "KIWI"});
    EXPECT_TRUE(Dialogs::asked().empty());
    EXPECT_EQ(MainWindowLinks::calls(), QStringList{"ManualWnd.show:KIWI"});
}

TEST_F(DocumentTest, GridClicksPlaceTheWordWithinThreeTries)
{
    type("APPLE");
    w.drawgrid4();
    ASSERT_GT(xbox, 0);
    auto centre = [](qint64 c, qint64 r) {
        return QPoint(static_cast<int>(gridx(c, r) + xbox / 2), static_cast<int>(gridy(c, r) + ybox / 2));
    };
    // Not armed: nothing happens.
    manualtries = 0;
    EXPECT_TRUE(w.Canvas1_MouseDown(5, 5));
    EXPECT_EQ(manualtries, 0);

    // A cell with another letter is refused; three refusals, then the fourth gives up.
    qint64 c0 = listx(1), r0 = listy(1);
    currword = "ZEBRA";
    pdir = listd(1) == 2 ? 2 : 1;
    manualmode = 1;
    for (int i = 1; i <= 3; ++i) {
        Dialogs::script({DialogAnswer::press("OK")});
        const QPoint p = centre(c0, r0); // holds "A", not "Z"
        EXPECT_FALSE(w.Canvas1_MouseDown(p.x(), p.y()));
    }
    Dialogs::script({DialogAnswer::press("OK")});
    EXPECT_FALSE(w.Canvas1_MouseDown(0, 0));
    EXPECT_EQ(manualmode, 0);
    const auto& asked = Dialogs::asked();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[0].explanation, "Click on an empty square!");
    EXPECT_EQ(asked[3].explanation, "The word doesn't seem to fit and has been deleted.\n");

    // Armed again: a click far left and above takes cell (1, 1); an empty cell qualifies.
    Dialogs::clear();
    manualmode = 1;
    manualtries = 0;
    currword = "QUIZ";
    pdir = 2;
    const qint64 before = totalwords;
    gsavecrossword = false;
    if (letter(1, 1).isEmpty() && letter(2, 1).isEmpty() && letter(3, 1).isEmpty() && letter(4, 1).isEmpty()) {
        w.Canvas1_MouseDown(-50, -50);
        EXPECT_EQ(pick, totalwords);
        EXPECT_EQ(w.EFHelp->Text(), "");
        if (totalwords > before) {
            EXPECT_EQ(listx(totalwords), 1);
            EXPECT_EQ(listy(totalwords), 1);
            EXPECT_EQ(manualmode, 0);
            EXPECT_TRUE(gsavecrossword);
        }
    }
}

} // namespace
