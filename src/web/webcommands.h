#pragma once
// The web page and picture exports that the menus and the web page options window run
// (the main window's ExportHTML... members call these). Each asks for its files through the
// file dialogs and numbers the clues afresh through the page routines; none needs the main
// window.
namespace WebPages {

// The static web page and, when Globals::printhtmlsol asks, its solution page.
void exportHTML();
// The interactive page; true when it was written.
bool exportHTMLP4();
// The interactive page's solution page (after a written interactive or exercise page).
void exportHTMLP2Solution();
// The older playable frame pages, and the clue refresh they use; no menu item runs them.
void exportHTMLPlayable();
void printHTMLClues();
// The two older exercise pages; true when written.
bool exportHTMLP2();
bool exportHTMLP5();
// Saves the program's picture "IconView" wherever the user chooses.
void exportAsPicture();

} // namespace WebPages
