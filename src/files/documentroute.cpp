/*
 * Chooses a route by comparing the upper-cased name with fixed endings, so "a.vp6" gives
 * PuzzleFile, and a name that matches none of them gives Unknown.
 */
#include "files/documentroute.h"

DocumentRoute RouteOfDocument(const QString& fileName)
{
    const QString name = fileName.toUpper();
    auto ends = [&name](const char* ending) { return name.endsWith(QLatin1String(ending)); };
    if (ends(".VPPTEXT") || ends(".VPXTEXT") || ends(".VP6") || ends(".VP5") || ends(".VPX") || ends(".VPP"))
        return DocumentRoute::PuzzleFile;
    if (ends(".SVP") || ends(".SVPTEXT") || ends(".VPS"))
        return DocumentRoute::ShapeFile;
    if (ends(".TXT"))
        return DocumentRoute::WordList;
    return DocumentRoute::Unknown;
}
