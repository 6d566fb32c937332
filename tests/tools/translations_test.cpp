// The manual's ten translations as the build writes them: each .po file complete, each
// edition the whole English book (its headings as its .po translates them, its pictures, its
// contents' page numbers) in its own language as a language-identification library reads
// it, the black-and-white editions grey, the Chinese one in an embedded Chinese font.
#include "common/testing.h"
#include "tools/pdftools.h"


#include <textcat.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <memory>

namespace {

using vpxtest::kResources;
const QString kPoDir = QStringLiteral(VPX_SOURCE_DIR "/docs/po/");

struct Edition {
    const char* lang;    // the .po file's name
    const char* file;    // in the resources folder
    const char* textcat; // the language as libexttextcat names it
    bool grey;
};

const Edition kEditions[] = {
    {"fr", "Divevude_French.pdf", "fr--utf8", false},     {"de", "Divevude_German.pdf", "de--utf8", false},
    {"es", "Divevude_Spanish.pdf", "es--utf8", false},    {"it", "Divevude_Italian.pdf", "it--utf8", false},
    {"nl", "Divevude_Dutch.pdf", "nl--utf8", false},      {"sv", "Divevude_SwedishBW.pdf", "sv--utf8", true},
    {"pt", "Divevude_PortugueseBW.pdf", "pt--utf8", true}, {"tr", "Divevude_TurkishBW.pdf", "tr--utf8", true},
    {"pl", "Divevude_PolishBW.pdf", "pl--utf8", true},    {"zh_CN", "Divevude_Chinese.pdf", "zh-CN-utf8", false},
};

using vpxtest::contents;

struct ToolRun {
    int code = -1;
    QString out;
    QString err;
};

ToolRun run(const QString& program, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(program, args);
    ToolRun r;
    if (!p.waitForFinished(240000))
        return r;
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// A .po file's entries, msgid to msgstr, the header left out. Enough of the format for the
// files po4a writes: quoted strings, continued on the lines after.
QMap<QString, QString> poEntries(const QString& path)
{
    QMap<QString, QString> out;
    QString id, str, *into = nullptr;
    bool fuzzy = false;
    auto flush = [&] {
        if (into && !id.isEmpty() && !fuzzy)
            out.insert(id, str);
        id.clear();
        str.clear();
        into = nullptr;
        fuzzy = false;
    };
    auto unquote = [](QString s) {
        s = s.trimmed().mid(1);
        s.chop(1);
        QString r;
        for (int i = 0; i < s.size(); ++i) {
            if (s[i] == QLatin1Char('\\') && i + 1 < s.size()) {
                const QChar c = s[++i];
                r += c == QLatin1Char('n') ? QChar(QLatin1Char('\n')) : c == QLatin1Char('t') ? QChar(QLatin1Char('\t')) : c;
            } else {
                r += s[i];
            }
        }
        return r;
    };
    for (const QString& line : QString::fromUtf8(contents(path)).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("#,")) && line.contains(QLatin1String("fuzzy")))
            fuzzy = true;
        if (line.startsWith(QLatin1String("msgid "))) {
            if (into == &str)
                flush();
            id = unquote(line.mid(6));
            into = &id;
        } else if (line.startsWith(QLatin1String("msgstr "))) {
            str = unquote(line.mid(7));
            into = &str;
        } else if (line.startsWith(QLatin1Char('"')) && into) {
            *into += unquote(line);
        } else if (line.trimmed().isEmpty()) {
            if (into == &str)
                flush();
        }
    }
    if (into == &str)
        flush();
    return out;
}

struct Heading {
    int level;
    QString text;
};

// The English manual's headings, as its Markdown writes them.
std::vector<Heading> englishHeadings()
{
    std::vector<Heading> out;
    static const QRegularExpression heading(QStringLiteral("^(#{1,3}) +(.*\\S)\\s*$"));
    bool code = false;
    for (const QString& line : QString::fromUtf8(contents(QStringLiteral(VPX_SOURCE_DIR "/docs/manual.md"))).split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("```")))
            code = !code;
        const auto m = heading.match(line);
        if (!code && m.hasMatch())
            out.push_back({int(m.captured(1).size()), m.captured(2)});
    }
    return out;
}

