// Every option a print dialog offers reaches the print: for each control of each type's print
// dialog, the dialog is opened as a teacher opens it (File > Print or Use Current on the
// crossword in the window), the control is set away from what the dialog shows at its opening,
// OK prints into a real PDF, and the shared state the print's description is made of holds
// the value the control shows. Where the option shows on the page, the printed words differ from those of the same
// print with the control left as it opened. A description of the print that drops or
// overwrites an option on its way from the dialog to the pages fails its row here.
#include "print/pdf_readback.h"
#include "print/typedialogs.h"

#include "model/globals.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>

namespace {

using printtest::PdfWord;

const QString kList = QStringLiteral(VPX_TEST_DATA "/everytype/weather.txt");

QString text(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }
QString text(Globals::Integer n) { return QString::number(n); }

struct Row {
    int type;
    const char* control;
    // For a popup: the row to choose; boxes are clicked once, radio buttons selected.
    int popupRow;
    const char* state; // the shared state the print is described from, for the failure message
    std::function<QString()> read;
    const char* expected;
    bool showsOnPage;
};

// Shorthands for the state the print run reads.
#define VPX_STATE(name) #name, [] { return text(Globals::name); }

const std::vector<Row>& rows()
{
    static const std::vector<Row> table = {
        // The crossword.
        {1, "CheckBox2", 0, VPX_STATE(printwordlist), "true", true},
        {1, "CheckBox3", 0, VPX_STATE(printclues), "false", true},
        {1, "CheckBox1", 0, VPX_STATE(printborder), "true", false},
        {1, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        {1, "DateCB", 0, VPX_STATE(PrintDate), "true", true},
        {1, "ColourBtn", 0, VPX_STATE(printpuzzcolour), "true", false},
        {1, "CheckBox6", 0, VPX_STATE(printfooter), "false", true},
        {1, "AnswerLenBox", 0, VPX_STATE(answerlength), "false", true},
        {1, "RadioButton1", 0, VPX_STATE(hints), "1", true},
        {1, "RadioButton3", 0, VPX_STATE(hints), "3", true},
        {1, "RadioButton5", 0, VPX_STATE(wordlisttype), "2", true},
        {1, "RadioButton6", 0, VPX_STATE(wordlisttype), "3", true},
        {1, "PopupMenu1", 2, VPX_STATE(blackouts), "2", false},
        {1, "ColumnsBtn1", 0, VPX_STATE(cluecolumns), "1", true},
        // The communicative crossword: its sheets and page parts.
        {2, "CheckBox8", 0, VPX_STATE(Communicative), "2", true},
        {2, "CheckBox7", 0, VPX_STATE(Communicative), "1", true},
        {2, "CheckBox1", 0, VPX_STATE(printborder), "true", false},
        {2, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        {2, "DateCB", 0, VPX_STATE(PrintDate), "true", true},
        {2, "CheckBox6", 0, VPX_STATE(printfooter), "false", true},
        {2, "PopupMenu1", 1, VPX_STATE(blackouts), "1", false},
        // The clueless crossword: its level, hints and message.
        {3, "RadioButton6", 0, VPX_STATE(level), "3", true},
        {3, "RadioButton2", 0, VPX_STATE(hints), "2", true},
        {3, "CheckBox3", 0, VPX_STATE(message), "false", false},
        {3, "CheckBox1", 0, VPX_STATE(printborder), "true", false},
        {3, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        {3, "DateCB", 0, VPX_STATE(PrintDate), "true", true},
        {3, "PopupMenu1", 1, VPX_STATE(blackouts), "1", false},
        // The no-peeky crossword.
        {4, "CheckBox2", 0, VPX_STATE(printwordlist), "true", true},
        {4, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        {4, "DateCB", 0, VPX_STATE(PrintDate), "true", true},
        {4, "RadioButton1", 0, VPX_STATE(hints), "1", true},
        // The find-a-word: directions, size, letter case, its list and page parts.
        {5, "RadioButton2", 0, VPX_STATE(direction), "1", true},
        {5, "RadioButton3", 0, VPX_STATE(direction), "2", true},
        {5, "HorzPopupMenu2", 9, VPX_STATE(fxzone), "15", true},
        {5, "VertPopupMenu2", 6, VPX_STATE(fyzone), "12", true},
        {5, "PopupMenu1", 1, VPX_STATE(flettercase), "1", true},
        {5, "CheckBox3", 0, VPX_STATE(printclues), "false", true},
        {5, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        {5, "DateCB", 0, VPX_STATE(PrintDate), "true", true},
        {5, "RadioButton5", 0, VPX_STATE(wordlisttype), "2", true},
        {5, "RadioButton6", 0, VPX_STATE(wordlisttype), "3", true},
        // The clue find-a-word: its clue styles.
        {6, "RadioButton5", 0, VPX_STATE(wordlisttype), "2", true},
        {6, "RadioButton6", 0, VPX_STATE(wordlisttype), "3", true},
        {6, "PopupMenu1", 0, VPX_STATE(lettercase), "0", true},
        {6, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        // The circle: directions, its border (its footer on the page with it), colour.
        {7, "RadioButton2", 0, VPX_STATE(direction), "1", true},
        {7, "RadioButton5", 0, VPX_STATE(wordlisttype), "2", true},
        {7, "CheckBox1", 0, VPX_STATE(printborder), "true", true},
        {7, "ColourBtn", 0, VPX_STATE(printcolour), "true", false},
        {7, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        // The jumble family: the solution clue, the letter case, the page parts.
        {8, "CheckBox6", 0, VPX_STATE(printjumblesolclue), "true", true},
        {8, "PopupMenu1", 0, VPX_STATE(flettercase), "0", true},
        {8, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        {8, "DateCB", 0, VPX_STATE(PrintDate), "true", true},
        {9, "CheckBox6", 0, VPX_STATE(printjumblesolclue), "true", true},
        {9, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        {12, "CheckBox6", 0, VPX_STATE(printjumblesolclue), "true", true},
        {12, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        // Word match, definitions and the word scramble.
        {11, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        {11, "PopupMenu1", 0, VPX_STATE(flettercase), "0", true},
        {11, "DateCB", 0, VPX_STATE(PrintDate), "true", true},
        {13, "LinesPopupMenu", 3, VPX_STATE(Lines), "4", true},
        {13, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        {15, "CheckBox5", 0, VPX_STATE(printsolution), "true", true},
        {15, "DateCB", 0, VPX_STATE(PrintDate), "true", true},
    };
    return table;
}

#undef VPX_STATE

const EveryType::Type& typeOf(int code)
{
    for (const EveryType::Type& t : EveryType::types())
        if (t.code == code)
            return t;
    throw std::logic_error("no such type");
}

class PrintOptionsThroughTheDialogs : public printtest::PrintTest, public ::testing::WithParamInterface<size_t> {
protected:
    // The type's dialog opened on the weather crossword with the page settings a teacher's
    // preferences leave (no border, name line, footer or solution page), the title typed.
    QDialog* open(const EveryType::Type& t)
    {
        using namespace Globals;
        vpxtest::resetProgram();
        EveryType::setUp(MainWindow1::instance(), t, entries_);
        footer = QStringLiteral("Every option");
        printfooter = t.code == 1 || t.code == 2;
        titlesize = 20;
        solutiontype = 0;
        printborder = false;
        PrintDate = false;
        printsolution = false;
        QDialog* d = printtest::openDialog(t);
        if (d)
            d->findChild<QLineEdit*>(QStringLiteral("EditField1"))->setText(QLatin1String(t.title));
        return d;
    }

    // OK into a PDF; the words printed.
    std::vector<PdfWord> printFrom(QDialog* d, const QString& name)
    {
        const QString pdf = dir_.filePath(name);
        // The communicative dialog names the words its crossword left out (BREEZE crosses
        // nothing) before it prints: go on with the print.
        if (Globals::worksheet == 2 && Globals::ucnt > 0)
            platform::Dialogs::script(platform::DialogAnswer::press(QStringLiteral("OK")));
        platform::Dialogs::script(platform::DialogAnswer::print(pdf));
        printtest::okButton(d)->click();
        QApplication::processEvents();
        EXPECT_FALSE(d->isVisible()) << "the dialog did not print";
        EXPECT_EQ(platform::Dialogs::pending(), 0);
        return printtest::wordsOf(pdf);
    }

    static void set(QDialog* d, const Row& row)
    {
        QWidget* w = d->findChild<QWidget*>(QLatin1String(row.control));
        ASSERT_NE(w, nullptr) << row.control;
        ASSERT_TRUE(w->isEnabled()) << row.control << " is greyed out";
        if (auto* popup = qobject_cast<QComboBox*>(w)) {
            ASSERT_NE(popup->currentIndex(), row.popupRow) << row.control << " opens on the row chosen";
            popup->setCurrentIndex(row.popupRow);
        } else if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w)) {
            // Boxes and radio buttons take clicks on their mark.
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        } else {
            FAIL() << row.control << " is not a box, a radio button or a popup";
        }
        QApplication::processEvents();
    }

    static QStringList texts(const std::vector<PdfWord>& words)
    {
        QStringList out;
        for (const PdfWord& w : words)
            out << QStringLiteral("%1:%2").arg(w.page).arg(w.text);
        return out;
    }

    QList<EveryType::Entry> entries_ = EveryType::readList(kList);
    QTemporaryDir dir_;
};

TEST_P(PrintOptionsThroughTheDialogs, AControlSetAwayFromItsOpeningReachesThePrint)
{
    ASSERT_EQ(entries_.size(), 14);
    const Row& row = rows().at(GetParam());
    const EveryType::Type& t = typeOf(row.type);
    SCOPED_TRACE(QStringLiteral("%1, %2 -> %3").arg(QLatin1String(t.title), QLatin1String(row.control),
                                                    QLatin1String(row.state)).toStdString());
    // The print with every control as the dialog opened: its state is not already the row's.
    QDialog* d = open(t);
    ASSERT_NE(d, nullptr);
    const QStringList asOpened = texts(printFrom(d, QStringLiteral("opened.pdf")));
    ASSERT_FALSE(asOpened.isEmpty());
    ASSERT_NE(row.read(), QLatin1String(row.expected)) << "the dialog as it opens prints the value the row sets";

    d = open(t);
    ASSERT_NE(d, nullptr);
    set(d, row);
    ASSERT_FALSE(HasFatalFailure());
    const QStringList printed = texts(printFrom(d, QStringLiteral("set.pdf")));
    EXPECT_EQ(row.read(), QLatin1String(row.expected)) << "the print read " << row.state << " = "
                                                        << row.read().toStdString();
    if (row.showsOnPage) {
        EXPECT_NE(printed, asOpened) << "the page does not show the option";
    }
}

// Each row is named by its type, control and the state it sets.
std::string rowName(const ::testing::TestParamInfo<size_t>& info)
{
    const Row& row = rows().at(info.param);
    QString name = QStringLiteral("%1_%2_%3").arg(QLatin1String(typeOf(row.type).title), QLatin1String(row.control),
                                                 QLatin1String(row.state));
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
    return name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryOption, PrintOptionsThroughTheDialogs, ::testing::Range<size_t>(0, rows().size()), rowName);

} // namespace
