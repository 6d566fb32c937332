/*
 * Drives a report by event name: handlers registered in a map are looked up in one fixed list,
 * between the start and the end of a print job.
 */
#include "print/reporttemplate.h"

ReportTemplate::~ReportTemplate() = default;

const std::vector<QString>& ReportTemplate::runOrder()
{
    // Columns are defined before anything is drawn, and the border before the title.
    static const std::vector<QString> order = {
        QStringLiteral("DefineMargins"), QStringLiteral("DefineHeaders"), QStringLiteral("DefineFooters"),
        QStringLiteral("DefineColumns"), QStringLiteral("DrawBord"),      QStringLiteral("DrawTitle"),
        QStringLiteral("DrawBody")};
    return order;
}

void ReportTemplate::implement(const QString& event, std::function<void()> handler)
{
    // A second handler for the same name replaces the first; a name that runOrder lacks is stored
    // but never raised.
    handlers_[event] = std::move(handler);
}

bool ReportTemplate::IsEventImplemented(const QString& name) const { return handlers_.count(name) > 0; }

void ReportTemplate::Run(bool showDialog, QWidget* parent)
{
    if (!myPrinter)
        myPrinter = std::make_unique<Printer>(QString());
    // Destroys an earlier run's page before the next job starts; the assignment alone would drop
    // it only afterwards.
    myPage.reset();
    myPage = showDialog ? myPrinter->StartPrintingWithDialog(parent) : myPrinter->StartPrinting();
    if (!myPage)
        return;
    for (const QString& event : runOrder())
        if (IsEventImplemented(event))
            handlers_.at(event)();
    // Run does not release myPage here, so page() still answers it after the job.
    myPrinter->EndPrinting();
}
