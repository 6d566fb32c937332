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
        // Set smaller only as far as needed: a pixel larger would not fit. One that fits at
        // the area's own 12 pixels, in the face drawn, keeps them.
        const auto fitsAt = [&d](int pixels) {
            QTextDocument copy;
            copy.setPlainText(d.toPlainText());
            QFont f = d.font();
            f.setPixelSize(pixels);
            copy.setDefaultFont(f);
            copy.setTextWidth(d.viewport()->width());
            return copy.size().height() <= d.viewport()->height();
        };
        EXPECT_LE(d.font().pixelSize(), 12);
        if (d.font().pixelSize() < 12) {
            EXPECT_FALSE(fitsAt(d.font().pixelSize() + 1));
        }
        EXPECT_EQ(d.font().pixelSize() == 12, fitsAt(12)) << "fits at 12 pixels: " << fitsAt(12);
    }
    // The longest, Cartoon Jumble's, as the teacher sees it.
    w.buttonFor(10)->Action();
    QApplication::processEvents();
    gallerytest::writeDoc(w.grab().toImage(), QStringLiteral("gallery-cartoon-jumble.png"));
    EXPECT_LT(smaller, 12);
}

} // namespace
