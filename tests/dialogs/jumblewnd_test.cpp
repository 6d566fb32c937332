// The jumble family's print dialogs under QTest: the secret word popup and its check, the
// refusal of a word the list cannot supply, the cartoon's picture well (a real file drop,
// Load Graphic, Clear), the word match / definitions / scramble dialog adapting to its type,
// and a picture of each dialog under docs/ when VPX_WRITE_DOCS is set.
#include "dialogs/printwnd_fixture.h"

#include "dialogs/cartoonjumblewnd.h"
#include "dialogs/printjumblewnd.h"
#include "dialogs/printscramwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_controls.h"
#include "puzzles/jumble_list.h"
#include "text/app.h"
#include "platform/messagebox.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QUrl>

using namespace printwndtest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

using namespace Globals;

// Tests run on shared globals such as worksheet, Jumbleword and Jumbleart, and on single-instance
// dialogs. Each test therefore sets the type first, opens the dialog, queues the answers, clicks,
// and then reads the globals and the record of asked dialogs.
class JumbleDialogs : public PrintDialogTest {
protected:
    // Old dialogs are closed before the base class resets the program, so no test starts with a
    // window built for another type. The three words set last are the default list, which some
    // tests replace.
    void SetUp() override
    {
        closeJumbleDialogs();
        PrintDialogTest::SetUp();
        Jumbleart.reset();
        lettercase = 1;
        list({"TOE", "OAT", "EGG"}, {"Foot digit", "Grain", "Laid by a hen"});
    }
    // The picture is a global that outlives its dialog, as Cancel keeps it, so it has to be
    // dropped here or the next test would start with it.
    void TearDown() override
    {
        closeJumbleDialogs();
        Jumbleart.reset();
        PrintDialogTest::TearDown();
    }
    // Rejects whichever of the three dialogs are open, then runs the events once so that the
    // closing is finished before anything is opened again.
    static void closeJumbleDialogs()
    {
        if (PrintJumbleWnd::exists())
            PrintJumbleWnd::instance().reject();
        if (CartoonJumbleWnd::exists())
            CartoonJumbleWnd::instance().reject();
        if (PrintScramWnd::exists())
            PrintScramWnd::instance().reject();
        QApplication::processEvents();
    }
    // Reads the current secret word first and passes it along with the new words, so that changing
    // the list does not itself name a different secret.
    static void list(const QStringList& words, const QStringList& clues)
    {
        const QString secret = Jumbleword;
        jumbletest::list(words, secret, clues);
    }
    // D is a template parameter, so the compiler needs the extra template keyword to read ctl<...>
    // as a call and not as a comparison.
    template <class D>
    static QString clueField(D& d, const char* name) { return d.template ctl<QPlainTextEdit>(name)->toPlainText(); }
    // Walks the record from the newest entry back and skips print and file dialogs. After a
    // message followed by a print, it still returns the message; with no message at all it returns
    // a null string.
    static QString lastMessage()
    {
        const auto& asked = Dialogs::asked();
        for (auto it = asked.rbegin(); it != asked.rend(); ++it)
            if (it->kind == QLatin1String("message"))
                return it->message;
        return QString();
    }
    // The widget is painted into an image on every run, but a file is written only when the
    // variable is set, so ordinary runs leave docs/ untouched.
    static void shot(QWidget& w, const char* name)
    {
        w.show();
        QApplication::processEvents();
        const QImage image = w.grab().toImage();
        if (qEnvironmentVariableIsSet("VPX_WRITE_DOCS"))
            image.save(QStringLiteral(VPX_SOURCE_DIR "/docs/") + QLatin1String(name));
    }
    // The directory and its files go when the fixture is destroyed, and each test gets a fixture
    // of its own, so file names may repeat between tests.
    QTemporaryDir dir;
};

