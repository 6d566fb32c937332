// Saving the "IconView" picture again: found or not, saved or cancelled, and a file that
// holds no picture.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "web/exportpicture.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

namespace {

using platform::DialogAnswer;
using platform::Dialogs;

class PictureExportTest : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    // The one message shown, after the dialogs before it.
    QString lastMessage() const
    {
        return Dialogs::asked().empty() ? QString() : Dialogs::asked().back().message + QStringLiteral(" / ")
                                                          + Dialogs::asked().back().explanation;
    }
    QTemporaryDir dir;
};

TEST_F(PictureExportTest, MissingFileIsNotSaved)
{
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    WebPages::exportPictureFrom(dir.path());
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("Error Alert / Your picture was not saved."));
}

TEST_F(PictureExportTest, SavedCancelledAndNotAPicture)
{
    QImage img(12, 8, QImage::Format_RGB32);
    img.fill(QColor(10, 200, 30));
    ASSERT_TRUE(img.save(dir.filePath(QStringLiteral("IconView")), "PNG"));
    const QString target = dir.filePath(QStringLiteral("copy.png"));

    Dialogs::script({DialogAnswer::file(target), DialogAnswer::press(QStringLiteral("OK"))});
    WebPages::exportPictureFrom(dir.path());
    EXPECT_EQ(lastMessage(), QStringLiteral("Error Alert / Your picture was saved."));
    const QImage back(target);
    EXPECT_EQ(back.size(), QSize(12, 8));
    EXPECT_EQ(back.pixelColor(3, 3), QColor(10, 200, 30));
    Dialogs::clear();

    Dialogs::script({DialogAnswer::cancel(), DialogAnswer::press(QStringLiteral("OK"))});
    WebPages::exportPictureFrom(dir.path());
    EXPECT_EQ(lastMessage(), QStringLiteral("Error Alert / Your picture was not saved."));
    Dialogs::clear();

    // A file of that name that is no picture: nothing to export, no dialog.
    QFile f(dir.filePath(QStringLiteral("IconView")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("not a picture");
    f.close();
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    WebPages::exportPictureFrom(dir.path());
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(lastMessage(), QStringLiteral("Error Alert / Your picture was not saved."));
}

TEST_F(PictureExportTest, LooksOnlyInTheResourcesFolder)
{
    // The program's own entry: without an IconView among the resources nothing is saved.
    Dialogs::script(DialogAnswer::press(QStringLiteral("OK")));
    MainWindow1::instance().ExportAsPicture();
    EXPECT_EQ(lastMessage(), QStringLiteral("Error Alert / Your picture was not saved."));
}

} // namespace
