/*
 * Builds a single modeless window whose tabs share one set of coordinates, and opens outside
 * addresses from it. The instance pointer leads to the open window and is cleared as it closes, so
 * the next request builds a new one. The constructor creates the controls as children of the
 * dialog, not of the tab pages, and a lambda shows the group belonging to the current tab. The
 * first show positions the window over the main window; from then on, losing activation closes it.
 * Link clicks read their address from the settings or the shared web page code and pass it to the
 * menu's URL opener.
 */
#include "mainwindow/aboutwnd.h"
#include "gallery/apppictures.h"
#include "platform/graphics.h"
#include "platform/controls.h"

#include "mainwindow/mainwindow1.h"
#include "mainwindow/menu_bar.h"
#include "web/staticpage.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QTextEdit>
#include <QUrlQuery>

#include <functional>

namespace {
// Set by instance() and cleared in closeEvent or the destructor. It does not own the window: Qt
// deletes that after closing, because of WA_DeleteOnClose.
About* g_about = nullptr;

// A canvas that draws one application picture, asking its accessor at every paint: over its
// whole area, or as a backdrop at the picture's own size in its top left corner. A missing
// picture leaves it empty.
class PictureCanvas : public QWidget {
public:
    PictureCanvas(const QString& picture, QWidget* parent, bool stretch = true)
        : QWidget(parent), picture_(picture), stretch_(stretch)
    {
    }
    std::function<bool(int, int)> mouseDown;

protected:
    void paintEvent(QPaintEvent*) override
    {
        // Looked up before the painter is made, so a picture that is not there ends the paint with
        // nothing drawn.
        const platform::PicturePtr pic = AppPictures::byName(picture_);
        if (!pic)
            return;
        QPainter p(this);
        platform::Graphics g(&p, width(), height());
        if (stretch_)
            g.DrawPicture(*pic, 0, 0, width(), height());
        else
            g.DrawPicture(*pic, 0, 0);
    }
    void mousePressEvent(QMouseEvent* e) override
    {
        if (mouseDown)
            mouseDown(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
        // The press goes on to the parent widget whether or not a callback ran; the callback's
        // result plays no part in this.
        e->ignore();
    }

private:
    QString picture_;
    bool stretch_;
};

QLabel* label(const QString& text, QWidget* parent, int x, int y, int w, int h, const char* name)
{
    auto* l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(x, y, w, h);
    return l;
}

using platform::arial;
} // namespace

About& About::instance()
{
    if (!g_about)
        g_about = new About();
    return *g_about;
}

bool About::exists() { return g_about != nullptr; }

QString About::versionText(int major, int minor, int bugFix)
{
    return QString::number(major) + QLatin1Char('.') + QString::number(minor) + QLatin1Char('.') +
           QString::number(bugFix);
}

QString About::webAddress() { return WebPages::webSupportAddress(); }

QString About::bugReportAddress()
{
    // The default applies only while the key is absent; a stored empty value is returned as it is.
    return QSettings().value(QStringLiteral("Help/BugReportEmail"), QStringLiteral("support@vorpalix.example.org")).toString();
}

QString About::awardAddress()
{
    return QSettings().value(QStringLiteral("Help/AwardPage"), QStringLiteral("https://vorpalix.example.org/award")).toString();
}

// The address becomes the path of a mailto URL, and subject and body become query items. For
// "6.6.8" the subject reads "Bug Report V6.6.8".
QUrl About::bugReportMail(const QString& ver)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(bugReportAddress());
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Bug Report V") + ver);
    query.addQueryItem(QStringLiteral("body"), QStringLiteral("State:- Problem; OS Type; Machine Specs; Printer"));
    url.setQuery(query);
    return url;
}

// Centres across the main window and starts 50 below its top. A main window at left 100, top 80
// and 1000 wide gives left 100 + (1000 - 320) / 2 = 440 and top 130. One narrower than 320 gives a
// left edge outside its own.
QRectF About::placement(const QRect& main, int width, int height)
{
    const double left = main.left() + (main.width() - width) / 2.0;
    return QRectF(left, main.top() + 50, width, height + 20);
}

