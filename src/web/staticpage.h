#pragma once
// The static web page of the standard crossword and its solution page, built line by line
// from the shared puzzle state. Every text that comes from the user or a file is
// HTML-escaped, the colour strings are checked, and the pages are written whole or not at all.
#include <QString>
#include <QStringList>

namespace WebPages {

// `text` with &, <, > and " (and ' when `apostrophe`) written as character references and
// control characters other than tab, CR and LF left out. Plain text comes back unchanged.
QString escaped(const QString& text, bool apostrophe = false);

// `hex` when it is exactly six hexadecimal digits, nothing before or after, otherwise `fallback`.
QString colourOr(const QString& hex, const QString& fallback);
// The three page colours as the pages write them (defaults "AAAAAA", "FFFFFF", "000000").
QString titleColour();
QString backgroundColour();
QString textColour();

// The program's web site: the setting "Help/WebSupport", with the built-in address as its
// default. Help > Web Support and the About window open the same address.
QString webSupportAddress();
// The address behind the footer link: the web-site setting when it is an http(s) address,
// else the built-in one.
QString siteAddress();
// The footer's link cell, shared by both pages.
QString footerLine();

// The main page for a file named `fileName` (the name shown in its title). Reads the clue
// numbering and the clue-text table as they stand: the exporter refreshes them first.
QStringList staticPage(const QString& fileName, const QStringList& clueTexts);
// The solution page.
QStringList solutionPage();

// The solution page's suggested name: the main page's name up to its first dot, then
// "Sol.html" (the whole name when it has no dot).
QString solutionName(const QString& mainName);

// Writes `lines`, each ended by a line feed, as UTF-8 through a save file: the old file
// stays when the write fails. False with the reason in `error`.
bool writeLines(const QString& path, const QStringList& lines, QString* error);

} // namespace WebPages
