/*
 * Builds the print options dialog of the standard crossword from a control table and keeps the
 * current one in g_print. CrosswordOptionsWnd creates the controls and binds the shared options;
 * the constructor here adds the language popup, then loads popup and options from Globals. The
 * handlers are bound by then, so a loaded value that changes a control is also written back.
 * Closing clears g_print at once and deletes the object later, so the next call to instance()
 * builds a fresh dialog.
 */
#include "dialogs/printwnd.h"

#include "model/globals.h"
#include "platform/dialogs.h"
#include "text/app.h"

#include <QComboBox>

using DialogLayout::ControlRow;
using DialogLayout::Kind;
using DialogLayout::labelled;

namespace {

PrintWnd* g_print = nullptr;

// The names are the keys that ctl(), the bindings and the focus order look up, so renaming a row
// means renaming it there too. Positions count from the dialog's corner even for rows that name a
// group box: RadioButton4 at 220, 342 lies inside GroupBox4, which spans 196 to 360 across and 316
// to 448 down.
const ControlRow kPrintWndControls[] = {
    {Kind::GroupBox, "GroupBox4", 196, 316, 164, 132, App::kClue1, nullptr, nullptr, 0, true},
    {Kind::Separator, "Separator1", 202, 411, 149, 4, nullptr, nullptr, "GroupBox4"},
    {Kind::RadioButton, "RadioButton4", 220, 342, 118, 20, App::kPlain, nullptr, "GroupBox4"},
    {Kind::RadioButton, "RadioButton5", 220, 365, 118, 20, App::kAnagram, nullptr, "GroupBox4"},
    {Kind::RadioButton, "RadioButton6", 220, 389, 118, 20, App::kMystery, nullptr, "GroupBox4"},
    {Kind::CheckBox, "AnswerLenBox", 203, 418, 152, 20, App::kAppend, nullptr, "GroupBox4"},
    {Kind::PushButton, "CancelBtn", 372, 460, 90, 22, App::kCancel},
    {Kind::Header, "StaticText1", 27, 16, 510, 65, App::kPrintTitle1, nullptr, nullptr, 14, true},
    {Kind::PushButton, "OKBtn", 474, 460, 69, 22, App::kManualOK},
    {Kind::Label, "StaticText2", 22, 85, 442, 18, App::kWordScrambleTitle2, nullptr, nullptr, 12, true},
    {Kind::Label, "StaticText3", 22, 132, 442, 18, App::kWordScrambleTitle3, nullptr, nullptr, 12, true},
    labelled("StaticText2",
             {Kind::TitleField, "EditField1", 20, 105, 523, 22, nullptr, nullptr, nullptr, 12, false, nullptr, 32}),
    labelled("StaticText3",
             {Kind::TextArea, "EditField2", 20, 152, 523, 44, nullptr, nullptr, nullptr, 12, false, nullptr, 180}),
    {Kind::GroupBox, "GroupBox1", 376, 316, 168, 132, App::kHintsShow, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "RadioButton1", 396, 338, 128, 21, App::kFirstLetter, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton2", 396, 361, 122, 20, App::kVowels, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton3", 396, 385, 128, 20, App::kConsonants, nullptr, "GroupBox1"},
    {Kind::RadioButton, "RadioButton14", 396, 409, 122, 20, App::kNoHint, nullptr, "GroupBox1"},
    {Kind::GroupBox, "GroupBox3", 21, 212, 524, 101, App::kPuzzle, nullptr, nullptr, 12, true},
    {Kind::Popup, "PopupMenu1", 32, 243, 127, 22, App::kDropShadow, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox2", 301, 244, 102, 20, App::kWordList, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox3", 192, 244, 97, 20, App::kClue1, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox1", 192, 273, 97, 20, App::kBorder, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox5", 301, 273, 102, 20, App::kSolution, nullptr, "GroupBox3"},
    {Kind::CheckBox, "DateCB", 32, 273, 127, 20, App::kName, nullptr, "GroupBox3", 12, false, App::kName1},
    {Kind::CheckBox, "ColourBtn", 415, 244, 110, 20, App::kColour, nullptr, "GroupBox3"},
    {Kind::CheckBox, "CheckBox6", 415, 273, 110, 20, App::kFooter, nullptr, "GroupBox3"},
    {Kind::GroupBox, "GroupBox2", 20, 316, 164, 75, App::kClue1, nullptr, nullptr, 12, true},
    {Kind::RadioButton, "ColumnsBtn1", 45, 338, 103, 20, App::kColumnClue, nullptr, "GroupBox2"},
    {Kind::RadioButton, "ColumnsBtn2", 45, 361, 103, 20, App::kColumnClue1, nullptr, "GroupBox2"},
    {Kind::Label, "Label02", 27, 403, 116, 20, nullptr, "Print Language:", nullptr, 12, true},
    labelled("Label02", {Kind::Popup, "LanguagePopup", 27, 426, 110, 22, nullptr,
     "English\nFrench\nItalian\nGerman\nSpanish\nDutch\nChinese\nTurkish\nPortuguese\nSwedish\nPolish"}),
};

// Row 6 ("Chinese") has no printed texts of its own.
constexpr int kChineseRow = 6;
// Indexed by popup row, so the order must match the eleven lines of LanguagePopup: row 3, German,
// gives "de".
const char* const kLanguageCodes[] = {"Default", "fr", "it", "de", "es", "nl", "Default", "tr", "pt", "sv", "pl"};

} // namespace

