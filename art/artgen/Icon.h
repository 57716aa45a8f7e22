#pragma once
#include <QString>

// Writes the program's icon into `dir`: kelvarra-48.png, kelvarra-128.png,
// kelvarra-256.png and the scalable kelvarra.svg. False when a file cannot be written.
bool drawIcons(const QString& dir);
