// The main window's reading of the preferences file at start: the settings of the file in
// force (the reader is the preferences' own, beside their writer), or the defaults without one.
#include "mainwindow/mainwindow1.h"

#include "model/globals.h"
#include "prefs/prefsfile.h"
#include "prefs/prefsfolder.h"
#include "prefs/prefsreader.h"

#include <QFile>

void MainWindow1::LoadPrefs()
{
    using namespace Globals;
    QFile f(MainWindowFiles::prefsFile());
    if (!f.exists()) {
        MainWindowPrefs::applyDefaults();
        Instruct();
    } else if (f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        MainWindowPrefs::applyLines(MainWindowPrefs::readLines(f));
        // An empty password line: the password is the credential store's entry.
        if (Playerpassword.isEmpty())
            Playerpassword = PrefsFile::storedPassword();
        // Footer printing as it was made default, whatever the footer text.
        if (const auto footerOn = PrefsFile::storedFooterFlag(footer))
            printfooter = *footerOn;
    } else {
        // A file that cannot be read gives the defaults, as a file with no lines would.
        MainWindowPrefs::applyLines(QStringList());
    }
    srego = true;
    sarego = true;
    prego = true;
}
