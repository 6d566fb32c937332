#include "platform/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

namespace {
QClipboard* board() { return QGuiApplication::clipboard(); }
} // namespace

bool clipboardHasText()
{
    QClipboard* cb = board();
    if (!cb)
        return false;
    const QMimeData* data = cb->mimeData();
    return data && data->hasText();
}

QString clipboardText()
{
    if (!clipboardHasText())
        return QString();
    // As it stands: the list readers clean and compose what they take as words, by the one
    // rule for letters, as they do for files and typed text.
    return board()->text();
}

void setClipboardText(const QString& text)
{
    // The program builds its texts with CR line ends, as its files have them; on the
    // clipboard they take the system's line end, or they paste as one line.
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (QClipboard* cb = board())
        cb->setText(out);
}

void clearClipboard()
{
    if (QClipboard* cb = board())
        cb->clear();
}

} // namespace platform