// What the reader sees of a heading or a text: no emphasis marks, ligatures undone, white space as one space.
// Only the ligatures are unfolded: the full compatibility form would also turn Chinese text's
// full-width punctuation into ASCII, and the classifier knows Chinese by that punctuation too.
QString plain(const QString& s)
{
    QString t;
    for (const QChar c : s)
        t += c.unicode() >= 0xFB00 && c.unicode() <= 0xFB06 ? QString(c).normalized(QString::NormalizationForm_KC) : QString(c);
    t.remove(QLatin1Char('*'));
    t.remove(QLatin1Char('`'));
    return t.simplified();
}

// Han ideographs: simplified and traditional alike sit in the unified block.
int hanCount(const QString& s)
{
    int n = 0;
    for (const QChar c : s)
        n += c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
    return n;
}

// The book's text with no line breaks inside words: Chinese text runs on without spaces,
// so a line end there is no space.
QString bookText(const QStringList& pages)
{
    QString text = plain(pages.join(QLatin1Char('\n')));
    static const QRegularExpression hanBreak(QStringLiteral("(?<=[\\x{4E00}-\\x{9FFF}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]) (?=[\\x{4E00}-\\x{9FFF}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}])"));
    text.replace(hanBreak, QString());
    return text;
}

// The contents' entries that carry a page number: the title and the number, read off the
// contents page (the one that holds the contents heading).
std::vector<std::pair<QString, int>> contentsEntries(const QStringList& pages, const QString& contentsHeading)
{
    std::vector<std::pair<QString, int>> out;
    static const QRegularExpression entry(QStringLiteral("^\\s*(\\S.*?\\S)[\\s.·…]+(\\d{1,3})\\s*$"));
    for (const QString& page : pages) {
        if (!plain(page).contains(contentsHeading))
            continue;
        for (const QString& line : page.split(QLatin1Char('\n'))) {
            const auto m = entry.match(line);
            if (m.hasMatch())
                out.emplace_back(plain(m.captured(1)), m.captured(2).toInt());
        }
        break;
    }
    return out;
}

// The pictures pdfimages -list finds, their soft masks left out.
int pictureCount(const QString& pdf)
{
    int out = 0;
    for (const QString& line : pdftools::run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf}).split(QLatin1Char('\n'))) {
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        if (cols.size() > 5 && cols[2] == QLatin1String("image"))
            ++out;
    }
    return out;
}

// The program's own texts as the English manual quotes them, which every translation keeps as
// they are: its bold, quoted and code texts and the cells of its table of shortcuts (keys and
// menu paths). A pattern that finds them as whole words, the longest first.
QRegularExpression englishCaptions()
{
    const QString md = QString::fromUtf8(contents(QStringLiteral(VPX_SOURCE_DIR "/docs/manual.md")));
    QStringList captions;
    static const QRegularExpression marked(QStringLiteral("\\*\\*(.+?)\\*\\*|\"([^\"\\n]+)\"|`([^`\\n]+)`"),
                                           QRegularExpression::DotMatchesEverythingOption);
    for (auto it = marked.globalMatch(md); it.hasNext();) {
        const auto m = it.next();
        for (int i = 1; i <= 3; ++i)
            captions << plain(m.captured(i));
    }
    bool body = false;
    for (const QString& line : md.split(QLatin1Char('\n'))) {
        if (line.startsWith(QLatin1String("|---")))
            body = true;
        else if (!line.startsWith(QLatin1Char('|')))
            body = false;
        else if (body)
            for (const QString& cell : line.split(QLatin1Char('|')))
                captions << plain(cell);
    }
    // A letter alone would take the same letter out of the translation's words.
    captions.erase(std::remove_if(captions.begin(), captions.end(), [](const QString& c) { return c.size() < 2; }),
                   captions.end());
    captions.removeDuplicates();
    std::sort(captions.begin(), captions.end(), [](const QString& a, const QString& b) { return a.size() > b.size(); });
    for (QString& c : captions)
        c = QRegularExpression::escape(c);
    return QRegularExpression(QStringLiteral("(?<![\\p{L}\\p{N}])(?:") + captions.join(QLatin1Char('|'))
                              + QStringLiteral(")(?![\\p{L}\\p{N}])"));
}

