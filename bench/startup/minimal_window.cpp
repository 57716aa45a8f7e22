// The yardstick for the start-up benchmark: the least a Qt program does to put
// one borderless window of the splash's size on screen. It prints the same mark
// as the game once the window has been painted.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <cstdio>

namespace {

class Window : public QWidget {
public:
    Window()
        : QWidget(nullptr, Qt::FramelessWindowHint)
    {
        resize(510, 201);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter(this).fillRect(rect(), QColor(40, 30, 20));
        if (!m_marked) {
            m_marked = true;
            QTimer::singleShot(0, [] {
                std::printf("kel-mark splash\n");
                std::fflush(stdout);
            });
        }
    }

private:
    bool m_marked = false;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Window w;
    w.show();
    return app.exec();
}
