// A list's rows show every letter whole, at every text size and after every change of it:
// capitals with marks above (the dots of Ü, the ring of Å, the stacked Vietnamese marks),
// marks and descenders below, Han and Hangul from whatever face draws them.
#include "common/inkrows.h"
#include "common/testing.h"

#include "platform/controls.h"
#include "platform/errors.h"

#include <QApplication>
#include <QColorSpace>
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

// The one-column list and the list of columns share the row vocabulary, and a one-column list
// of either kind shows the same pixels: rows, selection, focus and scrolling alike.
TEST(ListBoxRows, OneColumnListShowsWhatTheColumnListShows)
{
    QStringList rows;
    for (int i = 0; i < 30; ++i)
        rows << QStringLiteral("WORD%1 ÄÜ gjpq").arg(i);
    platform::ListBox list;
    platform::ColumnListBox columns(nullptr, 1);
    // The pixels alone (an empty view is grabbed without an alpha channel or colour space),
    // once both lists have laid out what changed.
    const auto grab = [](QAbstractItemView& view) {
        QImage image = view.grab().toImage().convertToFormat(QImage::Format_ARGB32);
        image.setColorSpace(QColorSpace());
        return image;
    };
    const auto expectSame = [&](const char* what) {
        QApplication::processEvents();
        QApplication::processEvents();
        const QImage one = grab(list);
        const QImage shown = grab(columns);
        EXPECT_EQ(one, shown) << what;
    };
    for (QAbstractItemView* view : {static_cast<QAbstractItemView*>(&list), static_cast<QAbstractItemView*>(&columns)}) {
        view->setFont(platform::systemFont(12));
        view->resize(200, 300);
        view->show();
    }
    list.SetRows(rows);
    columns.SetRows(rows);
    expectSame("rows");
    list.SetListIndex(3);
    columns.SetListIndex(3);
    expectSame("a row selected");
    list.SetListIndex(29);
    columns.SetListIndex(29);
    expectSame("the last row selected, scrolled to");
    list.DeleteAllRows();
    columns.DeleteAllRows();
    expectSame("no rows");
}

TEST(ListBoxRows, CellsOfTheirColumns)
{
    platform::ListBox list;
    list.AddRows({QStringLiteral("ONE"), QStringLiteral("TWO")});
    list.SetCell(1, 0, QStringLiteral("THREE"));
    EXPECT_EQ(list.Cell(1, 0), QStringLiteral("THREE"));
    EXPECT_THROW(list.Cell(0, 1), platform::IndexError) << "a one-column list has no second column";
    EXPECT_THROW(list.SetCell(0, 1, QStringLiteral("X")), platform::IndexError);
    EXPECT_THROW(list.Cell(2, 0), platform::IndexError);

    platform::ColumnListBox columns(nullptr, 2);
    columns.AddRow(QStringLiteral("WORD"));
    columns.SetCell(columns.LastIndex(), 1, QStringLiteral("CLUE"));
    EXPECT_EQ(columns.Cell(0, 0), QStringLiteral("WORD"));
    EXPECT_EQ(columns.Cell(0, 1), QStringLiteral("CLUE"));
    EXPECT_THROW(columns.Cell(1, 0), platform::IndexError);
}

} // namespace
