#pragma once
// The dictionary search window: searches the dictionary of the chosen language (or a custom
// one) by pattern and hands the words found, with or without their definitions as clues, to
// the puzzle type being built.
#include "dictionary/dictsearchwindow.h"

class DictWnd : public DictSearchWindow {
public:
    // The live window, created (controls, language popup, opening step) when there is none.
    static DictWnd& instance();
    static bool exists();

    // Shows the window modally within `parent` (through the dialog seam).
    void ShowModalWithin(QWidget* parent);

    // Opens a custom text dictionary ("WORD : CLUE" per line) in place of the built-in one.
    void OpenButton_Action();
    // Hands the found words to the puzzle type in Globals::worksheet.
    void UseButton_Action();
    void SaveList_Action();

protected:
    void forgetInstance() override;

private:
    explicit DictWnd(QWidget* parent);
    // True when found words are waiting and every row to be read is there; otherwise the
    // refusal or failure message has been shown and nothing has changed.
    bool FoundWordsReady();
    // The hand-over of each kind of puzzle type (dictwnd_handover.cpp).
    void UseForCrossword();
    void UseForCrosswordVariant(); // 2 communicative, 4 no-peeky
    void UseForClueless();         // 3
    void UseForFindAWord();        // 5, 6, 7
    void UseForListPuzzle();       // 8 to 13
};
