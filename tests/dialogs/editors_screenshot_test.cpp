// Pictures of the word and clue editors' windows. Set VPX_WRITE_DOCS=1 to write them under
// docs/.
#include "dialogs_fixture.h"

#include "dictionary/savechanges.h"
#include "platform/controls.h"

#include <QDir>
#include <QImage>

using namespace Globals;

namespace {

// Shows each editor window with sample data, grabs its picture and checks the size in pixels. The
// pictures are written to disk only on request, while the size checks run every time. Each window
// is closed or hidden before the next is shown.
class EditorsScreenshotTest : public vpxtest::EditorsTest {
protected:
    static QImage shot(QWidget& w, const char* name)
    {
        w.show();
        QApplication::processEvents();
        const QImage image = w.grab().toImage();
        // Only the variable's presence counts, so a value of 0 writes the pictures too.
        if (qEnvironmentVariableIsSet("VPX_WRITE_DOCS")) {
            QDir().mkpath(VPX_SOURCE_DIR "/docs");
            image.save(QStringLiteral(VPX_SOURCE_DIR "/docs/") + name);
        }
        return image;
    }
};

TEST_F(EditorsScreenshotTest, EachWindowAtItsDesignSize)
{
    setWords({"ANT", "BEE", "CAT", "DOG", "EMU"});
    editlistbox = true;
    CreateWnd& create = CreateWnd::instance();
    create.Display();
    EXPECT_EQ(shot(create, "createwnd.png").size(), QSize(460, 435));
    create.close();

    DeleteWnd& del = DeleteWnd::instance();
    EXPECT_EQ(shot(del, "deletewnd.png").size(), QSize(402, 150));
    del.hide();

    SaveChanges& save = SaveChanges::instance();
    EXPECT_EQ(shot(save, "savechanges.png").size(), QSize(448, 116));
    save.hide();

    // Copies the word list into the placed list by hand, list(1) to list(5), so the clue window
    // has placed words without a grid being built.
    for (Integer j = 1; j <= 5; ++j)
        list(j) = words(j);
    clist(1) = "A small worker of the colony";
    totalwords = 5;
    ClueEntryWnd& clue = ClueEntryWnd::instance();
    clue.ResultST->setText("1 clues not found!");
    EXPECT_EQ(shot(clue, "clueentrywnd.png").size(), QSize(630, 376));
    clue.close();
}

} // namespace
