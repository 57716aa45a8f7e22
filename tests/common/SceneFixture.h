#pragma once
// A game folder made by the test, the six windows created in it, and a driver
// for the modal windows: whatever a step shows modally is answered from inside
// its own modal loop, and what the message box held is recorded.
#include "TestSupport.h"

#include <QDialog>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace scenetest {

using KeyValues = std::vector<std::pair<std::string, std::string>>;

// A baseline JPEG of one colour, with a lighter band so scaling shows.
std::string makeJpeg(int width, int height, unsigned char r, unsigned char g, unsigned char b);

// Mouse input delivered to a control as the window system would.
void press(QWidget* w, Qt::MouseButton button = Qt::LeftButton);
void release(QWidget* w, Qt::MouseButton button = Qt::LeftButton);
void click(QWidget* w);
void hover(QWidget* w);
void leave(QWidget* w);

// Answers modal windows from inside their loops. Each showing of a dialog takes
// the next step queued for it; the message box without a queued step is
// answered with a click on "Ok". A dialog nobody expects is closed and reported.
class Modals : public QObject {
public:
    using Step = std::function<void(QDialog*)>;
    Modals();
    ~Modals() override;
    void then(QDialog* dialog, Step step);
    // The three lines of the message box at each of its showings, in order.
    std::vector<QStringList> messages;
    int showings(QDialog* dialog) const;

protected:
    bool eventFilter(QObject* obj, QEvent* ev) override;

private:
    void poll();
    QTimer m_timer;
    std::map<QDialog*, std::deque<Step>> m_steps;
    std::map<QDialog*, int> m_showings;
    std::map<QDialog*, int> m_handled;
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Scripts/<n>-1.scrp from name=value pairs (Windows-1251 bytes, CR LF);
    // act1=<n> comes first unless the pairs name act1 themselves.
    void descriptor(int n, const KeyValues& values) const;
    void picture(int n, int width = 160, int height = 90) const;
    void narrative(int n, const std::string& utf8Text) const;
    // Shows the scene window on scene n, as the game's start does.
    void start(int n);
    // The narrative as plain text, and its line count in the staged-files list.
    QString narrativeText() const;
    int listed(const QString& path) const;

    kel::test::ScratchDir dir;
    Modals modals;
    std::vector<std::pair<QString, QStringList>> restarts;
};

} // namespace scenetest
