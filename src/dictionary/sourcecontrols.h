#pragma once
// The word-source windows lay out their controls from a table: one row per control with its
// kind, name, place, caption and font, turned into widgets by one builder.
#include <QFont>
#include <QString>

class QWidget;

namespace SourceControls {

enum class Kind { Button, Label };

struct Row {
    Kind kind;
    const char* name;  // object name, the control's name in the window
    int left, top, width, height;
    QString (*caption)(const QString& lang); // App text; nullptr for none
    int fontSize;      // in the window's units (its points are the screen's pixels)
    bool bold;
    bool systemFont;   // the system font at that size instead of Arial
};

// Makes the control of `row` on `parent`: a push button that is never the automatic
// default, or a multi-line, top-left aligned, opaque label.
QWidget* build(const Row& row, QWidget* parent);

// The control of `row` as the widget class its kind builds.
template <typename T>
T* made(const Row& row, QWidget* parent)
{
    return static_cast<T*>(build(row, parent));
}

} // namespace SourceControls
