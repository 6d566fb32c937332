// The main window's web page members: the web pages' own exports run on the window's one
// instance.
#include "mainwindow/mainwindow1.h"
#include "web/webcommands.h"

void MainWindow1::ExportHTML() { WebPages::exportHTML(); }

bool MainWindow1::ExportHTMLP4() { return WebPages::exportHTMLP4(); }

void MainWindow1::ExportHTMLP2Solution() { WebPages::exportHTMLP2Solution(); }

void MainWindow1::ExportHTMLPlayable() { WebPages::exportHTMLPlayable(); }

void MainWindow1::PrintHTMLClues() { WebPages::printHTMLClues(); }

bool MainWindow1::ExportHTMLP2() { return WebPages::exportHTMLP2(); }

bool MainWindow1::ExportHTMLP5() { return WebPages::exportHTMLP5(); }

void MainWindow1::ExportAsPicture() { WebPages::exportAsPicture(); }