About::About() : QDialog(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("About"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("About Vorpalix"));
    setModal(false);
    setFixedSize(320, 405);

    TabPanel1 = new QTabWidget(this);
    TabPanel1->setObjectName(QStringLiteral("TabPanel1"));
    TabPanel1->setGeometry(12, 4, 297, 381);
    TabPanel1->setFont(arial(12));
    // Controls are placed in window coordinates whichever tab holds them.
    QWidget* tabs[3];
    const char* captions[3] = {"About", "Credits", "Disclaimer"};
    for (int i = 0; i < 3; ++i) {
        // The pages stay empty and serve only to give the panel its tabs.
        tabs[i] = new QWidget();
        TabPanel1->addTab(tabs[i], QLatin1String(captions[i]));
    }

    Canvas1 = new PictureCanvas(QStringLiteral("hat60"), this, false);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setGeometry(32, 42, 66, 63);
    StaticText1 = label(QStringLiteral("Vorpalix"), this, 92, 37, 169, 61, "StaticText1");
    StaticText1->setFont(arial(24, true));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText1->setWordWrap(true);
    StaticText2 = label(QString(), this, 231, 71, 58, 21, "StaticText2");
    StaticText2->setFont(arial(12));
    StaticText2->setAlignment(Qt::AlignCenter);
    auto* badge = new PictureCanvas(QStringLiteral("DesignAwardswinnerx1"), this);
    badge->mouseDown = [this](int x, int y) { return Canvas4_MouseDown(x, y); };
    Canvas4 = badge;
    Canvas4->setObjectName(QStringLiteral("Canvas4"));
    Canvas4->setGeometry(71, 239, 180, 58);
    EmailButton = new QPushButton(QStringLiteral("Email Bug Report..."), this);
    EmailButton->setObjectName(QStringLiteral("EmailButton"));
    EmailButton->setGeometry(71, 344, 180, 24);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then start
    // an e-mail.
    EmailButton->setAutoDefault(false);
    TalvaneButton = new QPushButton(QStringLiteral("Visit Web Site..."), this);
    TalvaneButton->setObjectName(QStringLiteral("TalvaneButton"));
    TalvaneButton->setGeometry(71, 309, 180, 24);
    TalvaneButton->setAutoDefault(false);
    setTabOrder(EmailButton, TalvaneButton);
    connect(EmailButton, &QPushButton::clicked, this, [this] { EmailButton_Action(); });
    connect(TalvaneButton, &QPushButton::clicked, this, [this] { TalvaneButton_Action(); });

    Canvas3 = new PictureCanvas(QStringLiteral("vorpalixlogo"), this);
    Canvas3->setObjectName(QStringLiteral("Canvas3"));
    Canvas3->setGeometry(63, 42, 195, 216);
    StaticText10 = label(QStringLiteral("Programming and design of Vorpalix\n\nThe Vorpalix developers"), this, 35, 264,
                         254, 92, "StaticText10");
    StaticText10->setAlignment(Qt::AlignCenter);
    StaticText10->setWordWrap(true);
    TextArea1 = new QTextEdit(this);
    TextArea1->setObjectName(QStringLiteral("TextArea1"));
    TextArea1->setGeometry(32, 42, 257, 323);
    TextArea1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    TextArea1->setAcceptRichText(true);
    TextArea1->setStyleSheet(QStringLiteral("QTextEdit { background: white; }"));
    TextArea1->setAccessibleName(TabPanel1->tabText(2)); // the one control of its tab, named by it
    // The address is read once here, so a changed setting appears in this text only when the
    // window is next created.
    TextArea1->setPlainText(QStringLiteral(
        "Note: \nThe dictionary translations in the various languages may not be grammatically correct; some were "
        "taken from internet sources without verification. Please send corrections to ") +
                            bugReportAddress() + QStringLiteral("."));

    // Each tab shows its own controls; they sit above the tab panel in window coordinates.
    const QList<QWidget*> pages[3] = {{Canvas1, StaticText1, StaticText2, Canvas4, TalvaneButton, EmailButton},
                                      {Canvas3, StaticText10},
                                      {TextArea1}};
    // Captures the lists by value, since the connected lambda outlives the constructor's local
    // array.
    const auto showTab = [pages](int index) {
        for (int i = 0; i < 3; ++i)
            for (QWidget* c : pages[i]) {
                c->setVisible(i == index);
                // The controls are siblings of the tab panel, so they must be above it in the
                // stacking order to be seen and clicked.
                if (i == index)
                    c->raise();
            }
    };
    connect(TabPanel1, &QTabWidget::currentChanged, this, showTab);
    TabPanel1->setCurrentIndex(0);
    // Called directly because the first tab added is already current: setting index 0 again emits
    // no currentChanged, and the controls of all three tabs would stay visible together.
    showTab(0);
    StaticText2_Open();
}

// Deletion comes later than closing, and instance() may have made a new window in between; the
// comparison keeps that one registered.
About::~About()
{
    if (g_about == this)
        g_about = nullptr;
}

// Fills the version that the bug report's subject uses, so it has to run before
// EmailButton_Action; the constructor ends with it.
void About::StaticText2_Open()
{
    version = versionText(kMajor, kMinor, kBugFix);
    StaticText2->setText(QStringLiteral("V") + version);
}

void About::EmailButton_Action() { Menu::urlOpener()(bugReportMail(version), {}); }

void About::TalvaneButton_Action() { Menu::urlOpener()(QUrl(webAddress()), {}); }

bool About::Canvas4_MouseDown(int, int)
{
    Menu::urlOpener()(QUrl(awardAddress()), {});
    return false;
}

void About::Event_Open()
{
    // With no main window there is nothing to centre on, and the position is left alone.
    if (!MainWindow1::exists())
        return;
    const QRectF frame = placement(MainWindow1::instance().geometry(), width(), height());
    // Only the corner is used, as the size is fixed by the constructor. The casts drop fractions:
    // 340.5 becomes 340.
    move(static_cast<int>(frame.left()), static_cast<int>(frame.top()));
}

void About::Event_Deactivate() { close(); }

void About::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Positions the window on its first show only, so a later show leaves it where the user moved
    // it. The flag also arms the closing in changeEvent.
    if (!opened_) {
        opened_ = true;
        Event_Open();
    }
}

void About::changeEvent(QEvent* e)
{
    QDialog::changeEvent(e);
    // This event comes on gaining activation as well as on losing it, hence the isActiveWindow
    // test. The other two conditions leave out changes before the first show and while the window
    // is hidden.
    if (e->type() == QEvent::ActivationChange && opened_ && isVisible() && !isActiveWindow())
        Event_Deactivate();
}

void About::closeEvent(QCloseEvent* e)
{
    // Cleared already here, not just in the destructor, so that instance() cannot hand out a
    // window that is waiting to be deleted.
    if (g_about == this)
        g_about = nullptr;
    QDialog::closeEvent(e);
}
