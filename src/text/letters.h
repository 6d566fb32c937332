#pragma once
// Letters as the grids and the hints count them: one character each, never half of a
// surrogate pair or an accent apart from its letter.
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

namespace Letters {

// The text as words are read from it: cleaned (see `cleaned`), then composed (NFC), so that a
// letter saved as its base and a combining accent becomes the one character that holds both,
// as a grid cell must, even where an invisible character stood between them.
QString composed(const QString& text);

// Clean text composed by `compose` (composing to NFC) a piece at a time: the pieces are cut
// only where no character joins or is reordered across the cut, and are each a few hundred
// characters long, or no longer than a letter with its marks, and each is handed over with
// its marks already in the order composing puts them in, so that the work grows with the
// length of the text however many letters and accents one line holds. `composed` hands it
// the composing of Qt.
QString composedInPieces(QStringView clean, const std::function<QString(QStringView)>& compose);

// The text without the invisible format characters that pasting from web pages and word
// processors brings (zero-width space and joiners, soft hyphen, byte-order mark, direction
// marks and overrides) and without the C1 control characters (U+0080..U+009F, which text
// decoded as Latin-1 brings), and with every other kind of space or line separator (no-break
// space, U+2028, U+0085 ...) made a blank, so that a word holding one is split or dropped as a
// word with a blank is. TAB, CR, LF and the other controls below U+0080 stay: the readers cut
// lines and fields at them, and drop a word that holds one.
QString cleaned(const QString& text);

// True for a control or layout character, which is no letter: a C0 or C1 control (TAB, NEL,
// U+0001 ...), DEL, an invisible format character, a no-break or other space but the blank,
// a line or paragraph separator.
bool isControlOrLayout(QChar c);

// True when the text holds a character no grid cell can hold: a combining mark that
// composing could not join to its letter, a Hangul jamo that composing could not join to its
// syllable (drawn beside another one, it would join that one instead), a character beyond
// the Basic Multilingual Plane (two UTF-16 units), or a control or layout character
// (isControlOrLayout). The blank is left to the readers, which split or drop a word at it.
bool holdsNonCellCharacter(const QString& text);

// How a language pairs its small letters with its capitals. Turkish and Azerbaijani pair i
// with İ and ı with I; every other language pairs i with I (and has no ı or İ of its own).
enum class CaseRule { Common, Turkish };

// The rule that cases `text` written for the print language `language` (a language code:
// "tr", "de", "Default", empty for none): Turkish where the language is Turkish or
// Azerbaijani, where the system's locale is, or where the text itself holds ı or İ (no
// other language writes them); the common rule otherwise. The one place the rule is chosen.
CaseRule caseRule(const QString& language, QStringView text = {});

// The text in upper (lower) case one character at a time: a character whose other case is
// longer (ß, whose capitals are SS) stays as it is, so a word keeps one letter per cell.
// Greek ΐ and ΰ, which have no capital of one character, take the capitals Ϊ and Ϋ (their
// tonos goes, as in every Greek word in capitals); every other tonos stays as typed. In lower
// case a word is lower-cased as a word: a Σ that ends one is ς (ΉΛΙΟΣ, ήλιος), one inside it
// σ. The rule is the one given, or caseRule's for the language and the text, or, with
// neither, caseRule's for no print language (the system's locale and the text decide).
QString upperLetters(const QString& text, CaseRule rule);
QString lowerLetters(const QString& text, CaseRule rule);
QString upperLetters(const QString& text, const QString& language);
QString lowerLetters(const QString& text, const QString& language);
QString upperLetters(const QString& text);
QString lowerLetters(const QString& text);

// The text in capitals as a key compares it: fully (Straße is STRASSE), by the rule (iki is
// İKİ under the Turkish rule), ΐ and ΰ as upperLetters writes them, so that a word and its
// spelling in capitals have one key.
QString upperKey(const QString& text, CaseRule rule);

// Test seam: the locale identifier ("tr_TR") that caseRule takes for the system's; empty
// for the system's own.
void setCaseLocale(const QString& localeId);

// The letters of a word in order: each character with the combining marks that follow it,
// a surrogate pair whole.
QStringList letterUnits(const QString& word);

} // namespace Letters
