/*
 * Carries the main window's requests to other windows and to the word-list reader. Each function
 * first appends a line to one shared log and then makes the call, so a request is already on
 * record while the window it opens is still up. The log grows until a caller clears it.
 */
#include "mainwindow/mw_links.h"

#include "dialogs/createwnd.h"
#include "dialogs/deletewnd.h"
#include "dialogs/manualwnd.h"
#include "dialogs/shapewnd.h"
#include "dictionary/dictextrawordswnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/saveprogresswnd.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "text/app.h"

namespace MainWindowLinks {

// Hands out the log itself by reference, created on first use, so a caller can empty it as well as
// read it.
QStringList& calls()
{
    static QStringList c;
    return c;
}

namespace {
// The colon is written even without an argument, so a plain call reads "DeleteWnd.ShowModal:".
void note(const QString& name, const QString& arg = QString()) { calls() << name + QLatin1Char(':') + arg; }
} // namespace

void openShapeFile(const QString& file)
{
    note(QStringLiteral("ShapeWnd.LaunchShape"), file);
    ShapeWnd::Show();
    ShapeWnd::instance().Clearshape();
    ShapeWnd::instance().LaunchShape(file);
}

void launchList(const QString& file)
{
    note(QStringLiteral("Launchlist"), file);
    MainWindow1::instance().Launchlist(file);
}

void showManualWindow()
{
    // Show takes no argument, so manualtext has to be set before this function is called.
    note(QStringLiteral("ManualWnd.show"), Globals::manualtext);
    ManualWnd::Show();
}

QString confirmDeleteWord()
{
    note(QStringLiteral("DeleteWnd.ShowModal"));
    return DeleteWnd::instance().ShowModal();
}

void openWordListEditor()
{
    note(QStringLiteral("CreateWnd.Display"));
    CreateWnd::instance().Display();
}

void showSaveNotice()
{
    note(QStringLiteral("SaveprogressWnd.show"));
    SaveprogressWnd::ShowNotice();
}

void hideSaveNotice()
{
    note(QStringLiteral("SaveprogressWnd.hide"));
    SaveprogressWnd::HideNotice();
}

void showExtraWordsWindow()
{
    note(QStringLiteral("DictExtraWordsWnd.show"));
    DictExtraWordsWnd::instance().Show();
}

} // namespace MainWindowLinks
