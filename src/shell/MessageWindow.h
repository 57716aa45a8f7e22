#pragma once
// The three-line message box for notices and fatal errors, always shown modally.
//
// Widgets carry object names that say what each control is ("frame", "line1",
// "line2", "line3", "ok"), for the accessibility tree and the tests.
#include "present/Borderless.h"
#include "present/NoticeBox.h"

#include <QDialog>
#include <array>

class QLabel;

namespace kel {

class Bevel;
class KLabel;

class MessageWindow : public Borderless<QDialog>, public NoticeBox {
    Q_OBJECT
public:
    explicit MessageWindow(QWidget* parent = nullptr);

    // Line 1, 2 or 3 of the box; leading spaces move its text right.
    void setNotice(int line, const QString& text) override;
    // Shows the box modally and waits for it to close. "Ok" empties the lines;
    // the window manager's close ends the showing but leaves them as they are.
    void showModal() override;

    // Read-only facts and input points for tests; defined by the tests alone.
    struct TestView;

protected:
    // Enter, Space and Escape are "Ok".
    void keyPressEvent(QKeyEvent* e) override;

private:
    // A line takes its text as one row, as wide as the text, 16 high.
    static void setLine(QLabel* line, const QString& text);
    void clearLines();

    Bevel* m_frame = nullptr;
    std::array<QLabel*, 3> m_lines = {};   // lines 1 … 3 at 0 … 2
    KLabel* m_ok = nullptr;           // "Ok"
};

} // namespace kel
