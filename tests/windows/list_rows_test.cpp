// The lists and fields of the windows that show a teacher's words: the dictionary search
// window's found words, the word-list editor, the import preview (two columns) and the
// clue entry window's fields show every letter whole, Latin capitals with marks, Han and
// Hangul alike.
#include "common/inkrows.h"
#include "common/testing.h"
#include "dictionary/dictfixture.h"

#include "dialogs/clueentrywnd.h"
#include "dialogs/createwnd.h"
#include "dictionary/dictwnd.h"
#include "model/globals.h"
#include "dialogs/importpreviewwnd.h"

#include <QApplication>

namespace {

const QStringList kWords = {
    QStringLiteral("BRÜCKE"),  QStringLiteral("ÅLAND ÉCOLE"), QStringLiteral("ŘEKA ŠKOLA"), QStringLiteral("ÇAĞ"),
    QStringLiteral("中國學生"), QStringLiteral("한국어"),      QStringLiteral("MÜLLER"),
};

class WindowRowsTest : public vpxtest::ProgramTest {
protected:
    dicttest::FixtureFolder dictionaries; // the dictionary window opens on these
};

TEST_F(WindowRowsTest, DictionaryFoundWordsWhole)
{
    DictWnd& w = DictWnd::instance();
    w.show();
    w.FoundList->SetRows(kWords);
    QApplication::processEvents();
    vpxtest::expectRowsWhole(w.FoundList, "dictionary found list");
    w.Close();
}

TEST_F(WindowRowsTest, WordListEditorRowsWhole)
{
    CreateWnd& w = CreateWnd::instance();
    w.show();
    w.myListbox->SetRows(kWords);
    QApplication::processEvents();
    vpxtest::expectRowsWhole(w.myListbox, "word-list editor");
    for (const QString& word : kWords)
        vpxtest::expectFieldWhole(w.myEditField, word, "word-list editor's field");
    w.close();
}

TEST_F(WindowRowsTest, ImportPreviewRowsWhole)
{
    ImportPreviewWnd& w = ImportPreviewWnd::instance();
    w.ListBox1->DeleteAllRows();
    for (int i = 0; i < kWords.size(); ++i) {
        w.ListBox1->AddRow(kWords[i]);
        w.ListBox1->SetCell(w.ListBox1->LastIndex(), 1, kWords[kWords.size() - 1 - i]);
    }
    w.show();
    QApplication::processEvents();
    vpxtest::expectRowsWhole(w.ListBox1, "import preview");
    w.hide();
}

TEST_F(WindowRowsTest, ClueEntryFieldsWhole)
{
    ClueEntryWnd& w = ClueEntryWnd::instance();
    w.show();
    QApplication::processEvents();
    for (const QString& word : kWords)
        vpxtest::expectFieldWhole(w.AnswerEF, word, "clue entry answer");
    w.close();
}

} // namespace
