// Every letter on screen is drawn, whatever face the locale gives the window: a face that
// claims a letter and draws nothing for it stands behind one that draws it. Read from the
// real clue field as it paints, not from any face's character map.
#include "common/testing.h"

#include "mainwindow/mainwindow1.h"
#include "platform/screenfont.h"

#include <QApplication>
#include <QLocale>
#include <QRawFont>

namespace {

// The face fontconfig gives the default sans font under a Chinese locale here.
const QString kChineseFace = QStringLiteral("WenQuanYi Micro Hei");

class ScreenLetters : public vpxtest::ProgramTest {
protected:
    void SetUp() override
    {
        ProgramTest::SetUp();
        saved_ = QApplication::font();
        if (QLocale::system().language() != QLocale::Chinese) {
            // Under another locale the face a Chinese one gives is made the application font
            // here, and the start-up's choice is made again over it.
            if (QRawFont::fromFont(QFont(kChineseFace)).familyName() != kChineseFace)
                GTEST_SKIP() << "no " << kChineseFace.toStdString();
            QApplication::setFont(QFont(kChineseFace));
            platform::makeApplicationFontDraw();
        }
        MainWindow1& w = MainWindow1::instance();
        w.show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        MainWindow1::instance().CurrentClueEF->SetText(QString());
        QApplication::setFont(saved_);
        ProgramTest::TearDown();
    }

    // The clue field as it paints with `text` in it.
    static QImage clueShowing(const QString& text)
    {
        platform::TextField* field = MainWindow1::instance().CurrentClueEF;
        field->SetText(text);
        field->setCursorPosition(0);
        QApplication::processEvents();
        return field->grab().toImage();
    }

    QFont saved_;
};

TEST_F(ScreenLetters, TheClueFieldDrawsEveryPinyinToneAndTheHanCharacters)
{
    // The meaning of 四川 as the dictionary gives it, the third tones among the others.
    const QString clue = QStringLiteral("四川 Shǔ Chuān Shǎn ǐ ǒ ǚ ǘ ǜ");
    const QImage empty = clueShowing(QString());
    for (const QChar c : clue) {
        if (c.isSpace())
            continue;
        SCOPED_TRACE(QString(c).toStdString());
        EXPECT_NE(clueShowing(QString(c)), empty) << "drawn as a blank";
    }
    // The field under its caption with the whole clue, for the docs, from the Chinese locale's
    // own run.
    if (QLocale::system().language() == QLocale::Chinese) {
        MainWindow1& w = MainWindow1::instance();
        clueShowing(QStringLiteral("四川 (abbr. to Chuān or Shǔ), 陕西 Shǎnxī, ǐ ǒ ǚ"));
        const QRect caption(w.StaticText1->mapTo(&w, QPoint(0, 0)), w.StaticText1->size());
        const QRect field(w.CurrentClueEF->mapTo(&w, QPoint(0, 0)), w.CurrentClueEF->size());
        vpxtest::writeDoc(w.grab(caption.united(field).adjusted(-8, -6, 8, 6)).toImage(), QStringLiteral("clue-field-zh-cn.png"));
    }
}

// Beyond the clue: every letter the windows are checked on, Latin, Greek and Cyrillic, is
// drawn with ink by the application font with the faces it falls back on.
TEST_F(ScreenLetters, TheApplicationFontDrawsEveryLetter)
{
    EXPECT_EQ(platform::blankLetters(QApplication::font(), platform::screenLetters()), QString());
}

} // namespace