// What the classifier is given of an edition's text: the translator's own words. The program's
// captions quoted in English say nothing of the language the rest is in; in a table of them they
// can outweigh it. A Chinese edition also keeps in Latin letters and digits file names, numbers
// and the program's own name; mixed in, those letters outweigh a chapter's Chinese in the
// classifier's letter sequences, and it finds no language: it reads the Han text and its
// punctuation.
QString classified(const QString& text, const Edition& e)
{
    static const QRegularExpression captions = englishCaptions();
    QString out = QString(text).replace(captions, QStringLiteral(" ")).simplified();
    if (!QLatin1String(e.textcat).startsWith(QLatin1String("zh")))
        return out;
    static const QRegularExpression han(QStringLiteral("[\\x{4E00}-\\x{9FFF}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}]+"));
    // What stood between two runs of Chinese parted them as a space does.
    QStringList chinese;
    for (auto it = han.globalMatch(out); it.hasNext();)
        chinese << it.next().captured();
    return chinese.join(QLatin1Char(' '));
}

// The languages libexttextcat's fingerprints find in `text`, best first ("UNKNOWN" or
// "SHORT" when it finds none).
QStringList languagesOf(const QString& text)
{
    struct Done {
        void operator()(void* h) const { textcat_Done(h); }
    };
    static const std::unique_ptr<void, Done> handle(
        special_textcat_Init("/usr/share/libexttextcat/fpdb.conf", "/usr/share/libexttextcat/"));
    if (!handle)
        return {QStringLiteral("no fingerprints")};
    const QByteArray utf8 = text.toUtf8();
    const QString result = QString::fromUtf8(textcat_Classify(handle.get(), utf8.constData(), size_t(utf8.size())));
    QStringList out;
    static const QRegularExpression bracket(QStringLiteral("\\[([^\\]]+)\\]"));
    for (auto it = bracket.globalMatch(result); it.hasNext();)
        out << it.next().captured(1);
    return out.isEmpty() ? QStringList{result} : out;
}

// The entries of today's English manual, extracted from docs/manual.md as
// scripts/update-translations does: the committed template may lag an edit of the English.
QStringList manualEntries()
{
    QTemporaryDir dir;
    const QString pot = dir.filePath(QStringLiteral("manual.pot"));
    const ToolRun r = run(QStringLiteral("po4a-updatepo"),
                          {QStringLiteral("-f"), QStringLiteral("text"), QStringLiteral("-o"), QStringLiteral("markdown"),
                           QStringLiteral("-M"), QStringLiteral("UTF-8"), QStringLiteral("-m"),
                           QStringLiteral(VPX_SOURCE_DIR "/docs/manual.md"), QStringLiteral("-p"), pot});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    return poEntries(pot).keys();
}

// A release ships whole translations: the build writes a lagging one with English paragraphs
// in it, and this is what fails until its .po is translated again.
TEST(Translations, EveryPoFileTranslatesEveryEntryOfTheManual)
{
    const QStringList ids = manualEntries();
    ASSERT_GT(ids.size(), 100) << "the manual's paragraphs";
    // The template beside the .po files is the English of today's manual too.
    EXPECT_TRUE(poEntries(kPoDir + QStringLiteral("manual.pot")).keys() == ids)
        << "docs/po/manual.pot lags docs/manual.md: run scripts/update-translations";
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.lang);
        const QString po = kPoDir + QLatin1String(e.lang) + QStringLiteral(".po");
        const ToolRun stats = run(QStringLiteral("msgfmt"), {QStringLiteral("--check"), QStringLiteral("--statistics"),
                                                         QStringLiteral("-o"), QStringLiteral("/dev/null"), po});
        EXPECT_EQ(stats.code, 0) << stats.err.toStdString();
        // Nothing fuzzy, nothing untranslated: the line names only translated messages.
        EXPECT_EQ(stats.err.trimmed().toStdString(), QStringLiteral("%1 translated messages.").arg(ids.size()).toStdString());
        // Merged with today's English: the same entries, no old ones.
        const QMap<QString, QString> entries = poEntries(po);
        QStringList missing, old;
        for (const QString& id : ids)
            if (!entries.contains(id))
                missing << id;
        for (const QString& id : entries.keys())
            if (!ids.contains(id))
                old << id;
        EXPECT_TRUE(missing.isEmpty()) << missing.size() << " entries not translated (or fuzzy), the first: "
                                       << missing.value(0).toStdString();
        EXPECT_TRUE(old.isEmpty()) << old.size() << " entries the template no longer has, the first: "
                                   << old.value(0).toStdString();
        int empty = 0;
        for (const QString& s : entries)
            empty += s.trimmed().isEmpty();
        EXPECT_EQ(empty, 0);
    }
}

