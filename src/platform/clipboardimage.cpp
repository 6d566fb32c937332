/*
 * Moves pictures through the system clipboard and saves a picture to a file the user picks. The
 * export settles the path first, then the format from its suffix, then encodes in memory, and only
 * then touches the disk.
 */
#include "platform/clipboardimage.h"

#include "platform/dialogs.h"
#include "platform/savefile.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageWriter>
#include <QStandardPaths>

namespace platform {

void setClipboardImage(const QImage& image) { QGuiApplication::clipboard()->setImage(image); }

QImage clipboardImage() { return QGuiApplication::clipboard()->image(); }

bool exportPicture(const QImage& image, const QString& suggestedName)
{
    if (image.isNull())
        return false;
    const QString path = Dialogs::saveFile(QStringLiteral("Save Picture"),
                                           QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                           suggestedName,
                                           QStringLiteral("PNG (*.png);;JPEG (*.jpg *.jpeg);;BMP (*.bmp)"));
    if (path.isEmpty())
        return false;
    // "Photo.JPEG" gives "jpeg" and so "jpg"; a missing or other suffix is encoded as PNG, with
    // the path left as chosen.
    QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    if (format == "jpeg")
        format = "jpg";
    if (format != "png" && format != "jpg" && format != "bmp")
        format = "png";
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    QString error;
    // The && keeps a failed encoding from reaching writeAll, so nothing is written to the path
    // then.
    return writer.write(image) && SaveFile::writeAll(path, encoded, error);
}

} // namespace platform
