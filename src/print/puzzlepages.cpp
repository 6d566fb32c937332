#include "print/puzzlepages.h"

#include "model/globals.h"
#include "platform/errors.h"
#include "model/fillerletters.h"

#include <algorithm>
#include <vector>

namespace {
// The routines alive, in the order they were made; each one leaves the list wherever it stands
// when it goes, so the last entry is always one that is still alive. The list itself is never
// destroyed, so routines that outlive the program's statics can still leave it.
std::vector<PuzzlePages*>& alive()
{
    static auto* pages = new std::vector<PuzzlePages*>;
    return *pages;
}
} // namespace

PuzzlePages::PuzzlePages(PageWindow* window) : window_(window) { alive().push_back(this); }

PuzzlePages::~PuzzlePages()
{
    auto& pages = alive();
    pages.erase(std::remove(pages.begin(), pages.end(), this), pages.end());
}

PuzzlePages& PuzzlePages::instance()
{
    if (alive().empty())
        throw platform::NilObjectError(QStringLiteral("PuzzlePages is nil"));
    return *alive().back();
}

bool PuzzlePages::exists() { return !alive().empty(); }

void PuzzlePages::fillletters() { FillerLetters::draw(); }
