#pragma once
// The word-source tests: fixture D opened as a custom dictionary in a real search window,
// a small placed crossword to see untouched, and a check that a window's captions show whole.
#include "common/testing.h"

#include "dialogs/printcfwnd.h"
#include "dialogs/printcirclewnd.h"
#include "dialogs/cartoonjumblewnd.h"
#include "dialogs/printcluelesswnd.h"
#include "dialogs/printjumblewnd.h"
#include "dialogs/printscramwnd.h"
#include "dialogs/printcommwnd.h"
#include "dialogs/printfwnd.h"
#include "dialogs/printnopeekywnd.h"
#include "dialogs/printwnd.h"
#include "dictionary/autownd.h"
#include "dictionary/currentwnd.h"
#include "dictionary/dictextrawordswnd.h"
#include "dictionary/dictwnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_links.h"
#include "model/globals.h"
#include "model/placement.h"
#include "platform/random.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTest>

#include <map>

namespace sourcetest {

using platform::DialogAnswer;
using platform::Dialogs;

inline QString FixtureD() { return QStringLiteral(VPX_TEST_DATA "/dictionary/fixture_d.txt"); }

// What D gives for "{3,5}": the found list (sorted by the search); the words a hand-over takes
// from it, which are all but TABLE TOP (no grid cell shows its blank); and those longest first,
// equal lengths in found order (the apostrophe counts as a character).
inline const QStringList kFound{"ABBEY", "ABLE", "CAT", "DON'T", "HOUSE", "SCAT",
                                "SCOT", "STAR", "STATE", "STEM", "STOP", "TABLE TOP"};
inline const QStringList kHanded{"ABBEY", "ABLE", "CAT", "DON'T", "HOUSE", "SCAT",
                                 "SCOT", "STAR", "STATE", "STEM", "STOP"};
inline const QStringList kLongest{"ABBEY", "DON'T", "HOUSE", "STATE", "ABLE",
                                  "SCAT", "SCOT", "STAR", "STEM", "STOP", "CAT"};
// The one message of a hand-over of those rows, which names TABLE TOP (title, then text).
inline const QString kTableTopLeftOut = QStringLiteral("Words Left Out of the Puzzle");
inline const QString kTableTopLeftOut1 =
    QStringLiteral("Words with a blank in them, which no grid cell can show (1): TABLE TOP.");
inline QString DefinitionInD(const QString& word)
{
    static const std::map<QString, QString> defs{
        {"CAT", "a pet"},          {"SCAT", "go away"},     {"HOUSE", "a building"}, {"TABLE TOP", "a surface"},
        {"STOP", "halt"},          {"ABLE", "capable"},     {"ABBEY", "a monastery"}, {"STAR", "a sun"},
        {"STEM", "a stalk"},       {"STATE", "a condition"}, {"SCOT", "a person"},    {"DON'T", "do not"}};
    const auto it = defs.find(word);
    return it == defs.end() ? word + " is not in this Dictionary" : it->second;
}

inline QStringList Entries(const platform::Array1<QString, 200>& a, Globals::Integer from, Globals::Integer to)
{
    QStringList out;
    for (Globals::Integer i = from; i <= to; ++i)
        out << a.at(i);
    return out;
}

class SourceTest : public vpxtest::ProgramTest {
protected:
    // The gallery's Create: the chosen type, no shape, then the request window.
    static CurrentWnd& Requested(Globals::Integer type)
    {
        Globals::Pworksheet = type;
        Globals::worksheet = type;
        Globals::Puzzleshape = 0;
        CurrentWnd& w = CurrentWnd::instance();
        w.Show();
        return w;
    }
    template <class Dialog>
    static void closeIfShown()
    {
        if (Dialog::exists() && Dialog::instance().isVisible())
            Dialog::instance().close();
    }
    void SetUp() override
    {
        ProgramTest::SetUp();
        Fresh();
    }
    // The program as it starts, with no built-in dictionary loaded and the one-time notices
    // already seen.
    static void Fresh()
    {
        vpxtest::resetProgram();
        MenuLinks::calls().clear();
        Globals::dictbuild = true;
        Globals::initmsg = 1;
        Globals::showprompt = 1;
        Globals::PrintLanguage = QStringLiteral("Default");
        // Crosswords built from the test lists start centred Down, so each build is the same.
        Globals::startpos = 1;
        platform::random().seed(11);
    }
    void TearDown() override
    {
        if (DictWnd::exists())
            DictWnd::instance().Close();
        if (DictExtraWordsWnd::exists())
            DictExtraWordsWnd::instance().Close();
        if (AutoWnd::exists())
            AutoWnd::instance().Close();
        if (CurrentWnd::exists())
            CurrentWnd::instance().Close();
        // A print dialog a hand-over opened and the case did not look at must not be counted
        // by the next case.
        closeIfShown<PrintWnd>();
        closeIfShown<PrintCommWnd>();
        closeIfShown<PrintNoPeekyWnd>();
        closeIfShown<PrintCluelessWnd>();
        closeIfShown<PrintFWnd>();
        closeIfShown<PrintCFWnd>();
        closeIfShown<PrintCircleWnd>();
        closeIfShown<PrintJumbleWnd>();
        closeIfShown<CartoonJumbleWnd>();
        closeIfShown<PrintScramWnd>();
        QApplication::processEvents();
        MenuLinks::calls().clear();
        ProgramTest::TearDown();
    }