TEST_F(JumbleDialogs, JumbleTitleWordPopupAndClue)
{
    // These three types share one dialog and one window title, so the same expectations hold for
    // each.
    for (Integer type : {8, 9, 12}) {
        SCOPED_TRACE(type);
        worksheet = type;
        PrintJumbleWnd::Show();
        PrintJumbleWnd& d = PrintJumbleWnd::instance();
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Code Word Printing Options"));
        auto* words = d.ctl<QComboBox>("JumblePopupMenu");
        ASSERT_EQ(words->count(), 3);
        EXPECT_EQ(words->itemText(2), QStringLiteral("EGG"));
        // Opening selects the first word. From the second pass on this also shows that an earlier
        // choice is not kept, since the pass before ended with EGG, which is still in the list.
        EXPECT_EQ(Jumbleword, QStringLiteral("TOE"));
        EXPECT_EQ(clueField(d, "CaptionEF"), QStringLiteral("Foot digit"));
        words->setCurrentIndex(2);
        EXPECT_EQ(Jumbleword, QStringLiteral("EGG"));
        EXPECT_EQ(clueField(d, "CaptionEF"), QStringLiteral("Laid by a hen"));
        // The window must be gone before the next pass, so that the dialog is opened anew for the
        // next type.
        closeJumbleDialogs();
    }
}

// A title longer than the field takes at its size (from a puzzle file) is shown whole, takes
// no more typing, and OK says it is too long rather than printing it cut.
TEST_F(JumbleDialogs, ATitleLongerThanTheFieldIsKeptWholeAndRefusedByOk)
{
    const QString title(60, QLatin1Char('t')); // the field takes 32 at size 32
    titlesize = 32;
    list({"CUP", "TAP", "ACT"}, {"Mug", "Faucet", "Deed"});
    worksheet = 8;
    MainWindow1::instance().Instruct();
    loadpuzzle = 1;
    Puzzletitle = title;
    // Empties the record, so the count of print dialogs below starts at zero.
    Dialogs::clear();
    PrintJumbleWnd::Show();
    PrintJumbleWnd& d = PrintJumbleWnd::instance();
    QLineEdit* field = d.EditField1();
    EXPECT_EQ(field->text(), title);
    // Puts the cursor at the end with nothing selected. Typing over a selection would replace text
    // and so would not test whether the full field refuses more.
    field->end(false);
    QTest::keyClicks(field, QStringLiteral("XYZ"));
    EXPECT_EQ(field->text(), title) << "the field takes no more typing";
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_EQ(lastMessage(), QStringLiteral("Heading Size Error"));
    EXPECT_EQ(askedOf("print"), 0);
    EXPECT_TRUE(PrintJumbleWnd::exists());
    EXPECT_EQ(Puzzletitle, title);
}

// The order of the list decides the result: ACT is refused with TAP, CUP, ACT and accepted with
// CUP, TAP, ACT. Sorting or tidying either list would break the test.
TEST_F(JumbleDialogs, TestWordAndARefusedOK)
{
    list({"TAP", "CUP", "ACT"}, {});
    worksheet = 8;
    PrintJumbleWnd::Show();
    PrintJumbleWnd& d = PrintJumbleWnd::instance();
    d.ctl<QComboBox>("JumblePopupMenu")->setCurrentIndex(2); // ACT
    // This button runs the check without printing; its verdict appears in the label and in jok.
    click(d, "PushButton4");
    EXPECT_EQ(d.ctl<QLabel>("FeedbackST")->text(), QStringLiteral("Insufficient common letters to complete"));
    EXPECT_FALSE(d.jok);
    // A new title is typed before the refused OK to show the order of work: the title is stored
    // first, and the word is checked afterwards.
    d.EditField1()->setText(QStringLiteral("My jumble"));
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_EQ(lastMessage(), QStringLiteral("Word Selection Error"));
    // Must hold before d is used again, because d refers to the window and would dangle if OK had
    // closed it.
    ASSERT_TRUE(PrintJumbleWnd::exists());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(askedOf("print"), 0);
    EXPECT_EQ(Puzzletitle, QStringLiteral("My jumble")); // already written
    // The same list reordered accepts it.
    closeJumbleDialogs();
    list({"CUP", "TAP", "ACT"}, {});
    PrintJumbleWnd::Show();
    // A fresh reference is needed, as the window that d referred to was closed above.
    PrintJumbleWnd& again = PrintJumbleWnd::instance();
    again.ctl<QComboBox>("JumblePopupMenu")->setCurrentIndex(2);
    click(again, "PushButton4");
    EXPECT_EQ(again.ctl<QLabel>("FeedbackST")->text(), QStringLiteral("Word accepted for Jumble"));
    // Cancel: back to the crossword, the chosen word kept.
    click(again, "PushButton2");
    QApplication::processEvents();
    EXPECT_FALSE(PrintJumbleWnd::exists());
    EXPECT_EQ(worksheet, 1);
    EXPECT_EQ(Jumbleword, QStringLiteral("ACT"));
}

