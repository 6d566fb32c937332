// Every description of the gallery stands whole inside its area, which has no scroll bar:
// its last line above the frame's bottom edge, descenders and all.
#include "gallery/gallery_fixture.h"

#include "gallery/bevelbuttonreplacement.h"
#include "model/globals.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

namespace {

using Globals::Integer;

class GalleryDescriptions : public gallerytest::GalleryTest {};

// The bottom of the last laid-out line of the area's text, in the area's viewport, and the
// viewport's height.
std::pair<double, int> lastLineBottom(QTextEdit& field)
{
    QTextDocument& doc = *field.document();
    QTextBlock last = doc.lastBlock();
    while (last.isValid() && last.layout()->lineCount() == 0)
        last = last.previous();
    const QRectF block = doc.documentLayout()->blockBoundingRect(last);
    const QTextLine line = last.layout()->lineAt(last.layout()->lineCount() - 1);
    // Line rectangles run from the top of the ascent to the bottom of the descent.
    const double bottom = block.top() + line.y() + line.height() - field.verticalScrollBar()->value();
    return {bottom, field.viewport()->height()};
}

TEST_F(GalleryDescriptions, EveryDescriptionFitsItsArea)
{
    Globals::Pworksheet = 2;
    MenuWnd& w = MenuWnd::instance();
    w.show();
    QApplication::processEvents();
    int smaller = 0;
    for (Integer type = 2; type <= 13; ++type) {
        SCOPED_TRACE(type);
        w.buttonFor(type)->Action();
        QApplication::processEvents();
        QTextEdit& d = *w.DescriptionEF;
        const auto [bottom, height] = lastLineBottom(d);
        EXPECT_LE(bottom, height) << "the last line crosses the bottom edge";
        EXPECT_EQ(d.verticalScrollBar()->value(), 0) << "nothing scrolled out of the top";
        EXPECT_GE(d.font().pixelSize(), 8);
        if (d.font().pixelSize() < 12)
            ++smaller;
        // Set smaller only as far as needed: a pixel larger would not fit.
        if (d.font().pixelSize() < 12) {
            QTextDocument copy;
            copy.setPlainText(d.toPlainText());
            QFont f = d.font();
            f.setPixelSize(f.pixelSize() + 1);
            copy.setDefaultFont(f);
            copy.setTextWidth(d.viewport()->width());
            EXPECT_GT(copy.size().height(), d.viewport()->height());
        }
    }
    // The longest, Cartoon Jumble's, as the teacher sees it.
    w.buttonFor(10)->Action();
    QApplication::processEvents();
    gallerytest::writeDoc(w.grab().toImage(), QStringLiteral("gallery-cartoon-jumble.png"));
    // The short ones keep the area's own size.
    w.buttonFor(2)->Action();
    EXPECT_EQ(w.DescriptionEF->font().pixelSize(), 12);
    EXPECT_LT(smaller, 12);
}

} // namespace
