#pragma once
// Windows-1251 text: files keep their bytes; text is decoded only where a widget
// shows it, and encoded where the program writes its own Russian texts.
#include <QString>
#include <string>
#include <string_view>

namespace kel {

QString fromCp1251(std::string_view bytes);
// Characters without a Windows-1251 byte become "?".
std::string toCp1251(const QString& text);
// The Unicode character of one Windows-1251 byte (0x98, unassigned, gives U+FFFD).
char16_t cp1251Char(unsigned char byte);

} // namespace kel
