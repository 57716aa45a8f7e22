#pragma once
// The owner's handlers of the windows' signals: each runs inside one guard, so
// an error ends that handler alone (shown in the standard error box) and the
// program goes on. The windows and their controls emit unguarded; nothing
// between the click and the handler guards again.
#include "platform/Errors.h"

#include <QObject>

namespace kel {

template <class Sender, class Signal, class Routine>
void handle(Sender* sender, Signal signal, Routine routine)
{
    QObject::connect(sender, signal, sender, [routine](auto... args) { guarded([&] { routine(args...); }); });
}

} // namespace kel
