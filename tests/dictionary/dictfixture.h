#pragma once
// Small encrypted dictionaries made from the text fixtures, in a folder of their own that
// stands in for the resources folder.
#include "dictdata/dictdatabase.h"
#include "dictdata/dictlanguages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace dicttest {

inline QStringList FixtureLines(const QString& name)
{
    QFile f(QStringLiteral(VPX_TEST_DATA "/dictionary/") + name);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return lines;
}

// Writes an encrypted dictionary: each line cut at its first " : " into word and meaning.
inline bool WriteDictionary(const QString& path, const QStringList& lines,
                            const QString& passphrase = DictKey::passphrase())
{
    DictDatabase db;
    if (!db.openMemory() || !db.createDictTable())
        return false;
    for (const QString& l : lines) {
        const auto at = l.indexOf(QStringLiteral(" : "));
        if (!db.insertEntry(at < 0 ? l : l.left(at), at < 0 ? QString() : l.mid(at + 3)))
            return false;
    }
    return db.exportEncrypted(path, passphrase);
}

// A resources folder with the English and German fixture dictionaries.
class FixtureFolder {
public:
    FixtureFolder()
    {
        EXPECT_TRUE(dir_.isValid());
        EXPECT_TRUE(WriteDictionary(path(QStringLiteral("Dictionary_English_Crypto.sqlite")),
                                    FixtureLines(QStringLiteral("fixture_en.txt"))));
        EXPECT_TRUE(WriteDictionary(path(QStringLiteral("Dictionary_German_Crypto.sqlite")),
                                    FixtureLines(QStringLiteral("fixture_de.txt"))));
        DictLanguages::setResourcesFolder(dir_.path());
        DictLanguages::setLoadedCode(QString());
    }
    ~FixtureFolder() { DictLanguages::setResourcesFolder(QString()); }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
};

} // namespace dicttest
