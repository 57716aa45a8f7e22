// Turns a window background into the stored form the program reads without
// decoding (see src/present/StoredPicture.h): the picture's pixels as they lie
// in memory, 32 bits each, behind a short header. Run by the build for the big
// backgrounds; the PNG stays the artwork's source.
// Usage: pixpack IN.png OUT.pix
#include "present/StoredPicture.h"

#include <QImage>
#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: pixpack IN.png OUT.pix\n");
        return 2;
    }
    const QImage picture(QString::fromLocal8Bit(argv[1]));
    if (picture.isNull()) {
        std::fprintf(stderr, "pixpack: cannot read %s\n", argv[1]);
        return 1;
    }
    QSaveFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) || out.write(kel::storedPictureBytes(picture)) < 0 || !out.commit()) {
        std::fprintf(stderr, "pixpack: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
