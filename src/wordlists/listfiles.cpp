/*
 * Moves list text between disk and the shared state in Globals. Reading decodes by the print
 * language set at the time of the call, dialogs start from the current folder or file, and
 * putWords fills the input words. The read and write functions show nothing themselves: they
 * return false with a reason, which a caller can pass to the matching report function.
 */
#include "wordlists/listfiles.h"

#include "model/globals.h"
#include "platform/codepages.h"
#include "platform/eventloop.h"
#include "model/messages.h"
#include "platform/savefile.h"
#include "text/app.h"

#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace WordLists {

bool readTextFile(const QString& path, QString& text, QString& error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return false;
    }
    const QByteArray bytes = f.readAll();
    // readAll returns whatever it got even when the read fails, so only this test keeps part of a
    // list from passing as the whole.
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString();
        return false;
    }
    text = platform::decodeTextFile(bytes, codePageOf(Globals::PrintLanguage));
    return true;
}

int codePageOf(const QString& language)
{
    const QString code = language.toUpper();
    if (code == QLatin1String("PL"))
        return 1250;
    if (code == QLatin1String("TR"))
        return 1254;
    return 1252;
}

bool writeTextFile(const QString& path, const QString& text, QString& error)
{
    return platform::SaveFile::writeAll(path, text.toUtf8(), error);
}

QString plainTextFilter() { return QStringLiteral("text/plain (*.txt *.text)"); }

QString plainAndRichFilter() { return plainTextFilter() + QStringLiteral(";;text/rich (*.rtf)"); }

QString documentsFolder() { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }

QString folderOf(const QString& file) { return QFileInfo(file).absolutePath(); }

QString startFolder()
{
    const QString& dir = Globals::currentdir;
    if (dir.isEmpty())
        return documentsFolder();
    const QFileInfo info(dir);
    if (info.isDir())
        return info.absoluteFilePath();
    // Anything that is not an existing folder is taken as a file path, even if the file is gone:
    // "/a/b/list.txt" gives "/a/b".
    return info.absolutePath();
}

bool isRichTextName(const QString& file) { return file.right(3).toUpper() == QLatin1String("RTF"); }

bool isPlainTextName(const QString& file)
{
    if (file.right(3).toUpper() == QLatin1String("TXT"))
        return true;
    // Four letters cannot match the three-character test above, so this form goes by the suffix
    // after the last period.
    return QFileInfo(file).suffix().compare(QLatin1String("text"), Qt::CaseInsensitive) == 0;
}

void reportSaveFailure(const QString& reason) { Globals::MessageOk(QStringLiteral("File Saving Error"), reason); }

void reportReadFailure(const QString& reason) { Globals::MessageOk(App::kFormatError(), reason); }

bool reportEmptyFile(const QString& text, const QString& file)
{
    if (!text.trimmed().isEmpty())
        return false;
    Globals::MessageOk(App::kListNoWords(), App::kListEmptyFile() + QStringLiteral("\n") + file);
    return true;
}

void putWords(const QStringList& found)
{
    using namespace Globals;
    // Slots past the new count are not cleared, so wcnt alone marks where the list ends.
    wcnt = found.size();
    for (int i = 0; i < found.size(); ++i) {
        words(i + 1) = found.at(i);
        platform::yieldToEventLoop();
    }
}

} // namespace WordLists
