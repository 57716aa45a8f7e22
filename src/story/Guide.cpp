#include "Guide.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace kel::story {

QString guideFolder()
{
    // An installed tool finds the guides by the installation's own layout,
    // relative to its folder, so a moved installation still finds them.
    if (QCoreApplication::instance()) {
        const QDir installed(QCoreApplication::applicationDirPath() + QStringLiteral("/" KEL_BIN_TO_DOC));
        if (QFileInfo(installed.filePath(QStringLiteral("authoring.md"))).isFile())
            return QDir::cleanPath(installed.absolutePath());
    }
    return QStringLiteral(KEL_SOURCE_DOCS);
}

} // namespace kel::story
