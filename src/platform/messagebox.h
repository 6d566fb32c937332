#pragma once
// The box a message request is shown in, for the dialogs layer and for pictures of a message
// that a script answered.
#include "platform/dialogs.h"

#include <memory>
#include <vector>

class QAbstractButton;
class QMessageBox;

namespace platform {

// Its buttons, in the request's order, go to `made` when given.
std::unique_ptr<QMessageBox> messageBox(const DialogRequest& request, std::vector<QAbstractButton*>* made = nullptr);

} // namespace platform
