// The clue entry window's dictionary lookup: the default dictionary of the system's
// language (loaded once per run, shared with the dictionary search windows), Search,
// Search All, Open Dictionary and the hidden ASCII button.
#include "dialogs/clueentrywnd.h"
#include "dialogs/clueentrywnd_lookup.h"

#include "dictdata/adictionary.h"
#include "dictdata/dictlanguages.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/controls.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "text/app.h"
#include "wordlists/listfiles.h"
#include "wordlists/listrules.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>

namespace ClueLookup {

// The comparison is exact and case-sensitive, so the caller upper-cases first: "DE" finds the
// German row, while "de" or "JA" falls through to the English entry after the loop.
Language languageFor(const QString& upperCode)
{
    struct Row {
        const char* code;
        const char* title;
        const char* text;
        const char* file;
    };
    // The notice names the language whose file is loaded.
    static const Row rows[] = {
        {"FR", "The default dictionary is French", "Le dictionnaire par défaut est le français", "Dictionary_French_Crypto.txt"},
        {"DE", "The default dictionary is German", "Das Standardwörterbuch ist Deutsch", "Dictionary_German_Crypto.txt"},
        {"ES", "The default dictionary is Spanish", "Haga clic en Diccionario para cambiar", "Dictionary_Spanish_Crypto.txt"},
        {"IT", "The default dictionary is Italian", "Fare clic su Dizionario per modificare", "Dictionary_Italian_Crypto.txt"},
        {"NL", "The default dictionary is Dutch", "Het standaardwoordenboek is Nederlands", "Dictionary_Dutch_Crypto.txt"},
        {"TR", "The default dictionary is Turkish", "Varsayılan sözlük Türkçedir", "Dictionary_Turkish_Crypto..txt"},
        {"PT", "The default dictionary is Portuguese", "O dicionário padrão é o Português", "Dictionary_Portuguese_Crypto.txt"},
        {"SV", "The default dictionary is Swedish", "Standardordboken är Svenska", "Dictionary_Swedish_Crypto.txt"},
        {"PL", "The default dictionary is Polish", "Domyślnym słownikiem jest polski", "Dictionary_Polish_Crypto.txt"},
    };
    for (const Row& r : rows)
        if (upperCode == QLatin1String(r.code))
            return {QString::fromUtf8(r.title), QString::fromUtf8(r.text), QString::fromUtf8(r.file)};
    return {QStringLiteral("The default dictionary is English"), QStringLiteral("Click Dictionary to change"),
            QStringLiteral("Default Dictionary_Crypto.txt")};
}

bool isMiss(const QString& answer)
{
    // Ignoring case lets this match definitionOf's own fallback, which writes "Dictionary" with a
    // capital. The phrase may stand anywhere because the looked-up word comes before it.
    return answer.contains(QLatin1String("is not in this dictionary"), Qt::CaseInsensitive);
}

} // namespace ClueLookup

