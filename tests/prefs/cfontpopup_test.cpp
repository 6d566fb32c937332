// The font popup: its rows, lookups and reports over a given font list, and the list the
// font database really has.
#include "common/testing.h"

#include "prefs/cfontpopup.h"

#include <QProcess>
#include <QSet>

namespace {

// Checks a font popup over a fixed list of three names, then over the fonts installed on the
// machine. The rows exist only after Event_Open has run, so each test calls it before counting
// rows or choosing one. The name list kept beside the rows has an extra empty entry in front,
// which puts a font's row one below its place in that list.
QStringList abc() { return {"A", "B", "C"}; }

TEST(FontPopupTest, RowsLookupsAndSettingByName)
{
    cFontPopup p(nullptr, abc);
    EXPECT_EQ(p.fontIndex("A"), -1) << "not filled yet";
    QStringList opened;
    p.Open = [&] { opened << p.itemText(0); };
    p.Event_Open();
    EXPECT_EQ(opened, QStringList{"A"}) << "Open comes once the rows are in";
    EXPECT_EQ(p.fonts, (QStringList{"", "A", "B", "C"}));
    ASSERT_EQ(p.count(), 3);
    EXPECT_EQ(p.currentIndex(), -1) << "no font is reported chosen by the filling";

    // B stands at 2 in fonts but is row 1. The empty name gets -1 although fonts starts with it,
    // and b gets -1 because case counts.
    const struct {
        const char* name;
        qint64 index;
        bool available;
    } cases[] = {{"B", 1, true}, {"C", 2, true}, {"", -1, false}, {"Z", -1, false}, {"b", -1, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(p.fontIndex(c.name), c.index) << c.name;
        EXPECT_EQ(p.fontAvailable(c.name), c.available) << c.name;
    }
    p.setToFont("C");
    EXPECT_EQ(p.currentIndex(), 2);
    p.setToFont("Z");
    EXPECT_EQ(p.currentIndex(), 2) << "an unknown name keeps the selection";
}

TEST(FontPopupTest, ReportsTheChosenFontOnlyToAnOwnerThatListens)
{
    cFontPopup p(nullptr, abc);
    p.Event_Open();
    p.setCurrentIndex(0); // no owner yet: nothing to report to
    QStringList reported;
    p.FontSelected = [&](const QString& n) { reported << n; };
    p.setCurrentIndex(1);
    // Clearing the selection is reported too, as an empty name; row 0, chosen before the handler
    // was set, is not delivered later.
    p.setCurrentIndex(-1);
    EXPECT_EQ(reported, (QStringList{"B", ""}));
}

TEST(FontPopupTest, ListsTheFontsTheSystemHas)
{
    QProcess fc;
    fc.start("fc-list", {":", "family"});
    if (!fc.waitForFinished(10000) || fc.exitCode() != 0)
        GTEST_SKIP() << "fc-list is not available";
    // fc-list gives one line per face, each with its family's names separated by commas.
    const QStringList faces = QString::fromUtf8(fc.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    QSet<QString> system;
    for (const QString& line : faces)
        for (const QString& name : line.split(','))
            system << name.trimmed();
    // Besides the installed families the font database offers fontconfig's generic names.
    system << "Sans Serif" << "Serif" << "Monospace";
    cFontPopup p;
    p.Event_Open();
    ASSERT_GT(p.count(), 0);
    QSet<QString> rows;
    for (int i = 0; i < p.count(); ++i) {
        QString name = p.itemText(i);
        // A row may end in a bracketed foundry, which is cut before the comparison: Helvetica
        // [Adobe] becomes Helvetica.
        name = name.left(name.indexOf(" [") < 0 ? name.size() : name.indexOf(" ["));
        rows << name;
        EXPECT_TRUE(system.contains(name)) << name;
    }
    // One name in common is enough, since a line may give several names for one family.
    for (const QString& line : faces) {
        bool listed = false;
        for (const QString& name : line.split(','))
            listed = listed || rows.contains(name.trimmed());
        EXPECT_TRUE(listed) << line;
    }
    EXPECT_EQ(p.fonts.mid(1), cFontPopup::installedFonts()) << "in the font database's order";
    EXPECT_TRUE(p.fontAvailable("DejaVu Sans") || p.fontAvailable("Liberation Sans"));
}

} // namespace
