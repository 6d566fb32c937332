#pragma once
// Everything that asks the user goes through here: message boxes, the program's own modal
// windows (save prompt, option windows), file dialogs and the colour picker.
//
// Tests switch on scripting, queue the answers, run the code and then read back what was
// asked. An ask with no queued answer is reported to the test's handler and answered as if
// the dialog had been closed without a choice; it never blocks.
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

namespace PrintSupportEntry {
class Printer;
}

namespace platform {

enum class ButtonRole { Action, Cancel, Alternate, Other };

struct DialogButton {
    QString caption;
    ButtonRole role = ButtonRole::Other;
};

struct DialogRequest {
    QString kind;        // "message", "alert", "window", "openFile", "saveFile", "folder", "color"
    QString name;        // the window's class name for kind "window" (e.g. "SaveChanges")
    QString title;       // window title (the message boxes leave it unset)
    QString message;     // main message, prompt or question
    QString explanation; // the smaller text under the main message
    int icon = -1;       // icon code of the message boxes (0 note)
    std::vector<DialogButton> buttons;
    QString directory;   // file dialogs: where they start (a folder; see startFolder)
    QString defaultName; // save dialog: suggested file name
    QString filter;      // file dialogs: the file-type filter
    QColor color;        // colour picker: the colour it starts with

    QStringList captions() const;
};

struct DialogAnswer {
    QString button;       // caption of the button to press
    int index = -1;       // or the index of the button in the request (wins when >= 0)
    QString path;         // file dialogs: chosen path; empty means cancelled
    std::optional<QColor> color; // colour picker: the chosen colour; none means cancelled
    QString filter;       // save dialog: the file-type filter chosen; empty means the first
    int fromPage = 0, toPage = 0; // print dialog: the page range asked for, 0 for every page
    QString paper;                // print dialog: the paper chosen ("Letter", "A4"), empty keeps it

    static DialogAnswer press(const QString& caption) { DialogAnswer a; a.button = caption; return a; }
    static DialogAnswer pressIndex(int i) { DialogAnswer a; a.index = i; return a; }
    static DialogAnswer file(const QString& p, const QString& chosenFilter = QString())
    {
        DialogAnswer a;
        a.path = p;
        a.filter = chosenFilter;
        return a;
    }
    static DialogAnswer cancel() { return DialogAnswer(); }
    static DialogAnswer pick(const QColor& c) { DialogAnswer a; a.color = c; return a; }
    // Print dialog confirmed: into the PDF file `pdf` (empty: the job is only recorded, see
    // PrintJob::recordedSheets), pages `from` to `to` (0, 0: all).
    static DialogAnswer print(const QString& pdf, int from = 0, int to = 0, const QString& paper = QStringLiteral("Letter"))
    {
        DialogAnswer a;
        a.button = QStringLiteral("Print");
        a.path = pdf;
        a.fromPage = from;
        a.toPage = to;
        a.paper = paper;
        return a;
    }
};

class Dialogs {
public:
    // ---- test seam ----
    // Scripting on: asks are answered from the queue. `onUnscripted` hears every ask that
    // found no answer (tests turn it into a failure).
    static void enableScripting(std::function<void(const DialogRequest&, const QString& why)> onUnscripted);
    static bool scripting();
    static void script(std::initializer_list<DialogAnswer> answers);
    static void script(const DialogAnswer& answer);
    static int pending();
    static const std::vector<DialogRequest>& asked();
    static void clear(); // forgets the queue and what was asked

    // ---- asks ----
    // A message dialog with the given buttons; returns the index of the button that ended
    // it, or -1 when none did.
    static int message(const QString& message, const QString& explanation, int icon,
                       const std::vector<DialogButton>& buttons);
    // The framework's simple message box: one text and an OK button.
    static void alert(const QString& text);
    // One of the program's own modal windows. `show` runs the real window and returns the
    // index of the button that ended it (-1 for none); with scripting on it is not called.
    static int window(const DialogRequest& request, const std::function<int()>& show);
    // One of the program's windows that is not modal: `show` puts it on screen and returns at
    // once, and the window's own buttons act later; the result is then kStillOpen. With
    // scripting on, `show` is not called and the scripted button is returned as for window().
    static constexpr int kStillOpen = -2;
    static int showWindow(const DialogRequest& request, const std::function<void()>& show);
    // File dialogs: the chosen path, or empty text when cancelled.
    // `prompt` is the explanatory text the dialog shows (recorded as the request's message).
    // An open dialog with a filter offers "All Files (*)" after the given ones. A name chosen
    // in a save dialog without an ending gets the first ending of the filter chosen
    // ("fruit1" under "Vorpalix File (*.vpxtext *.vpx)" is saved as "fruit1.vpxtext").
    static QString openFile(const QString& title, const QString& directory, const QString& filter,
                            const QString& prompt = QString());
    static QString saveFile(const QString& title, const QString& directory, const QString& defaultName,
                            const QString& filter, const QString& prompt = QString());
    static QString selectFolder(const QString& title, const QString& directory);
    static std::optional<QColor> selectColor(const QColor& initial, const QString& prompt);
    // The print dialog for `printer`, shown without an owner window (printdialog.cpp). True
    // when the user chose to print; the choices are then in `printer`. `recordOnly` is set
    // when a test's answer prints to no file.
    static bool print(PrintSupportEntry::Printer& printer, bool& recordOnly);

    // The filter entries of a dialog filter ("A (*.a);;B (*.b)" gives both entries).
    static QStringList filterEntries(const QString& filter);
    // The first ending an entry names, without its dot ("HTML (*.html *.htm)" gives "html");
    // empty for an entry of any ending.
    static QString defaultSuffix(const QString& filterEntry);
    // `path` with the default ending of `filterEntry` added when its file name has none.
    static QString withDefaultSuffix(const QString& path, const QString& filterEntry);
    // `filter` with "All Files (*)" as its last entry (an empty filter shows every file already).
    static QString withAllFiles(const QString& filter);
    // The folder a file dialog given `place` starts in: `place` itself when it is a folder,
    // else the folder it lies in when that is one (the last place used is often a file: one
    // chosen in a save dialog, written or not); a place in no folder that exists is left.
    static QString startFolder(const QString& place);

private:
    static std::optional<DialogAnswer> take(const DialogRequest& request);
    static int resolveButton(const DialogRequest& request, const DialogAnswer& answer);
};

} // namespace platform
