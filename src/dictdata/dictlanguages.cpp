/*
 * Maps language codes to dictionary files and loads a chosen database for the dictionary to use.
 * SQLRead opens the file, makes it the working connection and calls SQLExtractData, which reads
 * from that connection. The result is left in one of two places: keys with row ids through
 * DictDb::leaveRows, or whole lines in Globals::tempwc when the table cannot be read by row id.
 * Both places are emptied before a read, so a failed load does not leave the previous dictionary's
 * words behind. The folder and the loaded code are settings for the whole program, held in
 * function statics.
 */
#include "dictdata/dictlanguages.h"

#include "dictdata/adictionary.h"
#include "dictdata/chinesescript.h"
#include "dictdata/dictdatabase.h"
#include "dictdata/sqlcipherlib.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/eventloop.h"
#include "text/app.h"

#include <QCoreApplication>
#include <QDir>

namespace DictLanguages {

namespace {
// A static inside a function is built on first use, so it is ready even if another static object
// asks for it during start-up.
QString& folderOverride()
{
    static QString f;
    return f;
}
QString& loaded()
{
    static QString c;
    return c;
}
} // namespace

// Row 0 is the fallback of fileNameOfCode, so English has to stay first. Callers may keep
// references to the rows, as the table lives until the program ends and is not changed.
const std::vector<DictLanguage>& table()
{
    static const std::vector<DictLanguage> t{
        {QStringLiteral("English"), QStringLiteral("Default"), QStringLiteral("Dictionary_English_Crypto.sqlite")},
        {QStringLiteral("French"), QStringLiteral("fr"), QStringLiteral("Dictionary_French_Crypto.sqlite")},
        {QStringLiteral("Italian"), QStringLiteral("it"), QStringLiteral("Dictionary_Italian_Crypto.sqlite")},
        {QStringLiteral("German"), QStringLiteral("de"), QStringLiteral("Dictionary_German_Crypto.sqlite")},
        {QStringLiteral("Spanish"), QStringLiteral("es"), QStringLiteral("Dictionary_Spanish_Crypto.sqlite")},
        {QStringLiteral("Dutch"), QStringLiteral("nl"), QStringLiteral("Dictionary_Dutch_Crypto.sqlite")},
        {QStringLiteral("Chinese"), QStringLiteral("cn"), QStringLiteral("Dictionary_Chinese_Crypto.sqlite")},
        {QStringLiteral("Turkish"), QStringLiteral("tr"), QStringLiteral("Dictionary_Turkish_Crypto.sqlite")},
        {QStringLiteral("Portuguese"), QStringLiteral("pt"), QStringLiteral("Dictionary_Portuguese_Crypto.sqlite")},
        {QStringLiteral("Swedish"), QStringLiteral("sv"), QStringLiteral("Dictionary_Swedish_Crypto.sqlite")},
        {QStringLiteral("Polish"), QStringLiteral("pl"), QStringLiteral("Dictionary_Polish_Crypto.sqlite")},
    };
    return t;
}

// Ignores case, so "FR" and "fr" both give row 1. The code for English is "Default"; "en" is not
// in the table and gives -1.
int rowOfCode(const QString& code)
{
    const QString up = code.toUpper();
    const auto& t = table();
    for (size_t i = 0; i < t.size(); ++i)
        if (t[i].code.toUpper() == up)
            return static_cast<int>(i);
    return -1;
}

// An unknown code falls back to row 0 and is not reported: "en" gets the English file that way. A
// caller that must tell the two apart has to ask rowOfCode.
QString fileNameOfCode(const QString& code)
{
    const int row = rowOfCode(code);
    return table()[static_cast<size_t>(row < 0 ? 0 : row)].fileName;
}

// An empty override means the "resources" folder beside the executable, so setting an empty folder
// restores the default. The default needs the application object to exist already.
QString resourcesFolder()
{
    if (!folderOverride().isEmpty())
        return folderOverride();
    return QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
}

void setResourcesFolder(const QString& folder) { folderOverride() = folder; }

QString resourcePath(const QString& fileName) { return QDir(resourcesFolder()).filePath(fileName); }

QString loadedCode() { return loaded(); }
// Only records the code. Neither SQLRead nor SQLExtractData touches it, so whoever loads a
// dictionary has to set it.
void setLoadedCode(const QString& code) { loaded() = code; }

// The code must come in upper case, as the comparison is exact: "FR" gives the French text, but
// "fr" gets the English notice. So does "DEFAULT" or a code without a row.
Notice noticeFor(const QString& upperCode)
{
    struct Row {
        const char* code;
        const char* title;
        const char* text;
    };
    static const Row rows[] = {
        {"FR", "The default dictionary is French", "Le dictionnaire par défaut est le Français"},
        {"DE", "The default dictionary is German", "Das Standardwörterbuch ist Deutsch"},
        {"ES", "The default dictionary is Spanish", "Haga clic en Diccionario para cambiar"},
        {"IT", "The default dictionary is Italian", "Fare clic su Dizionario per modificare"},
        {"NL", "The default dictionary is Dutch", "Het standaardwoordenboek is Nederlands"},
        {"CN", "The default dictionary is Chinese", "默认词典是中文"},
        {"TR", "The default dictionary is Turkish", "Varsayılan sözlük Türkçedir"},
        {"PT", "The default dictionary is Portuguese", "O dicionário padrão é o Português"},
        {"SV", "The default dictionary is Swedish", "Standardordboken är Svenska"},
        {"PL", "The default dictionary is Polish", "Domyślnym słownikiem jest polski"},
    };
    // A class that reads traditional characters reads the notice in them too.
    if (upperCode == QLatin1String("CN") && ChineseScript::current() == ChineseScript::Script::Traditional)
        return {QStringLiteral("The default dictionary is Chinese"), QStringLiteral("默認詞典是中文")};
    for (const Row& r : rows)
        if (upperCode == QLatin1String(r.code))
            return {QString::fromUtf8(r.title), QString::fromUtf8(r.text)};
    return {QStringLiteral("The default dictionary is English"), QStringLiteral("Click Dictionary to change")};
}

// The message may or may not name the default file. If it does, each mention becomes `fileName`;
// otherwise the name is added at the end, followed by a line break.
QString missingFileText(const QString& fileName)
{
    QString text = App::kDictionaryError2();
    const QString placeholder = QStringLiteral("Default Dictionary.txt");
    if (text.contains(placeholder))
        text.replace(placeholder, fileName);
    else
        text += fileName + QLatin1Char('\n');
    return text;
}

// Opens the database at `path` as the working dictionary and reads its words; failure is shown to
// the user, not returned.
void SQLRead(const QString& path)
{
    DictDatabase db;
    const bool ok = db.openEncrypted(path, DictKey::passphrase());
    // Done before the result is looked at, so the previous dictionary stops being the working one
    // even when the open failed.
    DictDb::replaceWorking(db.release());
    if (!ok) {
        Globals::tempwc.redim(-1);
        DictDb::takeRows();
        QString text = QStringLiteral("Error connecting to the database");
        // Asked after the open, because the first open is what loads the library. A missing
        // library is named in the message; other failures, such as a wrong key, get the general
        // text alone.
        if (!SqlCipherLib::functions())
            text += QStringLiteral(": ") + SqlCipherLib::library().notLoadedText() + QLatin1Char('.');
        platform::Dialogs::alert(text);
        return;
    }
    SQLExtractData();
}

void SQLExtractData()
{
    Globals::tempwc.redim(-1);
    DictDb::takeRows(); // what an earlier read left is gone with it
    DictDatabase db;
    // `db` only borrows the working connection here, so release() has to run before each return;
    // otherwise the connection would still be held by `db` when it is destroyed.
    db.adopt(Globals::mDBSQLite);
    // The words and their row ids only: a definition is read when it is used.
    auto rows = std::make_unique<DictDb::LoadedRows>();
    // This share keeps the connection open for later definitions, even after another dictionary
    // becomes the working one. Without a working connection `read` stays Refused and the
    // whole-line path is tried.
    rows->db = DictDb::working();
    auto read = DictDatabase::RowsRead::Refused;
    if (rows->db) {
        // The highest row id serves as an estimate of the number of rows, so room is made once,
        // before they arrive.
        ADictionary::ReserveRows(*rows, db.highestRowId());
        read = db.readWordRows([&](qint64 id, QByteArrayView word) { return ADictionary::TakeRow(*rows, id, word); });
    }
    if (read == DictDatabase::RowsRead::Read) {
        // The script of each word written in one only (the Chinese dictionary's), kept with
        // its key once here, so that a search compares it and looks nothing up.
        db.readScripts([&](QByteArrayView word, DictDatabase::WordScript script) {
            ADictionary::TakeScript(*rows, word,
                                    script == DictDatabase::WordScript::TraditionalOnly
                                        ? ADictionary::Script::TraditionalOnly
                                        : ADictionary::Script::SimplifiedOnly);
        });
    }
    // Only Refused goes on to whole lines; after Failed that read would fail as well. A failed
    // read or an empty table leaves no rows for the next store.
    if (read != DictDatabase::RowsRead::Refused) {
        db.release(); // the working connection stays open
        if (read == DictDatabase::RowsRead::Read && rows->keys.size() > 0)
            DictDb::leaveRows(std::move(rows));
        return;
    }
    // Drops keys gathered before the refusal, so they do not take up memory beside the full lines.
    rows.reset();
    // A table that cannot be read by row id gives its whole lines, as it always did.
    const auto lines = db.readLines();
    db.release(); // the working connection stays open
    if (!lines)
        return;
    // The event loop runs between lines, so other code can act during this loop; the connection
    // was handed back beforehand and the lines are already in memory.
    for (const QString& line : *lines) {
        Globals::tempwc.append(line);
        platform::yieldToEventLoop();
    }
}

} // namespace DictLanguages
