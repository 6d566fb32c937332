#include "dictionary/savechanges.h"

#include "dialogs/wordeditors_picture.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/livewindows.h"
#include "text/app.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Button indexes, in the order the dialog layer is told them.
enum { kDontSave = 0, kCancel = 1, kSave = 2 };

// Only Save answers Return, whichever button has the focus.
QPushButton* button(const QString& caption, QWidget* parent, int x, int y, int w, int h)
{
    return platform::plainButton(caption, parent, x, y, w, h);
}

} // namespace

SaveChanges& SaveChanges::instance()
{
    static SaveChanges* w = new SaveChanges();
    return *w;
}

SaveChanges::SaveChanges()
{
    setWindowTitle(App::kFileSave1());
    // A title bar without a close box: the prompt ends only through its buttons or Escape.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(448, 116);

    Canvas1 = new EditorPictureCanvas(QStringLiteral("save60"), this);
    Canvas1->setGeometry(20, 21, 75, 75);
    StaticText1 = new QLabel(App::kSaveChanges(), this);
    StaticText1->setGeometry(107, 20, 321, 40);
    StaticText1->setFont(platform::arial(12, true));
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1->setStyleSheet(QStringLiteral("color: black"));
    DontSave = button(App::kDoNotSave(), this, 94, 72, 120, 24);
    Cancel = button(App::kCancel(), this, 226, 72, 95, 24);
    Save = button(App::kSave(), this, 333, 72, 95, 24);
    Save->setDefault(true);

    connect(DontSave, &QPushButton::clicked, this, [this] { press(kDontSave); });
    connect(Cancel, &QPushButton::clicked, this, [this] { press(kCancel); });
    connect(Save, &QPushButton::clicked, this, [this] { press(kSave); });
}

void SaveChanges::Save_Action() { Globals::ButtonPressed = QStringLiteral("Save"); }
void SaveChanges::DontSave_Action() { Globals::ButtonPressed = QStringLiteral("DontSave"); }
void SaveChanges::Cancel_Action() { Globals::ButtonPressed = QStringLiteral("Cancel"); }

// The answer is stored before the window goes, so it is in place when the modal show returns.
void SaveChanges::press(int index)
{
    if (index == kSave)
        Save_Action();
    else if (index == kDontSave)
        DontSave_Action();
    else
        Cancel_Action();
    done(QDialog::Accepted + 1 + index);
}

void SaveChanges::reject() { press(kCancel); }

void SaveChanges::ShowModalWithin(QWidget* parent)
{
    platform::DialogRequest req;
    req.name = QStringLiteral("SaveChanges");
    req.title = windowTitle();
    req.message = StaticText1->text();
    req.buttons = {{DontSave->text(), platform::ButtonRole::Other},
                   {Cancel->text(), platform::ButtonRole::Cancel},
                   {Save->text(), platform::ButtonRole::Action}};
    bool ranForReal = false;
    const int pressed = platform::LiveWindows::run(req, [this, parent, &ranForReal] {
        ranForReal = true;
        if (parent && parentWidget() != parent)
            setParent(parent, windowFlags());
        setWindowModality(Qt::WindowModal);
        if (parentWidget()) {
            const QRect p = parentWidget()->geometry();
            move(p.x() + (p.width() - width()) / 2, p.y() + (p.height() - height()) / 2);
        }
        exec();
        return -1;
    });
    // A real window has stored its answer itself; a scripted one presses its button here.
    if (!ranForReal)
        press(pressed == kSave || pressed == kDontSave ? pressed : kCancel);
}
