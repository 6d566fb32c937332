// The two platform seams the preferences window stands on: the colour picker answered
// through the framework's real colour dialog, and the credential store the program picks.
#include "common/testing.h"

#include "platform/colourpicker.h"
#include "platform/credentialstore.h"
#include "platform/dialogs.h"

#include "mainwindow/mw_geometry.h"

#include <QDir>
#include <QStandardPaths>

using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Drives platform::pickColour with answers queued through Dialogs::script, then reads
// Dialogs::asked to see what the dialog was given. The credential test clears the installed store,
// so that current() falls back on its default, and tries reads and writes on it. The last test,
// outside the fixture, checks where the process keeps its files.
class SeamsTest : public vpxtest::ProgramTest {};

TEST_F(SeamsTest, TheColourPickerAnswersThroughTheRealDialogAndDropsTransparency)
{
    // Answers are used up in order: the first call gets the pick with alpha 40, the second the
    // cancel, which must come back as an empty result.
    Dialogs::script({DialogAnswer::pick(QColor(10, 20, 30, 40)), DialogAnswer::cancel()});
    const auto picked = platform::pickColour(QColor(1, 2, 3), "Select a Color for your puzzle TITLE");
    ASSERT_TRUE(picked);
    EXPECT_EQ(*picked, QColor(10, 20, 30)) << "opaque whatever the answer carried";
    EXPECT_FALSE(platform::pickColour(QColor(1, 2, 3), "again"));
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[0].kind, "color");
    EXPECT_EQ(Dialogs::asked()[0].message, "Select a Color for your puzzle TITLE");
    EXPECT_EQ(Dialogs::asked()[0].color, QColor(1, 2, 3));
}

TEST_F(SeamsTest, TestsGetAnInMemoryStoreThatKeepsOneEntry)
{
    ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
    platform::CredentialStore::install(nullptr);
    auto* mem = dynamic_cast<platform::MemoryCredentialStore*>(&platform::CredentialStore::current());
    ASSERT_NE(mem, nullptr) << "no test reaches the user's keychain";
    // The marker shows that a read without an entry leaves its argument alone.
    QString secret = "untouched";
    EXPECT_EQ(mem->read(secret), platform::CredentialStore::Status::NotFound);
    EXPECT_EQ(secret, "untouched");
    EXPECT_EQ(mem->write("one"), platform::CredentialStore::Status::Ok);
    EXPECT_EQ(mem->write(""), platform::CredentialStore::Status::Ok) << "an empty password replaces the entry";
    EXPECT_EQ(mem->read(secret), platform::CredentialStore::Status::Ok);
    EXPECT_EQ(secret, "");
    platform::CredentialStore::install(nullptr);
}

TEST(OwnHomeTest, TheFilesOfThisProcessLiveInAHomeOfItsOwn)
{
    EXPECT_FALSE(QDir::homePath().endsWith("/testhome")) << QDir::homePath();
    // The added slash keeps a sibling folder out: "/a/home2/prefs" starts with "/a/home", but not
    // with "/a/home/".
    EXPECT_TRUE(MainWindowFiles::prefsFile().startsWith(QDir::homePath() + "/")) << MainWindowFiles::prefsFile();
}

} // namespace