// Covers a print that goes through and then one refused for lack of words, with one record of
// asked dialogs running through both.
TEST_F(JumbleDialogs, JumbleOKPrintsAndAnEmptyListDoesNot)
{
    worksheet = 9;
    printborder = true;
    PrintDate = false;
    PrintJumbleWnd::Show();
    PrintJumbleWnd& d = PrintJumbleWnd::instance();
    // PrintDate was set to false just before, so this shows that opening the dialog turns the date
    // on again, in the box and in the global alike.
    EXPECT_TRUE(checked(d, "DateCB"));
    EXPECT_TRUE(PrintDate);
    d.ctl<QPlainTextEdit>("CaptionEF")->setPlainText(QStringLiteral("Edited clue"));
    const QString pdf = dir.filePath(QStringLiteral("clue.pdf"));
    Dialogs::script(DialogAnswer::print(pdf));
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_FALSE(PrintJumbleWnd::exists());
    // The edited clue is looked for after OK, which is the step that carries the field's text into
    // the global.
    EXPECT_EQ(JumbleClue, QStringLiteral("Edited clue"));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Jumble Clues")));
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Grain")));

    list({}, {});
    PrintJumbleWnd::Show();
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(PrintJumbleWnd::instance(), "PushButton1");
    QApplication::processEvents();
    EXPECT_EQ(lastMessage(), QStringLiteral("Printing Error"));
    // Queuing new answers does not empty the record, so the count still includes the print above;
    // a second print would make it 2.
    EXPECT_EQ(askedOf("print"), 1); // only the first print
}

// The code words of a Han list: told before the print which characters have no code, Go Back
// keeps the dialog open with nothing printed, OK prints; a Greek list prints at once.
TEST_F(JumbleDialogs, CodeWordsOfHanCharactersAreToldBeforeThePrintWithGoBack)
{
    worksheet = 12;
    list({QString::fromUtf8("学生"), QString::fromUtf8("学校"), QString::fromUtf8("生日")}, {"pupil", "school", "birthday"});
    PrintJumbleWnd::Show();
    PrintJumbleWnd& d = PrintJumbleWnd::instance();
    EXPECT_EQ(Jumbleword, QString::fromUtf8("学生"));
    Dialogs::script(DialogAnswer::press(QStringLiteral("Go Back")));
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_EQ(lastMessage(), QStringLiteral("Letters Without a Code"));
    // Characters are named once each, in order of first appearance: 学 and 生 from the first word, 校
    // from the second, 日 from the third. The repeats of 学 and 生 add nothing.
    EXPECT_TRUE(Dialogs::asked().back().explanation.contains(QString::fromUtf8("学, 生, 校, 日")))
        << Dialogs::asked().back().explanation.toStdString();
    EXPECT_TRUE(PrintJumbleWnd::exists());
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(askedOf("print"), 0);

    // OK on the message lets the work go on to the print dialog, so two answers are needed, in
    // this order.
    Dialogs::script({DialogAnswer::press(QStringLiteral("OK")), DialogAnswer::print(QString())});
    click(d, "PushButton1");
    QApplication::processEvents();
    EXPECT_FALSE(PrintJumbleWnd::exists());
    EXPECT_EQ(askedOf("print"), 1);

    // The record keeps growing, so the count is noted here and compared after the Greek print to
    // show that no further message came up.
    const int told = askedOf("message");
    list({QString::fromUtf8("ΦΩΣ"), QString::fromUtf8("ΦΙΛΟΣ"), QString::fromUtf8("ΖΩΗ"), QString::fromUtf8("ΣΠΙΤΙ")},
         {"light", "friend", "life", "house"});
    PrintJumbleWnd::Show();
    Dialogs::script(DialogAnswer::print(QString()));
    click(PrintJumbleWnd::instance(), "PushButton1");
    QApplication::processEvents();
    EXPECT_EQ(askedOf("message"), told);
    // One print came from the Han list after OK and one from the Greek list; Go Back added none.
    EXPECT_EQ(askedOf("print"), 2);
}

