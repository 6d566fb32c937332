#pragma once
// The rules of the word-list readers and writers as plain functions from text to words and
// back, with no window and no shared state. Each reader keeps its own rules: they differ on
// purpose (what is deleted, how long a word may be, whether repeats and blanks are kept).
#include "text/letters.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace WordLists {

// ---- text ----

// Lines of a text, composed (NFC), cut at CR LF, CR, LF, NEL (U+0085), the line separator
// (U+2028) and the paragraph separator (U+2029) alike. A text ending in a line end gives a last,
// empty line; the empty text gives one empty line. A byte-order mark (U+FEFF) at the start of
// a line is no part of it: files joined end to end bring theirs into the middle of the text.
QStringList splitLines(const QString& text);
// `line` without the byte-order mark it starts with, if any.
QString withoutByteOrderMark(const QString& line);
// The text of UTF-8 bytes exactly, a leading U+FEFF too (QString::fromUtf8 drops it), so
// that what was stored as UTF-8 reads back as it was.
QString exactUtf8(QByteArrayView utf8);
// Number of characters (code points, not UTF-16 units).
int charCount(const QString& s);
// The program's text order: letter case ignored, the empty text first.
int textCompare(const QString& a, const QString& b);
bool textLess(const QString& a, const QString& b);
// Ascending text order, stable for texts that compare equal.
void sortTexts(QStringList& list);
// True when `word` equals an entry of `list` (letter case ignored).
bool containsText(const QStringList& list, const QString& word);

// True when the text holds a character that is never a letter of the grid: a control
// character (codes 0 to 31 and 127, TAB and the line ends among them), U+FFFD, which
// stands for bytes that were not UTF-8, or a character no cell can hold (a combining mark
// left over after composing, a character beyond the Basic Multilingual Plane). Every reader
// drops a word that holds one, as it drops a word that holds a blank.
bool holdsJunk(const QString& s);

// The readers below upper-case their words by one case rule for the whole text: the rule of
// `language` (the print language, "tr", "Default" ...; empty for none), which the system's
// locale and the text itself decide with it (Letters::caseRule): a Turkish list is read by the
// Turkish rule wherever one of its lines holds ı or İ.
Letters::CaseRule listCaseRule(const QStringList& lines, const QString& language);

// ---- plain word lists from the open dialog ----

// Upper-cases a line (one character at a time, by `rule`, or by the line's own rule),
// deletes TAB and the signs 33..64 other than the hyphen and the digits, then composes what
// is left (NFC).
QString cleanLoadlistLine(const QString& line, Letters::CaseRule rule);
QString cleanLoadlistLine(const QString& line);
// What a list file gives the crossword, and the lines it did not take, counted by why: a plain
// list (plainList) or a second-grid list with its clues (secondGridList), read by their own rules.
struct ListFileWords {
    enum Reader { Plain, SecondGrid };
    static constexpr int kMostPlainWords = 200;
    static constexpr int kMostSecondGridWords = 199;
    Reader reader = Plain;
    QStringList words;         // plain: in the order handed to the fill; second grid: ascending
    QStringList clues;         // second grid: one per word, the text after its line's colon or TAB, else empty
    QStringList withBlank;     // words not taken for a blank in them (no grid cell shows one), upper-cased
    int badLength = 0;         // words of fewer than 2 or more than 24 (second grid: 25) characters
    QStringList withBadLength; // those words, upper-cased, in the order of the file
    int junk = 0;              // words holding a character no cell can hold
    int signsOnly = 0;         // plain: lines of signs alone, which leave no word once they are deleted
    int noWord = 0;            // second grid: lines with no word before their colon or TAB
    int overLimit = 0;         // words past the reader's most: the file's first 200, the first 199 ascending
    int leftOut() const
    {
        return static_cast<int>(withBlank.size()) + badLength + junk + signsOnly + noWord + overLimit;
    }
};
using PlainList = ListFileWords;
using SecondGridList = ListFileWords;
// The words a file gives, in the order handed to the fill: cleaned, 2 to 24 characters, no
// blank and no junk, repeats kept, the first 200, alphabetical first for the crossword types 1 and 4,
// then longest first (stable). A line that is blank is no entry and is not counted.
PlainList plainList(const QStringList& lines, long long worksheet, const QString& language = QString());
// The words alone of plainList.
QStringList loadlistWords(const QStringList& lines, long long worksheet, const QString& language = QString());

// ---- plain word lists handed over by the system ----

struct LaunchWords {
    QStringList words;    // ascending order
    bool notice = false;  // a line held several words
};
// Trimmed lines, nothing deleted, 2 to 25 characters, no junk, at most 200; only the words
// of a multi-word line are tested against the words taken before them.
LaunchWords launchlistWords(const QStringList& lines, const QString& language = QString());

// ---- clipboard word lists ----

// Deletes TAB and every sign 33..64, cuts at line ends and blanks, keeps 2 to 25 characters
// without junk, drops repeats, takes at most 200 and sorts them.
QStringList clipboardWords(const QString& text, const QString& language = QString());

// ---- second-grid word lists ----

