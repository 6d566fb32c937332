#pragma once
// A document window for the tests of the windows below the main window: it keeps the name of
// every request it gets, and what it is handed to show, as data (it has no controls: what
// passes through the interface is rows, texts and requests).
#include "files/documentwindow.h"
#include "model/globals.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace vpxtest {

// A document window that keeps what it is asked and what it is told to show.
class StandInWindow : public DocumentWindow {
public:
    QStringList calls;
    std::unique_ptr<QWidget> frame = std::make_unique<QWidget>();
    QStringList placed, unused;
    QString placedCaption = QStringLiteral("Word List (0)"), unusedCaption = QStringLiteral("Unused (0)");
    int selected = -1; // the placed row chosen last, -1 for none
    QString clue, size, entry;
    bool exports = false, webPage = false, removeGraphic = false;

    QWidget* widget() override { return frame.get(); }
    void newPuzzle() override { calls << "newPuzzle"; }
    void enableMenuItems() override { calls << "enableMenuItems"; }
    void highlightWord() override { calls << "highlightWord"; }
    bool menuCommand(const QString& name) override
    {
        calls << "menuCommand " + name;
        return true;
    }
    QStringList rows(WordList list) override { return list == WordList::Placed ? placed : unused; }
    void showRows(WordList list, const QStringList& rows) override
    {
        (list == WordList::Placed ? placed : unused) = rows;
        if (list == WordList::Placed)
            selected = -1;
    }
    void showCaption(WordList list, const QString& caption) override
    {
        (list == WordList::Placed ? placedCaption : unusedCaption) = caption;
    }
    void selectPlacedRow(int row) override { selected = row >= 0 && row < placed.size() ? row : -1; }
    void showText(Field field, const QString& text) override
    {
        (field == Field::Clue ? clue : field == Field::Size ? size : entry) = text;
    }
    void giveFocus(Focus where) override
    {
        calls << (where == Focus::PlacedList ? "focus placed list" : "focus word entry");
    }
    void redraw(View view) override { calls << (view == View::Grid ? "redraw grid" : "redraw lists"); }
    void repaintNow(View view) override { calls << (view == View::Grid ? "repaint grid" : "repaint lists"); }
    void setOffered(Offer what, bool on) override
    {
        (what == Offer::ListExports ? exports : what == Offer::WebPage ? webPage : removeGraphic) = on;
    }
    void enableMenuItem(const QString& name, bool on) override
    {
        calls << QStringLiteral("enableMenuItem %1 %2").arg(name).arg(on ? "on" : "off");
    }
    void gridResized() override { calls << QStringLiteral("gridResized %1 x %2").arg(Globals::xzone).arg(Globals::yzone); }
    void takeUnusedRow(int row) override
    {
        calls << QStringLiteral("takeUnusedRow %1").arg(row);
        unused.removeAt(row);
    }
    void restorePlacement() override { calls << "restorePlacement"; }
    void renderGrid() override { calls << "renderGrid"; }
    void placeGraphic() override { calls << "placeGraphic"; }
    void showSaveNotice() override { calls << "showSaveNotice"; }
    void showImportPreview() override { calls << "showImportPreview"; }
    bool savePrompt() override
    {
        calls << "savePrompt";
        return true;
    }
    void showWordSources() override { calls << "showWordSources"; }
};

// Registers a document window for the life of the object, and puts the one before it back.
class RegisteredWindow {
public:
    explicit RegisteredWindow(DocumentWindow* window) : before_(DocumentWindow::set(window)) {}
    ~RegisteredWindow() { DocumentWindow::set(before_); }
    RegisteredWindow(const RegisteredWindow&) = delete;
    RegisteredWindow& operator=(const RegisteredWindow&) = delete;

private:
    DocumentWindow* before_;
};

} // namespace vpxtest