TEST_F(JumbleDialogs, CartoonWellTakesADroppedFileStretched)
{
    // The picture is red for x below 150 and blue from there on, and three times as wide as high.
    // The well is nearly square, so stretching can be told from scaling in proportion.
    QImage art(300, 100, QImage::Format_RGB32);
    art.fill(QColor(220, 40, 40));
    for (int x = 150; x < 300; ++x)
        for (int y = 0; y < 100; ++y)
            art.setPixelColor(x, y, QColor(40, 40, 220));
    // PNG loses nothing, so the colours can be compared exactly after the file is read back.
    const QString png = dir.filePath(QStringLiteral("art.png"));
    ASSERT_TRUE(art.save(png));
    worksheet = 10;
    MainWindow1::instance().Instruct();
    CartoonJumbleWnd::Show();
    CartoonJumbleWnd& d = CartoonJumbleWnd::instance();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Cartoon Jumble Printing Options"));
    CartoonCanvas* well = d.Canvas();
    ASSERT_NE(well, nullptr);
    EXPECT_EQ(well->size(), QSize(150, 158));

    // A real drop of a file URL.
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(png)});
    const QPoint at(75, 79);
    // The events are sent straight to the well, which gives its real handlers a drop without a
    // drag by the system's pointer.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(well, &drop);
    ASSERT_TRUE(Jumbleart);
    // The stored picture keeps its own width of 300 in a well 150 wide, so the stretching is done
    // when painting.
    EXPECT_EQ(Jumbleart->Width(), 300);
    // Stretched over the whole well: red down the left half to the bottom, blue at the top right.
    const QImage shown = well->grab().toImage();
    // Well column 10 comes from picture column 20, which is red, and column 140 from 280, which is
    // blue. Scaled in proportion the picture would be 50 high, and could not cover both row 5 and
    // row 157.
    EXPECT_EQ(shown.pixelColor(10, 150), QColor(220, 40, 40));
    EXPECT_EQ(shown.pixelColor(140, 5), QColor(40, 40, 220));
    EXPECT_EQ(shown.pixelColor(70, 157), QColor(220, 40, 40));
    shot(d, "cartoonjumblewnd.png");

    // A file that is no picture is refused with a word and the picture stays; a drop
    // without a file changes nothing.
    const platform::PicturePtr dropped = Jumbleart;
    const QString text = dir.filePath(QStringLiteral("note.txt"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a picture");
    f.close();
    // Clears the earlier entries so that exactly one message can be expected from the next drop.
    Dialogs::clear();
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    // Calls the handler with a list of paths and no event; an empty list further down stands for a
    // drop without files.
    well->CartoonCanvas_DropObject({text});
    EXPECT_EQ(Jumbleart, dropped);
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].message, QStringLiteral("File Loading Error"));
    EXPECT_EQ(Dialogs::asked()[0].explanation, QStringLiteral("The picture file could not be read."));
    well->CartoonCanvas_DropObject({png});
    well->CartoonCanvas_DropObject({});
    EXPECT_TRUE(Jumbleart);

    // Clear, then Load Graphic scripted: the JPEG and PNG filter, a chosen file read.
    click(d, "ClearBtn");
    EXPECT_FALSE(Jumbleart);
    // Cancelling the file dialog is tried while the well is empty, so a picture found afterwards
    // could only have come from that click.
    Dialogs::script(DialogAnswer::cancel());
    click(d, "LoadBtn");
    EXPECT_FALSE(Jumbleart);
    Dialogs::script(DialogAnswer::file(png));
    click(d, "LoadBtn");
    ASSERT_TRUE(Jumbleart);
    const auto& asked = Dialogs::asked();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back().kind, QStringLiteral("openFile"));
    EXPECT_EQ(asked.back().title, QStringLiteral("Open Graphic File"));
    // Checks just the start of the filter, so more formats may follow JPEG and PNG without
    // breaking the test.
    EXPECT_TRUE(asked.back().filter.startsWith(QStringLiteral("image/jpeg (*.jpg *.jpeg);;image/png (*.png)")));

    // Load Graphic of a damaged picture (its image data cut short): refused with a word, and
    // the well keeps the picture it showed.
    QByteArray bytes;
    {
        QFile sound(png);
        ASSERT_TRUE(sound.open(QIODevice::ReadOnly));
        bytes = sound.readAll();
    }
    const QString damaged = dir.filePath(QStringLiteral("damaged.png"));
    {
        // The inner block closes the file, which writes its bytes out before the dialog reads it.
        QFile out(damaged);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        // Keeps everything up to the first image data chunk, then its 4-byte name and 16 bytes of
        // data. The header stays whole, so the file still looks like a PNG and fails only when its
        // pixels are decoded.
        out.write(bytes.left(bytes.indexOf("IDAT") + 20));
    }
    const platform::PicturePtr loaded = Jumbleart;
    Dialogs::clear();
    // The first answer picks the file and the second dismisses the refusal, which is why the
    // message is entry 1 of the record and the file dialog is entry 0.
    Dialogs::script({DialogAnswer::file(damaged), DialogAnswer::press(QStringLiteral("OK"))});
    click(d, "LoadBtn");
    EXPECT_EQ(Jumbleart, loaded);
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].message, QStringLiteral("File Loading Error"));
    EXPECT_EQ(Dialogs::asked()[1].explanation, QStringLiteral("The picture file could not be read."));
    EXPECT_EQ(well->grab().toImage().pixelColor(10, 150), QColor(220, 40, 40)) << "the well still shows the picture";
    {
        // The message as it shows over the dialog.
        d.show();
        vpxtest::writeDoc(vpxtest::messageOver(d, Dialogs::asked()[1]), QStringLiteral("cartoonjumblewnd-refused-picture.png"));
    }

    // Cancel keeps the picture for the next cartoon; the next opening still shows it.
    click(d, "CancelBtn");
    QApplication::processEvents();
    EXPECT_EQ(worksheet, 1);
    EXPECT_TRUE(Jumbleart);
}

