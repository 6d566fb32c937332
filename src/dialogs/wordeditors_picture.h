#pragma once
// The canvas of the word and clue editors' dialogs: one application picture drawn over the
// whole canvas (nothing when the picture is not there), with an optional drawing on top and
// an optional click handler.
#include <QWidget>

#include <functional>

class QPainter;

class EditorPictureCanvas : public QWidget {
public:
    // `picture` is the application picture's name; its accessor is asked at every paint.
    EditorPictureCanvas(const QString& picture, QWidget* parent);

    // Runs after the picture is drawn, on every paint.
    std::function<void(QPainter&)> onPaint;
    // A click at x, y of the canvas.
    std::function<bool(int, int)> onMouseDown;

    bool hasPicture();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    QString picture_;
};
