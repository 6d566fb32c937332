// The message helpers, the error report, the save check and the locale's language code.
#include "common/testing.h"

#include "dictionary/savechanges.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/errors.h"

#include <new>

using namespace Globals;
using platform::DialogAnswer;
using platform::Dialogs;

namespace {

// Each test queues the user's answers with Dialogs::script, calls one of the program's functions,
// then reads Dialogs::asked() to see which dialogs came up and with what text and buttons. The
// answers have to be queued before the call that shows the dialog. The list of asked dialogs keeps
// growing over several script calls until Dialogs::clear() empties it, so later checks index past
// earlier dialogs. The functions also read and write program globals such as totalwords,
// gsavecrossword and ButtonPressed, which the tests set before a call or check after it.
class MessagesTest : public vpxtest::ProgramTest {};

TEST_F(MessagesTest, MessageOkShowsOneOkButton)
{
    Dialogs::script({DialogAnswer::press("OK")});
    MessageOk("Reset OK", "", "");
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    const auto& r = Dialogs::asked()[0];
    EXPECT_EQ(r.kind, "message");
    EXPECT_EQ(r.message, "Reset OK");
    EXPECT_EQ(r.explanation, "");
    EXPECT_EQ(r.icon, 0);
    EXPECT_TRUE(r.title.isEmpty());
    EXPECT_EQ(r.captions(), QStringList{"OK"});
}

TEST_F(MessagesTest, MessageOkCancelShowsCancelOnlyWithSwitch)
{
    // The third argument is the switch. It is empty in the first call, so the queued Cancel can
    // only answer the second.
    Dialogs::script({DialogAnswer::press("OK"), DialogAnswer::press("Cancel")});
    MessageOkCancel("Puzzle Error", "text", "");
    MessageOkCancel("Puzzle Error", "text", "x");
    ASSERT_EQ(Dialogs::asked().size(), 2u);
    EXPECT_EQ(Dialogs::asked()[0].captions(), QStringList{"OK"});
    EXPECT_EQ(Dialogs::asked()[1].captions(), (QStringList{"OK", "Cancel"}));
    // The role is checked as well as the caption, so a plain button that merely reads "Cancel"
    // would fail.
    EXPECT_EQ(Dialogs::asked()[1].buttons[1].role, platform::ButtonRole::Cancel);
}

TEST_F(MessagesTest, MessageSelectAnswersByButton)
{
    // Empty switch: action and alternate only, even with duplicate captions.
    Dialogs::script({DialogAnswer::pressIndex(0), DialogAnswer::pressIndex(1), DialogAnswer::cancel()});
    // The answer tells which choice was pressed, not its position: the alternate is the second
    // button here, yet pressing index 1 gives 3, because 2 is kept for the cancel choice.
    EXPECT_EQ(MessageSelect("Q", "E", "", "OK", "Cancel", "Cancel"), 1);
    EXPECT_EQ(MessageSelect("Q", "E", "", "OK", "Cancel", "Cancel"), 3);
    EXPECT_EQ(MessageSelect("Q", "E", "", "OK", "Cancel", "Cancel"), 0); // closed without a button
    EXPECT_EQ(Dialogs::asked()[0].captions(), (QStringList{"OK", "Cancel"}));

    // With a switch the cancel button appears between them and answers 2.
    Dialogs::script({DialogAnswer::press("No"), DialogAnswer::press("Later"), DialogAnswer::press("Yes")});
    EXPECT_EQ(MessageSelect("Q", "E", "on", "Yes", "No", "Later"), 2);
    EXPECT_EQ(MessageSelect("Q", "E", "on", "Yes", "No", "Later"), 3);
    EXPECT_EQ(MessageSelect("Q", "E", "on", "Yes", "No", "Later"), 1);
    // Index 3 is the first dialog with the switch on, since the three from the earlier script are
    // still in the list.
    EXPECT_EQ(Dialogs::asked()[3].captions(), (QStringList{"Yes", "No", "Later"}));
}

TEST_F(MessagesTest, ErrorReportNamesKindModuleAndMessage)
{
    // The report takes its "Module:" line from this global, not from the exception.
    rsMyModule = "drawgrid";
    Dialogs::script({DialogAnswer::press("OK")});
    HandleMyError(platform::NilObjectError("Buffpicture is nil"));
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    EXPECT_EQ(Dialogs::asked()[0].kind, "alert");
    EXPECT_EQ(Dialogs::asked()[0].message,
              "An error occurred.\r\n\r\nType: Nil Object Exception\r\nModule: drawgrid\r\nMessage: Buffpicture is nil\r\n");
}

TEST_F(MessagesTest, ErrorKindLabels)
{
    // The throw is wrapped in a function so that it happens inside the try block of the loop, not
    // while the table is built.
    struct Row {
        std::function<void()> raise;
        const char* label;
    };
    // Two types may share a label: IndexError and std::out_of_range both read "Out Of Bounds
    // Exception", and a plain std::runtime_error reads the same as the platform's
    // RuntimeException.
    const Row rows[] = {
        {[] { throw platform::IllegalCastException(); }, "Illegal Cast Exception"},
        {[] { throw platform::KeyNotFoundException(); }, "Key Not Found Exception"},
        {[] { throw platform::NilObjectError(); }, "Nil Object Exception"},
        {[] { throw platform::IndexError(); }, "Out Of Bounds Exception"},
        {[] { throw std::out_of_range("x"); }, "Out Of Bounds Exception"},
        {[] { throw std::bad_alloc(); }, "Out Of Memory Exception"},
        {[] { throw platform::RegExException(); }, "RegEx Exception"},
        {[] { throw platform::ShellNotAvailableException(); }, "Shell Not Available Exception"},
        {[] { throw platform::ShellNotRunningException(); }, "Shell Not Running Exception"},
        {[] { throw platform::StackOverflowException(); }, "Stack Overflow Exception"},
        {[] { throw platform::TypeMismatchException(); }, "Type Mismatch Exception"},
        {[] { throw platform::UnsupportedFormatException(); }, "Unsupported Format Exception"},
        {[] { throw platform::EndException(); }, "End Exception"},
        {[] { throw platform::InvalidParentException(); }, "Invalid Parent Exception"},
        {[] { throw platform::RuntimeException(); }, "Runtime Exception"},
        {[] { throw std::runtime_error("x"); }, "Runtime Exception"},
    };
    for (const auto& row : rows) {
        try {
            row.raise();
            // Reached only if the row threw nothing; it ends the test there.
            FAIL();
        } catch (const std::exception& e) {
            // The exception is caught by its base class, so the label has to come from its actual
            // type at run time.
            EXPECT_EQ(ErrorKindLabel(e), row.label);
        }
    }
}

// Either condition alone is enough to skip the prompt: no words with unsaved changes, or three
// words with none. No answer is scripted, and the final check covers both calls.
TEST_F(MessagesTest, SaveCheckWithoutChangesOrWordsAsksNothing)
{
    totalwords = 0;
    gsavecrossword = true;
    EXPECT_TRUE(SaveCheck());
    totalwords = 3;
    gsavecrossword = false;
    EXPECT_TRUE(SaveCheck());
    EXPECT_TRUE(Dialogs::asked().empty());
}

TEST_F(MessagesTest, SaveCheckFollowsThePrompt)
{
    totalwords = 3;
    gsavecrossword = true;

    Dialogs::script({DialogAnswer::press("Don't Save")});
    EXPECT_TRUE(SaveCheck());
    // ButtonPressed holds a name without the caption's apostrophe or blank.
    EXPECT_EQ(ButtonPressed, "DontSave");
    ASSERT_EQ(Dialogs::asked().size(), 1u);
    const auto& r = Dialogs::asked()[0];
    EXPECT_EQ(r.name, "SaveChanges");
    EXPECT_EQ(r.title, "Save Changes");
    EXPECT_EQ(r.message, "Save your crossword before closing?");
    EXPECT_EQ(r.captions(), (QStringList{"Don't Save", "Cancel", "Save"}));

    Dialogs::script({DialogAnswer::press("Cancel")});
    EXPECT_FALSE(SaveCheck());
    EXPECT_EQ(ButtonPressed, "Cancel");

    // Closed with no button (Escape): the puzzle is kept, as for Cancel.
    ButtonPressed = "DontSave";
    // The step before left "Cancel" in ButtonPressed, so it is set to another value first;
    // otherwise the check below would pass even if closing the prompt wrote nothing.
    Dialogs::script({DialogAnswer::cancel()});
    EXPECT_FALSE(SaveCheck());
    EXPECT_EQ(ButtonPressed, "Cancel");
}

TEST_F(MessagesTest, SaveCheckAnswersFalseWhenSaveDoesNotWrite)
{
    totalwords = 2;
    gsavecrossword = true;
    savevolfile.clear();
    // "Save", then the save dialog is cancelled: the close must not go ahead.
    Dialogs::script({DialogAnswer::press("Save"), DialogAnswer::cancel()});
    EXPECT_FALSE(SaveCheck());
    // The puzzle still counts as changed after the cancelled save, so a later close asks again.
    EXPECT_TRUE(gsavecrossword);
    Dialogs::clear();
}

// A null notice means that no dialog may appear, and the explanation is then not looked at.
struct LocaleCase {
    const char* id;
    const char* result;
    const char* notice;      // main message shown, or nullptr for none
    const char* explanation; // its explanation
};

TEST_F(MessagesTest, FindLocaleCases)
{
    // The country and anything after "@" are dropped, as "de_DE@euro" gives "de", but "pt_BR" and
    // "zh_CN" come back whole with a notice. Ids written with a hyphen, and the empty one, also
    // come back unchanged. "C" and "POSIX" give "en" even with a suffix, while "Cy" shows that
    // starting with C is not enough.
    const LocaleCase cases[] = {
        {"en_US", "en", nullptr, nullptr},
        {"de_DE@euro", "de", nullptr, nullptr},
        {"pt_PT", "pt", nullptr, nullptr},
        {"pt_BR", "pt_BR", "Current Languages and Dictionaries Avaliable are", "English, French, Italian, Spanish and German"},
        {"zh_CN", "zh_CN", "Current Languages and Dictionaries Avaliable are", "English, French, Italian, Spanish and German"},
        {"zh-Hant", "zh-Hant", "Current Languages and Dictionaries Avaliable are", "English, French, Italian, Spanish and German"},
        {"fr", "fr", "Unknown Language", "fr"},
        {"en-US", "en-US", "I don't know what country you are in??", "Please select a different language."},
        {"", "", "I don't know what country you are in??", "Please select a different language."},
        {"sv_SE@x@y", "sv", nullptr, nullptr},
        {"C", "en", nullptr, nullptr},
        {"POSIX", "en", nullptr, nullptr},
        {"C.UTF-8", "en", nullptr, nullptr},
        {"POSIX@euro", "en", nullptr, nullptr},
        {"Cy", "Cy", "Unknown Language", "Cy"},
    };
    for (const auto& c : cases) {
        // Without this the dialogs of earlier cases would still be counted, and the size check
        // below expects exactly one.
        Dialogs::clear();
        if (c.notice)
            Dialogs::script({DialogAnswer::press("OK")});
        EXPECT_EQ(FindLocale(QString::fromUtf8(c.id)), QString::fromUtf8(c.result)) << c.id;
        if (c.notice) {
            ASSERT_EQ(Dialogs::asked().size(), 1u) << c.id;
            EXPECT_EQ(Dialogs::asked()[0].message, c.notice) << c.id;
            EXPECT_EQ(Dialogs::asked()[0].explanation, c.explanation) << c.id;
        } else {
            EXPECT_TRUE(Dialogs::asked().empty()) << c.id;
        }
    }
}

} // namespace
