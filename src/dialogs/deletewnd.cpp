/*
 * Asks the user through one shared modal window whether a deletion should go ahead, and gives the
 * answer back as text. ShowModal passes LiveWindows::run a description of the question and a
 * callback that shows the real window. When the callback runs, a click reaches a button handler,
 * which stores the answer and hides the window, and hiding ends exec(). When it does not run, the
 * returned button index is led through the same handlers, so both ways leave the same state
 * behind.
 */
#include "dialogs/deletewnd.h"

#include "dialogs/wordeditors_picture.h"
#include "files/documentwindow.h"
#include "model/globals.h"
#include "platform/controls.h"
#include "platform/livewindows.h"
#include "text/app.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {

DeleteWnd* g_deleteWnd = nullptr;

using platform::systemFont;

QLabel* label(const QString& text, QWidget* parent, int x, int y, int w, int h, const QFont& font)
{
    auto* l = new QLabel(text, parent);
    l->setGeometry(x, y, w, h);
    l->setFont(font);
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setStyleSheet(QStringLiteral("color: black"));
    return l;
}

using platform::plainButton;

} // namespace

DeleteWnd& DeleteWnd::instance()
{
    if (!g_deleteWnd)
        g_deleteWnd = new DeleteWnd();
    return *g_deleteWnd;
}

bool DeleteWnd::exists() { return g_deleteWnd != nullptr; }

// The parent is settled here, once per window. Without a document window there is none, and
// ShowModal then leaves the placing to the system.
DeleteWnd::DeleteWnd()
    : QDialog(DocumentWindow::exists() ? DocumentWindow::instance().widget() : nullptr,
              Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QString());
    setFixedSize(402, 150);
    setWindowModality(Qt::WindowModal);

    StaticText1 = label(App::kDeleteError2(), this, 100, 20, 282, 40, systemFont(12, true));
    PushButton1 = plainButton(App::kDeleteWord(), this, 282, 108, 100, 22);
    PushButton1->setDefault(true);
    PushButton2 = plainButton(App::kCancel(), this, 190, 108, 80, 22);
    Canvas1 = new EditorPictureCanvas(QStringLiteral("remove60"), this);
    Canvas1->setGeometry(20, 20, 64, 64);
    Canvas1->onPaint = [this](QPainter& g) { Canvas1_Paint(g); };
    StaticText2 = label(App::kDeleteError3(), this, 100, 67, 282, 40, systemFont(10));

    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

void DeleteWnd::PushButton1_Action()
{
    // These flags and Buttonpressed are set before hide(), because hiding ends exec() and the
    // caller goes on at once.
    Globals::gsavecrossword = true;
    Globals::srego = true;
    Globals::saveaction = 2;
    Buttonpressed = QStringLiteral("Continue");
    hide();
}

void DeleteWnd::PushButton2_Action()
{
    Buttonpressed = QStringLiteral("Cancel");
    hide();
}

void DeleteWnd::Canvas1_Paint(QPainter& g)
{
    const QIcon caution = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    const int side = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
    g.drawPixmap(20, 30, caution.pixmap(side, side));
}

// Escape is the Cancel button.
void DeleteWnd::reject() { PushButton2_Action(); }

// The close box ends the dialog without an answer (not as Cancel).
void DeleteWnd::closeEvent(QCloseEvent* e)
{
    // QDialog::closeEvent is not called: it would call reject(), which here records Cancel.
    // Accepting the event is enough for Qt to hide the window and end exec().
    closedByBox_ = true;
    e->accept();
}

QString DeleteWnd::ShowModal()
{
    platform::DialogRequest req;
    req.name = QStringLiteral("DeleteWnd");
    req.message = StaticText1->text();
    req.explanation = StaticText2->text();
    req.buttons = {{PushButton2->text(), platform::ButtonRole::Cancel},
                   {PushButton1->text(), platform::ButtonRole::Action}};
    // Cleared for each showing, so the value tested at the end belongs to this run.
    closedByBox_ = false;
    bool ranForReal = false;
    const int pressed = platform::LiveWindows::run(req, [this, &ranForReal] {
        ranForReal = true;
        // Centres over the parent: a parent at x 100 and 1002 wide puts this 402 wide window at
        // 100 + (1002 - 402) / 2 = 400.
        if (QWidget* p = parentWidget()) {
            const QRect r = p->geometry();
            move(r.x() + (r.width() - width()) / 2, r.y() + (r.height() - height()) / 2);
        }
        exec();
        return -1;
    });
    // The index follows the order of req.buttons: 0 is Cancel and 1 is Delete. Another value
    // counts as closed without an answer. After a real run this is skipped, since the handlers
    // have already acted and the -1 carries no meaning.
    if (!ranForReal) {
        if (pressed == 1)
            PushButton1_Action();
        else if (pressed == 0)
            PushButton2_Action();
        else
            closedByBox_ = true;
    }
    if (closedByBox_) {
        // A closed window is gone: the next request starts from a fresh one.
        g_deleteWnd = nullptr;
        // Deletion is left to the event loop because this method is still running on the object.
        // The shared pointer is cleared first, so instance() cannot hand out the window that is
        // about to go.
        deleteLater();
        return QString();
    }
    return Buttonpressed;
}
