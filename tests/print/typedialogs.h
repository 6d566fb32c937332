#pragma once
// Opening a puzzle type's print dialog as a teacher opens it on the crossword in the window:
// File > Print for the crossword, Use Current for the others (the word scramble, which no menu
// offers, on the placed words as the word sources hand them over).
#include "common/everytype.h"

#include "dialogs/printscramwnd.h"
#include "dialogs/printwnd.h"
#include "dictionary/currentwnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>

namespace printtest {

// The print dialog on screen: the one visible dialog with an OK button of a print window.
inline QDialog* shownDialog()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d && d->isVisible()
            && (d->findChild<QPushButton*>(QStringLiteral("OKBtn")) || d->findChild<QPushButton*>(QStringLiteral("PushButton1"))))
            return d;
    }
    return nullptr;
}

inline QPushButton* okButton(QDialog* d)
{
    auto* ok = d->findChild<QPushButton*>(QStringLiteral("OKBtn"));
    return ok ? ok : d->findChild<QPushButton*>(QStringLiteral("PushButton1"));
}

inline QDialog* openDialog(const EveryType::Type& t)
{
    using namespace Globals;
    if (t.code == 1) {
        PrintWnd::ShowModal();
    } else if (t.code == 15) {
        for (Integer i = 0; i <= fwords.ubound(); ++i) {
            fwords(i).clear();
            fclues(i).clear();
            flist(i).clear();
        }
        for (Integer k = 1; k <= totalwords; ++k) {
            fwords(k) = flist(k) = list(k);
            fclues(k) = clist(k);
        }
        fwcnt = ftotalwords = totalwords;
        MainWindow1::instance().Instruct();
        PrintScramWnd::Show();
    } else {
        CurrentWnd::instance().CurrentButton_Action();
    }
    QApplication::processEvents();
    return shownDialog();
}

} // namespace printtest
