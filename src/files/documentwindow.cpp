/*
 * Holds one pointer to the registered window without owning it: set swaps it and deletes neither
 * window, so a caller can later put the earlier one back.
 */
#include "files/documentwindow.h"

#include "platform/errors.h"

namespace {
DocumentWindow* g_documentWindow = nullptr;
} // namespace

DocumentWindow& DocumentWindow::instance()
{
    if (!g_documentWindow)
        throw platform::NilObjectError(QStringLiteral("There is no document window"));
    return *g_documentWindow;
}

bool DocumentWindow::exists() { return g_documentWindow != nullptr; }

DocumentWindow* DocumentWindow::set(DocumentWindow* window)
{
    DocumentWindow* before = g_documentWindow;
    g_documentWindow = window;
    return before;
}
