/*
 * Turns an ask into a DialogRequest and then follows one of two paths. With scripting on, take()
 * records the request and pops the next queued answer, which becomes the same kind of result a
 * real dialog would give; otherwise a Qt dialog or the caller's own window runs. Answers meet asks
 * by order alone, so a test must queue them in the order the code will ask. The filter and folder
 * helpers prepare the requests and complete a saved name on both paths.
 */
#include "platform/dialogs.h"
#include "platform/messagebox.h"

#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

#include <deque>

namespace platform {

namespace {
// One state for the whole process. clear() empties `queue` and `asked` but leaves `on` and the
// handler as they are.
struct ScriptState {
    bool on = false;
    std::function<void(const DialogRequest&, const QString&)> onUnscripted;
    std::deque<DialogAnswer> queue;
    std::vector<DialogRequest> asked;
};
ScriptState& state()
{
    // Built on first use, so it does not depend on the order in which static objects are
    // initialised.
    static ScriptState s;
    return s;
}
} // namespace

QStringList DialogRequest::captions() const
{
    QStringList out;
    for (const auto& b : buttons)
        out << b.caption;
    return out;
}

// A second call replaces the handler but keeps queued answers and recorded asks; clear() drops
// those between tests.
void Dialogs::enableScripting(std::function<void(const DialogRequest&, const QString&)> onUnscripted)
{
    state().on = true;
    state().onUnscripted = std::move(onUnscripted);
}

bool Dialogs::scripting() { return state().on; }

void Dialogs::script(std::initializer_list<DialogAnswer> answers)
{
    for (const auto& a : answers)
        state().queue.push_back(a);
}

void Dialogs::script(const DialogAnswer& answer) { state().queue.push_back(answer); }

int Dialogs::pending() { return static_cast<int>(state().queue.size()); }

const std::vector<DialogRequest>& Dialogs::asked() { return state().asked; }

void Dialogs::clear()
{
    state().queue.clear();
    state().asked.clear();
}

// The request is recorded before the queue is looked at, so an ask without an answer still shows
// in asked(). An answer is used up even if resolveButton() then finds no button for it.
std::optional<DialogAnswer> Dialogs::take(const DialogRequest& request)
{
    auto& s = state();
    s.asked.push_back(request);
    if (s.queue.empty()) {
        if (s.onUnscripted)
            s.onUnscripted(request, QStringLiteral("no scripted answer"));
        return std::nullopt;
    }
    // Copied first, because pop_front() destroys the element.
    DialogAnswer a = s.queue.front();
    s.queue.pop_front();
    return a;
}

// With the buttons "Save" and "Cancel", press("Cancel") gives 1, while pressIndex(2) is reported
// to the handler and gives -1. Captions must match exactly, and the first of two equal ones wins.
int Dialogs::resolveButton(const DialogRequest& request, const DialogAnswer& answer)
{
    const int n = static_cast<int>(request.buttons.size());
    if (answer.index >= 0) {
        if (answer.index < n)
            return answer.index;
    } else {
        for (int i = 0; i < n; ++i)
            if (request.buttons[static_cast<size_t>(i)].caption == answer.button)
                return i;
        // DialogAnswer::cancel() ends here: closing without a choice is a valid answer and is not
        // reported.
        if (answer.button.isEmpty())
            return -1; // closed without a choice
    }
    if (state().onUnscripted)
        state().onUnscripted(request, QStringLiteral("scripted button \"%1\" is not among %2")
                                          .arg(answer.button, request.captions().join(QStringLiteral(", "))));
    return -1;
}

// `made` receives the buttons in request order, so a position in it is also the index in
// `req.buttons`. The box owns them: the pointers are good only while the box lives.
std::unique_ptr<QMessageBox> messageBox(const DialogRequest& req, std::vector<QAbstractButton*>* made)
{
    auto owned = std::make_unique<QMessageBox>();
    QMessageBox& box = *owned;
    box.setWindowModality(Qt::ApplicationModal);
    box.setText(req.message);
    box.setInformativeText(req.explanation);
    // Codes other than 0, 1 and 2, the default -1 included, show the question icon.
    box.setIcon(req.icon == 0 ? QMessageBox::Information : req.icon == 1 ? QMessageBox::Warning
                                                         : req.icon == 2 ? QMessageBox::Critical
                                                                         : QMessageBox::Question);
    for (const auto& b : req.buttons) {
        // ButtonRole::Other keeps this role. Qt places buttons by role, so their order on screen
        // can differ from the request's.
        QMessageBox::ButtonRole role = QMessageBox::ActionRole;
        if (b.role == ButtonRole::Action)
            role = QMessageBox::AcceptRole;
        else if (b.role == ButtonRole::Cancel)
            role = QMessageBox::RejectRole;
        else if (b.role == ButtonRole::Alternate)
            role = QMessageBox::DestructiveRole;
        QPushButton* pb = box.addButton(b.caption, role);
        if (b.role == ButtonRole::Action)
            box.setDefaultButton(pb);
        // Escape or closing the window then counts as pressing this button, so message() returns
        // its index and not -1.
        if (b.role == ButtonRole::Cancel)
            box.setEscapeButton(pb);
        if (made)
            made->push_back(pb);
    }
    return owned;
}

int Dialogs::message(const QString& message, const QString& explanation, int icon,
                     const std::vector<DialogButton>& buttons)
{
    DialogRequest req;
    req.kind = QStringLiteral("message");
    req.message = message;
    req.explanation = explanation;
    req.icon = icon;
    req.buttons = buttons;
    if (scripting()) {
        auto a = take(req);
        return a ? resolveButton(req, *a) : -1;
    }
    std::vector<QAbstractButton*> made;
    const std::unique_ptr<QMessageBox> owned = messageBox(req, &made);
    QMessageBox& box = *owned;
    box.exec();
    // Compared by pointer, since captions may repeat and the screen order may differ.
    for (size_t i = 0; i < made.size(); ++i)
        if (box.clickedButton() == made[i])
            return static_cast<int>(i);
    return -1;
}

void Dialogs::alert(const QString& text)
{
    DialogRequest req;
    req.kind = QStringLiteral("alert");
    req.message = text;
    req.buttons = {{QStringLiteral("OK"), ButtonRole::Action}};
    if (scripting()) {
        auto a = take(req);
        // alert() has no result; resolving the answer only lets the handler hear of a wrong
        // caption.
        if (a)
            resolveButton(req, *a);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, QString(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

// The kind is set on a copy, so callers need not fill it in. An empty `show` counts as closed
// without a choice.
int Dialogs::window(const DialogRequest& request, const std::function<int()>& show)
{
    DialogRequest req = request;
    req.kind = QStringLiteral("window");
    if (scripting()) {
        auto a = take(req);
        return a ? resolveButton(req, *a) : -1;
    }
    return show ? show() : -1;
}

int Dialogs::showWindow(const DialogRequest& request, const std::function<void()>& show)
{
    DialogRequest req = request;
    req.kind = QStringLiteral("window");
    if (scripting()) {
        auto a = take(req);
        return a ? resolveButton(req, *a) : -1;
    }
    if (show)
        show();
    // The user has not chosen yet, so the result must differ from -1, which means closed without a
    // choice.
    return kStillOpen;
}

// Empty parts are dropped: an empty filter gives an empty list.
QStringList Dialogs::filterEntries(const QString& filter)
{
    return filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts);
}

QString Dialogs::defaultSuffix(const QString& filterEntry)
{
    // Takes what follows "*." up to a space, wildcard, parenthesis or bracket: "*.tar.gz" gives
    // "tar.gz", and "*.*" gives no match.
    static const QRegularExpression pattern(QStringLiteral("\\*\\.([^\\s*?()\\[\\]]+)"));
    // Searching from the last parenthesis keeps the description out: "Notes (old) (*.txt)" is read
    // as "(*.txt)".
    const int open = filterEntry.lastIndexOf(QLatin1Char('('));
    const QString patterns = open >= 0 ? filterEntry.mid(open) : filterEntry;
    const QRegularExpressionMatch m = pattern.match(patterns);
    return m.hasMatch() ? m.captured(1) : QString();
}

// With an HTML entry, "fruit1" and "fruit1." both become "fruit1.html", while "notes.v2" stays, as
// "v2" counts as its ending. A completed name passes unchanged, so a second call does no harm.
QString Dialogs::withDefaultSuffix(const QString& path, const QString& filterEntry)
{
    if (path.isEmpty())
        return path;
    const QString name = QFileInfo(path).fileName();
    const QString suffix = defaultSuffix(filterEntry);
    if (name.isEmpty() || suffix.isEmpty() || !QFileInfo(name).suffix().isEmpty())
        return path;
    return name.endsWith(QLatin1Char('.')) ? path + suffix : path + QLatin1Char('.') + suffix;
}

QString Dialogs::withAllFiles(const QString& filter)
{
    static const QString all = QStringLiteral("All Files (*)");
    if (filter.isEmpty())
        return filter;
    // An entry that already ends in "(*)" keeps the list from offering all files twice.
    for (const QString& entry : filterEntries(filter))
        if (entry.trimmed().endsWith(QLatin1String("(*)")))
            return filter;
    return filter + QStringLiteral(";;") + all;
}

// A bare file name such as "fruit1.txt" resolves against the current directory, which is then the
// folder returned.
QString Dialogs::startFolder(const QString& place)
{
    if (place.isEmpty())
        return place;
    const QFileInfo info(place);
    if (info.isDir())
        return place;
    // A file, or a name in a folder that holds no such folder (a file named but not written,
    // or since removed): the folder it is in.
    return QFileInfo(info.absolutePath()).isDir() ? info.absolutePath() : place;
}

QString Dialogs::openFile(const QString& title, const QString& directory, const QString& filter,
                          const QString& prompt)
{
    DialogRequest req;
    req.kind = QStringLiteral("openFile");
    req.title = title;
    req.message = prompt;
    req.directory = startFolder(directory);
    req.filter = withAllFiles(filter);
    if (scripting()) {
        auto a = take(req);
        // An unanswered ask and a cancelled one both give empty text, as the real dialog does on
        // cancel.
        return a ? a->path : QString();
    }
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), title, req.directory, req.filter);
}

QString Dialogs::saveFile(const QString& title, const QString& directory, const QString& defaultName,
                          const QString& filter, const QString& prompt)
{
    DialogRequest req;
    req.kind = QStringLiteral("saveFile");
    req.title = title;
    req.message = prompt;
    req.directory = startFolder(directory);
    req.defaultName = defaultName;
    req.filter = filter;
    const QStringList entries = filterEntries(filter);
    // value(0) is empty when there are no entries, and then no ending is added.
    const QString first = entries.value(0);
    if (scripting()) {
        auto a = take(req);
        if (!a)
            return QString();
        // Completes the name as the real path does, so a test sees the same file name.
        return withDefaultSuffix(a->path, a->filter.isEmpty() ? first : a->filter);
    }
    QString start = req.directory;
    if (!defaultName.isEmpty())
        start = req.directory.isEmpty() ? defaultName : req.directory + QLatin1Char('/') + defaultName;
    QFileDialog dialog(QApplication::activeWindow(), title, start, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the ending itself, so that its overwrite question names the real file.
    dialog.setDefaultSuffix(defaultSuffix(first));
    // Without this, a name typed after switching the filter would get the first filter's ending.
    // The dialog is also the connection's context, so the lambda cannot outlive the reference it
    // holds.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& entry) { dialog.setDefaultSuffix(defaultSuffix(entry)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return withDefaultSuffix(dialog.selectedFiles().constFirst(), dialog.selectedNameFilter());
}

QString Dialogs::selectFolder(const QString& title, const QString& directory)
{
    DialogRequest req;
    req.kind = QStringLiteral("folder");
    req.title = title;
    req.directory = startFolder(directory);
    if (scripting()) {
        auto a = take(req);
        return a ? a->path : QString();
    }
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, req.directory);
}

std::optional<QColor> Dialogs::selectColor(const QColor& initial, const QString& prompt)
{
    DialogRequest req;
    req.kind = QStringLiteral("color");
    req.message = prompt;
    req.color = initial;
    if (scripting()) {
        auto a = take(req);
        // The answer's colour is itself optional, so cancel() gives no colour here.
        return a ? a->color : std::nullopt;
    }
    QColor c = QColorDialog::getColor(initial, QApplication::activeWindow(), prompt);
    // Qt reports a cancelled colour dialog as an invalid colour.
    if (!c.isValid())
        return std::nullopt;
    return c;
}

} // namespace platform