std::span<const ControlRow> PrintWnd::layout() { return kPrintWndControls; }

PrintWnd& PrintWnd::instance()
{
    if (!g_print)
        g_print = new PrintWnd();
    return *g_print;
}

bool PrintWnd::exists() { return g_print != nullptr; }

// A dialog that is already open comes to the front with its present choices; the shared state is
// loaded when instance() has to build a new one.
void PrintWnd::ShowModal()
{
    PrintWnd& w = instance();
    w.show();
    w.raise();
    w.activateWindow();
}

PrintWnd::PrintWnd()
    : CrosswordOptionsWnd("PrintWnd", 503, kPrintWndControls,
                          {"ColumnsBtn1", "ColumnsBtn2", "CancelBtn", "OKBtn", "EditField1", "EditField2",
                           "RadioButton1", "RadioButton2", "RadioButton3", "RadioButton14", "PopupMenu1",
                           "CheckBox3", "CheckBox2", "CheckBox1", "CheckBox5", "DateCB", "ColourBtn", "CheckBox6",
                           "RadioButton4", "RadioButton5", "RadioButton6", "AnswerLenBox"},
                          false)
{
    // Set before the loading below, so that a call to instance() made meanwhile finds this dialog
    // instead of building a second one.
    g_print = this;
    auto* language = ctl<QComboBox>("LanguagePopup");
    language->setEnabled(false);
    onRowChanged("LanguagePopup", [this](int) { LanguagePopup_Change(); });
    // Closing in any way ends the instance: the next opening starts from the table again.
    connect(this, &QDialog::finished, this, [this] {
        if (g_print == this)
            g_print = nullptr;
        // Deletion waits for the event loop because finished is emitted from inside the dialog's
        // own methods: OKBtn_Action still prints and calls afterPrinting() on this object after
        // closing it.
        deleteLater();
    });
    LanguagePopup_Open();
    Event_Open();
}

PrintWnd::~PrintWnd()
{
    // Covers a dialog destroyed without being closed, for instance along with its parent window.
    // The test spares a newer dialog opened between this one's closing and its deletion.
    if (g_print == this)
        g_print = nullptr;
}

QString PrintWnd::languageCode(int row)
{
    // A combo box without a current row reports -1, which gives "Default" like other rows outside
    // the table.
    if (row < 0 || row >= static_cast<int>(std::size(kLanguageCodes)))
        return QStringLiteral("Default");
    return QString::fromLatin1(kLanguageCodes[row]);
}

int PrintWnd::languageRow(const QString& printLanguage)
{
    // Case is ignored: "PT" gives row 8, as "pt" does. "Default" gives row 0.
    const QString upper = printLanguage.toUpper();
    for (int row = 0; row < static_cast<int>(std::size(kLanguageCodes)); ++row)
        if (row != kChineseRow && upper == QString::fromLatin1(kLanguageCodes[row]).toUpper())
            return row;
    return -1;
}

void PrintWnd::LanguagePopup_Open()
{
    int row = languageRow(Globals::PrintLanguage);
    if (row < 0) {
        Globals::PrintLanguage = QStringLiteral("Default");
        row = 0;
    }
    // A change of row runs LanguagePopup_Change, which stores the table's spelling of the code, so
    // "FR" becomes "fr". languageRow never returns row 6, so loading doesn't raise the alert.
    ctl<QComboBox>("LanguagePopup")->setCurrentIndex(row);
}

void PrintWnd::LanguagePopup_Change()
{
    const int row = ctl<QComboBox>("LanguagePopup")->currentIndex();
    Globals::PrintLanguage = languageCode(row);
    if (row == kChineseRow)
        platform::Dialogs::alert(QStringLiteral("Not Available"));
}
