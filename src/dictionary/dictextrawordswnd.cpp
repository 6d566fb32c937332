#include "dictionary/dictextrawordswnd.h"

#include "dictionary/handoverwindows.h"
#include "files/documentwindow.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "text/app.h"

#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {
DictExtraWordsWnd* g_dictExtraWordsWnd = nullptr;
}

DictExtraWordsWnd& DictExtraWordsWnd::instance()
{
    if (!g_dictExtraWordsWnd) {
        QWidget* parent = DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr;
        g_dictExtraWordsWnd = new DictExtraWordsWnd(parent);
        g_dictExtraWordsWnd->LanguagePopup_Open();
        g_dictExtraWordsWnd->Event_Open();
    }
    return *g_dictExtraWordsWnd;
}

bool DictExtraWordsWnd::exists() { return g_dictExtraWordsWnd != nullptr; }

DictExtraWordsWnd::DictExtraWordsWnd(QWidget* parent) : DictSearchWindow(true, parent)
{
    connect(UseButton, &QPushButton::clicked, this, [this] { UseButton_Action(); });
}

void DictExtraWordsWnd::forgetInstance()
{
    if (g_dictExtraWordsWnd == this)
        g_dictExtraWordsWnd = nullptr;
}

void DictExtraWordsWnd::Show()
{
    setWindowModality(Qt::ApplicationModal);
    show();
}

void DictExtraWordsWnd::UseButton_Action()
{
    using namespace Globals;
    try {
        if (worksheet != 1) {
            Close();
            return;
        }
        if (MaxWords <= 0) {
            MessageOkCancel(App::kDictionaryError(), App::kDictionaryError1(), QString());
            return;
        }
        // An empty list or the "No Words" row of a failed search gives nothing to add, and
        // the crossword is not rebuilt for it.
        const Integer rows = FoundList->ListCount();
        if (rows == 0 || FoundList->Cell(0, 0) == QLatin1String(DictHandOver::kNoWordsRow)) {
            DictHandOver::ReportUseFailure();
            return;
        }
        // The list takes 199 words at the most; the found words past its room are named with
        // the others the hand-over leaves out.
        const Integer room = std::max<Integer>(0, 199 - wcnt);
        const std::vector<DictHandOver::FoundWord> found = DictHandOver::WordsToHandOver(*FoundList, rows, room);
        if (found.empty())
            return;
        platform::setArrowCursor();
        regen = 1;
        const Integer k = static_cast<Integer>(found.size());
        for (Integer r = 0; r < k; ++r) {
            const DictHandOver::FoundWord& f = found.at(static_cast<size_t>(r));
            words.at(wcnt + 1 + r) = f.word;
            clues.at(wcnt + 1 + r) = DictHandOver::ClueFor(f.row, WCRadioBtn);
            platform::yieldToEventLoop();
        }
        wcnt += k;
        MaxWords = 0;
        // The rebuilt list is in word-length order, and the order code says so.
        wordplacement = 1;
        startpos = 1;
        DictHandOver::OrderLongestFirst();
        DictHandOver::RebuildAndShow();
        Close();
    } catch (const platform::NilObjectError&) {
        DictHandOver::ReportUseFailure();
    } catch (const platform::IndexError&) {
        DictHandOver::ReportUseFailure();
    }
}
