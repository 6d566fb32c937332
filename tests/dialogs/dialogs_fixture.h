#pragma once
// What the tests of the word and clue editors share: a fresh program with no editor open,
// and the word list set from a few words.
#include "common/testing.h"

#include "dialogs/clueentrywnd.h"
#include "dialogs/createwnd.h"
#include "dialogs/deletewnd.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "platform/livewindows.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>

#include <initializer_list>

namespace vpxtest {

class EditorsTest : public ProgramTest {
protected:
    void SetUp() override
    {
        closeEditors();
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        closeEditors();
        platform::LiveWindows::clear();
        ProgramTest::TearDown();
    }
    // A fresh program inside one test (between the rows of a table).
    static void restart()
    {
        closeEditors();
        resetProgram();
    }
    static void closeEditors()
    {
        if (CreateWnd::exists())
            CreateWnd::instance().close();
        if (ClueEntryWnd::exists())
            ClueEntryWnd::instance().close();
        QApplication::processEvents();
    }
    // The word list 1..n, with the clue "clue of WORD" for each.
    static void setWords(std::initializer_list<const char*> list)
    {
        Globals::Integer n = 0;
        for (const char* w : list) {
            n += 1;
            Globals::words(n) = QString::fromUtf8(w);
            Globals::clues(n) = QStringLiteral("clue of ") + QString::fromUtf8(w);
        }
        Globals::wcnt = n;
    }
    static QStringList rowsOf(platform::ListBox* list)
    {
        QStringList rows;
        for (int r = 0; r < list->ListCount(); ++r)
            rows << list->Cell(r, 0);
        return rows;
    }
    static QStringList wordList()
    {
        QStringList out;
        for (Globals::Integer k = 1; k <= Globals::wcnt; ++k)
            out << Globals::words(k);
        return out;
    }
    // True when the caption fits its control on one line with a little room for the frame.
    static bool fits(const QWidget* w, const QString& text, int margin)
    {
        return w->fontMetrics().horizontalAdvance(text) + margin <= w->width();
    }
    QTemporaryDir tmp;
};

} // namespace vpxtest
