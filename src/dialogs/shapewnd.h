#pragma once
// The shape editor "Crossword Shape Creator": a 25 x 20 cell grid on which the user colours
// a shape, applies it to the crossword (OK), removes it (OK with nothing coloured), clears
// it, and saves and loads it as a shape file. The cell grid writes every click straight into
// Globals::shapegrid and Globals::GridSelected; the crossword changes only on OK. A modeless
// window with one instance while it is open; closing it ends the instance.
#include <QWidget>

class GridLock;
class QLabel;
class QPushButton;
namespace platform {
struct DropItem;
}

class ShapeWnd : public QWidget {
public:
    // The open editor, created (and opened) when there is none.
    static ShapeWnd& instance();
    static bool exists();
    // A plain modeless show; an open editor is only brought to the front.
    static void Show();

    QWidget* Rectangle1 = nullptr;
    GridLock* Canvas1 = nullptr;
    QPushButton* ApplyButton = nullptr;
    QPushButton* CancelBtn = nullptr;
    QPushButton* ColourButton = nullptr;
    QPushButton* ClearBtn = nullptr;
    QPushButton* LoadBtn = nullptr;
    QPushButton* SaveBtn = nullptr;
    QLabel* StaticText2 = nullptr;

    // OK's flag: more than 100 cells coloured.
    bool Empty = false;
    // The colour button's state; its caption shows it, nothing else reads it.
    bool erase = false;

    void Canvas1_MouseUp(int x, int y) {}
    bool Canvas1_CellClicked(qint64 row, qint64 column) { return false; }
    void Canvas1_Open();
    void Canvas1_Paint() {}
    void Canvas1_DropObject(const platform::DropItem& item);
    // OK: more than 100 cells coloured applies the shape and rebuilds the crossword inside
    // it; none coloured removes the shape; 1 to 100 is refused with a message.
    void ApplyButton_Action();
    void CancelBtn_Action();
    void ColourButton_Action();
    // Empties the mask; the crossword and the shape in force change only on OK.
    void ClearBtn_Action();
    void LoadBtn_Action();
    // Asks for a file and writes the mask to it; a failed write says why and keeps the old file.
    void SaveBtn_Action();
    // A shape file dropped on the editor loads into the mask; the puzzle stays as it is.
    void Event_DropObject(const platform::DropItem& item);
    void Event_Open();

    // Lets the user choose a shape file and reads it into the mask.
    void Loadshape();
    // Reads the file into the mask; an empty name or a file that cannot be read changes nothing.
    void LaunchShape(const QString& file);
    // Empties the cell grid and the mask ahead of a handed-over file.
    void Clearshape();
    // Shows the cells of an applied shape coloured.
    void SHOWSHAPE();
    bool IsEventImplemented(const QString& name) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    ShapeWnd();
    ~ShapeWnd() override;
    void readInto(const QString& file);
    void redefineGrid();
};