TEST(Translations, EveryEditionIsTheWholeEnglishBookInItsOwnLanguage)
{
    const QString english = kResources + QStringLiteral("Divevude.pdf");
    const int englishPages = pdftools::pageCount(english);
    ASSERT_GT(englishPages, 0);
    const QStringList englishText = pdftools::pages(english, englishPages);
    const int englishImages = pictureCount(english);
    ASSERT_GT(englishImages, 20) << "the English manual shows its pictures";
    const std::vector<Heading> headings = englishHeadings();
    ASSERT_GT(headings.size(), 10u);
    const auto englishContents = contentsEntries(englishText, QStringLiteral("Contents"));
    // The classifier itself reads the English manual as English.
    EXPECT_EQ(languagesOf(bookText(englishText)).value(0).toStdString(), "en--utf8");

    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.file);
        const QString pdf = kResources + QLatin1String(e.file);
        ASSERT_TRUE(QFile::exists(pdf));
        const int count = pdftools::pageCount(pdf);
        ASSERT_GT(count, 0) << "poppler opens it";
        const QStringList pages = pdftools::pages(pdf, count);
        const QString text = bookText(pages);
        const QMap<QString, QString> po = poEntries(kPoDir + QLatin1String(e.lang) + QStringLiteral(".po"));

        // Every heading, as the .po translates it, in the order of the English: those up to
        // the contents before the first chapter, the others after it, where the chapters
        // start (the contents list their titles too). The text of each chapter, from one
        // level-two heading to the next, reads as the language.
        const auto contentsAt = std::find_if(headings.begin(), headings.end(),
                                             [](const Heading& h) { return h.text == QLatin1String("Contents"); });
        ASSERT_NE(contentsAt, headings.end());
        ASSERT_NE(contentsAt + 1, headings.end());
        const QString firstChapter = plain(po.value((contentsAt + 1)->text));
        qsizetype bodyPage = 1;
        while (bodyPage < pages.size() && !bookText({pages[bodyPage]}).startsWith(firstChapter))
            ++bodyPage;
        ASSERT_LT(bodyPage, pages.size()) << "no page starts with " << firstChapter.toStdString();
        const QString front = bookText(pages.mid(0, bodyPage));
        const QString body = bookText(pages.mid(bodyPage));
        qsizetype at = 0;
        std::vector<std::pair<QString, qsizetype>> chapters;
        for (auto h = headings.begin(); h != headings.end(); ++h) {
            const QString translated = plain(po.value(h->text));
            ASSERT_FALSE(translated.isEmpty()) << "no translation of the heading " << h->text.toStdString();
            if (h == contentsAt + 1)
                at = 0;
            const QString& in = h <= contentsAt ? front : body;
            const qsizetype found = in.indexOf(translated, at);
            EXPECT_GE(found, 0) << "heading " << translated.toStdString();
            if (found < 0)
                continue;
            at = found + translated.size();
            if (h->level == 2 && h > contentsAt)
                chapters.emplace_back(translated, found);
        }
        for (size_t c = 0; c < chapters.size(); ++c) {
            const qsizetype end = c + 1 < chapters.size() ? chapters[c + 1].second : body.size();
            const QString chapter = body.mid(chapters[c].second, end - chapters[c].second);
            if (chapter.toUtf8().size() < 300)
                continue; // too short to tell
            const QStringList found = languagesOf(classified(chapter, e));
            EXPECT_TRUE(found.contains(QLatin1String(e.textcat)))
                << chapters[c].first.toStdString() << " reads as " << found.join(' ').toStdString();
        }
        const QStringList found = languagesOf(classified(text, e));
        EXPECT_EQ(found.value(0).toStdString(), e.textcat) << "the book reads as " << found.join(' ').toStdString();

        // The English manual's pictures, every one.
        EXPECT_EQ(pictureCount(pdf), englishImages);

        // Its contents, as many entries with page numbers as the English, each pointing
        // at a page of this book that holds that entry.
        const auto entries = contentsEntries(pages, plain(po.value(QStringLiteral("Contents"))));
        EXPECT_EQ(entries.size(), englishContents.size());
        for (const auto& [title, page] : entries) {
            ASSERT_GE(page, 1);
            ASSERT_LE(page, count) << title.toStdString();
            EXPECT_TRUE(bookText({pages[page - 1]}).contains(title)) << title.toStdString() << " on page " << page;
        }
    }
    pdftools::writeDocsPicture(kResources + QStringLiteral("Divevude_French.pdf"), 1, QStringLiteral("manual-fr-page1"), 80);
    pdftools::writeDocsPicture(kResources + QStringLiteral("Divevude_TurkishBW.pdf"), 1, QStringLiteral("manual-tr-page1"), 80);
    pdftools::writeDocsPicture(kResources + QStringLiteral("Divevude_Chinese.pdf"), 1, QStringLiteral("manual-zh-page1"), 80);
    // The main window's chapter: its run of quoted button names broken between names.
    pdftools::writeDocsPicture(kResources + QStringLiteral("Divevude_Chinese.pdf"), 5, QStringLiteral("manual-zh-main-window"), 80);
}

