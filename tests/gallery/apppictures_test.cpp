// The program's pictures: every file of every picture in the build's resources folder and
// nothing else, one object per picture for the whole run, a failed read kept nowhere, the
// 2x (and 3x) bitmaps, the one a dense screen draws, and every window that shows a picture
// showing it.
#include "common/testing.h"

#include "gallery/apppictures.h"
#include "platform/controls.h"
#include "platform/graphics.h"

#include <QApplication>
#include <QDir>
#include <QIcon>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QSet>
#include <QTemporaryDir>

namespace {

QString builtFolder() { return QStringLiteral(VPX_BINARY_DIR "/resources/"); }

// Starts and ends with empty slots, reading from the build's resources folder.
class AppPicturesTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        AppPictures::folder() = builtFolder();
        AppPictures::forgetAll();
    }
    void TearDown() override
    {
        AppPictures::folder() = builtFolder();
        AppPictures::forgetAll();
        ProgramTest::TearDown();
    }
    // How many reads asked for this picture's base file.
    static int readsOf(const QString& name)
    {
        int n = 0;
        for (const QStringList& files : AppPictures::reads())
            n += files.value(0).endsWith(QLatin1Char('/') + name + QStringLiteral(".png"));
        return n;
    }
};

// A picture whose 1x file is red and whose 2x file is blue, so a pixel tells them apart.
void writeTwoColourPicture(const QString& dir, const QString& name)
{
    QImage one(10, 10, QImage::Format_ARGB32);
    one.fill(QColor(255, 0, 0));
    ASSERT_TRUE(one.save(dir + name + QStringLiteral(".png")));
    QImage two(20, 20, QImage::Format_ARGB32);
    two.fill(QColor(0, 0, 255));
    ASSERT_TRUE(two.save(dir + name + QStringLiteral("@2x.png")));
}

TEST_F(AppPicturesTest, ResourcesFolderHoldsEveryFileAndNoOtherPicture)
{
    QSet<QString> expected;
    for (const QString& name : AppPictures::names())
        for (const QString& file : AppPictures::fileNames(name))
            expected.insert(file);
    EXPECT_EQ(AppPictures::names().size(), 58);
    EXPECT_EQ(expected.size(), 117);
    const QStringList found = QDir(builtFolder()).entryList({QStringLiteral("*.png")}, QDir::Files);
    const QSet<QString> present(found.begin(), found.end());
    EXPECT_EQ(present - expected, QSet<QString>()) << "a PNG that no picture asks for";
    EXPECT_EQ(expected - present, QSet<QString>()) << "a file the program expects is missing";
}

// Every file the build stores carries its pixels ready to draw, and they are the very pixels
// of the PNG it holds.
TEST_F(AppPicturesTest, EveryStoredFileOpensAsThePixelsOfItsPng)
{
    for (const QString& name : AppPictures::names())
        for (const QString& file : AppPictures::fileNames(name)) {
            SCOPED_TRACE(file.toStdString());
            const QString path = builtFolder() + file;
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.read(41).mid(37), QByteArray("vxPX")) << "stored with its pixels";
            QImage png = QImageReader(path).read();
            ASSERT_FALSE(png.isNull());
            png.convertTo(QImage::Format_ARGB32_Premultiplied);
            const platform::PicturePtr pic = platform::Picture::Open(path);
            ASSERT_TRUE(pic);
            EXPECT_EQ(pic->image(), png);
        }
}

TEST_F(AppPicturesTest, FileNamesAreTheNameAsWrittenWithTheScaleSuffixes)
{
    const std::pair<const char*, QStringList> cases[] = {
        {"trash_can", {"trash_can.png", "trash_can@2x.png"}},
        {"AddExtraWords_64x64", {"AddExtraWords_64x64.png", "AddExtraWords_64x64@2x.png"}},
        {"vorpalixlogo", {"vorpalixlogo.png", "vorpalixlogo@2x.png"}},
        {"VPP7D", {"VPP7D.png", "VPP7D@2x.png"}},
        {"DesignAwardswinnerx1", {"DesignAwardswinnerx1.png", "DesignAwardswinnerx1@2x.png", "DesignAwardswinnerx1@3x.png"}},
    };
    for (const auto& [name, files] : cases)
        EXPECT_EQ(AppPictures::fileNames(QLatin1String(name)), files) << name;
    int threes = 0;
    for (const QString& name : AppPictures::names())
        threes += AppPictures::fileNames(name).size() == 3;
    EXPECT_EQ(threes, 1);

    // What the accessor hands to the reader is that list, in the resources folder.
    AppPictures::DesignAwardswinnerx1();
    ASSERT_EQ(AppPictures::reads().size(), 1);
    EXPECT_EQ(AppPictures::reads().first(),
              (QStringList{builtFolder() + "DesignAwardswinnerx1.png", builtFolder() + "DesignAwardswinnerx1@2x.png",
                           builtFolder() + "DesignAwardswinnerx1@3x.png"}));
}