namespace {

// Makes the store from dictionary lines; the store keeps what it could use of them.
void buildStore(const QStringList& lines, const QString& file)
{
    // The constructor below is passed only the file name, so the lines reach the store through
    // this global list. It is emptied first to keep lines of an earlier load out, and must be
    // filled before the store is made.
    Globals::tempwc.redim(-1);
    for (const QString& line : lines)
        Globals::tempwc.append(line);
    // The old store is replaced only once the new one is fully constructed; if the constructor
    // throws, the previous dictionary stays in use.
    Globals::myDictionary = std::make_shared<ADictionary>(file);
}

QStringList dictionaryLines(const QString& text)
{
    QStringList lines = WordLists::splitLines(text);
    // Blank lines are dropped only from the end; those between entries stay. The isEmpty test
    // comes first because last() must not be called on an empty list, which is what a text of
    // nothing but blank lines becomes.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The definition of a placed answer; with no store in this run every answer is a miss.
QString definitionOf(const QString& answer)
{
    if (!Globals::myDictionary)
        return answer + QStringLiteral(" is not in this Dictionary");
    return Globals::myDictionary->GetDefinition(answer);
}

} // namespace

// Both searches call this first, so the file is read at the first search and later calls return at
// once. A failure leaves myDictionary as it was; if that is null, definitionOf reports every word
// as missing.
void ClueEntryWnd::getdictionary()
{
    using namespace Globals;
    if (dictbuild)
        return;
    // Set before the load, so that a failed load is not tried again in this run.
    dictbuild = true;
    platform::setWaitCursor();
    try {
        const QString code = FindLocale().toUpper();
        const ClueLookup::Language lang = ClueLookup::languageFor(code);
        // The notice has its own flag and comes before the file is tried, so it is shown even when
        // the load then fails.
        if (initmsg == 0) {
            initmsg = 1;
            MessageOk(lang.noticeTitle, lang.noticeText, QString());
        }
        const QString path = DictLanguages::resourcePath(lang.fileName);
        QString text, error;
        if (QFileInfo::exists(path) && WordLists::readTextFile(path, text, error)) {
            buildStore(dictionaryLines(text), path);
            // The dictionary windows name the language in use by its code.
            const bool named = lang.fileName != ClueLookup::languageFor(QString()).fileName;
            DictLanguages::setLoadedCode(named ? code.toLower() : QStringLiteral("Default"));
        } else {
            MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
        }
    } catch (const platform::NilObjectError&) {
        // The arrow is restored before the message so that the user does not answer it under a
        // wait cursor.
        platform::setArrowCursor();
        MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
    } catch (const platform::IndexError&) {
        platform::setArrowCursor();
        MessageOk(App::kDictionaryError(), App::kDictionaryError2(), QString());
    }
    platform::setArrowCursor();
}

void ClueEntryWnd::SearchBtn_Action()
{
    using namespace Globals;
    getdictionary();
    ResultST->setText(QString());
    const QString answer = definitionOf(list(cluecnt));
    // A miss returns before the clue is touched, so a clue already written for the word survives.
    if (ClueLookup::isMiss(answer)) {
        ResultST->setText(answer);
        return;
    }
    clist(cluecnt) = answer;
    ClueEF->setPlainText(clist(cluecnt));
}

void ClueEntryWnd::SearchAllBtn_Action()
{
    using namespace Globals;
    getdictionary();
    ResultST->setText(QString());
    Integer missed = 0;
    for (Integer i = 1; i <= totalwords; ++i) {
        // Found definitions overwrite the clues of their words one by one; a missed word keeps its
        // clue and only raises the count.
        const QString answer = definitionOf(list(i));
        if (ClueLookup::isMiss(answer))
            missed += 1;
        else
            clist(i) = answer;
        // Pending events are handled after each word, so the window keeps responding during a long
        // list.
        platform::yieldToEventLoop();
    }
    if (missed > 0)
        ResultST->setText(QString::number(missed) + QStringLiteral(" clues not found!"));
    else
        ResultST->setText(QStringLiteral("Definitions were found for all your words. Edit as needed."));
    // The field shows one word's clue, so it is refilled from the table, which the loop may have
    // changed for that word.
    ClueEF->setPlainText(clist(cluecnt));
}

void ClueEntryWnd::OpenButton1_Action()
{
    using namespace Globals;
    const QString file = platform::Dialogs::openFile(App::kOpenDictBtn(), DictLanguages::resourcesFolder(),
                                                     QStringLiteral("text/plain (*.txt *.text)"), App::kOpenDictBtn3());
    platform::setWaitCursor();
    if (file.isEmpty()) {
        platform::setArrowCursor();
        return;
    }
    QString text, error;
    // Dictionary lines part word and definition with a colon, so a text without one is refused.
    // The current store and dictbuild are then untouched, and a later search can still load the
    // default.
    if (!WordLists::readTextFile(file, text, error) || !text.contains(QLatin1Char(':'))) {
        platform::setArrowCursor();
        MessageOkCancel(App::kDictionaryError(), App::kDictionaryError2(), QString());
        return;
    }
    sseparator = 1;
    buildStore(dictionaryLines(text), file);
    // The opened dictionary is the run's dictionary: no later search loads the default one
    // over it.
    dictbuild = true;
    DictLanguages::setLoadedCode(QString());
    platform::setArrowCursor();
}

void ClueEntryWnd::PushButton1_Action()
{
    // The number is the first UTF-8 byte, not the character's code point: "A" gives 65, "é" gives
    // 195, and an empty field gives 0. The unsigned cast keeps bytes above 127 from turning
    // negative where char is signed.
    const QByteArray bytes = ClueEF->toPlainText().toUtf8();
    AnswerEF->SetText(QString::number(bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes.at(0))));
}
