#pragma once
// Shared set-up of the puzzle-file tests: a small puzzle with words, clues, an unused word,
// a shape and a picture, fixtures, and a throwaway folder.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "model/globals.h"

#include <QByteArray>
#include <QColor>
#include <QFile>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

namespace filestest {

inline QString fixture(const QString& name) { return QStringLiteral(VPX_TEST_DATA "/files/") + name; }

inline QByteArray readAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

inline void writeAll(const QString& path, const QByteArray& data)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path;
    f.write(data);
}

// A 16 x 12 colour gradient, smooth enough for JPEG to keep it close.
inline QImage testPicture()
{
    QImage img(16, 12, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixelColor(x, y, QColor(40 + x * 10, 60 + y * 12, 200 - x * 5));
    return img;
}

// Largest difference of one colour channel between two images of the same size.
inline int maxChannelDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            worst = std::max({worst, std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                              std::abs(p.blue() - q.blue())});
        }
    return worst;
}

// The small 5 x 5 puzzle of the fixture "small-current.expected": CAT across and COW down
// from (1, 1), ZEBRA unused, the last row and column outside the shape, a stretched picture.
inline void makeSmallPuzzle()
{
    using namespace Globals;
    MainWindow1::instance().newfw();
    xzone = 5;
    yzone = 5;
    worksheet = 4; // the last printed type; files always say 1
    direction = 1;
    author = QStringLiteral("Ann Author");
    Puzzletitle = QStringLiteral("Printed title");
    instructions = QStringLiteral("Printed instructions");
    savepuzzletitle = QStringLiteral("Farm Animals");
    saveinstructions = QStringLiteral("Solve it.");
    applyshape = 1;
    for (int y = 1; y <= 5; ++y)
        for (int x = 1; x <= 5; ++x) {
            const bool outside = x == 5 || y == 5;
            grid(x, y) = outside ? 1 : 2;
            letter(x, y) = outside ? QStringLiteral("~") : QString();
        }
    letter(1, 1) = QStringLiteral("C");
    letter(2, 1) = QStringLiteral("A");
    letter(3, 1) = QStringLiteral("T");
    letter(1, 2) = QStringLiteral("O");
    letter(1, 3) = QStringLiteral("W");
    pletter.fill(QString());
    pletter(2, 2) = QStringLiteral("q");
    totalwords = 2;
    list(1) = QStringLiteral("CAT");
    listd(1) = 2;
    listx(1) = 1;
    listy(1) = 1;
    clist(1) = QStringLiteral("A pet");
    list(2) = QStringLiteral("COW");
    listd(2) = 1;
    listx(2) = 1;
    listy(2) = 1;
    clist(2) = QStringLiteral("Gives milk");
    wcnt = 3;
    words(1) = QStringLiteral("CAT");
    words(2) = QStringLiteral("COW");
    words(3) = QStringLiteral("ZEBRA");
    clues(1) = QStringLiteral("A pet");
    clues(2) = QStringLiteral("Gives milk");
    clues(3) = QStringLiteral("Striped");
    ucnt = 1;
    ulist(1) = QStringLiteral("ZEBRA");
    Playerpassword = QStringLiteral("sesame");
    gposition = 0;
    newbmp = 1;
    stretch = true;
    Clipart = std::make_shared<platform::Picture>(testPicture());
    gsavecrossword = true;
    srego = true;
    sarego = true;
}

// The file's lines before the picture tail (CR LF kept apart), and the tail after "*BMP*".
struct SplitFile {
    QList<QByteArray> lines;
    QByteArray jpeg;
    bool hasMarker = false;
};

inline SplitFile splitFile(const QByteArray& bytes)
{
    SplitFile s;
    QByteArray text = bytes;
    const qsizetype at = bytes.indexOf("*BMP*");
    if (at >= 0) {
        s.hasMarker = true;
        s.jpeg = bytes.mid(at + 5);
        text = bytes.left(at);
    }
    s.lines = text.split('\n');
    return s;
}

} // namespace filestest