// The boxes change their globals on the click itself, before OK, while the caption is checked once
// OK has been pressed. Turning the solution on is what gives the PDF its second page.
TEST_F(JumbleDialogs, CartoonOKStoresCaptionAndBoxes)
{
    worksheet = 10;
    printborder = false;
    printsolution = false;
    CartoonJumbleWnd::Show();
    CartoonJumbleWnd& d = CartoonJumbleWnd::instance();
    d.ctl<QPlainTextEdit>("CaptionEF")->setPlainText(QStringLiteral("Line one\nline two"));
    click(d, "CheckBox1");
    click(d, "CheckBox5");
    EXPECT_TRUE(printborder);
    EXPECT_TRUE(printsolution);
    const QString pdf = dir.filePath(QStringLiteral("cartoon.pdf"));
    Dialogs::script(DialogAnswer::print(pdf));
    click(d, "OKBtn");
    QApplication::processEvents();
    EXPECT_FALSE(CartoonJumbleWnd::exists());
    EXPECT_EQ(Caption, QStringLiteral("Line one\nline two"));
    const QStringList pages = pdfPages(pdf);
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(QStringLiteral("Line one")));
}

TEST_F(JumbleDialogs, ScrambleDialogAdaptsToItsType)
{
    struct Case {
        Integer type;
        QString title;
        bool hints, lines;
    };
    const Case cases[] = {
        {11, "Printing Options", false, false},
        {13, "Printing Options", false, true},
        {15, "Word Scramble Printing Options", true, false},
    };
    // Lines and hints start each pass at values that show a change: Lines must drop from 4 to 2
    // for type 13 and stay 4 for the others, and hints at 2 must select the second radio button
    // for type 15.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        worksheet = c.type;
        Lines = 4;
        hints = 2;
        PrintScramWnd::Show();
        PrintScramWnd& d = PrintScramWnd::instance();
        // isVisible() is true only when the parents are shown as well, so the window's events are
        // run before the controls are asked.
        QApplication::processEvents();
        EXPECT_EQ(d.windowTitle(), c.title);
        EXPECT_EQ(d.ctl<QWidget>("HintsGroupBox")->isVisible(), c.hints);
        EXPECT_EQ(d.ctl<QWidget>("CheckBox6")->isVisible(), c.hints);
        EXPECT_EQ(d.ctl<QWidget>("LinesPopupMenu")->isVisible(), c.lines);
        EXPECT_EQ(Lines, c.lines ? 2 : 4);
        if (c.lines) {
            EXPECT_EQ(d.ctl<QComboBox>("LinesPopupMenu")->currentText(), QStringLiteral("2 Lines"));
        }
        if (c.hints) {
            EXPECT_TRUE(checked(d, "RadioButton2"));
            click(d, "RadioButton3");
            EXPECT_EQ(hints, 3);
        }
        closeJumbleDialogs();
    }
}

