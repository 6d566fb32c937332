#include "dictionary/dictwnd.h"

#include "dictionary/adictionary.h"
#include "dictionary/dicthandover.h"
#include "dictionary/dictlanguages.h"
#include "mainwindow/mainwindow1.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "text/app.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {
DictWnd* g_window = nullptr;
}

DictWnd& DictWnd::instance()
{
    if (!g_window) {
        QWidget* parent = MainWindow1::exists() ? &MainWindow1::instance() : nullptr;
        g_window = new DictWnd(parent);
        g_window->LanguagePopup_Open();
        g_window->Event_Open();
    }
    return *g_window;
}

bool DictWnd::exists() { return g_window != nullptr; }

DictWnd::DictWnd(QWidget* parent) : DictSearchWindow(false, parent)
{
    connect(UseButton, &QPushButton::clicked, this, [this] { UseButton_Action(); });
    connect(OpenButton, &QPushButton::clicked, this, [this] { OpenButton_Action(); });
}

void DictWnd::forgetInstance()
{
    if (g_window == this)
        g_window = nullptr;
}

void DictWnd::ShowModalWithin(QWidget* parent)
{
    platform::DialogRequest req;
    req.name = QStringLiteral("DictWnd");
    req.title = windowTitle();
    req.buttons = {{CancelButton->text(), platform::ButtonRole::Cancel}, {UseButton->text(), platform::ButtonRole::Action}};
    platform::Dialogs::window(req, [this, parent] {
        if (parent && parentWidget() != parent)
            setParent(parent, windowFlags());
        setWindowModality(Qt::WindowModal);
        exec();
        return -1;
    });
}

void DictWnd::SaveList_Action()
{
    if (Globals::MaxWords > 0)
        SaveDictList();
}

void DictWnd::OpenButton_Action()
{
    using namespace Globals;
    try {
        const QString filter = QStringLiteral("text/plain (*.txt *.text)");
        if (showprompt == 0) {
            showprompt = 1;
            MessageOk(App::kDictionarySearchTitle(), App::kDictionaryPrompt2(), QString());
        }
        const QString path =
            platform::Dialogs::openFile(App::kDictionaryPrompt1(),
                                        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), filter,
                                        App::kDictionaryPrompt());
        if (!path.isEmpty()) {
            QFile in(path);
            if (!in.open(QIODevice::ReadOnly)) {
                platform::setArrowCursor();
                MessageOkCancel(QStringLiteral("File Loading Error"), in.errorString(), QString());
                return;
            }
            setWindowTitle(QDir::toNativeSeparators(path));
            QString text = QString::fromUtf8(in.readAll());
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            QStringList lines = text.split(QLatin1Char('\n'));
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            tempwc.redim(-1);
            for (const QString& l : std::as_const(lines))
                tempwc.append(l);
            myDictionary = std::make_shared<ADictionary>(path);
            DictLanguages::setLoadedCode(QString());
        }
    } catch (const platform::NilObjectError&) {
        platform::setArrowCursor();
        MessageOkCancel(App::kDictionaryError(),
                        QStringLiteral("Problem loading dictionary. Please locate the file of the correct format. See the "
                                       "manual for format."),
                        QString());
        return;
    } catch (const platform::IndexError&) {
        platform::setArrowCursor();
        MessageOkCancel(QStringLiteral("File Loading Error"),
                        QStringLiteral("Problem loading dictionary. Please locate the file 'Default Dictionary.txt' in "
                                       "the application folder."),
                        QString());
        return;
    }
    platform::setArrowCursor();
}

void DictWnd::UseButton_Action()
{
    using namespace Globals;
    try {
        if (worksheet == 1) {
            UseForCrossword();
            return;
        }
        if (worksheet >= 2 && worksheet <= 13) {
            if (cnt <= 0) {
                MessageOkCancel(App::kDictionaryError(), App::kDictionaryError1(), QString());
                return;
            }
            // The other puzzle types take the words with their own print dialogs.
        }
    } catch (const platform::NilObjectError&) {
        DictHandOver::ReportUseFailure();
    } catch (const platform::IndexError&) {
        DictHandOver::ReportUseFailure();
    }
}

void DictWnd::UseForCrossword()
{
    using namespace Globals;
    if (cnt <= 0 || MaxWords <= 0) {
        MessageOkCancel(App::kDictionaryError(), App::kDictionaryError1(), QString());
        return;
    }
    // Every row to be taken must be there before the current crossword is replaced.
    if (FoundList->ListCount() < MaxWords || MaxWords > 199) {
        DictHandOver::ReportUseFailure();
        return;
    }
    // Replacing the document: unsaved work is offered for saving first.
    if (!SaveCheck())
        return;
    platform::setArrowCursor();
    regen = 1;
    const platform::PicturePtr picture = Clipart;
    MainWindow1::instance().newfw();
    Clipart = picture;
    if (picture)
        newbmp = 1;
    for (Integer i = 0; i < MaxWords; ++i) {
        const QString word = FoundList->Cell(static_cast<int>(i), 0);
        words.at(i + 1) = word;
        clues.at(i + 1) = DictHandOver::ClueFor(word, WCRadioBtn);
        platform::yieldToEventLoop();
    }
    wcnt = MaxWords;
    MaxWords = 0;
    Close();
    if (PrintLanguage.toUpper() == QLatin1String("CN"))
        wordplacement = 0;
    startpos = 1;
    if (wordplacement == 0) {
        DictHandOver::OrderLongestFirst();
    } else if (wordplacement == 2) {
        ranlist.redim(wcnt);
        ranlist.at(0) = 0;
        for (Integer i = 1; i <= wcnt; ++i) {
            ranlist.at(i) = i;
            platform::yieldToEventLoop();
        }
        for (Integer i = wcnt; i > 0; --i) {
            const Integer j = platform::random().InRange(0, i);
            std::swap(ranlist.at(i), ranlist.at(j));
        }
        for (Integer j = 1; j <= wcnt; ++j) {
            if (ranlist.at(j) == 0) {
                ranlist.at(j) = ranlist.at(0);
                ranlist.at(0) = 0;
            }
            platform::yieldToEventLoop();
        }
        for (Integer k = 1; k <= wcnt; ++k) {
            const Integer p = ranlist.at(k);
            std::swap(words.at(k), words.at(p));
            std::swap(clues.at(k), clues.at(p));
            platform::yieldToEventLoop();
        }
    }
    DictHandOver::RebuildAndShow();
}