// Each line trimmed of blanks (a TAB before the word ends an empty word); a blank line is no
// entry. A line holding a TAB or a colon is a word and its clue cut at the first of them (the
// clues of either kind of word-and-clue file may hold the other sign; a TAB left in the clue
// becomes a blank).
// The word: TAB and the signs 33..64 other than the hyphen and the digits deleted, the rest
// composed and trimmed, 2 to 25 characters with no blank and no junk, upper-cased. Repeats are
// kept; the words are sorted (each clue with its word) and the first 199 taken.
SecondGridList secondGridList(const QStringList& lines, const QString& language = QString());
// The words alone of secondGridList.
QStringList flistWords(const QStringList& lines, const QString& language = QString());
// Words a reader left out, as its message names them: the first ten, each cut short past 30
// characters, then how many more.
QString namedLeftOutWords(const QStringList& words);
// The message of the lines a list file gave no word for: how many and, for each reason, how
// many, by its reader's own rules; the words with a blank and those of a length no grid takes
// are named, since their fix is the teacher's to make and she must find them in her file.
QString leftOutLinesText(const ListFileWords& list);
struct PreviewParse;
// And for the import preview, with its length rule and its limit of 199 rows.
QString leftOutLinesText(const PreviewParse& parse);

// ---- word-and-clue list files ----

// Separator codes of a word-and-clue list.
enum Separator { kNoSeparator = -1, kTab = 0, kColon = 1 };

struct EntryLines {
    QStringList lines;           // handed to the preview, ascending when two or more
    int separator = kNoSeparator;
    int noSeparator = 0;         // lines of text that hold neither a TAB nor a colon
    int noColon = 0;             // colonEntryLines: lines of text that hold no colon
};
// Plain text: each line trimmed; lines holding a TAB or a colon are entries; the separator is
// that of the last entry (colon when it holds one). The other lines of text are counted.
EntryLines wordClueEntryLines(const QStringList& lines);
// Rich text: the raw markup decides, a colon anywhere winning over a TAB anywhere.
int rawSeparator(const QString& raw);
// Lines as read (not trimmed) that hold a TAB or a colon.
EntryLines untrimmedEntryLines(const QStringList& lines);
// Trimmed lines holding a colon; a TAB alone does not count.
EntryLines colonEntryLines(const QStringList& lines);

struct PreviewRow {
    QString word;
    QString clue;
};
// The preview's rows and the lines it gives no row, counted by why.
struct PreviewParse {
    static constexpr int kMostRows = 199; // the rows OK takes over, in the preview's order
    std::vector<PreviewRow> rows; // sorted by word
    QStringList withBlank;        // words with a blank inside (no grid cell shows one), trimmed
    QStringList tooLong;          // words of 20 or more characters, trimmed
    int junk = 0;                 // words holding a character no cell can hold
    int noWord = 0;               // lines with nothing before their separator
    int noColon = 0;              // colon rule: lines without a colon
    int noSeparator = 0;          // lines with neither a TAB nor a colon (the reader's, added)
    int overLimit = 0;            // rows after the first kMostRows
    int taken() const { return std::min(static_cast<int>(rows.size()), kMostRows); }
    int leftOut() const
    {
        return static_cast<int>(withBlank.size() + tooLong.size()) + junk + noWord + noColon + noSeparator
               + overLimit;
    }
};
// The preview's reading of the lines by the separator in force. A line blank after trimming is
// no entry. An entry is cut at its first separator: the word before it, the clue (trimmed, a
// TAB in it a blank) after it, so a clue may hold the separator; under the TAB rule a line
// without a TAB is a word alone. The TAB rule's row holds the word trimmed, the colon rule's
// as written (OK trims it). A word that is empty, holds junk or a blank, or has 20 or more
// characters gives no row and is counted.
PreviewParse parsePreview(const QStringList& lines, int separator);

// ---- writers ----

// A value of a one-value-per-line file: its line ends (each kind splitLines cuts at) become
// blanks.
QString oneLine(const QString& value);
// One word per line, every line ended by CR LF.
QString wordListText(const QStringList& words);
// Word, separator (":" for kColon, else TAB) and clue per line, every line ended by CR LF.
QString wordClueListText(const QStringList& words, const QStringList& clues, int separator);

struct NumberedClue {
    long long number = 0;
    QString clue;
    QString answer;
};
// "12.  clue (5)": the number, a period, two blanks, the clue, " (" and the answer's length.
QString numberedClueLine(const NumberedClue& c);
// Headings, the two lists and the rule, every line ended by `eol`.
QString numberedClueText(const QString& acrossHeading, const std::vector<NumberedClue>& across,
                         const QString& downHeading, const std::vector<NumberedClue>& down,
                         const QString& eol);

// ---- word orders ----

struct Entry {
    QString word;
    QString clue;
};
// Exchange sorts with n + 1 passes over adjacent pairs; pairs the test does not separate keep
// their order. Order 1 longest first, 2 shortest first; other orders change nothing. After
// shortest first the empty words go behind every word.
void orderByLength(std::vector<Entry>& list, int order);
// Order 1 A to Z, 2 Z to A (letter case ignored); after A to Z the empty words go behind
// every word.
void orderAlpha(std::vector<Entry>& list, int order);
// Moves the entries with an empty word, with their clues, behind the others; the freed
// places hold empty words and clues.
void moveEmptyWordsToEnd(std::vector<Entry>& list);

// True when the text holds only the letters A to Z in either case (or is empty).
bool alphaOnly(const QString& text);

// ---- the word-list editor's import ----

// The message of the lines of a plain list file that the word-list editor did not take, by the
// plain list reader's rules; its limit is the editor's list full at 200 words, whatever the
// file's order (`overLimit` counts the words that found it full).
QString editorLeftOutLinesText(const PlainList& list);

} // namespace WordLists
