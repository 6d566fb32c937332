/*
 * Hands out pictures that are read from disk on first use. The list in the .inc file is expanded
 * here into a table of entries and into one accessor per picture, so the two stay in step. An
 * accessor passes its own static slot to load, which fills it; byName and preview reach the same
 * accessors through the table. Filled slots are remembered so that forgetAll can empty them.
 */
#include "gallery/apppictures.h"

#include <QCoreApplication>

#include <algorithm>

#include <vector>

namespace AppPictures {

// The one maker of the key to the stored pixels of the program's own pictures: declared and
// defined here alone, so that only the slots below open a file as the program's own.
class OwnFiles {
public:
    static platform::PicturePtr open(const QStringList& paths) { return platform::Picture::OpenOwn(paths, {}); }
};

namespace {

// Every slot, so that tests can start again from empty ones.
std::vector<platform::PicturePtr*>& keptSlots()
{
    static std::vector<platform::PicturePtr*> all;
    return all;
}

QStringList filesOf(const char* name, int files)
{
    // A count of 3 or more adds the @3x name; a smaller one still gives both the plain and the @2x
    // name.
    const QString base = QLatin1String(name);
    QStringList out{base + QStringLiteral(".png"), base + QStringLiteral("@2x.png")};
    if (files > 2)
        out << base + QStringLiteral("@3x.png");
    return out;
}

// The slot's picture, read from its files when the slot is empty.
platform::PicturePtr load(platform::PicturePtr& slot, const char* name, int files)
{
    if (slot)
        return slot;
    QStringList paths;
    for (const QString& file : filesOf(name, files))
        paths << folder() + file;
    // Logged before the open, so a read that fails is counted too.
    reads().append(paths);
    slot = OwnFiles::open(paths);
    // A slot that stays empty is not listed, and the search keeps a filled one from being listed
    // twice.
    if (slot && keptSlots().end() == std::find(keptSlots().begin(), keptSlots().end(), &slot))
        keptSlots().push_back(&slot);
    return slot;
}

struct Entry {
    const char* name;
    int files;
    platform::PicturePtr (*accessor)();
};

const std::vector<Entry>& entries()
{
    static const std::vector<Entry> list{
#define VPX_PICTURE(name, files) {#name, files, &name},
#include "gallery/apppictures.inc"
#undef VPX_PICTURE
    };
    return list;
}

} // namespace

#define VPX_PICTURE(name, files)                                                                                      \
    platform::PicturePtr name()                                                                                       \
    {                                                                                                                 \
        static platform::PicturePtr pic;                                                                              \
        return load(pic, #name, files);                                                                               \
    }
#include "gallery/apppictures.inc"
#undef VPX_PICTURE

platform::PicturePtr byName(const QString& name)
{
    for (const Entry& e : entries())
        if (name == QLatin1String(e.name))
            return e.accessor();
    return nullptr;
}

platform::PicturePtr preview(long long type, bool dark)
{
    if (type < 2 || type > 13)
        return nullptr;
    // The number in the name is one less than the type: type 2 gives VPP1, and type 13 in dark
    // gives VPP12D.
    return byName(QStringLiteral("VPP%1%2").arg(type - 1).arg(dark ? QStringLiteral("D") : QString()));
}

QStringList names()
{
    QStringList out;
    for (const Entry& e : entries())
        out << QLatin1String(e.name);
    return out;
}

QStringList fileNames(const QString& name)
{
    for (const Entry& e : entries())
        if (name == QLatin1String(e.name))
            return filesOf(e.name, e.files);
    return {};
}

QString& folder()
{
    // Worked out on the first call, so the application object must exist by then.
    static QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/resources/");
    return dir;
}

QList<QStringList>& reads()
{
    static QList<QStringList> list;
    return list;
}

void forgetAll()
{
    // The slots are static locals, so their addresses stay valid; load lists a slot again when it
    // next fills it.
    for (platform::PicturePtr* slot : keptSlots())
        slot->reset();
    keptSlots().clear();
    reads().clear();
}

} // namespace AppPictures
