/*
 * Turns the settings in Globals into the text of the preferences file and saves it, while the
 * password and the footer flag take separate routes. Saveprefs() drives a save: write() puts the
 * output of lines() into a memory buffer, the save file carries that buffer to disk, and then the
 * footer flag and the password are stored. storedFooterFlag() and storedPassword() are the reading
 * side. The order of the values in lines() is the file format itself, so a change there has to be
 * matched by the reader.
 */
#include "prefs/prefsfile.h"

#include "prefs/prefsfolder.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/credentialstore.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QRegularExpression>
#include <QSettings>
#include <QTextStream>

namespace PrefsFile {

namespace {

// Set by the first failed password write and cleared by resetNotice(), so later failures in the
// same run stay silent.
bool g_told = false;

QString flag(bool b) { return b ? QStringLiteral("1") : QStringLiteral("0"); }
QString number(qint64 v) { return QString::number(v); }

// One value per line: a line break inside a value would shift every later line.
QString oneLine(const QString& text)
{
    // The pair comes first in the pattern so that it turns into one blank: "a\r\nb" becomes "a b",
    // not "a" and "b" with two blanks between.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    QString t = text;
    return t.replace(breaks, QStringLiteral(" "));
}

} // namespace

QStringList lines()
{
    using namespace Globals;
    QStringList l;
    l.reserve(50);
    for (int slot = 1; slot <= 8; ++slot) {
        const QColor c = ColourPit(slot);
        l << number(c.red()) << number(c.green()) << number(c.blue());
    }
    l << flag(printborder) << flag(printpuzzle) << flag(printclues) << flag(printcolour) << flag(printpuzzcolour)
      << flag(printsolution);
    l << oneLine(acrosstitle) << oneLine(downtitle);
    l << number(startpos) << number(gposition) << number(hints) << number(blackouts) << number(cluesize)
      << number(numbersize) << number(cluecolumns) << number(solutiontype);
    l << oneLine(cluefont) << oneLine(titlefont);
    l << number(scaletofit) << number(borderthickness) << number(headingtype) << number(titlesize);
    l << oneLine(footer);
    l << QString(); // the password lives in the credential store
    l << oneLine(tempsearchtime) << oneLine(PrintLanguage);
    return l;
}

bool write(QIODevice& out)
{
    QTextStream ts(&out);
    ts.setEncoding(QStringConverter::Utf8);
    for (const QString& line : lines())
        ts << line << '\n';
    // The stream buffers its output, so a device failure might not show in status() until the text
    // has been flushed.
    ts.flush();
    return ts.status() == QTextStream::Ok;
}

bool storePassword(const QString& password)
{
    auto& store = platform::CredentialStore::current();
    if (password.isEmpty()) {
        // Only an entry kept earlier needs clearing; with no store there is nothing to clear.
        QString held;
        if (store.read(held) == platform::CredentialStore::Status::Ok && !held.isEmpty())
            store.write(QString());
        return true;
    }
    if (store.write(password) == platform::CredentialStore::Status::Ok)
        return true;
    if (!g_told) {
        g_told = true;
        // The reason comes from the store and never holds the secret itself.
        Globals::MessageOk(QStringLiteral("The player password is kept for this session only"),
                           QStringLiteral("This computer has no password keychain that Vorpalix can use, so the "
                                          "player password will be forgotten when you quit Vorpalix. It is not "
                                          "written to any file. Details: %1")
                               .arg(store.errorString()));
    }
    return false;
}

QString settingsFile() { return MainWindowFiles::folder() + QStringLiteral("/VPX6Settings"); }

namespace {
const QString kFooterKey = QStringLiteral("Print/Footer");
const QString kFooterTextKey = QStringLiteral("Print/FooterText");
} // namespace

void storeFooterFlag(bool on, const QString& footerText)
{
    QSettings s(settingsFile(), QSettings::IniFormat);
    s.setValue(kFooterKey, on);
    s.setValue(kFooterTextKey, oneLine(footerText));
    s.sync();
}

// Expects the footer as read back from the file, with its line breaks already blanks: a footer
// "A\nB" is stored as "A B" and matches only that. A missing key gives an invalid value, which
// keeps "never written" apart from a stored false.
std::optional<bool> storedFooterFlag(const QString& footerText)
{
    QSettings s(settingsFile(), QSettings::IniFormat);
    const QVariant v = s.value(kFooterKey);
    if (s.status() != QSettings::NoError || !v.isValid() || s.value(kFooterTextKey).toString() != footerText)
        return std::nullopt;
    return v.toBool();
}

QString storedPassword()
{
    QString secret;
    if (platform::CredentialStore::current().read(secret) == platform::CredentialStore::Status::Ok)
        return secret;
    return QString();
}

void resetNotice() { g_told = false; }

} // namespace PrefsFile

namespace Globals {

bool Saveprefs()
{
    QByteArray text;
    QBuffer buffer(&text);
    buffer.open(QIODevice::WriteOnly);
    PrefsFile::write(buffer);
    QString error;
    const bool written = platform::SaveFile::writeAll(MainWindowFiles::prefsFile(), text, error);
    // The flag is stored only after a successful write, so after a failure the old file keeps the
    // flag and footer text that belong to it.
    if (written)
        PrefsFile::storeFooterFlag(printfooter, footer);
    else
        MessageOk(QStringLiteral("File Saving Error"), error);
    // Runs even when the file could not be written, and its result does not affect the return
    // value.
    PrefsFile::storePassword(Playerpassword);
    return written;
}

} // namespace Globals
