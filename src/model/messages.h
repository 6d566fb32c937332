#pragma once
// The message boxes every window speaks through, the report of an error caught while the
// grid is drawn, the save check at close and the language code of the system locale.
#include "model/globals.h"

#include <exception>

namespace Globals {

// One OK button; the third text changes nothing that is shown.
void MessageOk(const QString& message, const QString& explanation, const QString& third = QString());
// OK, and a Cancel button only when `cancelSwitch` is not empty. The answer is not passed on.
void MessageOkCancel(const QString& message, const QString& explanation, const QString& cancelSwitch = QString());
// Action button, a cancel button only when `cancelSwitch` is not empty, and the alternate
// button always. Returns 1, 2 or 3 for the action, cancel or alternate button, 0 for none.
Integer MessageSelect(const QString& message, const QString& explanation, const QString& cancelSwitch,
                      const QString& actionCaption, const QString& cancelCaption, const QString& alternateCaption);

// The label of the error's kind as the report shows it ("Nil Object Exception" ...).
QString ErrorKindLabel(const std::exception& error);
// Shows "An error occurred." with the kind, the routine at work and the error's message.
void HandleMyError(const std::exception& error);

// True when the close may go ahead: nothing to save, "Don't Save", or "Save" and the file
// was written. A cancelled prompt, a cancelled save dialog or a failed write answer False.
bool SaveCheck();

// Start-up hook; does nothing.
void CheckVersion();

// The language code of the system locale (see FindLocale(id)).
QString FindLocale();
// The language code of a locale identifier: the part before "_" for "ll_RR"; Chinese and
// Brazilian Portuguese get a notice of the languages on offer; other forms a notice too.
// "C" and "POSIX" (with or without a character set) are English.
QString FindLocale(const QString& localeId);

} // namespace Globals
