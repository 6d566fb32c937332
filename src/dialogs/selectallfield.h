#pragma once
// The typed-in value field of the option and print windows: Edit > Select All is enabled
// while it holds text and selects the whole text.
#include "platform/controls.h"

class SelectAllField : public platform::TextField {
public:
    explicit SelectAllField(QWidget* parent = nullptr) : platform::TextField(parent) {}
    // Enables Edit > Select All when the field is not empty (nothing without a document window).
    void Event_EnableMenuItems();
    // Selects the whole text; answers False so further handlers still run.
    bool _EditSelectAll_Action();
};
