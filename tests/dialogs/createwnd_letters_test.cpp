// The word-list editor's import reads words as the list readers do: composed, cased a
// character at a time, and without the words no grid cell can hold.
#include "dialogs_fixture.h"

#include "dialogs/createwnd_import.h"
#include "model/fill.h"
#include "platform/controls.h"
#include "platform/system.h"
#include "wordlists/letters_fixture.h"

#include <QTest>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

const QString kSharpS = QString(QChar(0x00DF));
const QString kGrin = QString::fromUcs4(U"\U0001F600");
const QString kCafe = QStringLiteral("CAF") + QChar(0x00C9);
const QString kStrasse = QStringLiteral("STRA") + kSharpS + QStringLiteral("E");

TEST(ImportedWordLetters, ComposedCasedPerCharacterAndNoCellLessCharacters)
{
    const struct {
        QString line;
        QString word;
    } cases[] = {
        {QStringLiteral("cafe") + QChar(0x0301) + QStringLiteral(" "), kCafe},
        {QStringLiteral("cafe") + QChar(0x0301) + QStringLiteral(" bar"), ""},
        {QStringLiteral("stra") + kSharpS + QStringLiteral("e"), kStrasse},
        {QStringLiteral("sun") + kGrin, ""},
        {kGrin + kGrin, ""},
        // x with an acute has no composed form: the accent would take a cell of its own.
        {QStringLiteral("x") + QChar(0x0301) + QStringLiteral("yz"), ""},
        {QStringLiteral("(na") + QChar(0x0069) + QChar(0x0308) + QStringLiteral("ve)"),
         QStringLiteral("NA") + QChar(0x00CF) + QStringLiteral("VE")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordEditors::importedWord(c.line), c.word) << c.line.toStdString();
}

class CreateWndLettersTest : public vpxtest::EditorsTest {};

// A file imported and OK pressed: the crossword's cells are one character each, ß among them.
TEST_F(CreateWndLettersTest, ImportedWordsFillOneCellALetter)
{
    const QString path = letterstest::writeText(tmp, QStringLiteral("letters.txt"),
                                                QStringLiteral("stra") + kSharpS + QStringLiteral("e\ncafe") + QChar(0x0301)
                                                    + QStringLiteral("\nsun") + kGrin + QStringLiteral("\ntea\n"));
    ASSERT_FALSE(path.isEmpty());
    MainWindow1::instance().MenuCommand("OptionsEditWordlist");
    CreateWnd& w = CreateWnd::instance();
    Dialogs::script({DialogAnswer::file(path), DialogAnswer::press("OK")});
    QTest::mouseClick(w.AppendBtn, Qt::LeftButton);
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[1].explanation, "3 words added\n\n1 line of the word list was not read:\n\n"
                                               "Words with a character no grid cell can hold (1).");
    EXPECT_EQ(wordList(), (QStringList{kStrasse, kCafe, "TEA"}));

    QTest::mouseClick(w.ApplyBtn, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_GE(totalwords, 2);
    QString cells;
    for (int x = 1; x <= xzone; ++x)
        for (int y = 1; y <= yzone; ++y) {
            const QString cell = letter(x, y);
            if (cell.isEmpty())
                continue;
            EXPECT_TRUE(cell.size() == 1 && !cell.at(0).isSurrogate() && !cell.at(0).isMark()) << cell.toStdString();
            cells += cell;
        }
    for (Integer i = 1; i <= totalwords; ++i)
        if (list(i) == kStrasse) {
            EXPECT_TRUE(cells.contains(kSharpS));
        }
}

// Words typed into the editor take the same rule: composed, cased a character at a time, and
// refused with a beep when no cell could hold one of their characters.
TEST_F(CreateWndLettersTest, TypedWordsAreComposedAndKeepOneCellALetter)
{
    lettercase = 1;
    MainWindow1::instance().MenuCommand("OptionsEditWordlist");
    CreateWnd& w = CreateWnd::instance();
    for (const QString& typed : {QStringLiteral("cafe") + QChar(0x0301), QStringLiteral("stra") + kSharpS + QStringLiteral("e")}) {
        w.myEditField->SetText(typed);
        QTest::mouseClick(w.addBtn, Qt::LeftButton);
    }
    const long long beeps = platform::beepCount();
    const QString emoji = QStringLiteral("sun") + kGrin;
    w.myEditField->SetText(emoji);
    QTest::mouseClick(w.addBtn, Qt::LeftButton);
    EXPECT_EQ(platform::beepCount(), beeps + 1);
    EXPECT_EQ(w.myEditField->Text(), emoji);
    EXPECT_EQ(rowsOf(w.myListbox), (QStringList{kCafe, kStrasse}));

    // Change: the typed word replaces the row in the same way; a refused one changes nothing.
    w.myListbox->SetListIndex(0);
    w.myEditField->SetText(QStringLiteral("the") + QChar(0x0301));
    QTest::mouseClick(w.changeBtn, Qt::LeftButton);
    const QString the = QStringLiteral("TH") + QChar(0x00C9);
    EXPECT_EQ(rowsOf(w.myListbox).value(0), the);
    w.myListbox->SetListIndex(0);
    w.myEditField->SetText(emoji);
    QTest::mouseClick(w.changeBtn, Qt::LeftButton);
    EXPECT_EQ(rowsOf(w.myListbox).value(0), the);
}

} // namespace
