#include "dictdata/dicttextwriter.h"

#include "model/globals.h"
#include "model/messages.h"
#include "platform/dialogs.h"
#include "platform/savefile.h"
#include "text/letters.h"

#include <QStandardPaths>

namespace DictTextWriter {

namespace {

// Every word begins with a capital letter (by the case rule of the print language and the
// text); the other letters stay as they are.
QString TitleCase(const QString& text)
{
    const Letters::CaseRule rule = Letters::caseRule(Globals::PrintLanguage, text);
    QString out = text;
    bool atStart = true;
    for (qsizetype i = 0; i < out.size(); ++i) {
        const QChar c = out.at(i);
        if (c.isSpace()) {
            atStart = true;
        } else {
            if (atStart && c.isLetter())
                out[i] = Letters::upperLetters(QString(c), rule).at(0);
            atStart = false;
        }
    }
    return out;
}

} // namespace

bool LineFor(const QString& entry, QString& line)
{
    const QStringList fields = entry.split(QLatin1Char(':'));
    const QString wordField = fields.value(0);
    const QString definitionField = fields.value(1);
    const Letters::CaseRule rule = Letters::caseRule(Globals::PrintLanguage, wordField);
    const QString wordKey = Letters::upperKey(wordField, rule).trimmed();
    const QString definitionKey = Letters::upperKey(definitionField, rule).trimmed();
    if (wordKey.size() < 2 || wordKey.contains(QLatin1Char(' ')) || fields.size() < 2 || wordField.size() == 1
        || definitionKey == wordKey)
        return false;
    // The word is cased a letter at a time, as the grid cases it (Straße stays STRAßE, not
    // STRASSE); the keys above only test and compare, where full case folding is wanted.
    line = Letters::upperLetters(wordField, rule) + QLatin1Char(':') + TitleCase(definitionField);
    return true;
}

QStringList LinesFor(const QStringList& entries)
{
    QStringList out;
    QString line;
    for (const QString& e : entries)
        if (LineFor(e, line))
            out << line;
    return out;
}

void SaveDict()
{
    const QString path =
        platform::Dialogs::saveFile(QStringLiteral("Save As Dictionary File"),
                                    QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QString(),
                                    QStringLiteral("text/plain (*.txt *.text)"),
                                    QStringLiteral("Select a location to Save Dictionary."));
    if (path.isEmpty())
        return;
    QByteArray text;
    QString line;
    for (long long i = 0; i <= Globals::tempwc.ubound(); ++i)
        if (LineFor(Globals::tempwc.at(i), line)) {
            text += line.toUtf8();
            text += '\n';
        }
    QString error;
    if (!platform::SaveFile::writeAll(path, text, error))
        Globals::MessageOkCancel(QStringLiteral("File Saving Error"),
                                 QStringLiteral("Problem saving crossword. The crossword may be corrupt or permissions "
                                                "may be incorrect."),
                                 QString());
}

} // namespace DictTextWriter
