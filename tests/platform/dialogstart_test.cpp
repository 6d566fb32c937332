// Where the file dialogs start: a folder as given, and the folder of a file when the place
// they are given is a file, written or not (the last place used is often the file chosen
// there).
#include "common/testing.h"

#include "platform/dialogs.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using platform::DialogAnswer;
using platform::Dialogs;

namespace {

TEST(FileDialogStart, AFileGivenAsThePlaceStartsInItsFolder)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tiny.htm"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<HTML></HTML>");
    }
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("pages.htm"))));
    const struct {
        QString place;
        QString start;
    } cases[] = {
        {file, dir.path()},
        {dir.filePath(QStringLiteral("named.htm")), dir.path()}, // chosen but never written
        {dir.path(), dir.path()},
        {dir.filePath(QStringLiteral("pages.htm")), dir.filePath(QStringLiteral("pages.htm"))}, // a folder so named
        {dir.filePath(QStringLiteral("gone/tiny.htm")), dir.filePath(QStringLiteral("gone/tiny.htm"))},
        {dir.filePath(QStringLiteral("Documents")), dir.path()}, // a start folder that does not exist: its parent
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place.toStdString());
        EXPECT_EQ(Dialogs::startFolder(c.place), c.start);
        Dialogs::clear();
        Dialogs::script({DialogAnswer::cancel(), DialogAnswer::cancel(), DialogAnswer::cancel()});
        Dialogs::saveFile(QStringLiteral("Save"), c.place, QStringLiteral("WebPage.html"), QStringLiteral("HTML (*.html)"));
        Dialogs::openFile(QStringLiteral("Open"), c.place, QStringLiteral("HTML (*.html)"));
        Dialogs::selectFolder(QStringLiteral("Folder"), c.place);
        ASSERT_EQ(Dialogs::asked().size(), 3u);
        for (const auto& ask : Dialogs::asked())
            EXPECT_EQ(ask.directory, c.start) << ask.kind.toStdString();
    }
    Dialogs::clear();
}

} // namespace
