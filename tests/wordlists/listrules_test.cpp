// The readers' and writers' rules, as tables of input lines and the words (and clues) they
// give. Each reader has rules of its own; the tables put the same awkward lines through each.
#include "wordlists/listrules.h"

#include "common/testing.h"

using namespace WordLists;

namespace {

QString letters(int n, char c = 'a') { return QString(n, QLatin1Char(c)); }

// ---- lines ----

TEST(ListText, LinesAreCutAtEveryKindOfLineEnd)
{
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\rc\nd")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines(QStringLiteral("a\n")), (QStringList{"a", ""}));
    EXPECT_EQ(splitLines(QStringLiteral("a\n\nb")), (QStringList{"a", "", "b"}));
    EXPECT_EQ(splitLines(QString()), (QStringList{""}));
    // The line ends of other systems and of word processors end a line too, each one line.
    EXPECT_EQ(splitLines(QStringLiteral("a\u2028b\u2029c\u0085d")), (QStringList{"a", "b", "c", "d"}));
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\u2028b\u0085")), (QStringList{"a", "", "b", ""}));
    // Each line is still composed, an accent after such a line end included.
    EXPECT_EQ(splitLines(QStringLiteral("CAFE\u0301\u2028E\u0301")), (QStringList{"CAF\u00c9", "\u00c9"}));
    // A word-and-clue text from a word processor: each paragraph its own entry, no clue
    // running into the next word.
    const SecondGridList paragraphs = secondGridList(splitLines(QStringLiteral("CAT:pet\u2029DOG:friend\u2029")));
    EXPECT_EQ(paragraphs.words, (QStringList{"CAT", "DOG"}));
    EXPECT_EQ(paragraphs.clues, (QStringList{"pet", "friend"}));
}

// Two files with byte-order marks joined end to end: each mark starts a line and is no letter
// of it, nor is one inside a line (an invisible character, as words are read); UTF-8 read back
// keeps a leading U+FEFF that was stored.
TEST(ListText, ByteOrderMarksAtLineStartsAreDroppedAndStoredOnesReadBack)
{
    const QString bom(QChar(0xFEFF));
    EXPECT_EQ(splitLines(bom + "ONE\r\n" + bom + "TWO\n" + bom + bom + "X\rA" + bom + "B"),
              (QStringList{"ONE", "TWO", "X", "AB"}));
    EXPECT_EQ(withoutByteOrderMark(bom + "KEY"), QStringLiteral("KEY"));
    for (const QString& stored : {bom + "B", bom + bom, QStringLiteral("pl\u00e4in"), QString(), "A" + bom})
        EXPECT_EQ(exactUtf8(stored.toUtf8()), stored) << stored.toStdString();
}

TEST(ListText, OrderIgnoresCaseAndPutsTheEmptyTextFirst)
{
    QStringList l{"pear", "", "Apple", "apple", "BANANA"};
    sortTexts(l);
    EXPECT_EQ(l, (QStringList{"", "Apple", "apple", "BANANA", "pear"})); // equal texts keep their order
    EXPECT_EQ(charCount(QStringLiteral("caf\u00e9")), 4);
    EXPECT_EQ(charCount(QString::fromUtf16(u"\U0001F600a")), 2);
}

// ---- the open dialog's reader ----

TEST(LoadlistRules, CleansAndFiltersEachLine)
{
    struct Case {
        QString line;
        QStringList words; // what the line gives on its own
    };
    const Case cases[] = {
        {"cat", {"CAT"}},
        {"Don't", {"DONT"}},
        {"x-ray", {"X-RAY"}},
        {"R2D2", {"R2D2"}},
        {"cat:pet", {"CATPET"}},
        {"cat\tpet", {"CATPET"}},
        {"word,", {"WORD"}},
        {"a.", {}},
        {"ab", {"AB"}},
        {"ice cream", {}},
        {"cat ", {}},
        {" cat", {}},
        {"A_B", {"A_B"}},
        {"[x]", {"[X]"}},
        {"Café", {"CAFÉ"}},
        {"(tea)!?@;=<>", {"TEA"}},
        {letters(24), {letters(24).toUpper()}},
        {letters(25), {}},
        {letters(24) + ".", {letters(24).toUpper()}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadlistWords({c.line}, 1), c.words) << c.line;
}

TEST(LoadlistRules, KeepsRepeatsAndOrdersLongestFirst)
{
    // Alphabetical first for the standard and no-peeky crosswords, then longest first.
    const QStringList file{"dog", "zebra", "ape", "horse", "dog"};
    EXPECT_EQ(loadlistWords(file, 1), (QStringList{"HORSE", "ZEBRA", "APE", "DOG", "DOG"}));
    EXPECT_EQ(loadlistWords(file, 4), (QStringList{"HORSE", "ZEBRA", "APE", "DOG", "DOG"}));
    // Other puzzle types keep the file order among words of one length.
    EXPECT_EQ(loadlistWords(file, 5), (QStringList{"ZEBRA", "HORSE", "DOG", "APE", "DOG"}));
}

// Each line the crossword's reader does not take is counted by why, and its word named where
// the line has one; blank lines are no entries.
TEST(LoadlistRules, CountsEveryLineItDoesNotTake)
{
    struct Case {
        QString line;
        QStringList withBlank;
        QStringList withBadLength;
        int junk, signsOnly;
    };
    const Case cases[] = {
        {"cat", {}, {}, 0, 0},
        {"ice cream", {"ICE CREAM"}, {}, 0, 0},
        {"cat ", {"CAT "}, {}, 0, 0},
        {"a.", {}, {"A"}, 0, 0},
        {letters(25), {}, {letters(25).toUpper()}, 0, 0},
        {"ca\u0001t", {}, {}, 1, 0},
        {"?!.", {}, {}, 0, 1},
        {"   ", {}, {}, 0, 0},
        {"", {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        const PlainList l = plainList({c.line}, 1);
        EXPECT_EQ(l.withBlank, c.withBlank) << c.line;
        EXPECT_EQ(l.withBadLength, c.withBadLength) << c.line;
        EXPECT_EQ(l.badLength, c.withBadLength.size()) << c.line;
        EXPECT_EQ(l.junk, c.junk) << c.line;
        EXPECT_EQ(l.signsOnly, c.signsOnly) << c.line;
        EXPECT_EQ(l.overLimit, 0) << c.line;
        EXPECT_EQ(l.words, c.line == "cat" ? QStringList{"CAT"} : QStringList{}) << c.line;
    }

    // 260 words and a few lines of each kind: the 60 words after the first 200 of the file are
    // counted with the rest, in one text.
    QStringList file;
    for (int i = 0; i < 260; ++i)
        file << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    file.insert(5, QStringLiteral("ice cream"));
    file.insert(7, QStringLiteral("q"));
    file.insert(9, QStringLiteral("!!"));
    file.insert(11, QStringLiteral("n\u0002ul"));
    file << QString();
    const PlainList many = plainList(file, 5);
    ASSERT_EQ(many.words.size(), 200);
    EXPECT_EQ(many.words.last(), QStringLiteral("W199"));
    EXPECT_EQ(many.overLimit, 60);
    EXPECT_EQ(many.leftOut(), 64);
    EXPECT_EQ(leftOutLinesText(many), QStringLiteral("64 lines of the word list were not read:\n\n"
                                                     "Words with a blank in them, which no grid cell can show (1): ICE CREAM.\n\n"
                                                     "Words of fewer than 2 or more than 24 letters (1): Q.\n\n"
                                                     "Words with a character no grid cell can hold (1).\n\n"
                                                     "Lines of signs alone, which give no word (1).\n\n"
                                                     "Words after the first 200 of the file, the most a crossword takes (60)."));
}

TEST(LoadlistRules, TakesTheFirst200UsableLines)
{
    QStringList file;
    for (int i = 0; i < 250; ++i)
        file << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    file.insert(10, QStringLiteral("not a word"));
    const QStringList got = loadlistWords(file, 5);
    ASSERT_EQ(got.size(), 200);
    EXPECT_EQ(got.first(), QStringLiteral("W000"));
    EXPECT_EQ(got.last(), QStringLiteral("W199"));
}

// ---- the system's hand-over ----

TEST(LaunchlistRules, TrimsOnlyAndSplitsMultiWordLines)
{
    struct Case {
        QStringList lines;
        QStringList words;
        bool notice;
    };
    const Case cases[] = {
        {{"cat", "Dog", "BIRD"}, {"BIRD", "CAT", "DOG"}, false},
        {{" cat "}, {"CAT"}, false},
        {{"x-ray", "R2D2", "O'Neil"}, {"O'NEIL", "R2D2", "X-RAY"}, false},
        {{"cat", "cat"}, {"CAT", "CAT"}, false},        // lines of their own are never tested
        {{"cat", "CAT DOG"}, {"CAT", "DOG"}, true},     // words of a multi-word line are
        {{"a", letters(25), letters(26)}, {letters(25).toUpper()}, false},
        {{"cat\tdog"}, {}, false},                      // a tab is no separator, and no letter
        {{"", "  ", "cat"}, {"CAT"}, false},            // empty lines bring no notice
        {{"ice  cream"}, {"CREAM", "ICE"}, true},       // a run of blanks gives empty fields
    };
    for (const Case& c : cases) {
        const LaunchWords got = launchlistWords(c.lines);
        EXPECT_EQ(got.words, c.words) << c.lines.join(QLatin1Char('|'));
        EXPECT_EQ(got.notice, c.notice) << c.lines.join(QLatin1Char('|'));
    }
}

TEST(LaunchlistRules, StopsTakingAt200)
{
    QStringList file;
    for (int i = 0; i < 230; ++i)
        file << QStringLiteral("w%1").arg(229 - i, 3, 10, QLatin1Char('0'));
    const QStringList got = launchlistWords(file).words;
    ASSERT_EQ(got.size(), 200);
    EXPECT_EQ(got.first(), QStringLiteral("W030")); // the first 200 of the file, sorted
    EXPECT_EQ(got.last(), QStringLiteral("W229"));
}

// ---- the clipboard ----

TEST(ClipboardRules, DeletesSignsAndDigitsAndDropsRepeats)
{
    struct Case {
        QString text;
        QStringList words;
    };
    const Case cases[] = {
        {"apple, banana; cherry", {"APPLE", "BANANA", "CHERRY"}},
        {"CAT,DOG", {"CATDOG"}},
        {"X-RAY O'NEIL R2D2", {"ONEIL", "RD", "XRAY"}},
        {"ICE CREAM", {"CREAM", "ICE"}},
        {"Cat\rCAT\r\ncat\ndog", {"CAT", "DOG"}},
        {"Café A_B", {"A_B", "CAFÉ"}},
        {"CAT\tDOG", {"CATDOG"}}, // a TAB is no letter: deleted as the open dialog's reader does
        {letters(25) + " " + letters(26, 'b') + " z", {letters(25).toUpper()}},
        {"  lead  trail  ", {"LEAD", "TRAIL"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(clipboardWords(c.text), c.words) << c.text;
}

TEST(ClipboardRules, TakesTheFirst200InTextOrder)
{
    QStringList parts;
    for (int i = 0; i < 250; ++i) {
        QString w;
        for (int k = i; ; k /= 26) { // letters only: digits would be deleted
            w.prepend(QChar(u'a' + k % 26));
            if (k < 26)
                break;
        }
        parts << QStringLiteral("w") + w;
    }
    const QStringList got = clipboardWords(parts.join(QLatin1Char('\n')));
    ASSERT_EQ(got.size(), 200);
    EXPECT_FALSE(got.contains(parts.at(200).toUpper()));
    EXPECT_TRUE(got.contains(parts.at(199).toUpper()));
    EXPECT_TRUE(std::is_sorted(got.begin(), got.end(), textLess));
}

// ---- the second grid ----

// A blank is no letter: a word holding one is left out and named, never placed with an empty
// cell in it; a line of word and clue gives its word, the clue kept beside it.
TEST(FlistRules, TrimsDeletesAndLeavesOutWordsWithABlank)
{
    struct Case {
        QString line;
        QStringList words;
        QStringList clues;
        QStringList withBlank;
        int badLength, noWord;
    };
    const Case cases[] = {
        {"cat.", {"CAT"}, {""}, {}, 0, 0},
        {"ice-cream", {"ICE-CREAM"}, {""}, {}, 0, 0},
        {"ice cream", {}, {}, {"ICE CREAM"}, 0, 0},
        {"(tea)", {"TEA"}, {""}, {}, 0, 0},
        {"dog .", {"DOG"}, {""}, {}, 0, 0}, // the blank the full stop stood behind goes too
        {"  x7  ", {"X7"}, {""}, {}, 0, 0},
        {"a", {}, {}, {}, 1, 0},
        {letters(25), {letters(25).toUpper()}, {""}, {}, 0, 0},
        {letters(26), {}, {}, {}, 1, 0},
        {"\tab\t", {}, {}, {}, 0, 1}, // a TAB first ends an empty word
        {"   ", {}, {}, {}, 0, 0}, // a blank line is no entry at all
        {"PÈRE : le papa", {"PÈRE"}, {"le papa"}, {}, 0, 0},
        {"père:le papa: et plus", {"PÈRE"}, {"le papa: et plus"}, {}, 0, 0},
        {"ours\tun animal", {"OURS"}, {"un animal"}, {}, 0, 0},
        {"ice cream : cold", {}, {}, {"ICE CREAM"}, 0, 0},
        {": a clue alone", {}, {}, {}, 0, 1},
        {"... : dots", {}, {}, {}, 0, 1},
        {"x : too short", {}, {}, {}, 1, 0},
        {"chat :", {"CHAT"}, {""}, {}, 0, 0},
        // A line holding a TAB is cut at its TAB, as Export Word/Clue List > Tab Separated
        // writes it: the clue may hold a colon, and the word never runs into it.
        {"CAT\tpet: a furry animal", {"CAT"}, {"pet: a furry animal"}, {}, 0, 0},
        {"电脑\tcomputer: a machine", {"电脑"}, {"computer: a machine"}, {}, 0, 0},
        {"  dog\tbest friend: loyal\t", {"DOG"}, {"best friend: loyal"}, {}, 0, 0},
        {"\tclue", {}, {}, {}, 0, 1},
        {" \tpet: a furry animal", {}, {}, {}, 0, 1},
        {"cat : pet\t", {"CAT"}, {"pet"}, {}, 0, 0}, // a TAB at the end ends nothing
        {"ice cream\tcold: very", {}, {}, {"ICE CREAM"}, 0, 0},
        // A colon before the TAB ends the word the same way; the TAB in the clue is a blank.
        {"CAT:pet\ta furry animal", {"CAT"}, {"pet a furry animal"}, {}, 0, 0},
        {"  dog : best friend\tloyal\t", {"DOG"}, {"best friend loyal"}, {}, 0, 0},
        {":pet\tclue", {}, {}, {}, 0, 1},
        {"ice cream:cold\tvery", {}, {}, {"ICE CREAM"}, 0, 0},
    };
    for (const Case& c : cases) {
        const SecondGridList l = secondGridList({c.line});
        EXPECT_EQ(l.words, c.words) << c.line;
        EXPECT_EQ(l.clues, c.clues) << c.line;
        EXPECT_EQ(l.withBlank, c.withBlank) << c.line;
        EXPECT_EQ(l.badLength, c.badLength) << c.line;
        EXPECT_EQ(l.withBadLength.size(), c.badLength) << c.line;
        EXPECT_EQ(l.noWord, c.noWord) << c.line;
        EXPECT_EQ(l.leftOut(), c.withBlank.size() + c.badLength + c.noWord) << c.line;
        EXPECT_EQ(flistWords({c.line}), c.words) << c.line;
    }
}

// Sorted with each clue beside its word; over 199 words the rest are counted.
TEST(FlistRules, CluesStayWithTheirWordsAndTheLimitIsCounted)
{
    const SecondGridList l = secondGridList({"zebra : striped", "ant", "emu : big bird", "", "ice cream : cold"});
    EXPECT_EQ(l.words, (QStringList{"ANT", "EMU", "ZEBRA"}));
    EXPECT_EQ(l.clues, (QStringList{"", "big bird", "striped"}));
    EXPECT_EQ(l.withBlank, QStringList{"ICE CREAM"});
    EXPECT_EQ(l.leftOut(), 1);

    QStringList file;
    for (int i = 204; i >= 0; --i)
        file << QStringLiteral("w%1 : clue %1").arg(i, 3, 10, QLatin1Char('0'));
    const SecondGridList many = secondGridList(file);
    ASSERT_EQ(many.words.size(), 199);
    EXPECT_EQ(many.overLimit, 6);
    EXPECT_EQ(many.leftOut(), 6);
    EXPECT_EQ(many.words.last(), QStringLiteral("W198"));
    EXPECT_EQ(many.clues.last(), QStringLiteral("clue 198"));
}

TEST(FlistRules, SortsKeepsRepeatsAndTakes199)
{
    EXPECT_EQ(flistWords({"pear", "apple", "pear"}), (QStringList{"APPLE", "PEAR", "PEAR"}));
    QStringList file;
    for (int i = 249; i >= 0; --i)
        file << QStringLiteral("w%1").arg(i, 3, 10, QLatin1Char('0'));
    const QStringList got = flistWords(file);
    ASSERT_EQ(got.size(), 199);
    EXPECT_EQ(got.first(), QStringLiteral("W000"));
    EXPECT_EQ(got.last(), QStringLiteral("W198"));
}

// ---- word-and-clue files ----

TEST(WordClueReading, EntryLinesAndTheSeparatorOfTheLastOne)
{
    struct Case {
        QStringList lines;
        QStringList handed;
        int separator;
        int notHanded; // lines of text without a separator; blank lines are none
    };
    const Case cases[] = {
        {{"My list", "cat\tA pet", "ant\tsmall", "", "  "}, {"ant\tsmall", "cat\tA pet"}, kTab, 1},
        // A line is cut at its first separator: a TAB list's clue may hold a colon.
        {{"cat\tA pet", "dog\tsays: woof"}, {"cat\tA pet", "dog\tsays: woof"}, kTab, 0},
        {{"cat\tA pet", "dog: says\twoof"}, {"cat\tA pet", "dog: says\twoof"}, kColon, 0},
        {{"cat:A pet", "dog\tbark"}, {"cat:A pet", "dog\tbark"}, kTab, 0},
        {{"cat\t", "\tA pet"}, {}, kNoSeparator, 2}, // trimmed down to a lone word or clue
        {{"  zebra : striped  "}, {"zebra : striped"}, kColon, 0},
        {{"one", "two"}, {}, kNoSeparator, 2},
    };
    for (const Case& c : cases) {
        const EntryLines got = wordClueEntryLines(c.lines);
        EXPECT_EQ(got.lines, c.handed) << c.lines.join(QLatin1Char('|'));
        EXPECT_EQ(got.separator, c.separator) << c.lines.join(QLatin1Char('|'));
        EXPECT_EQ(got.noSeparator, c.notHanded) << c.lines.join(QLatin1Char('|'));
    }
    // Rich text is judged on its markup: a colon anywhere wins, a \tab word is no TAB.
    EXPECT_EQ(rawSeparator(QStringLiteral("{\\rtf1 A\\tab B}")), kNoSeparator);
    EXPECT_EQ(rawSeparator(QStringLiteral("{\\rtf1 A\tB}")), kTab);
    EXPECT_EQ(rawSeparator(QStringLiteral("{\\rtf1{\\info{\\title x:y}} A\tB}")), kColon);
}

TEST(WordClueReading, VariantReaders)
{
    // Lines as read, not trimmed.
    const EntryLines raw = untrimmedEntryLines({" cat : pet ", "dog", "emu\tbird"});
    EXPECT_EQ(raw.lines, (QStringList{" cat : pet ", "emu\tbird"}));
    EXPECT_EQ(raw.separator, kTab);
    EXPECT_EQ(raw.noSeparator, 1);
    EXPECT_EQ(untrimmedEntryLines({"emu\tbird: flightless"}).separator, kTab);
    // Colon lines only; a TAB line and an empty line are dropped, the TAB line counted.
    const EntryLines colon = colonEntryLines({"cat:pet", "dog\tbark", ""});
    EXPECT_EQ(colon.lines, (QStringList{"cat:pet"}));
    EXPECT_EQ(colon.separator, kColon);
    EXPECT_EQ(colon.noColon, 1);
    EXPECT_EQ(colonEntryLines({"a\tb"}).separator, kNoSeparator);
}

// What a parse gives, to compare with a case: its rows and each kind of line left out.
struct PreviewExpect {
    std::vector<PreviewRow> rows;
    QStringList withBlank = {};
    QStringList tooLong = {};
    int junk = 0;
    int noWord = 0;
    int noColon = 0;
};

void expectParse(const PreviewParse& p, const PreviewExpect& e, const QString& what)
{
    ASSERT_EQ(p.rows.size(), e.rows.size()) << what;
    for (size_t i = 0; i < e.rows.size(); ++i) {
        EXPECT_EQ(p.rows[i].word, e.rows[i].word) << what;
        EXPECT_EQ(p.rows[i].clue, e.rows[i].clue) << what;
    }
    EXPECT_EQ(p.withBlank, e.withBlank) << what;
    EXPECT_EQ(p.tooLong, e.tooLong) << what;
    EXPECT_EQ(p.junk, e.junk) << what;
    EXPECT_EQ(p.noWord, e.noWord) << what;
    EXPECT_EQ(p.noColon, e.noColon) << what;
    EXPECT_EQ(p.noSeparator, 0) << what;
    EXPECT_EQ(p.overLimit, 0) << what;
    const int leftOut = int(e.withBlank.size() + e.tooLong.size()) + e.junk + e.noWord + e.noColon;
    EXPECT_EQ(p.leftOut(), leftOut) << what;
}

TEST(PreviewParse, TabRule)
{
    struct Case {
        QStringList lines;
        PreviewExpect expect;
    };
    const QString w19 = letters(19, 'w');
    const QString w20 = letters(20, 'w');
    const Case cases[] = {
        {{"APPLE\tA red fruit"}, {{{"APPLE", "A red fruit"}}}},
        {{"APPLE"}, {{{"APPLE", ""}}}},
        // Cut at the first TAB: the clue keeps the rest, its TABs as blanks.
        {{"A\tB\tC"}, {{{"A", "B C"}}}},
        {{"CAT\tpet: a furry animal"}, {{{"CAT", "pet: a furry animal"}}}},
        {{"APPLE:fruit"}, {{{"APPLE:fruit", ""}}}},
        {{" pear \t  green "}, {{{"pear", "green"}}}},
        {{w19 + "\tok"}, {{{w19, "ok"}}}},
        // A word no crossword takes is left out and told; the lines after it are still read.
        {{"BEE\tbuzz", " " + w20 + "\tlong", "ANT\tsmall"}, {{{"ANT", "small"}, {"BEE", "buzz"}}, {}, {w20}}},
        {{"ICE CREAM\tcold", "ANT\tsmall", "der Hund\tein Haustier"},
         {{{"ANT", "small"}}, {"ICE CREAM", "der Hund"}}},
        {{"", "  ", "EMU\tbird"}, {{{"EMU", "bird"}}}}, // empty lines give no empty word
        {{"\tno word", "EMU\tbird"}, {{{"EMU", "bird"}}, {}, {}, 0, 1}},
        {{"zebra\tz", "Ant\ta", "bee\tb"}, {{{"Ant", "a"}, {"bee", "b"}, {"zebra", "z"}}}},
    };
    for (const Case& c : cases)
        expectParse(parsePreview(c.lines, kTab), c.expect, c.lines.join(QLatin1Char('|')));
}

TEST(PreviewParse, ColonRule)
{
    struct Case {
        QStringList lines;
        PreviewExpect expect;
    };
    const QString w19 = letters(19, 'w');
    const Case cases[] = {
        {{"APPLE : a fruit"}, {{{"APPLE ", "a fruit"}}}}, // the word is trimmed by OK
        {{"APPLE:"}, {{{"APPLE", ""}}}},
        // Cut at the first colon: a clue may hold colons of its own.
        {{"CAT : pet: a furry animal", "HORSE : Translate: el caballo"},
         {{{"CAT ", "pet: a furry animal"}, {"HORSE ", "Translate: el caballo"}}}},
        {{"a:b:c"}, {{{"a", "b:c"}}}},
        {{"NUBE:Translate:\tla nube"}, {{{"NUBE", "Translate: la nube"}}}},
        {{":a clue", "DOG:bark"}, {{{"DOG", "bark"}}, {}, {}, 0, 1}},
        {{w19 + ":ok"}, {{{w19, "ok"}}}},
        // The word is counted as it is placed: trimmed, never with the blank before its colon.
        {{w19 + " :not too long with its blank"}, {{{w19 + " ", "not too long with its blank"}}}},
        // A word with a blank is no grid word: left out and named, the blanks around it not counted.
        {{"ICE CREAM:cold", "HOT DOG:food", " der Hund : ein Haustier", "CAT:pet"},
         {{{"CAT", "pet"}}, {"ICE CREAM", "HOT DOG", "der Hund"}}},
        {{"CAT\tpet", "DOG:bark"}, {{{"DOG", "bark"}}, {}, {}, 0, 0, 1}}, // no colon: counted
        {{"CAT\t:pet"}, {{{"CAT\t", "pet"}}}},                             // a TAB is no blank; OK trims it
        {{"C\tAT:pet"}, {{}, {}, {}, 1}},                                   // inside the word it is junk
    };
    for (const Case& c : cases)
        expectParse(parsePreview(c.lines, kColon), c.expect, c.lines.join(QLatin1Char('|')));
    EXPECT_TRUE(parsePreview({"CAT:pet", "DOG\tbark"}, kNoSeparator).rows.empty());
    EXPECT_EQ(parsePreview({"CAT:pet", "DOG\tbark"}, kNoSeparator).leftOut(), 0);
}

// Words of 19, 20 and 25 letters beside a colon or a TAB, with and without blanks about them:
// 19 is taken; 20 and more are left out and each is told, trimmed, so the import can say so.
TEST(PreviewParse, BothRulesTellTheWordsTooLong)
{
    const QString w19 = QStringLiteral("ABCDEFGHIJKLMNOPQRS");
    const QString w20 = w19 + QStringLiteral("T");
    const QString w25 = w20 + QStringLiteral("UVWXY");
    struct Case {
        QString line;
        QStringList taken; // trimmed
        QStringList tooLong;
    };
    const Case cases[] = {
        {w19 + " : a clue", {w19}, {}},
        {"  " + w19 + "\t:a clue", {w19}, {}},
        {w19 + ":a clue", {w19}, {}},
        {w20 + ":a clue", {}, {w20}},
        {w20 + " : a clue", {}, {w20}},
        {" " + w25 + " : a clue", {}, {w25}},
        {w25 + ":", {}, {w25}},
        {w25 + ":a:b", {}, {w25}},
    };
    for (const Case& c : cases) {
        for (const int sep : {int(kColon), int(kTab)}) {
            QString line = c.line;
            if (sep == kTab)
                line.replace(QLatin1String("\t:"), QLatin1String("\t")).replace(QLatin1Char(':'), QLatin1Char('\t'));
            const PreviewParse p = parsePreview({line}, sep);
            QStringList taken;
            for (const PreviewRow& row : p.rows)
                taken << row.word.trimmed();
            EXPECT_EQ(taken, c.taken) << line;
            EXPECT_EQ(p.tooLong, c.tooLong) << line;
        }
    }
    // Several in one file, in the file's order, beside a word taken.
    const PreviewParse p = parsePreview({w25 + " : x", "CAT : pet", w20 + " : y"}, kColon);
    ASSERT_EQ(p.rows.size(), 1u);
    EXPECT_EQ(p.tooLong, (QStringList{w25, w20}));
}

// 250 rows: all in view, 199 taken, the 51 after them in sorted order counted.
TEST(PreviewParse, RowsPastThe199thAreCounted)
{
    QStringList lines;
    for (int i = 249; i >= 0; --i)
        lines << QStringLiteral("W%1:clue %2").arg(1000 + i).arg(i);
    const PreviewParse p = parsePreview(lines, kColon);
    ASSERT_EQ(p.rows.size(), 250u);
    EXPECT_EQ(p.rows[198].word, "W1198");
    EXPECT_EQ(p.taken(), 199);
    EXPECT_EQ(p.overLimit, 51);
    EXPECT_EQ(p.leftOut(), 51);
    EXPECT_EQ(leftOutLinesText(p), "51 lines of the word list were not read:\n\n"
                                   "Words after the first 199 in alphabetical order, the most a puzzle takes (51).");
    EXPECT_EQ(parsePreview(lines.mid(0, 199), kColon).leftOut(), 0);
}

// ---- junk ----

TEST(JunkRules, NoReaderTakesAWordWithAControlCharacterOrAnUndecodableByte)
{
    EXPECT_FALSE(holdsJunk(QStringLiteral("CAFÉ-X_2 ~")));
    EXPECT_FALSE(holdsJunk(QString()));
    // Each junk character inside a word, next to a word every reader takes.
    const char16_t junk[] = {0x00, 0x01, 0x03, 0x0B, 0x0C, 0x1B, 0x1F, 0x7F, 0xFFFD};
    for (const char16_t j : junk) {
        const QString bad = QStringLiteral("CA") + QChar(j) + QStringLiteral("T");
        const QString what = QStringLiteral("code %1").arg(int(j));
        EXPECT_TRUE(holdsJunk(bad)) << what;
        EXPECT_EQ(loadlistWords({bad, "dog"}, 1), (QStringList{"DOG"})) << what;
        EXPECT_EQ(launchlistWords({bad, "dog"}).words, (QStringList{"DOG"})) << what;
        EXPECT_EQ(launchlistWords({bad + " emu", "dog"}).words, (QStringList{"DOG", "EMU"})) << what;
        EXPECT_EQ(clipboardWords(bad + "\ndog"), (QStringList{"DOG"})) << what;
        EXPECT_EQ(flistWords({bad, "dog"}), (QStringList{"DOG"})) << what;
        for (const int sep : {int(kTab), int(kColon)}) {
            const QString s = sep == kTab ? QStringLiteral("\t") : QStringLiteral(":");
            const PreviewParse p = parsePreview({bad + s + "clue", "DOG" + s + "bark"}, sep);
            ASSERT_EQ(p.rows.size(), 1u) << what;
            EXPECT_EQ(p.rows[0].word, "DOG") << what;
            EXPECT_EQ(p.junk, 1) << what;
        }
    }
    // A TAB at a word's edge is white space that the trimming readers take away; inside it
    // is junk, except for the two readers that delete TABs.
    EXPECT_EQ(launchlistWords({"\tcat\t"}).words, (QStringList{"CAT"}));
    EXPECT_EQ(loadlistWords({"ca\tt"}, 1), (QStringList{"CAT"}));
    // A TAB inside a second-grid line parts a word from its clue, as in a word-and-clue file.
    EXPECT_EQ(flistWords({"ca\tt"}), (QStringList{"CA"}));
}

// ---- writers ----

TEST(ListWriters, LinesAndTheirEnds)
{
    EXPECT_EQ(wordListText({"CAT", "DOG"}), QStringLiteral("CAT\r\nDOG\r\n"));
    EXPECT_EQ(wordListText({}), QString());
    EXPECT_EQ(wordClueListText({"CAT", "DOG"}, {"A pet", ""}, kColon), QStringLiteral("CAT:A pet\r\nDOG:\r\n"));
    EXPECT_EQ(wordClueListText({"CAT"}, {"says: miaow"}, kTab), QStringLiteral("CAT\tsays: miaow\r\n"));
    // A value with a line break cannot shift the lines after it.
    EXPECT_EQ(wordClueListText({"CAT"}, {"two\r\nlines\nhere"}, kTab), QStringLiteral("CAT\ttwo lines here\r\n"));
    // Nor can one with a line end the readers cut at that is none of those three.
    EXPECT_EQ(oneLine(QStringLiteral("a\u2028b\u2029c\u0085d")), QStringLiteral("a b c d"));
    EXPECT_EQ(splitLines(wordListText({QStringLiteral("SEA\u2028LION"), "OWL"})), (QStringList{"SEA LION", "OWL", ""}));
}

TEST(ListWriters, NumberedClueLines)
{
    EXPECT_EQ(numberedClueLine({1, "Small dog", "PUPPY"}), QStringLiteral("1.  Small dog (5)"));
    EXPECT_EQ(numberedClueLine({12, "", "X-RAY"}), QStringLiteral("12.   (5)"));
    EXPECT_EQ(numberedClueText("A", {}, "D", {{2, "c", "AB"}}, "\r"),
              QStringLiteral("A\r\r\r========================\r\rD\r\r2.  c (2)\r"));
}

// ---- word orders ----

std::vector<Entry> entries(std::initializer_list<const char*> words)
{
    std::vector<Entry> out;
    for (const char* w : words)
        out.push_back({QString::fromUtf8(w), QStringLiteral("clue of ") + QString::fromUtf8(w)});
    return out;
}

QStringList wordsOf(const std::vector<Entry>& l)
{
    QStringList out;
    for (const auto& e : l) {
        out << e.word;
        // Every clue stays with its word; empty words have empty clues after the move.
        if (!e.word.isEmpty()) {
            EXPECT_TRUE(e.clue.startsWith(QStringLiteral("clue of ") + e.word.left(4))) << e.word;
        }
    }
    return out;
}

TEST(WordOrders, SortsAreStableAndCarryTheClues)
{
    struct Case {
        const char* what;
        bool alpha;
        int order;
        std::vector<Entry> in;
        QStringList out;
    };
    const Case cases[] = {
        {"longest first", false, 1, entries({"BEAR", "LION", "CAT", "WOLF"}), {"BEAR", "LION", "WOLF", "CAT"}},
        {"shortest first", false, 2, entries({"BEAR", "LION", "WOLF", "CAT"}), {"CAT", "BEAR", "LION", "WOLF"}},
        {"order 0 changes nothing", false, 0, entries({"b", "A", "c"}), {"b", "A", "c"}},
        {"A to Z", true, 1, entries({"pear", "Apple", "apple", "fig"}), {"Apple", "apple", "fig", "pear"}},
        {"Z to A keeps equal words in order", true, 2, entries({"Apple", "fig", "apple"}), {"fig", "Apple", "apple"}},
        {"other order", true, 3, entries({"b", "a"}), {"b", "a"}},
        {"one entry", true, 1, entries({"ONE"}), {"ONE"}},
        {"empty words last after shortest first", false, 2, entries({"CAT", "", "AB"}), {"AB", "CAT", ""}},
        {"empty words last after A to Z", true, 1, entries({"B", "", "A"}), {"A", "B", ""}},
        {"empty words last after longest first", false, 1, entries({"", "AB", "CAT"}), {"CAT", "AB", ""}},
        {"empty words last after Z to A", true, 2, entries({"", "A", "B"}), {"B", "A", ""}},
    };
    for (const Case& c : cases) {
        std::vector<Entry> l = c.in;
        if (c.alpha)
            orderAlpha(l, c.order);
        else
            orderByLength(l, c.order);
        EXPECT_EQ(wordsOf(l), c.out) << c.what;
        EXPECT_EQ(l.size(), c.in.size()) << c.what;
        // Shortest first and A to Z take the empty words out, clues and all; the other two
        // orders move them to the end with their clues.
        const bool takenOut = c.order == 1 ? c.alpha : !c.alpha;
        if (takenOut && !l.empty() && l.back().word.isEmpty()) {
            EXPECT_TRUE(l.back().clue.isEmpty()) << c.what;
        }
    }
    // The same pair twice keeps each clue beside its own entry.
    std::vector<Entry> twins{{"CAT", "first"}, {"DOG", "x"}, {"cat", "second"}};
    orderAlpha(twins, 2);
    EXPECT_EQ(twins[1].clue, QStringLiteral("first"));
    EXPECT_EQ(twins[2].clue, QStringLiteral("second"));
}

TEST(ListHelpers, AlphaOnly)
{
    EXPECT_TRUE(alphaOnly(QStringLiteral("AbC")));
    EXPECT_TRUE(alphaOnly(QString()));
    EXPECT_FALSE(alphaOnly(QStringLiteral("R2D2")));
    EXPECT_FALSE(alphaOnly(QStringLiteral("x-ray")));
    EXPECT_FALSE(alphaOnly(QStringLiteral("Café")));
}

} // namespace
