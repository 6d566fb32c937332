// The Chinese row's search as a teacher runs it: the dictionary window chooses the Chinese row
// (the row loads) and draws 199 words, ten times, under the locale given. Counted, not timed:
//
//   valgrind --tool=callgrind --toggle-collect='DictSearchWindow::FindButton_Action()' \
//       build/bench_chinese_search build/resources zh_CN
//   /usr/bin/time -v build/bench_chinese_search build/resources zh_CN   (the row's peak memory)
//
// The instructions of one search are callgrind's total over the ten; the program prints the
// words drawn, so that two builds can be seen to search alike.
#include "dictdata/adictionary.h"
#include "dictdata/chinesescript.h"
#include "dictdata/dictlanguages.h"
#include "dictionary/dictwnd.h"
#include "model/globals.h"
#include "platform/dialogs.h"
#include "platform/random.h"
#include "platform/controls.h"

#include <QApplication>
#include <QComboBox>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: bench_chinese_search <resources folder> <locale>\n");
        return 2;
    }
    // Nothing asks: the one-time notice is answered as it comes.
    platform::Dialogs::enableScripting([](const platform::DialogRequest&, const QString&) {});
    DictLanguages::setResourcesFolder(QString::fromLocal8Bit(argv[1]));
    ChineseScript::setLocale(QString::fromLocal8Bit(argv[2]));
    Globals::initmsg = 1;
    DictWnd& w = DictWnd::instance();
    w.LanguagePopup->setCurrentIndex(6);
    if (!Globals::myDictionary || Globals::myDictionary->Count() == 0) {
        std::fprintf(stderr, "the Chinese dictionary did not load\n");
        return 1;
    }
    long long drawn = 0;
    for (unsigned seed = 1; seed <= 10; ++seed) {
        platform::Random::instance().seed(seed);
        w.EFMaxWords->SetText(QStringLiteral("199"));
        w.FindButton_Action();
        drawn += w.FoundList->ListCount();
    }
    std::printf("%d words in the row, %lld drawn in 10 searches, the last one first: %s\n",
                Globals::myDictionary->Count(), drawn, qPrintable(w.FoundList->Cell(0, 0)));
    return 0;
}
