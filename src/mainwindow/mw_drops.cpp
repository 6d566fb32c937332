// Files, pictures and words dropped on the main window, and documents handed over by the
// system: both are routed by the file name's ending.
#include "mainwindow/mainwindow1.h"
#include "mainwindow/mw_documents.h"
#include "mainwindow/mw_links.h"

#include "dictionary/savechanges.h"
#include "files/puzzlefile.h"
#include "model/globals.h"
#include "model/messages.h"
#include "platform/cursor.h"
#include "platform/graphics.h"
#include "text/app.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>

namespace {

enum class SaveAnswer { GoOn, Stop };

// The save prompt before a document is replaced. "Cancel" stops; "Save" stops too when a
// save was due and did not write the file, so no work is lost.
SaveAnswer askToSave()
{
    using namespace Globals;
    saveaction = 2;
    SaveChanges::instance().ShowModalWithin(&MainWindow1::instance());
    SaveChanges::instance().hide();
    if (ButtonPressed == QLatin1String("Cancel"))
        return SaveAnswer::Stop;
    if (ButtonPressed == QLatin1String("Save") && totalwords > 0) {
        if (!MainWindow1::instance().SaveFW())
            return SaveAnswer::Stop;
    }
    return SaveAnswer::GoOn;
}

void openPuzzleFile(const QString& file)
{
    MainWindow1::instance().newfw();
    Globals::OpenFW(file);
    MainWindow1::instance().Event_EnableMenuItems();
}

// A picture file's picture, read as every picture from outside is: within the program's
// limit, and a damaged file refused before it is decoded.
QImage readPicture(const QString& file)
{
    const platform::PicturePtr pic = platform::Picture::Open(file);
    return pic ? pic->image() : QImage();
}

// Whether the file's name calls it a picture of a kind the readers know.
bool namedAsPicture(const QString& file)
{
    const QByteArray suffix = QFileInfo(file).suffix().toLower().toLatin1();
    return !suffix.isEmpty() && QImageReader::supportedImageFormats().contains(suffix);
}

} // namespace

namespace App {

void Event_OpenDocument(const QString& file)
{
    using namespace Globals;
    platform::setWaitCursor();
    if (gsavecrossword && askToSave() == SaveAnswer::Stop) {
        platform::setArrowCursor();
        return;
    }
    switch (RouteOfDocument(QFileInfo(file).fileName())) {
    case DocumentRoute::PuzzleFile:
        openPuzzleFile(file);
        break;
    case DocumentRoute::ShapeFile:
        MainWindowLinks::openShapeFile(file);
        break;
    case DocumentRoute::WordList:
        MainWindowLinks::launchList(file);
        break;
    case DocumentRoute::Unknown:
        MessageOkCancel(App::kFormatError(), App::kFormatError1(), QString());
        break;
    }
    platform::setArrowCursor();
}

} // namespace App

void MainWindow1::dragEnterEvent(QDragEnterEvent* e)
{
    const QMimeData* m = e->mimeData();
    if (m->hasUrls() || m->hasText() || m->hasImage())
        e->acceptProposedAction();
}

void MainWindow1::dropEvent(QDropEvent* e)
{
    Event_DropObject(DropItemFromMime(e->mimeData()));
    e->acceptProposedAction();
}

void MainWindow1::Canvas1_DropObject(const DropItem& item) { handleDrop(item); }

void MainWindow1::Event_DropObject(const DropItem& item) { handleDrop(item); }

void MainWindow1::handleDrop(const DropItem& item)
{
    using namespace Globals;
    if (!manualtext.isEmpty() && manualmode == 1)
        MainWindowLinks::showManualWindow();
    if (!item.hasFile()) {
        if (manualmode == 0)
            MessageOkCancel(App::kFormatError(), App::kFormatError1(), QString());
        return;
    }
    const QImage picture = readPicture(item.file);
    if (!picture.isNull()) {
        const Integer answer = MessageSelect(App::kGraphicMsg(), App::kGraphicMsg2(), QString(), App::kGraphicMsg3(),
                                             App::kCancel(), App::kGraphicMsg4());
        if (answer == 1 || answer == 3) {
            stretch = answer == 3;
            if (applyshape == 1) {
                applyshape = 0;
                for (int c = 0; c <= 25; ++c) {
                    for (int r = 0; r <= 20; ++r) {
                        grid(c, r) = 0;
                        if (letter(c, r) == QLatin1String("~"))
                            letter(c, r).clear();
                    }
                }
            }
            Clipart = std::make_shared<platform::Picture>(picture);
            nographicselected = true;
            newbmp = 1;
            gposition = 0;
            SetGraphicLocation();
            Canvas1->repaint();
            nohtmlselected = true;
            noexportselected = true;
            gsavecrossword = true;
            saveaction = 2;
            srego = true;
            sarego = true;
            Event_EnableMenuItems();
            // A picture is taken as a picture: its name is not read as a document.
            return;
        }
    }
    const DocumentRoute route = RouteOfDocument(QFileInfo(item.file).fileName());
    if (route == DocumentRoute::Unknown && namedAsPicture(item.file)) {
        // A picture file the reader refused: said, rather than the drop doing nothing.
        MessageOk(QStringLiteral("File Loading Error"), QStringLiteral("The picture file could not be read."));
        return;
    }
    if (gsavecrossword && askToSave() == SaveAnswer::Stop)
        return;
    switch (route) {
    case DocumentRoute::PuzzleFile:
        openPuzzleFile(item.file);
        break;
    case DocumentRoute::ShapeFile:
        MainWindowLinks::openShapeFile(item.file);
        break;
    case DocumentRoute::WordList:
        MainWindowLinks::launchList(item.file);
        break;
    case DocumentRoute::Unknown:
        break;
    }
}
