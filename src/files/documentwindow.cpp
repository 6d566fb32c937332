#include "files/documentwindow.h"

#include "platform/errors.h"

namespace {
DocumentWindow* g_window = nullptr;
} // namespace

DocumentWindow& DocumentWindow::instance()
{
    if (!g_window)
        throw platform::NilObjectError(QStringLiteral("There is no document window"));
    return *g_window;
}

bool DocumentWindow::exists() { return g_window != nullptr; }

DocumentWindow* DocumentWindow::set(DocumentWindow* window)
{
    DocumentWindow* before = g_window;
    g_window = window;
    return before;
}
