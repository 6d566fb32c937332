// Whether a face draws a letter is found by drawing it: a face's character map may claim a
// letter it draws as a blank.
#include "platform/screenfont.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>
#include <QRawFont>

namespace {

const QString kTones = QStringLiteral("ǎǐǒǔǚ");

TEST(ScreenFont, AFaceThatClaimsTheTonesAndDrawsNothingIsFound)
{
    // Asked by its own name, which a Chinese locale lists in Chinese.
    const QString face = QStringLiteral("WenQuanYi Micro Hei");
    if (QRawFont::fromFont(QFont(face)).familyName() != face)
        GTEST_SKIP() << "no " << face.toStdString();
    QFont f(face);
    f.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont raw = QRawFont::fromFont(f);
    for (const QChar c : kTones)
        ASSERT_TRUE(raw.supportsCharacter(c)) << "its map claims every one";
    EXPECT_EQ(platform::blankLetters(QFont(face), kTones + QStringLiteral("aā中")), kTones);
    // Blanks where the face is drawn as it stands, spaces are no blanks.
    EXPECT_EQ(platform::blankLetters(QFont(face), QStringLiteral("S h ǔ")), QStringLiteral("ǔ"));
}

TEST(ScreenFont, TheStandInFacesDrawEveryLetter)
{
    int seen = 0;
    // Each has the tones of its own, whatever the locale's fallback would draw.
    for (const char* name : {"DejaVu Sans", "Liberation Sans"}) {
        const QString face = QString::fromLatin1(name);
        if (!QFontDatabase::hasFamily(face))
            continue;
        ++seen;
        EXPECT_EQ(platform::blankLetters(QFont(face), kTones), QString()) << name;
    }
    EXPECT_GT(seen, 0);
    // A face that draws the tones is found, and one passed over is not given.
    const QString found = platform::faceDrawing(kTones);
    ASSERT_FALSE(found.isEmpty());
    EXPECT_EQ(platform::blankLetters(QFont(found), kTones), QString());
    EXPECT_NE(platform::faceDrawing(kTones, {found}), found);
    // No face draws a letter of the private use area.
    EXPECT_EQ(platform::faceDrawing(QString(QChar(0xE000))), QString());
}

TEST(ScreenFont, AnApplicationFontThatDrawsEveryLetterIsLeftAsItIs)
{
    if (!QFontDatabase::hasFamily(QStringLiteral("DejaVu Sans")))
        GTEST_SKIP() << "no DejaVu Sans";
    const QFont saved = QApplication::font();
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans")));
    EXPECT_EQ(platform::makeApplicationFontDraw(), QString());
    EXPECT_EQ(QApplication::font().families(), QStringList{QStringLiteral("DejaVu Sans")});
    QApplication::setFont(saved);
}

} // namespace
