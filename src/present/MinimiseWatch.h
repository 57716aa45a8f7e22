#pragma once
// The application's minimise and restore notifications: a window of the
// program going to the taskbar, and coming back. Minimise and restore
// alternate strictly, whichever windows they come from. Watches from its
// creation on, before any window other than the first exists.
#include <QObject>
#include <functional>

namespace kel {

class MinimiseWatch : public QObject {
public:
    MinimiseWatch(std::function<void()> minimised, std::function<void()> restored, QObject* parent = nullptr);

    bool minimised() const { return m_minimised; }

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    std::function<void()> m_onMinimised;
    std::function<void()> m_onRestored;
    bool m_minimised = false;
};

} // namespace kel