TEST_F(AppPicturesTest, EveryPictureLoadsOnceWithItsFinerBitmaps)
{
    for (const QString& name : AppPictures::names()) {
        SCOPED_TRACE(name.toStdString());
        const platform::PicturePtr first = AppPictures::byName(name);
        ASSERT_TRUE(first);
        EXPECT_EQ(AppPictures::byName(name), first) << "the same object on every call";
        EXPECT_EQ(readsOf(name), 1);
        EXPECT_EQ(first->BitmapCount(), AppPictures::fileNames(name).size());
        EXPECT_EQ(first->bitmapFor(2).width(), 2 * first->Width());
        EXPECT_EQ(first->bitmapFor(2).height(), 2 * first->Height());
        if (first->BitmapCount() == 3) {
            EXPECT_EQ(first->bitmapFor(3).width(), 3 * first->Width());
        }
    }
}

TEST_F(AppPicturesTest, PreviewsFollowTheTypeAndLoadOnlyTheTwinAskedFor)
{
    EXPECT_EQ(AppPictures::preview(2, false), AppPictures::VPP1());
    EXPECT_EQ(AppPictures::preview(13, true), AppPictures::VPP12D());
    EXPECT_EQ(AppPictures::preview(1, false), nullptr);
    EXPECT_EQ(AppPictures::preview(14, true), nullptr);
    AppPictures::forgetAll();
    AppPictures::preview(5, false);
    EXPECT_EQ(readsOf("VPP4"), 1);
    EXPECT_EQ(readsOf("VPP4D"), 0);
    AppPictures::preview(6, true);
    EXPECT_EQ(readsOf("VPP5D"), 1);
    EXPECT_EQ(readsOf("VPP5"), 0);
}

TEST_F(AppPicturesTest, MissingFilesAreNotKeptAndALoadedPictureOutlivesItsFiles)
{
    QTemporaryDir dir;
    AppPictures::folder() = dir.path() + QLatin1Char('/');
    EXPECT_EQ(AppPictures::clue60(), nullptr);
    EXPECT_EQ(AppPictures::clue60(), nullptr);
    EXPECT_EQ(readsOf("clue60"), 2) << "nothing kept: each call reads again";

    writeTwoColourPicture(AppPictures::folder(), QStringLiteral("clue60"));
    const platform::PicturePtr pic = AppPictures::clue60();
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->BitmapCount(), 2);
    QFile::remove(AppPictures::folder() + "clue60.png");
    QFile::remove(AppPictures::folder() + "clue60@2x.png");
    EXPECT_EQ(AppPictures::clue60(), pic);
    EXPECT_EQ(readsOf("clue60"), 3) << "no file read once the picture is loaded";
}

TEST(PictureBitmaps, ADamagedFinerFileIsLeftOutAndABrokenBaseGivesNil)
{
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    writeTwoColourPicture(d, QStringLiteral("p"));
    QFile junk(d + "junk.png");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    const auto pic = platform::Picture::Open(QStringList{d + "p.png", d + "junk.png"});
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->BitmapCount(), 1);
    EXPECT_EQ(&pic->bitmapFor(2), &pic->image());
    EXPECT_EQ(platform::Picture::Open(QStringList{d + "junk.png", d + "p@2x.png"}), nullptr);
}

// The bitmap drawn is chosen by the device's pixels per unit; the size drawn stays the
// picture's own.
TEST(PictureBitmaps, ADenseDeviceDrawsTheFinerBitmapAtThePicturesSize)
{
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    writeTwoColourPicture(d, QStringLiteral("p"));
    const auto pic = platform::Picture::Open(QStringList{d + "p.png", d + "p@2x.png"});
    ASSERT_TRUE(pic);
    for (const auto& [dpr, colour] : {std::pair{1.0, QColor(255, 0, 0)}, std::pair{2.0, QColor(0, 0, 255)}}) {
        SCOPED_TRACE(dpr);
        QImage target(QSize(30, 30) * dpr, QImage::Format_ARGB32);
        target.setDevicePixelRatio(dpr);
        target.fill(Qt::white);
        {
            QPainter p(&target);
            platform::Graphics g(&p, 30, 30);
            g.DrawPicture(*pic, 5, 5);
        }
        EXPECT_EQ(target.pixelColor(QPoint(10, 10) * dpr), colour);
        EXPECT_EQ(target.pixelColor(QPoint(14, 14) * dpr), colour);
        EXPECT_EQ(target.pixelColor(QPoint(16, 16) * dpr), QColor(Qt::white)) << "drawn at 10 x 10 units";
    }
}

