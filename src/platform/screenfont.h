#pragma once
// The letters the screen draws. A face may claim a character in its map and draw nothing for
// it (WenQuanYi Micro Hei's pinyin third tones); Qt then asks no other face, since it falls
// back only for the characters a face does not claim. Whether a face draws a letter is
// therefore read from the glyph it gives the letter, never from the face's map: a glyph stored
// with no outline draws nothing (that is how a face leaves a letter it claims undrawn), one
// whose data holds a contour draws it, and a glyph those entries do not settle is drawn.
#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// The letters the windows are checked on: every accented Latin letter of the languages the
// program reads and prints (pinyin's four tones and ü's, Vietnamese's stacked marks), Greek
// and Cyrillic.
const QString& screenLetters();

// The characters of `letters` that `font` draws without ink, in their order: those its first
// face claims and draws as blanks, and those it leaves to a face it falls back on that draws
// them as blanks.
QString blankLetters(const QFont& font, const QString& letters);

// The face, among those installed and not passed over, that claims and draws every character
// of `letters` with ink and draws none of `checkedToo` as a blank, the common sans faces
// first; empty when none does.
QString faceDrawing(const QString& letters, const QStringList& passOver = {}, const QString& checkedToo = {});

// Makes the application font draw every one of `letters`: where its first face draws some
// as blanks, a face that draws them goes first, and the font's own families stay behind it
// for what that face lacks (a CJK face then draws the Han characters still); where only the
// face it falls back on does, a face that draws them goes second, before that fallback.
// Returns the face put in; empty where none was needed or none draws them.
QString makeApplicationFontDraw(const QString& letters = screenLetters());

} // namespace platform
