// The title field of every print dialog whose OK checks the title against its size: at each
// title size the field takes exactly the longest title OK prints, so a title typed to the
// field's end prints without "Heading Size Error".
#include "dialogs/printfwnd_fixture.h"

#include "mainwindow/mainwindow1.h"

#include <QLineEdit>

#include <functional>

using namespace printfwndtest;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

class TitleLimits : public FindAWordDialogTest {
protected:
    struct Dialog {
        const char* name;
        const char* ok;
        std::function<QDialog*()> open;
    };
    template <class D>
    static QDialog* shown(Globals::Integer worksheet)
    {
        Globals::worksheet = worksheet;
        MainWindow1::instance().Instruct();
        D::Show();
        return D::exists() ? &D::instance() : nullptr;
    }
    static QDialog* standard()
    {
        MainWindow1::instance()._FilePrint_Action();
        return PrintWnd::exists() ? &PrintWnd::instance() : nullptr;
    }
    static int headingErrors()
    {
        int n = 0;
        for (const auto& r : Dialogs::asked())
            n += r.message == QLatin1String("Heading Size Error");
        return n;
    }
};

TEST_F(TitleLimits, TheFieldTakesWhatOkPrintsAtEverySize)
{
    const Dialog dialogs[] = {
        {"PrintWnd", "OKBtn", [] { return standard(); }},
        {"PrintNoPeekyWnd", "OKBtn", [] { return shown<PrintNoPeekyWnd>(4); }},
        {"PrintCommWnd", "OKBtn", [] { return shown<PrintCommWnd>(2); }},
        {"PrintFWnd", "PushButton1", [] { return shown<PrintFWnd>(5); }},
        {"PrintCFWnd", "PushButton1", [] { return shown<PrintCFWnd>(6); }},
        {"PrintCircleWnd", "PushButton1", [] { return shown<PrintCircleWnd>(7); }},
    };
    // Title size, and the longest title that prints at it; a size outside the table (from a
    // hand-edited preferences file) is held to 32.
    const std::pair<Globals::Integer, int> sizes[] = {{32, 32}, {28, 36}, {24, 40}, {20, 40},
                                                      {18, 42}, {16, 48}, {22, 32}};
    for (const Dialog& dialog : dialogs) {
        for (const auto& [size, longest] : sizes) {
            SCOPED_TRACE(std::string(dialog.name) + " at " + std::to_string(size));
            Globals::titlesize = size;
            fruit();
            Dialogs::clear();
            QDialog* d = dialog.open();
            ASSERT_NE(d, nullptr);
            auto* field = d->findChild<QLineEdit*>(QStringLiteral("EditField1"));
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->maxLength(), longest);
            field->clear();
            QTest::keyClicks(field, QString(longest + 4, QLatin1Char('W')));
            EXPECT_EQ(field->text().size(), longest);
            Dialogs::script(DialogAnswer::print(QString()));
            click(d->findChild<QWidget*>(QLatin1String(dialog.ok)));
            QApplication::processEvents();
            EXPECT_EQ(headingErrors(), 0);
            EXPECT_EQ(askedOf("print"), 1);
            EXPECT_EQ(Globals::Puzzletitle, QString(longest, QLatin1Char('W')));
            closeAll();
            closeMine();
        }
    }
}

// A title that arrives longer than the field takes (from a puzzle file, or set at another
// title size) is shown whole, the field takes no more, and OK says it is too long: it is
// neither cut unseen nor printed cut.
TEST_F(TitleLimits, ATitleLongerThanTheFieldIsKeptWholeAndRefusedByOk)
{
    static const QString title = QStringLiteral("The Longest Title That Came From A File Once");
    ASSERT_EQ(title.size(), 44); // longer than the field takes at 28 points (36)
    // The type's own title and instructions first, then the title a puzzle file brought. (The
    // find-a-word dialogs set their type's title when they open: none arrives there.)
    const auto withTitle = [](Globals::Integer worksheet) {
        Globals::worksheet = worksheet;
        MainWindow1::instance().Instruct();
        Globals::loadpuzzle = 1;
        Globals::Puzzletitle = title;
    };
    const Dialog dialogs[] = {
        {"PrintWnd", "OKBtn", [&] { withTitle(1); return standard(); }},
        {"PrintNoPeekyWnd", "OKBtn", [&] { withTitle(4); PrintNoPeekyWnd::Show(); return PrintNoPeekyWnd::exists() ? static_cast<QDialog*>(&PrintNoPeekyWnd::instance()) : nullptr; }},
        {"PrintCommWnd", "OKBtn", [&] { withTitle(2); PrintCommWnd::Show(); return PrintCommWnd::exists() ? static_cast<QDialog*>(&PrintCommWnd::instance()) : nullptr; }},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.name);
        Globals::titlesize = 28;
        fruit();
        Dialogs::clear();
        QDialog* d = dialog.open();
        ASSERT_NE(d, nullptr);
        auto* field = d->findChild<QLineEdit*>(QStringLiteral("EditField1"));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(), title) << "shown whole";
        field->end(false);
        QTest::keyClicks(field, QStringLiteral("XYZ"));
        EXPECT_EQ(field->text(), title) << "the field takes no more typing";
        Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
        click(d->findChild<QWidget*>(QLatin1String(dialog.ok)));
        QApplication::processEvents();
        EXPECT_EQ(headingErrors(), 1);
        EXPECT_EQ(askedOf("print"), 0);
        EXPECT_EQ(field->text(), title);
        closeAll();
        closeMine();
    }
}

} // namespace
