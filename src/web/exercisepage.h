#pragma once
// The two older exercise pages: one HTML file whose head script holds the puzzle as arrays
// and draws it into two frames, where the solver types whole answers clue by clue and
// checks the grid for a score. Both pages come from one fixed page text (a resource) with
// the slots below filled in; what tells the two apart is an ExerciseVariant.
#include <QString>
#include <QStringList>

#include <vector>

namespace WebPages {

// What one kind of exercise page fills into the slots of the fixed page text, each in the
// form its place needs: the exercise page escapes the puzzle's texts when it builds its
// variant, the playable page's texts are fixed and go in as they stand.
struct ExerciseVariant {
    QString saveFilter;       // the save dialog's file filter
    QString author;           // the author meta's content (attribute text)
    QString windowTitle;      // the title element (markup)
    QString exerciseTitle;    // script string bodies of texts the script writes as markup:
    QString subtitle;         //   the title row, the smaller line under it
    QString instructions;     //   and the first text of the top frame
    QString correct;          // script string bodies of the check's messages
    QString incorrect;
    QString scoreIs;
    QString titleRowColour;   // six hexadecimal digits each
    QString panelColour;      // grid cell, button rows and feedback row
    QString frameRows;        // the frameset's rows
    QStringList framesetNote; // comment lines before the frameset
    QString clueLineEnd;      // after the closing apostrophe of an A or D line
    bool answerLengths = false; // plain clues get " (n)" when Globals::answerlength is on
};

// The variants as the puzzle state has them now: the exercise page carries the puzzle's
// title, author, instructions and colours; the playable one fixed texts of its own.
ExerciseVariant exerciseVariant();
ExerciseVariant playableVariant();

// The page's lines for the numbered crossword in the shared state; `clueTexts`[k] is the
// clue text of placed word k. Clue texts, which the script writes into a frame as markup,
// are HTML-escaped and then written as script strings; letters are script strings.
QStringList exercisePage(const ExerciseVariant& variant, const std::vector<QString>& clueTexts);

// The whole export for the variant that `variant` builds: the puzzle type and word checks,
// the save dialog, the page and the remembered folder. True when the page was written;
// a failed write has shown "File Saving Error".
bool exportExercisePage(ExerciseVariant (*variant)());

} // namespace WebPages
