#pragma once
// The toolkit's talk about the per-user runtime folder kept off standard error.
// Without a desktop session (as root, over ssh, in a build chroot) the toolkit
// says that XDG_RUNTIME_DIR is not set, or that the folder it names is not
// usable, each time a path is looked up; the program keeps nothing there, so
// that is no news to its user and would stand among the real messages. Every
// other message goes on to the handler that was there before.
#include <QString>
#include <QtGlobal>

namespace kel {

// Installs the filter in front of the current message handler. Call first in
// main, before the application object, which already looks the folder up.
void quietRuntimeFolderWarnings();

// Whether a message is that talk: a warning (or the critical note of a folder
// it cannot make) of the toolkit's standard paths about the runtime folder.
bool isRuntimeFolderWarning(QtMsgType type, const QString& message);

} // namespace kel
