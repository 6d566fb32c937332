#include "dictionary/savechanges.h"

#include "dialogs/wordeditors_picture.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/livewindows.h"
#include "text/app.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTimer>

#include <optional>

namespace {

// Button indexes, in the order the dialog layer is told them.
enum { kDontSave = 0, kCancel = 1, kSave = 2 };

// The answer that stands for the command in hand, and the one given on this turn.
QString g_standing;
QString g_thisTurn;
unsigned g_turnAnswers = 0;

// A click or a key starts the next command: the answer given before it is not that one's.
class NextCommand : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::KeyPress:
        case QEvent::Shortcut:
            g_thisTurn.clear();
            break;
        default: break;
        }
        return false;
    }
};

void noteAnswer(const QString& answer)
{
    g_thisTurn = answer;
    const unsigned mine = ++g_turnAnswers;
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return;
    static QPointer<NextCommand> next; // goes with the application it watches
    if (!next) {
        next = new NextCommand;
        next->setParent(app);
        app->installEventFilter(next);
    }
    // Gone at the loop's next turn as well: the command that asked has run to its end.
    QTimer::singleShot(0, app, [mine] {
        if (g_turnAnswers == mine)
            g_thisTurn.clear();
    });
}

// A push button that marks its keyboard focus inside its frame: the style draws the default
// button and a focused one alike, so Tab onto Save would show nothing.
class FocusMarkedButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* e) override
    {
        QPushButton::paintEvent(e);
        if (!hasFocus())
            return;
        QStyleOptionButton button;
        initStyleOption(&button);
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(button);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &button, this);
        QStylePainter(this).drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
};

// Only Save answers Return, whichever button has the focus.
QPushButton* button(const QString& caption, QWidget* parent, int x, int y, int w, int h)
{
    auto* b = new FocusMarkedButton(caption, parent);
    b->setGeometry(x, y, w, h);
    b->setFont(platform::systemFont(12));
    b->setAutoDefault(false);
    return b;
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

QString SaveChanges::answerOfThisTurn() { return g_thisTurn; }

SaveChanges::Standing::Standing(const QString& answer) : previous_(g_standing)
{
    if (!answer.isEmpty())
        g_standing = answer;
}

SaveChanges::Standing::~Standing() { g_standing = previous_; }

namespace {
// An answer standing while its window is there: it ends when the window is hidden (closed) or
// destroyed, whichever comes first.
class StandingWhileShown : public QObject {
public:
    StandingWhileShown(QObject& owner, const QString& answer) : QObject(&owner), standing_(answer)
    {
        owner.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (watched == parent() && e->type() == QEvent::Hide) {
            watched->removeEventFilter(this);
            deleteLater();
            standing_.reset();
        }
        return false;
    }

private:
    std::optional<SaveChanges::Standing> standing_;
};
} // namespace

void SaveChanges::standWhile(QObject& owner, const QString& answer)
{
    if (!answer.isEmpty())
        new StandingWhileShown(owner, answer);
}

void SaveChanges::ShowModalWithin(QWidget* parent)
{
    if (!g_standing.isEmpty()) {
        Globals::ButtonPressed = g_standing;
        return;
    }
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
    noteAnswer(Globals::ButtonPressed);
}
