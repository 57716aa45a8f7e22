#pragma once
// Where the story authors' guide is: the guides installed beside the tool's
// documentation when the tool runs from an installation, the source tree's
// docs/ when it runs from its build.
#include <QString>

namespace kel::story {

// The folder holding authoring.md (Russian) and authoring.en.md (English), as
// an absolute path: the installed documentation folder when the running tool
// has one beside it, else the source tree's docs/ folder it was built from.
QString guideFolder();

} // namespace kel::story
