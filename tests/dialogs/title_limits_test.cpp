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

} // namespace
