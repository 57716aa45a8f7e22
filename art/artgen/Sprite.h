#pragma once
#include <QImage>

// The final scene's strip: eleven frames 199 pixels apart on white (its key),
// 2193 x 171. Count Orved, caped and pale, bursts into light and ash as the
// spell is read backwards.
QImage spriteStrip();