// The finer bitmap is read when a dense device first asks for it, not with the picture: a
// screen of one pixel per unit never decodes it. Its file is changed after the picture is
// opened, so the colour drawn tells when it was read.
TEST(PictureBitmaps, TheFinerBitmapIsReadOnlyWhenADenseDeviceAsks)
{
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    writeTwoColourPicture(d, QStringLiteral("p"));
    const auto pic = platform::Picture::Open(QStringList{d + "p.png", d + "p@2x.png"});
    const auto forIcon = platform::Picture::Open(QStringList{d + "p.png", d + "p@2x.png"});
    ASSERT_TRUE(pic && forIcon);
    const QIcon icon = forIcon->icon();
    EXPECT_EQ(pic->bitmapFor(1).pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(icon.pixmap(QSize(10, 10), 1.0).toImage().pixelColor(5, 5), QColor(255, 0, 0));
    EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(10, 10), QSize(20, 20)})) << "known before it is read";

    QImage green(20, 20, QImage::Format_ARGB32);
    green.fill(QColor(0, 255, 0));
    ASSERT_TRUE(green.save(d + "p@2x.png"));
    EXPECT_EQ(pic->bitmapFor(2).pixelColor(15, 15), QColor(0, 255, 0));
    const QPixmap dense = icon.pixmap(QSize(10, 10), 2.0);
    EXPECT_EQ(dense.size(), QSize(20, 20));
    EXPECT_EQ(dense.toImage().pixelColor(15, 15), QColor(0, 255, 0));
    // Read once: the file gone, the bitmap stays.
    QFile::remove(d + "p@2x.png");
    EXPECT_EQ(pic->bitmapFor(2).pixelColor(15, 15), QColor(0, 255, 0));
    EXPECT_EQ(pic->BitmapCount(), 2);
}

// Every toolbar picture's icon draws what an icon holding all its bitmaps at once draws, in
// every mode, at one and two pixels per unit.
TEST_F(AppPicturesTest, IconsDrawAsAnIconOfEveryBitmap)
{
    for (const char* name : {"Newicon", "Printicon", "AddExtraWords_64x64", "settings32", "DesignAwardswinnerx1"}) {
        SCOPED_TRACE(name);
        const platform::PicturePtr pic = AppPictures::byName(QLatin1String(name));
        ASSERT_TRUE(pic);
        const QIcon icon = pic->icon();
        QIcon all;
        for (const QImage* bitmap : std::initializer_list<const QImage*>{&pic->image(), &pic->image2x(), &pic->image3x()})
            if (!bitmap->isNull()) {
                QPixmap p = QPixmap::fromImage(*bitmap);
                p.setDevicePixelRatio(double(bitmap->width()) / pic->Width());
                all.addPixmap(p);
            }
        EXPECT_EQ(icon.availableSizes(), all.availableSizes());
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            for (const double dpr : {1.0, 2.0})
                for (const int side : {16, 24, 32}) {
                    SCOPED_TRACE(::testing::Message() << mode << " " << dpr << " " << side);
                    const QPixmap got = icon.pixmap(QSize(side, side), dpr, mode);
                    const QPixmap want = all.pixmap(QSize(side, side), dpr, mode);
                    EXPECT_EQ(got.devicePixelRatio(), want.devicePixelRatio());
                    EXPECT_EQ(got.toImage().convertToFormat(QImage::Format_ARGB32), want.toImage().convertToFormat(QImage::Format_ARGB32));
                }
    }
}

// Run by CTest a second time under QT_SCALE_FACTOR=2 (gallery.ScaleFactorTwo): the screen
// then has two pixels per unit, and a canvas shows the 2x bitmap.
TEST(PictureBitmaps, ScaleFactorTwoShowsTheDoubleBitmap)
{
    if (qEnvironmentVariable("QT_SCALE_FACTOR") != QLatin1String("2"))
        GTEST_SKIP() << "runs under QT_SCALE_FACTOR=2";
    ASSERT_EQ(qApp->devicePixelRatio(), 2);
    QTemporaryDir dir;
    const QString d = dir.path() + QLatin1Char('/');
    writeTwoColourPicture(d, QStringLiteral("p"));
    platform::Canvas canvas;
    canvas.resize(40, 40);
    canvas.SetBackdrop(platform::Picture::Open(QStringList{d + "p.png", d + "p@2x.png"}));
    const QImage shot = canvas.grab().toImage();
    EXPECT_EQ(shot.devicePixelRatio(), 2);
    EXPECT_EQ(shot.pixelColor(5, 5), QColor(0, 0, 255));
    EXPECT_NE(shot.pixelColor(30, 30), QColor(0, 0, 255)) << "the picture keeps its size of 10 x 10";
}

} // namespace
