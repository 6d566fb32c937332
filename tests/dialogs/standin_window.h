#pragma once
// A document window for the tests of the windows below the main window: it keeps the name of
// every request it gets, and has controls of its own for them to fill.
#include "model/documentwindow.h"
#include "model/globals.h"
#include "platform/controls.h"

#include <QStringList>
#include <QWidget>

#include <initializer_list>
#include <memory>

namespace vpxtest {

// A document window that keeps what it is asked, with controls of its own.
class StandInWindow : public DocumentWindow {
public:
    StandInWindow()
    {
        for (QWidget* w : std::initializer_list<QWidget*>{&placed, &unused, &tabs, &clue, &size, &entry, &grid})
            w->setParent(frame.get());
        tabs.addTab(new QWidget(), QStringLiteral("Word List (0)"));
        tabs.addTab(new QWidget(), QStringLiteral("Unused (0)"));
    }
    QStringList calls;
    std::unique_ptr<QWidget> frame = std::make_unique<QWidget>();
    platform::ListBox placed, unused;
    platform::TabPanel tabs;
    platform::TextField clue, size, entry;
    platform::Canvas grid;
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
    platform::ListBox& placedList() override { return placed; }
    platform::ListBox& unusedList() override { return unused; }
    platform::TabPanel& listTabs() override { return tabs; }
    platform::TextField& clueField() override { return clue; }
    platform::TextField& sizeField() override { return size; }
    platform::TextField& wordEntry() override { return entry; }
    platform::Canvas& gridView() override { return grid; }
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
        unused.RemoveRow(row);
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