    // Opens D in the search window through its Open button.
    static void OpenD(DictWnd& w)
    {
        Dialogs::script(DialogAnswer::file(FixtureD()));
        w.OpenButton_Action();
        ASSERT_TRUE(Globals::myDictionary);
        Dialogs::clear();
    }
    static DictWnd& WindowOnD()
    {
        DictWnd& w = DictWnd::instance();
        OpenD(w);
        w.show();
        return w;
    }
    static void Search(DictSearchWindow& w, const QString& count, const QString& pattern)
    {
        w.EFMaxWords->SetText(count);
        w.inData->SetText(pattern);
        QTest::mouseClick(w.FindButton, Qt::LeftButton);
    }
    static void Click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    // The hand-over's OK (or Add) on D's "{3,5}" rows: the message naming TABLE TOP is answered.
    static void UseNamingTableTop(QPushButton* b)
    {
        Dialogs::script(DialogAnswer::press("OK"));
        Click(b);
    }
    // True when the first thing asked since the last clear was the message naming TABLE TOP.
    static bool TableTopNamedFirst()
    {
        return !Dialogs::asked().empty() && Dialogs::asked()[0].message == kTableTopLeftOut
               && Dialogs::asked()[0].explanation == kTableTopLeftOut1;
    }

    // A placed crossword of one word that a hand-over must leave alone or replace.
    static void PlaceCat(bool unsaved)
    {
        using namespace Globals;
        currword = "CAT";
        currentclue = "Pet";
        pdir = 2;
        Tryword(1, 1);
        words.at(1) = "CAT";
        clues.at(1) = "Pet";
        wcnt = 1;
        gsavecrossword = unsaved;
        srego = unsaved;
        currentfile = "Mine.vpxtext";
        MainWindow1::instance().setWindowTitle("Vorpalix V6 - Mine.vpxtext");
    }
    static bool CatStillThere()
    {
        return Globals::totalwords == 1 && Globals::list.at(1) == "CAT" && Globals::wcnt == 1
               && MainWindow1::instance().windowTitle() == "Vorpalix V6 - Mine.vpxtext";
    }
    static QStringList AskedKinds()
    {
        QStringList k;
        for (const auto& r : Dialogs::asked())
            k << (r.kind == "window" ? r.name : r.kind);
        return k;
    }
};

// The next control after `w` that the Tab key reaches.
inline QWidget* NextTabStop(QWidget* w)
{
    for (QWidget* n = w->nextInFocusChain(); n && n != w; n = n->nextInFocusChain())
        if (n->focusPolicy() & Qt::TabFocus)
            return n;
    return nullptr;
}

// Every button and label caption of `window` shows whole: a button's text fits between its
// margins, a label's wrapped text fits its box and no word of it is wider than the box.
inline void ExpectCaptionsWhole(const QWidget& window)
{
    for (const QPushButton* b : window.findChildren<QPushButton*>()) {
        const int margin = b->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, b);
        EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()) + 2 * margin, b->width()) << b->objectName().toStdString();
    }
    for (const QLabel* l : window.findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        EXPECT_LE(l->heightForWidth(l->width()), l->height()) << l->objectName().toStdString();
        for (const QString& word : l->text().split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
            EXPECT_LE(l->fontMetrics().horizontalAdvance(word), l->width()) << l->objectName().toStdString();
    }
}

} // namespace sourcetest

namespace sourcetest {

// The windows a hand-over opened, as "Window.show": the print dialogs that are real windows
// (closed here, so the next case starts without them) followed by the calls noted for those
// that are not there yet.
template <class Dialog>
inline void takeShown(QStringList& shown, const char* name)
{
    if (Dialog::exists() && Dialog::instance().isVisible()) {
        shown << QLatin1String(name) + QStringLiteral(".show");
        Dialog::instance().close();
    }
}

inline QStringList openedWindows()
{
    QStringList shown;
    takeShown<PrintWnd>(shown, "PrintWnd");
    takeShown<PrintCommWnd>(shown, "PrintCommWnd");
    takeShown<PrintNoPeekyWnd>(shown, "PrintNoPeekyWnd");
    takeShown<PrintCluelessWnd>(shown, "PrintCluelessWnd");
    takeShown<PrintFWnd>(shown, "PrintFWnd");
    takeShown<PrintCFWnd>(shown, "PrintCFWnd");
    takeShown<PrintCircleWnd>(shown, "PrintCircleWnd");
    takeShown<PrintJumbleWnd>(shown, "PrintJumbleWnd");
    takeShown<CartoonJumbleWnd>(shown, "CartoonJumbleWnd");
    takeShown<PrintScramWnd>(shown, "PrintScramWnd");
    return shown + MenuLinks::calls();
}

} // namespace sourcetest
