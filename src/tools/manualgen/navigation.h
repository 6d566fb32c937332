#pragma once
// The PDF's own navigation added to a written file: the outline (bookmarks) of its chapters
// and sections, and links from the contents' entries to their pages. Qt's PDF writer makes
// neither; the file it wrote is opened with qpdf, given them, and written again.
#include <QByteArray>
#include <QRectF>
#include <QString>

#include <vector>

namespace navigation {

// A place on a page: the page (from 0) and the height above the page's foot, in points.
struct Target {
    int page = 0;
    double top = 0;
};

// One entry of the outline; `level` 1 is a top entry, 2 one under the last entry of level 1.
struct Bookmark {
    QString title;
    int level = 1;
    Target target;
};

// A clickable area of `page` (from 0) in the page's points, y upwards, taking the reader to `target`.
struct Link {
    int page = 0;
    QRectF area;
    Target target;
};

// `pdf` with the outline and the links; shown with the outline open. On a failure returns an
// empty array and says why in `error`.
QByteArray addNavigation(const QByteArray& pdf, const std::vector<Bookmark>& outline, const std::vector<Link>& links,
                         QString* error);

} // namespace navigation
