// The three-column clue lists: Across then Down through one flow of narrow columns 170 units
// apart on a bare graphics context, continued on new sheets (or preview pictures). Nothing in
// the program selects this layout; it stands beside the one- and two-column lists.
//
// An entry taller than a whole column of a later sheet is drawn at the column's top anyway,
// so the flow always moves on and never opens sheets without end.
#include "print/puzzlepages.h"
#include "model/globals.h"
#include "platform/errors.h"
#include "platform/eventloop.h"
#include "print/cluetexts.h"
#include "print/itrunc.h"

#include <cmath>

namespace {
// Moves one cursor through the columns for both lists. run() sets the sheet's limits, builds the
// texts and draws the headings; list() places the entries and calls columnBreak() whenever one
// does not fit. An object serves a single run.
class ThreeColumnFlow {
public:
    ThreeColumnFlow(PuzzlePages& w, platform::Graphics& g, const PrintRequest::PrintDescription& d)
        : w_(w), g_(&g), d_(d)
    {
    }

    Globals::Integer run();

private:
    QColor heading() const { return d_.colour ? Globals::WordlistHeadingColour : QColor(0, 0, 0); }
    QColor entry() const { return d_.colour ? Globals::WordlistColour : QColor(0, 0, 0); }
    QColor border() const { return d_.colour ? Globals::BorderColour : QColor(0, 0, 0); }
    // False when the list must end at once (the fifth preview page).
    bool columnBreak();
    // False when the list ended early.
    bool list(Globals::Integer count, const platform::Array1<Globals::Integer, 200>& numbers,
              const platform::Array1<Globals::Integer, 200>& words);

