#pragma once
// The colour picker of the option windows: the framework's colour dialog, opened with a
// prompt as its title and a starting colour, without transparency. With dialog scripting
// on (tests) the answer comes from platform::Dialogs and is given to the real dialog, which
// then reports it as if the user had chosen it.
#include <QColor>
#include <QString>

#include <optional>

class QWidget;

namespace platform {

// The chosen colour, always opaque; none when the user cancelled.
std::optional<QColor> pickColour(const QColor& initial, const QString& prompt, QWidget* parent = nullptr);

} // namespace platform
