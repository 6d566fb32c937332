#pragma once
// The program's own drawn button: a push, toggle or sticky button with a caption, an icon,
// a choice of frame shapes and an optional pop-up menu, painted entirely by the program.
// The owner hears of it through callbacks it may leave unset; every property setter asks
// for a repaint (except UseBevelButtonTextColor), and none raises an event.
#include "platform/graphics.h"

#include <QColor>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

class QAction;
class QMenu;

// The four colours of the drawing's semantic palette: each is opaque black.
namespace SemanticColors {
QColor unemphasizedSelectedContentBackgroundColor();
QColor gridColor();
QColor selectedMenuItemTextColor();
QColor textColor();
} // namespace SemanticColors

class bevelButtonReplacement : public QWidget {
public:
    explicit bevelButtonReplacement(QWidget* parent = nullptr);
    ~bevelButtonReplacement() override;

    // ---- properties ----
#define VPX_BEVEL_PROPERTY(type, name, init)                                                                          \
public:                                                                                                               \
    const type& name() const { return m##name; }                                                                      \
    void Set##name(const type& v);                                                                                    \
                                                                                                                      \
private:                                                                                                              \
    type m##name = init;
    VPX_BEVEL_PROPERTY(QColor, BackColor, QColor(0, 0, 0))
    VPX_BEVEL_PROPERTY(int, Bevel, 0)
    VPX_BEVEL_PROPERTY(bool, Bold, false)
    VPX_BEVEL_PROPERTY(int, ButtonType, 0)
    VPX_BEVEL_PROPERTY(QString, Caption, QString())
    VPX_BEVEL_PROPERTY(int, CaptionAlign, 0)
    VPX_BEVEL_PROPERTY(int, CaptionDelta, 0)
    VPX_BEVEL_PROPERTY(bool, HasBackColor, false)
    VPX_BEVEL_PROPERTY(int, HasMenu, 0)
    VPX_BEVEL_PROPERTY(platform::PicturePtr, Icon, nullptr)
    VPX_BEVEL_PROPERTY(int, IconAlign, 0)
    VPX_BEVEL_PROPERTY(bool, Italic, false)
    VPX_BEVEL_PROPERTY(int, MenuValue, 0)
    VPX_BEVEL_PROPERTY(QColor, TextColor, QColor(0, 0, 0))
    VPX_BEVEL_PROPERTY(QString, TextFont, QString())
    VPX_BEVEL_PROPERTY(int, TextSize, 0)
    VPX_BEVEL_PROPERTY(int, TextUnit, 0)
    VPX_BEVEL_PROPERTY(bool, Underline, false)
    VPX_BEVEL_PROPERTY(bool, UseBevelButtonTextColor, false)
    VPX_BEVEL_PROPERTY(bool, Value, false)
#undef VPX_BEVEL_PROPERTY

public:
    // ---- events raised to the owner ----
    std::function<void()> Action;
    std::function<void(QAction*)> MenuAction;
    std::function<bool(int x, int y)> MouseDown; // true: the owner takes the press
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    std::function<bool(const QString& key)> KeyDown; // true: the owner handled the key
    std::function<void()> Open;

    // ---- menu rows (none of these repaints) ----
    // Rows and a whole menu exclude each other: the row operations fail with the menu
    // error while a menu is set, SetMenu fails while rows exist. The errors are
    // std::logic_error ("You may use SetMenu or the menu functions, but not both") and
    // std::out_of_range for an index outside the rows.
    virtual void AddRow(const QString& text);
    virtual void AddSeparator();
    virtual void RemoveRow(int index);
    virtual void DeleteAllRows();
    virtual QString List(int index) const;
    virtual void SetMenu(QMenu* menu);
    int RowCount() const { return static_cast<int>(mMenuTextRows.size()); }

    // The caption fitted into width W: while 2 + its width + 2 is more than W, one character
    // goes from each side of the middle and an ellipsis stands there; it ends once nothing
    // is left on either side.
    static QString FitCaption(const QString& caption, double W, const std::function<double(const QString&)>& width);

    // darken and lighten: the HSV value moved down or up by 0.2 (kept within 0..1); hue,
    // saturation and alpha kept.
    static QColor darken(const QColor& c);
    static QColor lighten(const QColor& c);

    // Where the menu's top left corner goes, in screen coordinates: below the left edge
    // for HasMenu 1, at the top right corner otherwise.
    void FigureMenuPopupLocation(qint64& x, qint64& y) const;

    // Test seams: the pop-up (given the menu and the screen point; returns the item chosen
    // or nil) instead of a real one; the state fields; repaint requests made so far.
    static std::function<QAction*(QMenu&, QPoint)>& popupHook();
    bool IsMenuShowing() const { return mIsMenuShowing; }
    bool MouseInside() const { return mMouseInside; }
    bool MouseIsDown() const { return mMouseIsDown; }
    int RepaintRequests() const { return repaints_; }

protected:
    // The drawing steps, in the order the paint runs them.
    virtual void DrawBackAndBevel(platform::Graphics& g);
    virtual void DrawCaption(platform::Graphics& g);
    virtual void DrawIcon(platform::Graphics& g);
    virtual void DrawMenuIndicator(platform::Graphics& g);

    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void requestRepaint();
    bool press(int x, int y);
    void DoAction();
    void ClearIsMenuShowing() { mIsMenuShowing = false; }
    [[noreturn]] static void RaiseMenuError();

    QStringList mMenuTextRows;
    QPointer<QMenu> mMenu;
    bool mIsMenuShowing = false;
    bool mMouseInside = false;
    bool mMouseIsDown = false;
    bool mRaiseActionEvent = false;
    bool releaseComes_ = false; // the press was taken, so its release is ours
    bool opened_ = false;
    int repaints_ = 0;
};
