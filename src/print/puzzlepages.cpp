#include "print/puzzlepages.h"

#include "model/globals.h"
#include "platform/errors.h"
#include "model/fillerletters.h"

namespace {
// The routines in use; each one made stands in front of the one before it until it goes.
PuzzlePages* g_current = nullptr;
} // namespace

PuzzlePages::PuzzlePages(PageWindow* window) : window_(window), previous_(g_current) { g_current = this; }

PuzzlePages::~PuzzlePages()
{
    if (g_current == this)
        g_current = previous_;
}

PuzzlePages& PuzzlePages::instance()
{
    if (!g_current)
        throw platform::NilObjectError(QStringLiteral("PuzzlePages is nil"));
    return *g_current;
}

bool PuzzlePages::exists() { return g_current != nullptr; }

void PuzzlePages::fillletters() { FillerLetters::draw(); }
