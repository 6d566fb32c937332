/*
 * Asks for one colour through a dialog that holds the outcome in both modes: a scripted answer is
 * set on it without showing it, a user's comes from exec(), and one check of result() serves both.
 */
#include "platform/colourpicker.h"

#include "platform/dialogs.h"

#include <QColorDialog>

namespace platform {

std::optional<QColor> pickColour(const QColor& initial, const QString& prompt, QWidget* parent)
{
    QColorDialog dialog(initial, parent);
    dialog.setWindowTitle(prompt);
    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    if (Dialogs::scripting()) {
        // Recorded and answered like every other ask; the answer goes through the dialog.
        const std::optional<QColor> answer = Dialogs::selectColor(initial, prompt);
        if (answer) {
            dialog.setCurrentColor(*answer);
            dialog.accept();
        } else {
            dialog.reject();
        }
    } else {
        dialog.exec();
    }
    if (dialog.result() != QDialog::Accepted)
        return std::nullopt;
    QColor c = dialog.currentColor();
    // The caller gets alpha 255 whatever the starting or scripted colour carried.
    c.setAlpha(255);
    return c;
}

} // namespace platform
