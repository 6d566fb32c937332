#include "dialogs/printoptionrules.h"

#include "model/messages.h"
#include "text/app.h"

namespace PrintOptionRules {

namespace {

struct SizeRow {
    Globals::Integer size;
    int fieldLimit;
    int longest;
};

// At 20, 18 and 16 points the field takes more than fits on the page: OK refuses the rest.
constexpr SizeRow kSizes[] = {
    {32, 32, 32}, {28, 36, 36}, {24, 40, 40}, {20, 44, 40}, {18, 48, 42}, {16, 52, 48},
};
constexpr int kDefaultLimit = 32;

const SizeRow* rowOf(Globals::Integer size)
{
    for (const SizeRow& r : kSizes)
        if (r.size == size)
            return &r;
    return nullptr;
}

} // namespace

int titleFieldLimit(Globals::Integer titlesize)
{
    const SizeRow* r = rowOf(titlesize);
    return r ? r->fieldLimit : kDefaultLimit;
}

int longestTitle(Globals::Integer titlesize)
{
    const SizeRow* r = rowOf(titlesize);
    return r ? r->longest : kDefaultLimit;
}

bool titleFits(const QString& title, Globals::Integer titlesize)
{
    return title.size() <= longestTitle(titlesize);
}

void showTitleTooLong()
{
    Globals::MessageOkCancel(App::kHeadingSize(), App::kHeadingSize1(), QString());
}

QString cleanInstructions(const QString& text)
{
    QString out = text;
    out.replace(QChar(13), QChar(' '));
    return out;
}

SavedFlags saveFlags()
{
    SavedFlags s;
    s.oldx = Globals::printpuzzle;
    s.oldy = Globals::printborder;
    s.oldz = Globals::printclues;
    s.olds = Globals::printsolution;
    return s;
}

void restoreFlags(const SavedFlags& saved)
{
    Globals::printpuzzle = saved.oldx;
    Globals::printborder = saved.oldy;
    Globals::printclues = saved.oldz;
    Globals::printsolution = saved.olds;
    Globals::worksheet = 1;
}

bool checkPuzzle(bool secondGrid)
{
    const Globals::Integer placed = secondGrid ? Globals::ftotalwords : Globals::totalwords;
    if (placed > 0)
        return true;
    Globals::MessageOkCancel(App::kPrintErrorMsg(), App::kPrintErrorMsg1(), QString());
    return false;
}

void resetClueStyle() { Globals::wordlisttype = 1; }

} // namespace PrintOptionRules
