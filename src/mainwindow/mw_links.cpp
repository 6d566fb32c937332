#include "mainwindow/mw_links.h"

#include "dialogs/manualwnd.h"
#include "dialogs/shapewnd.h"
#include "dictionary/dictextrawordswnd.h"
#include "mainwindow/mainwindow1.h"
#include "mainwindow/saveprogresswnd.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "text/app.h"

namespace MainWindowLinks {

QStringList& calls()
{
    static QStringList c;
    return c;
}

namespace {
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
    note(QStringLiteral("ManualWnd.show"), Globals::manualtext);
    ManualWnd::Show();
}

// Until the editors' confirmation window is there, the same question goes through the
// dialog layer under the window's name, and its Continue marks the puzzle changed as the
// window's button does.
QString confirmDeleteWord()
{
    note(QStringLiteral("DeleteWnd.ShowModal"));
    platform::DialogRequest req;
    req.name = QStringLiteral("DeleteWnd");
    req.message = App::kDeleteError2();
    req.explanation = App::kDeleteError3();
    req.buttons = {{App::kCancel(), platform::ButtonRole::Cancel}, {App::kDeleteWord(), platform::ButtonRole::Action}};
    const int pressed = platform::Dialogs::window(req, [&req] {
        return platform::Dialogs::message(req.message, req.explanation, 1, req.buttons);
    });
    if (pressed != 1)
        return QStringLiteral("Cancel");
    Globals::gsavecrossword = true;
    Globals::srego = true;
    Globals::saveaction = 2;
    return QStringLiteral("Continue");
}

// TODO(link): CreateWnd.Display() once the word-list editor is there.
void openWordListEditor() { note(QStringLiteral("CreateWnd.Display")); }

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
