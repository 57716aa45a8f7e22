#include "app/BenchMarks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>

namespace kel {

namespace {

// Watches the paint events of the program's windows and their controls; after
// the first one of a named window its mark is printed from the event loop, once
// that painting has been flushed, ahead of any work the program queued on the
// same painting (a posted event of high priority is delivered first).
class PaintMarks : public QObject {
public:
    PaintMarks()
        : QObject(qApp)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::Paint || !obj->isWidgetType())
            return false;
        const QString window = static_cast<QWidget*>(obj)->window()->objectName();
        for (Mark& m : m_marks) {
            if (m.done || window != QLatin1String(m.window))
                continue;
            m.done = true;
            QCoreApplication::postEvent(this, new MarkEvent(m.window), Qt::HighEventPriority);
        }
        if (m_marks[0].done && m_marks[1].done)
            qApp->removeEventFilter(this);
        return false;
    }

    bool event(QEvent* ev) override
    {
        if (ev->type() != MarkEvent::kType)
            return QObject::event(ev);
        std::printf("kel-mark %s\n", static_cast<MarkEvent*>(ev)->name);
        std::fflush(stdout);
        return true;
    }

private:
    struct MarkEvent : QEvent {
        static constexpr QEvent::Type kType = QEvent::Type(QEvent::User + 71);
        explicit MarkEvent(const char* n)
            : QEvent(kType)
            , name(n)
        {
        }
        const char* name;
    };
    struct Mark {
        const char* window;   // its object name, also the mark's
        bool done = false;
    };
    Mark m_marks[2] = {{"splash"}, {"menu"}};
};

} // namespace

void installBenchMarks()
{
    if (qEnvironmentVariable("KEL_BENCH_MARKS") == QLatin1String("1"))
        new PaintMarks;
}

} // namespace kel
