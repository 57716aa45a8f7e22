#include "app/BenchMarks.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace kel {

namespace {

// Watches the paint events of one window and its controls; after the first one
// the mark is printed from the event loop, once that painting has been flushed.
class PaintMark : public QObject {
public:
    PaintMark(QWidget* w, const char* name)
        : QObject(w), m_window(w), m_name(name)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override
    {
        if (ev->type() != QEvent::Paint || m_done || !obj->isWidgetType())
            return false;
        if (static_cast<QWidget*>(obj)->window() == m_window) {
            m_done = true;
            qApp->removeEventFilter(this);
            const char* name = m_name;
            QTimer::singleShot(0, [name] {
                std::printf("kel-mark %s\n", name);
                std::fflush(stdout);
            });
        }
        return false;
    }

private:
    QWidget* m_window;
    const char* m_name;
    bool m_done = false;
};

} // namespace

void installBenchMarks(QWidget* splash, QWidget* menu)
{
    if (qEnvironmentVariable("KEL_BENCH_MARKS") != QLatin1String("1"))
        return;
    if (splash)
        new PaintMark(splash, "splash");
    if (menu)
        new PaintMark(menu, "menu");
}

} // namespace kel
