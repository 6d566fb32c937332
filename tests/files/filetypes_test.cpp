// The table of file types and the filters the dialogs get from it.
#include "common/testing.h"

#include "files/filetypes.h"

namespace {

// Pins down the fixed table of file types and the strings built from it. A type is a single shared
// record, reached through its own accessor or through the table, and its name is the key that
// lists, filters and file lookups use. Names are joined with semicolons, and dialogFilter() turns
// such a list into the form a file dialog takes.
TEST(FileTypesTest, TableInOrder)
{
    const auto& all = FileTypes::pAllFileTypes();
    ASSERT_EQ(all.size(), 7u);
    const QStringList names = FileTypes::All().split(';');
    ASSERT_EQ(names.size(), 7);
    // The names in All() must stand in the same order as the records, since both are read with one
    // index.
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(all[static_cast<size_t>(i)]->Name, names[i]);
        EXPECT_TRUE(all[static_cast<size_t>(i)]->registered()) << i;
        EXPECT_TRUE(all[static_cast<size_t>(i)]->MIMEType.isEmpty());
    }
    EXPECT_EQ(FileTypes::All(),
              "Vorpalix File;Vorpalix Player File;Vorpalix Shape;Vorpalix Dictionary;HTML;image/png;image/jpeg");

    const FileType& c = FileTypes::Crosswords();
    EXPECT_EQ(c.Extensions, ".vpxtext;.vp5;.vpx;.vp6");
    EXPECT_EQ(c.MacCreator, "VPCR");
    EXPECT_FALSE(c.Imported);
    EXPECT_EQ(c.ConformsTo, "public.text");
    EXPECT_EQ(FileTypes::CrosswordPlayerFile().MacCreator, "VPPR");
    EXPECT_EQ(FileTypes::Shape().MacCreator, "VPCR");
    EXPECT_EQ(FileTypes::Shape().Extensions, ".svptext;.vps;.svp");
    EXPECT_EQ(FileTypes::Dict().Extensions, ".dicttext");
    EXPECT_EQ(FileTypes::HTML().Extensions, ".html;.htm");
    EXPECT_TRUE(FileTypes::HTML().Imported);
    EXPECT_EQ(FileTypes::Png().MacType, "PNGf");
    EXPECT_EQ(FileTypes::Png().UTI, "public.png");
    EXPECT_EQ(FileTypes::Jpeg().Extensions, ".jfif;.jpe;.jpeg;.jpg");
    EXPECT_EQ(FileTypes::Jpeg().ConformsTo, "public.image");
    QStringList utis;
    for (auto* t : all)
        utis << t->UTI;
    // Seven left after removing duplicates means that no two types share an identifier.
    utis.removeDuplicates();
    EXPECT_EQ(utis.size(), 7);
}

TEST(FileTypesTest, SameRecordAndRegisteredOnce)
{
    EXPECT_EQ(&FileTypes::Crosswords(), &FileTypes::Crosswords());
    // Taken after the record has been used, so reading its text or converting it to a string must
    // not register it again.
    const int before = FileTypes::registrations();
    EXPECT_EQ(FileTypes::Crosswords().text(), "Vorpalix File");
    EXPECT_EQ(QString(FileTypes::Crosswords()), "Vorpalix File");
    EXPECT_EQ(FileTypes::registrations(), before);
}

TEST(FileTypesTest, JoinsFiltersAndExtensions)
{
    EXPECT_EQ(FileTypes::join(FileTypes::Png(), FileTypes::Jpeg()), "image/png;image/jpeg");
    // The semicolon that starts the right-hand list serves as the separator and is not doubled;
    // the trailing one is kept.
    EXPECT_EQ(FileTypes::join(FileTypes::Png(), QStringLiteral(";HTML;")), "image/png;HTML;");
    EXPECT_EQ(FileTypes::dialogFilter("Vorpalix File"), "Vorpalix File (*.vpxtext *.vp5 *.vpx *.vp6)");
    // A single semicolon between names becomes the double one between dialog entries, and ".html"
    // becomes "*.html".
    EXPECT_EQ(FileTypes::dialogFilter("HTML;image/png"), "HTML (*.html *.htm);;image/png (*.png)");
    // The ending is matched without regard to case, and folders in the path are ignored. An ending
    // outside the table, such as .txt below, gives an empty name.
    EXPECT_EQ(FileTypes::typeOfFile("a/b/Puzzle.VP5"), "Vorpalix File");
    EXPECT_EQ(FileTypes::typeOfFile("x.vpx"), "Vorpalix File");
    EXPECT_EQ(FileTypes::typeOfFile("x.vpp"), "Vorpalix Player File");
    EXPECT_EQ(FileTypes::typeOfFile("x.svp"), "Vorpalix Shape");
    EXPECT_EQ(FileTypes::typeOfFile("x.txt"), "");
}

} // namespace
