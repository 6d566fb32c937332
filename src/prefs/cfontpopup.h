#pragma once
// A popup of the installed fonts: filled once when it opens in its window, it tells its owner
// the name of the font chosen and can be set to a font by name. Rows keep the order in which
// the font list gives them; nothing is sorted, filtered or merged.
#include <QComboBox>
#include <QStringList>

#include <functional>

class cFontPopup : public QComboBox {
public:
    // `source` gives the installed fonts; by default the font database's families.
    explicit cFontPopup(QWidget* parent = nullptr, std::function<QStringList()> source = {});

    // The font families the font database lists, in its order.
    static QStringList installedFonts();

    // Fills the rows from the font list and then raises Open.
    void Event_Open();
    // Raises FontSelected with the selected row's name (empty text for no row).
    void Event_Change();
    // Selects the row of `name` when it is listed; otherwise the selection stays. While no
    // row is selected the popup shows `name`.
    void setToFont(const QString& name);
    bool fontAvailable(const QString& name) const;
    // The row of the first listed name equal to `name` (case-sensitive), -1 for none.
    qint64 fontIndex(const QString& name) const;

    // The blank element followed by one name per row.
    QStringList fonts{QString()};

    std::function<void()> Open;
    std::function<void(const QString&)> FontSelected;

private:
    std::function<QStringList()> source_;
};
