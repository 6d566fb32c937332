#pragma once
// "Cartoon Jumble Printing Options": the jumble dialog's options and secret word check, with
// a picture well that takes a dropped picture file or one opened with Load Graphic (Clear
// empties it), and the caption printed under the picture.
#include "dialogs/jumblewnd_common.h"

#include <QWidget>

#include <span>

// The picture well: Globals::Jumbleart stretched over the whole well, or the placeholder
// when there is none; a dropped file becomes the picture (none when it does not decode).
class CartoonCanvas : public QWidget {
public:
    explicit CartoonCanvas(QWidget* parent = nullptr);
    // What a drop of these local files does: the first one is read.
    void CartoonCanvas_DropObject(const QStringList& files);

protected:
    void paintEvent(QPaintEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

class CartoonJumbleWnd : public JumbleDialogBase {
public:
    static CartoonJumbleWnd& instance();
    static bool exists();
    // The word sources' way in: shown modal over the main window; returns at once.
    static void Show();

    static std::span<const DialogLayout::ControlRow> layout();

    void Event_Open();
    void OKBtn_Action() override;
    void CancelBtn_Action() override;
    void TestBtn_Action();
    void LoadBtn_Action();
    void ClearBtn_Action();

    CartoonCanvas* Canvas() const;

    // The cartoon's picture read from a file the user chose (loaded or dropped): false, with
    // the reader's refusal said and the picture kept, when it holds none that can be read.
    static bool takePicture(const QString& file);

private:
    CartoonJumbleWnd();
    ~CartoonJumbleWnd() override;
};