    PuzzlePages& w_;
    // A pointer because a preview turns it to the next picture in columnBreak(), so all drawing
    // must go through it and not through the context the run began with.
    platform::Graphics* g_;
    const PrintRequest::PrintDescription& d_;
    std::vector<QString> texts_;
    int x_ = 0, y_ = 0, top_ = 0;
    // True from a column break until the first entry is drawn in that column.
    bool freshColumn_ = false;
};

// On a width of 550 the text columns start at 20, 190 and 360; the next step gives 530, which is
// past 520, so a new sheet begins at 20 again.
bool ThreeColumnFlow::columnBreak()
{
    using namespace Globals;
    // Read before pcnt is raised: the first sheet's further columns start at top_, level with the
    // Across heading, those of later sheets at 50.
    y_ = w_.pcnt == 1 ? top_ : 50;
    x_ += 170;
    if (x_ > 520) {
        x_ = itrunc(20 + (g_->Width() - 550) / 2);
        if (preview == 0)
            g_->NextPage();
        w_.pcnt += 1;
        if (preview == 1) {
            // Not reset in this class, so the value on entry decides which picture comes next:
            // from 0 the first new sheet goes to tempic, from 1 to tempic2.
            totalpages += 1;
            switch (totalpages) {
            case 1: g_ = &platform::deref(tempic, "tempic").graphics(); break;
            case 2: g_ = &platform::deref(tempic2, "tempic2").graphics(); break;
            case 3: g_ = &platform::deref(tempic3, "tempic3").graphics(); break;
            case 4: g_ = &platform::deref(tempic4, "tempic4").graphics(); break;
            case 5: return false;
            default: break;
            }
        }
        g_->ForeColor = border();
        if (d_.border)
            g_->DrawRoundRect(1, 1, g_->Width() - 30, g_->Height() - 30, 20, 20);
        y_ = 50;
    }
    // Set again because the border changed the colour and g_ may now be another picture with
    // settings of its own.
    g_->ForeColor = entry();
    g_->TextSize = static_cast<double>(d_.clueSize);
    freshColumn_ = true;
    return true;
}

// n advances only once its entry is drawn or found empty; after a break the same entry is tried
// again in the new column.
bool ThreeColumnFlow::list(Globals::Integer count, const platform::Array1<Globals::Integer, 200>& numbers,
                           const platform::Array1<Globals::Integer, 200>& words)
{
    using namespace Globals;
    for (Integer n = 1; n <= count;) {
        const Integer k = words(n);
        const QString e = PrintLists::entryText3(d_, Globals::list(k), texts_.at(static_cast<size_t>(k)));
        bool drawn = false;
        if (!e.isEmpty()) {
            const double h = g_->StringHeight(e, 140);
            const bool tooTallAnywhere = freshColumn_ && y_ == 50;
            // With pagebottom 1065, an entry 30 high fits at 1030 (1062) but not at 1040 (1072).
            // One too tall for the first sheet moves on until it meets a fresh column at 50.
            if (itrunc(h + y_ + 2) > w_.pagebottom && !tooTallAnywhere) {
                if (!columnBreak())
                    return false;
                continue;
            }
            const QString number = QString::number(numbers(n)) + QStringLiteral(". ");
            // The number has just the 20 units left of the text. The clue size must be back before
            // the text is drawn, since h was measured in it.
            if (d_.clueSize == 16)
                g_->TextSize = 12;
            g_->ForeColor = heading();
            g_->DrawString(number, x_ - 20, y_);
            g_->TextSize = static_cast<double>(d_.clueSize);
            g_->ForeColor = entry();
            g_->DrawString(e, x_, y_, 140);
            y_ = itrunc(g_->StringHeight(e, 140) + y_ + 2);
            freshColumn_ = false;
            drawn = true;
        }
        // Only for an empty entry, which takes neither number nor height. A drawn one may end past
        // the bottom, and breaking here would draw it twice.
        if (!drawn && y_ > w_.pagebottom) {
            if (!columnBreak())
                return false;
            continue;
        }
        platform::yieldToEventLoop();
        ++n;
    }
    return true;
}

Globals::Integer ThreeColumnFlow::run()
{
    using namespace Globals;
    w_.pcnt = 1;
    w_.pagebottom = d_.footer ? itrunc(g_->Height() - 35) : itrunc(g_->Height() - 25);
    const Integer n = std::clamp<Integer>(totalwords, 0, 200);
    texts_.assign(static_cast<size_t>(n) + 1, QString());
    // Clue style 1 does not number the grid here, so ac, aq, acl and dc, dq, dcl must already hold
    // the crossword's numbering.
    if (d_.clueStyle == 2 || d_.clueStyle == 3) {
        w_.cluenum();
        w_.ScrambleCross(d_.clueStyle);
    }
    for (Integer k = 1; k <= n; ++k) {
        if (d_.clueStyle == 1)
            texts_[static_cast<size_t>(k)] = clist(k);
        else if (d_.clueStyle == 2 || d_.clueStyle == 3)
            texts_[static_cast<size_t>(k)] = anagram(k);
        platform::yieldToEventLoop();
    }
    g_->TextFont = d_.clueFont;
    g_->TextSize = 12;
    g_->ForeColor = heading();
    const int t = d_.instructions.isEmpty() ? 100 : 140;
    // Each grid row after the first adds 20 scaled units: 15 rows at scale 1 without instructions
    // give 100 + 280 = 380, and the first entry goes to 400.
    top_ = itrunc(t + static_cast<double>((yzone - 1) * 20) * scalecrossy);
    g_->Underline = true;
    g_->DrawString(d_.acrossTitle, itrunc(20 + (g_->Width() - 520) / 2), top_, 140);
    g_->Underline = false;
    g_->ForeColor = entry();
    y_ = top_ + 20;
    x_ = itrunc(20 + (g_->Width() - 550) / 2);
    g_->TextFont = d_.clueFont;
    g_->TextSize = static_cast<double>(d_.clueSize);

    const bool acrossWhole = list(ac, aq, acl);
    (void)acrossWhole; // the Down part follows even when the Across list ended early
    g_->ForeColor = heading();
    g_->TextSize = 12;
    g_->Underline = true;
    // Leaves a blank gap as high as the title: from 600, a title 14 high is drawn at 616 and the
    // entries go on at 632.
    const int y1 = itrunc(g_->StringHeight(d_.downTitle, 140) + y_ + 2);
    g_->DrawString(d_.downTitle, x_, y1, 140);
    g_->Underline = false;
    y_ = itrunc(g_->StringHeight(d_.downTitle, 140) + y1 + 2);
    g_->ForeColor = entry();
    g_->TextFont = d_.clueFont;
    g_->TextSize = static_cast<double>(d_.clueSize);
    freshColumn_ = false;
    list(dc, dq, dcl);
    return y_;
}
} // namespace

Globals::Integer PuzzlePages::printcrossclues31(platform::Graphics& g, const PrintRequest::PrintDescription& d)
{
    return ThreeColumnFlow(*this, g, d).run();
}
