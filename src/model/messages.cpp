/*
 * Turns notices and questions into button lists for one dialog call, and maps the pressed index
 * back to a small answer code where the caller needs one. The save check takes another path: the
 * shown view asks, and the answer is read from the shared ButtonPressed text. The error report
 * joins the label of the exception's kind, the shared rsMyModule and the exception's own message.
 * The locale lookup cuts an identifier down step by step, and the forms it can't cut bring a
 * notice and are still returned.
 */
#include "model/messages.h"

#include "model/fillview.h"
#include "platform/dialogs.h"
#include "platform/errors.h"
#include "platform/system.h"
#include "text/app.h"

#include <new>
#include <regex>
#include <stdexcept>
#include <typeinfo>

namespace Globals {

using platform::ButtonRole;
using platform::DialogButton;
using platform::Dialogs;

void MessageOk(const QString& message, const QString& explanation, const QString& third)
{
    (void)third;
    Dialogs::message(message, explanation, 0, {{App::kManualOK(), ButtonRole::Action}});
}

void MessageOkCancel(const QString& message, const QString& explanation, const QString& cancelSwitch)
{
    std::vector<DialogButton> buttons{{App::kManualOK(), ButtonRole::Action}};
    // Only emptiness counts here; the text of the switch is never shown.
    if (!cancelSwitch.isEmpty())
        buttons.push_back({App::kCancel(), ButtonRole::Cancel});
    Dialogs::message(message, explanation, 0, buttons);
}

Integer MessageSelect(const QString& message, const QString& explanation, const QString& cancelSwitch,
                      const QString& actionCaption, const QString& cancelCaption, const QString& alternateCaption)
{
    std::vector<DialogButton> buttons{{actionCaption, ButtonRole::Action}};
    // Without the cancel button the alternate moves from index 2 to index 1, so the answer below
    // goes by role and not by position.
    if (!cancelSwitch.isEmpty())
        buttons.push_back({cancelCaption, ButtonRole::Cancel});
    buttons.push_back({alternateCaption, ButtonRole::Alternate});
    const int pressed = Dialogs::message(message, explanation, 0, buttons);
    // Checked before the lookup, so an index that names no button gives 0.
    if (pressed < 0 || pressed >= static_cast<int>(buttons.size()))
        return 0;
    switch (buttons[static_cast<size_t>(pressed)].role) {
    case ButtonRole::Action:
        return 1;
    case ButtonRole::Cancel:
        return 2;
    case ButtonRole::Alternate:
        return 3;
    default:
        return 0;
    }
}

QString ErrorKindLabel(const std::exception& e)
{
    using namespace platform;
    // The first match wins, so a derived class must be tested before its base. Casting a pointer
    // gives null on a mismatch and doesn't throw.
    if (dynamic_cast<const IllegalCastException*>(&e) || dynamic_cast<const std::bad_cast*>(&e))
        return QStringLiteral("Illegal Cast Exception");
    if (dynamic_cast<const KeyNotFoundException*>(&e))
        return QStringLiteral("Key Not Found Exception");
    if (dynamic_cast<const NilObjectError*>(&e))
        return QStringLiteral("Nil Object Exception");
    if (dynamic_cast<const IndexError*>(&e) || dynamic_cast<const std::out_of_range*>(&e))
        return QStringLiteral("Out Of Bounds Exception");
    if (dynamic_cast<const OutOfMemoryException*>(&e) || dynamic_cast<const std::bad_alloc*>(&e))
        return QStringLiteral("Out Of Memory Exception");
    if (dynamic_cast<const RegExException*>(&e) || dynamic_cast<const std::regex_error*>(&e))
        return QStringLiteral("RegEx Exception");
    if (dynamic_cast<const ShellNotAvailableException*>(&e))
        return QStringLiteral("Shell Not Available Exception");
    if (dynamic_cast<const ShellNotRunningException*>(&e))
        return QStringLiteral("Shell Not Running Exception");
    if (dynamic_cast<const StackOverflowException*>(&e))
        return QStringLiteral("Stack Overflow Exception");
    if (dynamic_cast<const TypeMismatchException*>(&e))
        return QStringLiteral("Type Mismatch Exception");
    if (dynamic_cast<const UnsupportedFormatException*>(&e))
        return QStringLiteral("Unsupported Format Exception");
    if (dynamic_cast<const EndException*>(&e))
        return QStringLiteral("End Exception");
    if (dynamic_cast<const InvalidParentException*>(&e))
        return QStringLiteral("Invalid Parent Exception");
    // Reached by every kind not tested above, a plain std::logic_error for example.
    return QStringLiteral("Runtime Exception");
}

void HandleMyError(const std::exception& error)
{
    QString text;
    // The program's own exceptions carry a QString; others offer only bytes, decoded with the
    // local 8-bit encoding.
    if (auto* re = dynamic_cast<const platform::RuntimeException*>(&error))
        text = re->message();
    else
        text = QString::fromLocal8Bit(error.what());
    const QString crlf = QStringLiteral("\r\n");
    const QString report = QStringLiteral("An error occurred.") + crlf + crlf + QStringLiteral("Type: ")
        + ErrorKindLabel(error) + crlf + QStringLiteral("Module: ") + rsMyModule + crlf + QStringLiteral("Message: ")
        + text + crlf;
    Dialogs::alert(report);
}

bool SaveCheck()
{
    // With no placed words nothing is asked, even when the change mark is set.
    if (!(totalwords > 0 && gsavecrossword))
        return true;
    FillView& view = shownView();
    view.askSaveChanges();
    // The save's own result decides, so a save that returns false holds the close back.
    if (ButtonPressed == QLatin1String("Save"))
        return view.saveCrossword();
    if (ButtonPressed == QLatin1String("DontSave"))
        return true;
    return false;
}

void CheckVersion() {}

QString FindLocale() { return FindLocale(platform::localeIdentifier()); }

QString FindLocale(const QString& localeId)
{
    QString id = localeId;
    // The modifier goes first: "de_DE@euro" becomes "de_DE", and the later steps give "de".
    const int at = id.indexOf(QLatin1Char('@'));
    if (at >= 0)
        id = id.left(at);
    // The neutral locales name no language; the program takes them as English, as the
    // system lookup does.
    const QString bare = id.section(QLatin1Char('.'), 0, 0);
    // "C.UTF-8" is compared as "C", becomes "en_US" and leaves below as "en".
    if (bare == QLatin1String("C") || bare == QLatin1String("POSIX"))
        id = QStringLiteral("en_US");
    // Must come before the cut at "_", which would make "pt" of "pt_BR". These identifiers are
    // returned whole, while "pt_PT" goes on and gives "pt".
    if (id.startsWith(QLatin1String("zh")) || id.startsWith(QLatin1String("pt_BR"))) {
        MessageOk(QStringLiteral("Current Languages and Dictionaries Avaliable are"),
                  QStringLiteral("English, French, Italian, Spanish and German"));
        return id;
    }
    // A character set falls away with the region: "fr_CA.UTF-8" gives "fr".
    const int us = id.indexOf(QLatin1Char('_'));
    if (us >= 0)
        return id.left(us);
    // A bare "fr" has no "_" and lands here; it is returned unchanged after the notice.
    if (id.length() == 2) {
        MessageOk(QStringLiteral("Unknown Language"), id);
        return id;
    }
    // Left are identifiers without "_" that aren't two characters long, the empty one included.
    MessageOk(QStringLiteral("I don't know what country you are in??"), QStringLiteral("Please select a different language."));
    return id;
}

} // namespace Globals
