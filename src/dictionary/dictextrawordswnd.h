#pragma once
// The extra-words window: the twin of the dictionary search window whose Add button appends
// the words found to the current crossword's word list and rebuilds the crossword.
#include "dictionary/dictsearchwindow.h"

class DictExtraWordsWnd : public DictSearchWindow {
public:
    static DictExtraWordsWnd& instance();
    static bool exists();

    // The plain show call: the window is modal, the caller does not wait for it.
    void Show();

    void UseButton_Action();

protected:
    void forgetInstance() override;

private:
    explicit DictExtraWordsWnd(QWidget* parent);
};
