#pragma once
// One run of a report: the template obtains the printer and the first page, then raises its
// events in a fixed order (margins, headers, footers, columns, border band, title, body) and
// ends the job. A derived report implements any of the events by registering a handler
// under the event's name in its constructor; an event without one is skipped.
#include "print/page.h"
#include "print/printer.h"
#include "print/printrequest.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>

class PuzzlePages;
class QWidget;

class ReportTemplate {
public:
    virtual ~ReportTemplate();

    // Runs the report once; with showDialog the user picks the printer in the print dialog,
    // without it the job starts on myPrinter as it is set (a printer chosen beforehand).
    // Returns at once, raising nothing, when no page comes (dialog cancelled, no printer).
    // An error raised by a handler ends the run there and passes to the caller.
    virtual void Run(bool showDialog, QWidget* parent);

    std::unique_ptr<Printer> myPrinter;

    // The names of the events, in the order Run raises them.
    static const std::vector<QString>& runOrder();

protected:
    // Registers the handler of an event by its declared name ("DefineMargins" …).
    void implement(const QString& event, std::function<void()> handler);
    std::unique_ptr<Page> myPage;

private:
    bool IsEventImplemented(const QString& name) const;
    friend class ReportTemplateTestAccess;
    std::map<QString, std::function<void()>> handlers_;
};

// The crossword report: every printout of the program is one run of it, of the print it is
// given (the description's defaults when made with none). Its body draws with the page
// routines it was made for, or, made without, with the routines in use when it draws (a
// platform::NilObjectError when there are none).
class CrosswordReport : public ReportTemplate {
public:
    CrosswordReport();
    CrosswordReport(PuzzlePages& pages, const PrintRequest::PrintDescription& print);

    void Event_DrawBody();
    void Event_DefineHeaders();
    void Event_DefineMargins();
    void Event_DefineFooters();
    void Event_DrawTitle();
    void Event_DefineColumns();
    void Event_DrawBord();

    // The report's page while it runs (tests read its state after a handler).
    Page* page() { return myPage.get(); }

private:
    PuzzlePages& pages() const;
    void solutionPage();
    PuzzlePages* pages_ = nullptr;
    PrintRequest::PrintDescription print_;
};
