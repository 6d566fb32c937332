#pragma once
// The About window: name and version, credits, the translation note, the logo and the award
// badge, and two links (the web site and a ready-made problem-report e-mail). Modeless; it
// closes as soon as another window becomes active.
#include <QDialog>
#include <QRectF>
#include <QUrl>

class QLabel;
class QPushButton;
class QTabWidget;
class QTextEdit;

class About : public QDialog {
public:
    // The open window, created on first use (and afresh after it closed).
    static About& instance();
    static bool exists();

    // The running program's version numbers.
    static constexpr int kMajor = 6, kMinor = 6, kBugFix = 8;
    // "6.6.8" for 6, 6, 8.
    static QString versionText(int major, int minor, int bugFix);

    // The addresses behind the links: settings with built-in defaults. The web site is the
    // same address that Help > Web Support opens.
    static QString webAddress();
    static QString bugReportAddress();
    static QString awardAddress();
    // The problem-report e-mail for a version.
    static QUrl bugReportMail(const QString& version);
    // The frame rectangle for a main window at `main` (content position and width).
    static QRectF placement(const QRect& main, int width = 320, int height = 405);

    QString version; // filled when StaticText2 opens

    QTabWidget* TabPanel1 = nullptr;
    QWidget* Canvas1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QWidget* Canvas4 = nullptr;
    QPushButton* TalvaneButton = nullptr;
    QPushButton* EmailButton = nullptr;
    QWidget* Canvas3 = nullptr;
    QLabel* StaticText10 = nullptr;
    QTextEdit* TextArea1 = nullptr;

    void StaticText2_Open();
    void EmailButton_Action();
    void TalvaneButton_Action();
    bool Canvas4_MouseDown(int x, int y);
    void Event_Open();
    void Event_Deactivate();

protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    About();
    ~About() override;
    bool opened_ = false;
};