TEST(Translations, TheChineseEditionIsHanTextInAnEmbeddedChineseFont)
{
    const QString pdf = kResources + QStringLiteral("Divevude_Chinese.pdf");
    const int count = pdftools::pageCount(pdf);
    ASSERT_GT(count, 0);
    const QString text = bookText(pdftools::pages(pdf, count));
    // Most of the book is Chinese: far more Han characters than the Latin letters left in
    // the program's own captions.
    int latin = 0;
    for (const QChar c : text)
        latin += (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
    EXPECT_GT(hanCount(text), 3000);
    EXPECT_GT(hanCount(text), latin);
    // Simplified, not traditional, characters: 这 and 个 are the simplified forms of 這 and 個.
    EXPECT_TRUE(text.contains(QStringLiteral("这")) || text.contains(QStringLiteral("个")));
    EXPECT_FALSE(text.contains(QStringLiteral("這")) || text.contains(QStringLiteral("個")));

    // One of the system's Chinese fonts (by fontconfig) is embedded.
    QStringList chinese;
    for (const QString& family : run(QStringLiteral("fc-list"), {QStringLiteral(":lang=zh-cn"), QStringLiteral("family")})
                                     .out.split(QRegularExpression(QStringLiteral("[,\\n]")), Qt::SkipEmptyParts))
        chinese << QString(family).remove(QLatin1Char(' ')).toLower();
    ASSERT_FALSE(chinese.isEmpty()) << "no Chinese font installed";
    bool embedded = false;
    for (const QString& line : pdftools::fonts(pdf).split(QLatin1Char('\n'))) {
        const QStringList cols = line.simplified().split(QLatin1Char(' '));
        if (cols.size() < 5 || !line.contains(QLatin1String(" yes ")))
            continue;
        const QString name = cols[0].section(QLatin1Char('+'), -1).remove(QLatin1Char('-')).toLower();
        for (const QString& family : chinese)
            embedded = embedded || name.startsWith(QString(family).remove(QLatin1Char('-')));
    }
    EXPECT_TRUE(embedded) << pdftools::fonts(pdf).toStdString();
}

// Whether a picture shows colour: more than one pixel in two hundred whose channels differ
// by more than a JPEG's rounding leaves in a grey one.
bool coloured(const QImage& picture)
{
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    qint64 tinted = 0;
    for (int y = 0; y < rgb.height(); ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const int r = qRed(line[x]), g = qGreen(line[x]), b = qBlue(line[x]);
            tinted += std::max({r, g, b}) - std::min({r, g, b}) > 16;
        }
    }
    return tinted * 200 > qint64(rgb.width()) * rgb.height();
}

TEST(Translations, TheBlackAndWhiteEditionsHoldNoColouredPicture)
{
    for (const Edition& e : kEditions) {
        SCOPED_TRACE(e.file);
        const QString pdf = kResources + QLatin1String(e.file);
        QTemporaryDir dir;
        ASSERT_EQ(run(QStringLiteral("pdfimages"), {QStringLiteral("-j"), pdf, dir.filePath(QStringLiteral("img"))}).code, 0);
        int inColour = 0, pictures = 0;
        for (const QString& name : QDir(dir.path()).entryList(QDir::Files)) {
            const QImage image(dir.filePath(name));
            ASSERT_FALSE(image.isNull()) << name.toStdString();
            ++pictures;
            inColour += coloured(image);
        }
        ASSERT_GT(pictures, 20);
        if (e.grey) {
            EXPECT_EQ(inColour, 0);
        } else {
            // The colour editions keep the screenshots' colours.
            EXPECT_GT(inColour, 10);
        }
    }
}

