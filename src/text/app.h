#pragma once
// The program's localisable texts. Each constant has an accessor of its own name taking the
// language code (empty for the interface, the print language for printouts); every read goes
// through the platform's lookup with the constant's key and default text.
#include <QString>

#include <vector>

namespace App {

#define VPX_TEXT(name, text) QString name(const QString& lang = QString());
#include "text/apptexts.inc"
#undef VPX_TEXT

struct TextEntry {
    const char* key;  // "App.kName"
    const char* text; // default text, UTF-8
};

// Every constant in table order.
const std::vector<TextEntry>& table();

// The text of the constant with this key ("App.kName") in that language; empty text when the
// table has no such key.
QString lookup(const QString& key, const QString& lang = QString());

} // namespace App
