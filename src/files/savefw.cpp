#include "mainwindow/mainwindow1.h"

#include "model/messages.h"

// Puzzle files are not written yet: say so, and keep the program open so nothing is lost.
bool MainWindow1::SaveFW()
{
    Globals::MessageOk(QStringLiteral("File Saving Error"),
                       QStringLiteral("Puzzle files cannot be saved in this version."));
    return false;
}
