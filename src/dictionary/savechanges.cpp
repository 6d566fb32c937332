#include "dictionary/savechanges.h"

#include "model/globals.h"
#include "platform/dialogs.h"
#include "text/app.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

SaveChanges& SaveChanges::instance()
{
    static SaveChanges* w = new SaveChanges();
    return *w;
}

SaveChanges::SaveChanges()
{
    setWindowTitle(App::kFileSave1());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* v = new QVBoxLayout(this);
    StaticText1 = new QLabel(App::kSaveChanges(), this);
    v->addWidget(StaticText1);
    auto* h = new QHBoxLayout();
    DontSave = new QPushButton(App::kDoNotSave(), this);
    Cancel = new QPushButton(App::kCancel(), this);
    Save = new QPushButton(App::kSave(), this);
    Save->setDefault(true);
    h->addWidget(DontSave);
    h->addStretch(1);
    h->addWidget(Cancel);
    h->addWidget(Save);
    v->addLayout(h);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    connect(DontSave, &QPushButton::clicked, this, [this] { DontSave_Action(); done(0); });
    connect(Cancel, &QPushButton::clicked, this, [this] { Cancel_Action(); done(1); });
    connect(Save, &QPushButton::clicked, this, [this] { Save_Action(); done(2); });
}

void SaveChanges::Save_Action() { Globals::ButtonPressed = QStringLiteral("Save"); }
void SaveChanges::DontSave_Action() { Globals::ButtonPressed = QStringLiteral("DontSave"); }
void SaveChanges::Cancel_Action() { Globals::ButtonPressed = QStringLiteral("Cancel"); }

void SaveChanges::ShowModalWithin(QWidget* parent)
{
    platform::DialogRequest req;
    req.name = QStringLiteral("SaveChanges");
    req.title = windowTitle();
    req.message = StaticText1->text();
    req.buttons = {{DontSave->text(), platform::ButtonRole::Other},
                   {Cancel->text(), platform::ButtonRole::Cancel},
                   {Save->text(), platform::ButtonRole::Action}};
    const int pressed = platform::Dialogs::window(req, [this, parent] {
        if (parent && parentWidget() != parent)
            setParent(parent, windowFlags());
        setWindowModality(Qt::WindowModal);
        const int r = exec();
        return r >= 0 && r <= 2 ? r : -1;
    });
    switch (pressed) {
    case 0:
        DontSave_Action();
        break;
    case 2:
        Save_Action();
        break;
    default:
        // Closed without a choice (Escape): keep the puzzle, as Cancel does.
        Cancel_Action();
        break;
    }
}
