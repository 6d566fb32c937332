/*
 * Builds the fixed table of file types once and answers questions about names and extensions from
 * a separate registry. An accessor first makes sure the table is built; building fills a record
 * and then takes its text, which copies its name and extensions into the registry. Dialog filters
 * and the lookup by file name read the registry, not the records. Table and registry are function
 * statics, shared by the whole program and created at first use.
 */
#include "files/filetypes.h"

#include <QFileInfo>
#include <QHash>

namespace {

struct Registry {
    QHash<QString, QStringList> extensions; // name -> extensions without dots, in order
    // A QHash has no dependable order, so the names are also kept here in order of first
    // registration; typeOfFile searches in this order.
    QStringList order;
    int count = 0;
};

Registry& registry()
{
    static Registry r;
    return r;
}

// Cuts ".vp5;.vpx" into "vp5" and "vpx". A name registered again gets the new extensions but keeps
// its place in the order, while the count still goes up.
void registerType(const FileType& t)
{
    Registry& r = registry();
    QStringList exts;
    for (QString e : t.Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (e.startsWith(QLatin1Char('.')))
            e.remove(0, 1);
        exts << e;
    }
    if (!r.extensions.contains(t.Name))
        r.order << t.Name;
    r.extensions.insert(t.Name, exts);
    ++r.count;
}

struct Table {
    FileType pCrosswords, pCrosswordPlayerFile, pShape, pDict, pHTML, pPng, pJpeg;
    // Points at the records of this same Table, so a Table must not be copied or moved once this
    // is filled.
    std::vector<FileType*> all;
    bool built = false;
};

Table& table()
{
    static Table t;
    return t;
}

void setRow(FileType& t, const char* name, const char* exts, const char* creator, const char* type, bool imported,
            const char* conforms, const char* uti)
{
    t.Name = QString::fromUtf8(name);
    t.Extensions = QString::fromUtf8(exts);
    t.MacType = QString::fromUtf8(type);
    t.MacCreator = QString::fromUtf8(creator);
    t.MIMEType.clear();
    t.Imported = imported;
    t.ConformsTo = QString::fromUtf8(conforms);
    t.UTI = QString::fromUtf8(uti);
}

} // namespace

// The registry takes the name and extensions as they stand at the first use; a later change to the
// record does not reach it.
QString FileType::text()
{
    if (!registered_) {
        registerType(*this);
        registered_ = true;
    }
    return Name;
}

namespace FileTypes {

void _Initialize()
{
    Table& t = table();
    if (t.built)
        return;
    // Must be set before the rows are registered: each accessor below calls _Initialize again, and
    // without the flag that would recurse without end.
    t.built = true;
    struct Row {
        FileType* rec;
        const char *name, *exts, *creator, *type;
        bool imported;
        const char *conforms, *uti;
        FileType& (*accessor)();
    };
    const Row rows[] = {
        {&t.pCrosswords, "Vorpalix File", ".vpxtext;.vp5;.vpx;.vp6", "VPCR", "", false, "public.text",
         "com.vorpalix.puzzle", &Crosswords},
        {&t.pCrosswordPlayerFile, "Vorpalix Player File", ".vpptext;.vpp", "VPPR", "", false, "public.text",
         "com.vorpalix.player", &CrosswordPlayerFile},
        {&t.pShape, "Vorpalix Shape", ".svptext;.vps;.svp", "VPCR", "", false, "public.text", "com.vorpalix.shape",
         &Shape},
        {&t.pDict, "Vorpalix Dictionary", ".dicttext", "", "", false, "public.text", "com.vorpalix.dictionary",
         &Dict},
        {&t.pHTML, "HTML", ".html;.htm", "", "", true, "public.text", "com.vorpalix.html", &HTML},
        {&t.pPng, "image/png", ".png", "", "PNGf", true, "public.image", "public.png", &Png},
        {&t.pJpeg, "image/jpeg", ".jfif;.jpe;.jpeg;.jpg", "", "JPEG", true, "public.image", "public.jpeg", &Jpeg},
    };
    for (const Row& r : rows) {
        // The record has to be filled before its text is taken, or an empty name would be
        // registered.
        setRow(*r.rec, r.name, r.exts, r.creator, r.type, r.imported, r.conforms, r.uti);
        t.all.push_back(r.rec);
        (void)r.accessor().text(); // registers it
    }
}

// Takes a pointer to member, so the accessors need no reference into the table before it is built.
static FileType& built(FileType Table::*member)
{
    _Initialize();
    return table().*member;
}

FileType& Crosswords() { return built(&Table::pCrosswords); }
FileType& CrosswordPlayerFile() { return built(&Table::pCrosswordPlayerFile); }
FileType& Shape() { return built(&Table::pShape); }
FileType& Dict() { return built(&Table::pDict); }
FileType& HTML() { return built(&Table::pHTML); }
FileType& Png() { return built(&Table::pPng); }
FileType& Jpeg() { return built(&Table::pJpeg); }

const std::vector<FileType*>& pAllFileTypes()
{
    _Initialize();
    return table().all;
}

QString All()
{
    return QStringLiteral("Vorpalix File;Vorpalix Player File;Vorpalix Shape;Vorpalix Dictionary;HTML;image/png;image/jpeg");
}

QString join(const QString& a, const QString& b)
{
    QString s = a + QLatin1Char(';') + b;
    // One pass may not be enough: "a;" joined with ";b" gives "a;;;b", which becomes "a;;b" and
    // then "a;b".
    while (s.contains(QLatin1String(";;")))
        s.replace(QLatin1String(";;"), QLatin1String(";"));
    return s;
}

QString join(FileType& a, FileType& b) { return join(a.text(), b.text()); }
QString join(FileType& a, const QString& b) { return join(a.text(), b); }

// Does not build the table: a name is found only once its record has been used as text or
// _Initialize has run.
QStringList registeredExtensions(const QString& name) { return registry().extensions.value(name); }

int registrations() { return registry().count; }

// "HTML;image/png" gives "HTML (*.html *.htm);;image/png (*.png)", where ";;" is Qt's separator
// between filters.
QString dialogFilter(const QString& names)
{
    QStringList parts;
    for (const QString& n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QStringList exts = registeredExtensions(n);
        if (exts.isEmpty())
            continue;
        QStringList pats;
        for (const QString& e : exts)
            pats << QStringLiteral("*.") + e;
        parts << n + QStringLiteral(" (") + pats.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return parts.join(QStringLiteral(";;"));
}

QString typeOfFile(const QString& fileName)
{
    _Initialize();
    // The suffix is what follows the last dot, so "a.b.VP6" is looked up as "VP6" and found under
    // "Vorpalix File".
    const QString suffix = QFileInfo(fileName).suffix();
    if (suffix.isEmpty())
        return QString();
    for (const QString& n : registry().order)
        for (const QString& e : registry().extensions.value(n))
            if (e.compare(suffix, Qt::CaseInsensitive) == 0)
                return n;
    return QString();
}

} // namespace FileTypes