// Cancel must undo a change that had already reached the global: the box sets printsolution to
// true at once, and the value from before the opening comes back.
TEST_F(JumbleDialogs, ScrambleCancelRestoresAndOKNeedsWords)
{
    worksheet = 13;
    printsolution = false;
    printpuzzle = false;
    PrintScramWnd::Show();
    PrintScramWnd& d = PrintScramWnd::instance();
    click(d, "CheckBox5");
    EXPECT_TRUE(printsolution);
    click(d, "PushButton2");
    QApplication::processEvents();
    EXPECT_FALSE(printsolution);
    EXPECT_FALSE(printpuzzle);
    EXPECT_EQ(ButtonPressed, QStringLiteral("Cancel"));
    EXPECT_EQ(worksheet, 1);

    // No words in the second list: "Printing Error", nothing printed.
    worksheet = 11;
    list({}, {});
    PrintScramWnd::Show();
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    click(PrintScramWnd::instance(), "PushButton1");
    QApplication::processEvents();
    // This dialog closes even though nothing is printed, unlike the refusals for a bad title or
    // secret word in PrintJumbleWnd, which leave the window open.
    EXPECT_FALSE(PrintScramWnd::exists());
    EXPECT_EQ(lastMessage(), QStringLiteral("Printing Error"));
    EXPECT_EQ(askedOf("print"), 0);
}

// Besides the pictures, this holds two window sizes fixed; a layout change that alters either size
// has to be matched here.
TEST_F(JumbleDialogs, Pictures)
{
    worksheet = 8;
    MainWindow1::instance().Instruct();
    PrintJumbleWnd::Show();
    // Fills the feedback label by hand so that it shows in the picture without running the word
    // check.
    PrintJumbleWnd::instance().ctl<QLabel>("FeedbackST")->setText(App::kTestWordBtn2());
    shot(PrintJumbleWnd::instance(), "printjumblewnd.png");
    EXPECT_EQ(PrintJumbleWnd::instance().size(), QSize(574, 433));
    closeJumbleDialogs();
    worksheet = 15;
    PrintScramWnd::Show();
    shot(PrintScramWnd::instance(), "printscramwnd.png");
    EXPECT_EQ(PrintScramWnd::instance().size(), QSize(563, 384));
    closeJumbleDialogs();
    // The same window class is pictured a second time because its controls differ by type: type 13
    // shows the lines popup where type 15 shows the hints.
    worksheet = 13;
    PrintScramWnd::Show();
    shot(PrintScramWnd::instance(), "printscramwnd_definitions.png");
}

} // namespace
