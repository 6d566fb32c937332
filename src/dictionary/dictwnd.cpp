/*
 * Keeps the single main dictionary search window and adds what it does beyond the shared
 * DictSearchWindow: showing itself modally and loading a dictionary from a text file the user
 * picks. instance() creates the window on first use and prepares its language; closing it clears
 * the pointer through forgetInstance, so the next call builds a new one. A dictionary opened here
 * replaces Globals::myDictionary, which the inherited search then uses.
 */
#include "dictionary/dictwnd.h"

#include "dictdata/adictionary.h"
#include "dictdata/dictlanguages.h"
#include "files/documentwindow.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "platform/random.h"
#include "text/app.h"
#include "wordlists/listfiles.h"

#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QStringDecoder>

namespace {
DictWnd* g_dictWnd = nullptr;
}

DictWnd& DictWnd::instance()
{
    if (!g_dictWnd) {
        QWidget* parent = DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr;
        // The pointer is set before the two opening steps, so a call of instance() while they run
        // gets this window and does not create a second. The popup is put on the current language
        // first, then Event_Open places the window and makes the run's first load.
        g_dictWnd = new DictWnd(parent);
        g_dictWnd->LanguagePopup_Open();
        g_dictWnd->Event_Open();
    }
    return *g_dictWnd;
}

bool DictWnd::exists() { return g_dictWnd != nullptr; }

// Passing false makes the base class create OpenButton and SaveList, so OpenButton is not null
// here. SaveList was already connected by the base class.
DictWnd::DictWnd(QWidget* parent) : DictSearchWindow(false, parent)
{
    connect(UseButton, &QPushButton::clicked, this, [this] { UseButton_Action(); });
    connect(OpenButton, &QPushButton::clicked, this, [this] { OpenButton_Action(); });
}

void DictWnd::forgetInstance()
{
    // The comparison keeps a window that is going away from clearing the pointer to another one.
    if (g_dictWnd == this)
        g_dictWnd = nullptr;
}

void DictWnd::ShowModalWithin(QWidget* parent)
{
    platform::DialogRequest req;
    req.name = QStringLiteral("DictWnd");
    req.title = windowTitle();
    req.buttons = {{CancelButton->text(), platform::ButtonRole::Cancel}, {UseButton->text(), platform::ButtonRole::Action}};
    platform::Dialogs::window(req, [this, parent] {
        // The flags are passed along because setParent with a parent alone would turn the dialog
        // into an embedded child widget.
        if (parent && parentWidget() != parent)
            setParent(parent, windowFlags());
        // Has to be set before exec(), which would otherwise make the dialog block the whole
        // application and not just its parent window.
        setWindowModality(Qt::WindowModal);
        exec();
        // The result is -1 however the dialog ended. Nothing of the window is used after exec(),
        // since Close has already scheduled its deletion.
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
            // Read as a word list is: a dictionary saved by Notepad or Word reads whole too.
            QString text, error;
            // A read failure leaves the title, tempwc and the current dictionary as they were.
            if (!WordLists::readTextFile(path, text, error)) {
                platform::setArrowCursor();
                MessageOkCancel(QStringLiteral("File Loading Error"), error, QString());
                return;
            }
            setWindowTitle(QDir::toNativeSeparators(path));
            // Pairs must be replaced before single returns: the other way round "a\r\nb" would
            // become "a\n\nb", with an empty line in between.
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
            QStringList lines = text.split(QLatin1Char('\n'));
            // A file ending in a line break splits into one empty piece too many: "ONE\nTWO\n"
            // gives ONE, TWO and an empty string. Only that last piece is dropped; empty lines
            // inside the file stay.
            if (!lines.isEmpty() && lines.last().isEmpty())
                lines.removeLast();
            tempwc.redim(-1);
            for (const QString& l : std::as_const(lines))
                tempwc.append(l);
            myDictionary = std::make_shared<ADictionary>(path);
            // A file of the user's has no language code, so the empty code marks it as none of the
            // built-in dictionaries.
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
