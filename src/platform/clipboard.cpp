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
    return board()->text();
}

void setClipboardText(const QString& text)
{
    if (QClipboard* cb = board())
        cb->setText(text);
}

void clearClipboard()
{
    if (QClipboard* cb = board())
        cb->clear();
}

} // namespace platform
