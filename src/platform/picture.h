#pragma once
#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <memory>

class QPainter;

namespace AppPictures {
class OwnFiles;
}
struct OwnPicturesUnderTest;

namespace platform {

class Graphics;

// What Picture::OpenOwn asks for. Only the program's own picture store (gallery/apppictures.cpp)
// and the tests of the stored pixels can make one, so no other file can hand OpenOwn a path,
// whatever it names or takes the address of.
class OwnPictureKey {
    OwnPictureKey() = default;
    friend class ::AppPictures::OwnFiles;
    friend struct ::OwnPicturesUnderTest;
};

// A picture: an image with its own graphics context. A picture read from several files
// also keeps a bitmap for a scale factor of 2 and one of 3; its size is that of the first
// file, and it is drawn by that size whichever bitmap the screen takes.
class Picture {
public:
    Picture(int width, int height, const QColor& fill = QColor(255, 255, 255));
    explicit Picture(const QImage& image);
    ~Picture();
    // Reads a picture file through the image readers (with an allocation limit), whatever
    // else the file carries; nil when the file holds no picture that can be read, or is a
    // damaged file that would make the reader claim more than the file holds (a PNG chunk
    // longer than the rest of the file). Every file a user chooses is read so.
    static std::shared_ptr<Picture> Open(const QString& path);
    // One picture from several files, each read as Open reads one: the first at scale factor
    // 1, the next at 2, a third at 3. Nil when the first cannot be read; a later file that
    // cannot be read is left out.
    static std::shared_ptr<Picture> Open(const QStringList& paths);
    // The program's own pictures, which it wrote with Store: as Open(paths), but taking the
    // pixels Store put beside the image data as they are, with no decoding, where their check
    // holds and the rest of the file has not changed since; otherwise the PNG is decoded.
    // Never for a file from outside: those pixels need not be the ones the file shows.
    static std::shared_ptr<Picture> OpenOwn(const QStringList& paths, OwnPictureKey key);
    // Writes `image` to `path` as a PNG that any reader takes, carrying beside its image data
    // the very pixels a reader of that PNG gets, as pictures are drawn, for OpenOwn. False
    // when the file can't be written.
    static bool Store(const QImage& image, const QString& path);

    // The bitmaps kept (1 to 3) and the one that serves a device of `scale` pixels per
    // unit: the 3x bitmap from 2.5 up, the 2x from 1.5 up, where the picture has them.
    // The finer bitmaps are read from their files the first time one is asked for, so a
    // screen of one pixel per unit never decodes them.
    int BitmapCount() const { return 1 + !image2x().isNull() + !image3x().isNull(); }
    const QImage& bitmapFor(double scale) const;
    const QImage& image2x() const;
    const QImage& image3x() const;
    // For controls that show a picture (image wells, tool items): the bitmap for `scale`
    // as a pixmap of the picture's own size, optionally fitted into `fit` (aspect kept).
    QPixmap pixmap(double scale, QSize fit = QSize()) const;
    // Every bitmap in one icon; one not read yet is read by the icon when it is drawn at
    // that density.
    QIcon icon() const;

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    // The graphics context drawing on this picture (created on first use).
    Graphics& graphics();
    // Ends drawing so that image() holds everything drawn so far.
    void flush();
    // A grey-scale copy of the picture (alpha kept); the picture itself is unchanged.
    std::shared_ptr<Picture> greyscale() const;

private:
    using Reader = QImage (*)(const QString& path);
    static std::shared_ptr<Picture> open(const QStringList& paths, Reader read, bool (*readable)(const QString&));

    QImage image_;
    // How the finer bitmaps' files are read: as the first one was.
    Reader read_ = nullptr;
    // A finer bitmap whose file is named here has not been read yet.
    mutable QImage image2x_, image3x_;
    mutable QString file2x_, file3x_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<Graphics> graphics_;
};

using PicturePtr = std::shared_ptr<Picture>;

} // namespace platform
