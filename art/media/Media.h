#pragma once
// The demo game's media, made by this project: scene pictures, scene sounds,
// the menu music (MIDI) and the intro and credits music (synthesised).
#include <QImage>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <string>
#include <vector>

namespace media {

QStringList pictureMotifs();
// A 703 x 296 picture of the motif; a null image for an unknown motif.
QImage drawPicture(const QString& motif, int seed);

inline constexpr int kRate = 22050;
using Samples = std::vector<float>;   // mono, -1..1, at kRate

QStringList soundNames();
Samples makeSound(const QString& name);
Samples makeIntroMusic();     // about 80 s
Samples makeCreditsMusic();   // about 70 s
std::string makeMenuMidi();   // a standard MIDI file, about 75 s

std::string wavBytes(const Samples& s);   // 16-bit PCM

} // namespace media
