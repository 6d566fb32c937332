#include "prefs/cfontpopup.h"

#include <QFontDatabase>
#include <QSignalBlocker>

cFontPopup::cFontPopup(QWidget* parent, std::function<QStringList()> source)
    : QComboBox(parent), source_(source ? std::move(source) : std::function<QStringList()>(&installedFonts))
{
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) { Event_Change(); });
}

QStringList cFontPopup::installedFonts() { return QFontDatabase::families(); }

void cFontPopup::Event_Open()
{
    const QStringList names = source_();
    {
        // Adding the first row would select it and report that font as chosen; the popup
        // opens with no row until its owner sets it.
        const QSignalBlocker quiet(this);
        for (const QString& name : names) {
            fonts << name;
            addItem(name);
        }
        setCurrentIndex(-1);
    }
    if (Open)
        Open();
}

void cFontPopup::Event_Change()
{
    if (!FontSelected)
        return;
    const int row = currentIndex();
    FontSelected(row + 1 < fonts.size() ? fonts.at(row + 1) : QString());
}

void cFontPopup::setToFont(const QString& name)
{
    if (fontAvailable(name))
        setCurrentIndex(static_cast<int>(fontIndex(name)));
    // A font that is not installed has no row, yet it is the font in use: the popup shows its
    // name while no row is selected.
    setPlaceholderText(name);
}

bool cFontPopup::fontAvailable(const QString& name) const { return fontIndex(name) >= 0; }

qint64 cFontPopup::fontIndex(const QString& name) const
{
    if (name.isEmpty())
        return -1;
    for (qsizetype i = 1; i < fonts.size(); ++i)
        if (fonts.at(i) == name)
            return i - 1;
    return -1;
}
