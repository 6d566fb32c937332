// A list's rows show every letter whole, at every text size and after every change of it:
// capitals with marks above (the dots of Ü, the ring of Å, the stacked Vietnamese marks),
// marks and descenders below, Han and Hangul from whatever face draws them.
#include "common/inkrows.h"
#include "common/testing.h"

#include "platform/controls.h"

#include <QApplication>
#include <QFontMetrics>

namespace {

const QStringList kRows = {
    QStringLiteral("ÄÖÜÅÉ"),   QStringLiteral("BRÜCKE"),  QStringLiteral("ẤỖỮ ŘŠŽ"),
    QStringLiteral("ÇŞĄĘ gjpq"), QStringLiteral("中國學生"), QStringLiteral("한국어 낱말"),
};

void show(platform::ListBox& list)
{
    list.resize(260, 400);
    list.show();
    QApplication::processEvents();
}

TEST(ListBoxRows, EveryLetterWholeAtEveryTextSize)
{
    // One list through every size in turn, so each size is also a change of the font of a
    // list already laid out; the rows start with a Latin one, whose height the rest share.
    platform::ListBox list;
    list.AddRows(kRows);
    show(list);
    for (const bool arialFace : {false, true}) {
        for (const int px : {9, 11, 12, 13, 14, 17, 20, 24, 31, 40}) {
            list.setFont(arialFace ? platform::arial(px) : platform::systemFont(px));
            QApplication::processEvents();
            vpxtest::expectRowsWhole(&list, arialFace ? "Arial list" : "system-face list");
        }
    }
}

TEST(ListBoxRows, RowsFirstLaidOutWithHanKeepRoomForMarks)
{
    // The rows' one height comes from the first row: a Han first row must not leave the
    // Latin rows after it without room for their marks, nor the other way round.
    for (const QString& first : {QStringLiteral("中國"), QStringLiteral("GRÖßE")}) {
        platform::ListBox list;
        list.setFont(platform::systemFont(12));
        list.AddRows(QStringList{first} + kRows);
        show(list);
        vpxtest::expectRowsWhole(&list, first.toStdString().c_str());
    }
}

TEST(ListBoxRows, RowsMadeAnewKeepTheirRoom)
{
    // Every way the windows fill a list gives the same whole rows.
    platform::ListBox list;
    list.setFont(platform::systemFont(12));
    show(list);
    list.SetRows(kRows);
    QApplication::processEvents();
    vpxtest::expectRowsWhole(&list, "SetRows");
    list.DeleteAllRows();
    for (const QString& r : kRows)
        list.AddRow(r);
    list.InsertRow(0, QStringLiteral("MÜLLER"));
    QApplication::processEvents();
    vpxtest::expectRowsWhole(&list, "AddRow and InsertRow");
}

} // namespace