TEST(Translations, AnEditionComesOutTheSameAgain)
{
    QTemporaryDir dir;
    const QString md = QStringLiteral(VPX_BINARY_DIR "/manual/docs/manual.tr.md");
    const QString again = dir.filePath(QStringLiteral("tr.pdf"));
    ASSERT_EQ(run(QStringLiteral(VPX_BINARY_DIR "/vorpalix-manualgen"), {QStringLiteral("--grey"), md, again}).code, 0);
    EXPECT_EQ(contents(again), contents(kResources + QStringLiteral("Divevude_TurkishBW.pdf")));
}

// The build step that writes a translated manual, on a three-paragraph book: a translation
// that lags the English still gives a manual, with the English paragraph where it lags, and the
// build names those entries.
TEST(Translations, ALaggingTranslationGivesTheManualWithTheEnglishParagraphAndNamesIt)
{
    QTemporaryDir dir;
    const QString master = dir.filePath(QStringLiteral("m.md"));
    const QString po = dir.filePath(QStringLiteral("fr.po"));
    const QString out = dir.filePath(QStringLiteral("out.md"));
    auto write = [](const QString& path, const QByteArray& text) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    };
    write(master, "# Title\n\nOne paragraph.\n\nAnother paragraph.\n");
    const QByteArray header = "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\\n\"\n\n";
    const QByteArray title = "msgid \"Title\"\nmsgstr \"Titre\"\n\n";
    const QByteArray one = "msgid \"One paragraph.\"\nmsgstr \"Un paragraphe.\"\n\n";
    const QByteArray another = "msgid \"Another paragraph.\"\nmsgstr \"Un autre paragraphe.\"\n";
    auto translate = [&] {
        return run(QStringLiteral("cmake"), {QStringLiteral("-DMASTER=") + master, QStringLiteral("-DPO=") + po,
                                             QStringLiteral("-DOUT=") + out, QStringLiteral("-P"),
                                             kPoDir + QStringLiteral("translate.cmake")});
    };

    const struct {
        const char* what;
        QByteArray master;
        QByteArray po;
        QByteArray written;
        QStringList named;    // in the build's words
        QStringList notNamed;
    } cases[] = {
        {"complete: the whole book translated, and nothing said", "# Title\n\nOne paragraph.\n\nAnother paragraph.\n",
         header + title + one + another, "# Titre\n\nUn paragraphe.\n\nUn autre paragraphe.\n", {},
         {QStringLiteral("English")}},
        {"a paragraph the .po does not have (one letter of the English changed): that paragraph in English, named alone",
         "# Title\n\nOne paragraph.\n\nAnother paragraphs.\n", header + title + one + another,
         "# Titre\n\nUn paragraphe.\n\nAnother paragraphs.\n",
         {QStringLiteral("\"Another paragraphs.\""), QStringLiteral("update-translations")},
         {QStringLiteral("\"One paragraph.\"")}},
        {"a changed paragraph, fuzzy after the merge: English too, named as fuzzy",
         "# Title\n\nOne paragraph.\n\nAnother paragraph.\n", header + title + one + "#, fuzzy\n" + another,
         "# Titre\n\nUn paragraphe.\n\nAnother paragraph.\n", {QStringLiteral("(fuzzy) \"Another paragraph.\"")}, {}},
        {"a paragraph kept as its lines (it starts in bold, as the quick start's steps do), with signs a build "
         "script's list could take apart: named by its first line, as written",
         "# Title\n\n**Step 1.** Start it; [then]\ngo on.\n\nOne paragraph.\n", header + title + one,
         "# Titre\n\n**Step 1.** Start it; [then]\ngo on.\n\nUn paragraphe.\n",
         {QStringLiteral("\"**Step 1.** Start it; [then]\"")}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        write(master, c.master);
        write(po, c.po);
        const ToolRun done = translate();
        ASSERT_EQ(done.code, 0) << done.err.toStdString();
        EXPECT_EQ(contents(out), c.written);
        for (const QString& n : c.named)
            EXPECT_TRUE(done.err.contains(n)) << n.toStdString() << " in:\n" << done.err.toStdString();
        for (const QString& n : c.notNamed)
            EXPECT_FALSE(done.err.contains(n)) << n.toStdString() << " in:\n" << done.err.toStdString();
    }

    // A .po that cannot be read stops the build, and no manual of an earlier build is left.
    write(po, "msgid \"Title\"\nmsgstr \"unterminated\n");
    const ToolRun done = translate();
    EXPECT_NE(done.code, 0);
    EXPECT_FALSE(QFile::exists(out));
}

} // namespace
