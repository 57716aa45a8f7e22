#pragma once
// Driving the real program file in an X server: the demo game staged from the
// story source into a scratch folder, the program's windows found by size,
// mouse clicks through xdotool, and pictures of the screen.
#include "TestSupport.h"
#include "scene/SceneLayout.h"

#include <QColor>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace kel::xdrive {

struct Win {
    QString id;
    int x = 0, y = 0, w = 0, h = 0;
    qint64 pid = 0;
};

// Window sizes the layouts fix.
constexpr QSize kSplash(510, 201);
constexpr QSize kMain(725, 572);     // menu and scene window
constexpr QSize kItems = kel::inventorylayout::kWindowSize;
constexpr QSize kMessage(842, 191);
constexpr QSize kHelp(478, 462);

inline QString run(const QString& program, const QStringList& args, int* exitCode = nullptr, int ms = 60000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(program, args);
    p.waitForFinished(ms);
    if (exitCode)
        *exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline std::vector<Win> visibleWindows()
{
    std::vector<Win> out;
    const QStringList ids = run(QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--class"), QStringLiteral("Kelvarra")})
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (const QString& id : ids) {
        Win w;
        w.id = id.trimmed();
        const QString info = run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), w.id});
        if (!info.contains(QStringLiteral("IsViewable")))
            continue;
        auto field = [&](const char* name) {
            const QRegularExpression re(QStringLiteral("%1:\\s+(-?\\d+)").arg(QLatin1String(name)));
            const auto m = re.match(info);
            return m.hasMatch() ? m.captured(1).toInt() : -1;
        };
        w.x = field("Absolute upper-left X");
        w.y = field("Absolute upper-left Y");
        w.w = field("Width");
        w.h = field("Height");
        w.pid = run(QStringLiteral("xdotool"), {QStringLiteral("getwindowpid"), w.id}).trimmed().toLongLong();
        out.push_back(w);
    }
    return out;
}

// The first visible window of that size (of process `pid` when given).
inline std::optional<Win> waitForWindow(QSize size, int ms, qint64 pid = 0)
{
    QElapsedTimer t;
    t.start();
    do {
        for (const Win& win : visibleWindows())
            if (win.w == size.width() && win.h == size.height() && (!pid || win.pid == pid))
                return win;
        QThread::msleep(100);
    } while (t.elapsed() < ms);
    return std::nullopt;
}

inline bool waitGone(QSize size, int ms)
{
    QElapsedTimer t;
    t.start();
    do {
        bool any = false;
        for (const Win& win : visibleWindows())
            any = any || (win.w == size.width() && win.h == size.height());
        if (!any)
            return true;
        QThread::msleep(100);
    } while (t.elapsed() < ms);
    return false;
}

// "WxH" of every visible program window, for messages about unexpected ones.
inline QString describeWindows()
{
    QStringList parts;
    for (const Win& w : visibleWindows())
        parts << QStringLiteral("%1x%2 at %3,%4").arg(w.w).arg(w.h).arg(w.x).arg(w.y);
    return parts.join(QStringLiteral(", "));
}

inline void moveTo(const Win& w, int x, int y)
{
    run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(w.x + x),
                                    QString::number(w.y + y)});
    QThread::msleep(150);
}

inline void click(const Win& w, int x, int y, int button = 1)
{
    moveTo(w, x, y);
    run(QStringLiteral("xdotool"), {QStringLiteral("click"), QString::number(button)});
    QThread::msleep(150);
}

// Waits until `dir`/Temp/Picture_<scene>.jpg was (re)staged after `since`: the
// scene window has loaded that scene.
inline bool waitStagedPicture(const QString& dir, int scene, const QDateTime& since, int ms = 6000)
{
    const QString path = QStringLiteral("%1/Temp/Picture_%2.jpg").arg(dir).arg(scene);
    QElapsedTimer t;
    t.start();
    do {
        const QFileInfo fi(path);
        // Staged as a fresh copy or as a new name for the game's own file: either
        // way the staged name's status changed then (a link keeps the file's
        // modification time).
        if (fi.exists() && fi.size() > 0 && fi.metadataChangeTime() >= since)
            return true;
        QThread::msleep(50);
    } while (t.elapsed() < ms);
    return false;
}

// The whole screen, as the X server shows it.
inline QImage grabScreen()
{
    // A name of this process's own, so X tests run side by side never read each other's grab.
    const QString file = QDir::temp().absoluteFilePath(
        QStringLiteral("kel-xdrive-grab-%1.png").arg(QCoreApplication::applicationPid()));
    QFile::remove(file);
    run(QStringLiteral("import"), {QStringLiteral("-window"), QStringLiteral("root"), file});
    QImage img(file);
    QFile::remove(file);
    return img.convertToFormat(QImage::Format_RGB32);
}

// The window's rectangle of the screen, saved under /tmp/kel-shots/<name>.png.
inline QImage shot(const Win& w, const QString& name)
{
    const QImage screen = grabScreen();
    const QImage img = screen.copy(w.x, w.y, w.w, w.h);
    QDir().mkpath(QStringLiteral("/tmp/kel-shots"));
    img.save(QStringLiteral("/tmp/kel-shots/%1.png").arg(name));
    return img;
}

inline bool processAlive(qint64 pid)
{
    if (::kill(static_cast<pid_t>(pid), 0) != 0)
        return false;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    const QByteArray s = stat.readAll();
    const int close = s.lastIndexOf(')');
    return close < 0 || s.mid(close + 2, 1) != "Z";
}

inline bool waitProcessEnd(qint64 pid, int ms)
{
    QElapsedTimer t;
    t.start();
    while (processAlive(pid) && t.elapsed() < ms)
        QThread::msleep(100);
    return !processAlive(pid);
}

// Processes started by the program's own restart are not the test's children:
// killed at the end if still there.
struct RestartedPrograms {
    std::vector<qint64> pids;
    ~RestartedPrograms()
    {
        for (qint64 p : pids)
            if (p && processAlive(p))
                ::kill(static_cast<pid_t>(p), SIGKILL);
    }
};

// The story tool beside the test programs, or the one KEL_STORY names.
inline QString storyTool()
{
    const QByteArray env = qgetenv("KEL_STORY");
    if (!env.isEmpty())
        return QString::fromLocal8Bit(env);
    return QStringLiteral(KEL_BINARY_DIR "/src/story/kelstory");
}

// Builds the demo game from the story source into the working directory and
// puts the program file (KEL_PROGRAM) beside it. Fails the test when it cannot.
inline void stageDemoGame()
{
    const QString tool = storyTool();
    ASSERT_TRUE(QFileInfo(tool).isExecutable()) << "the story tool is built: " << tool.toStdString();
    const QByteArray program = qgetenv("KEL_PROGRAM");
    ASSERT_FALSE(program.isEmpty()) << "KEL_PROGRAM names the built program";
    int rc = -1;
    run(tool, {QStringLiteral("build"), QStringLiteral(KEL_SOURCE_DIR "/content"), QDir::currentPath()}, &rc, 300000);
    ASSERT_EQ(rc, 0) << "kelstory build";
    QFile::remove(QStringLiteral("Kelvarra"));
    ASSERT_TRUE(QFile::copy(QString::fromLocal8Bit(program), QStringLiteral("Kelvarra")));
    QFile::setPermissions(QStringLiteral("Kelvarra"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The program started in the working directory; killed at the end if still there.
class Program {
public:
    Program() = default;
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program()
    {
        if (m_pid && processAlive(m_pid))
            ::kill(static_cast<pid_t>(m_pid), SIGKILL);
        m_proc.waitForFinished(3000);
    }

    bool start()
    {
        m_proc.setWorkingDirectory(QDir::currentPath());
        m_proc.setProcessChannelMode(QProcess::ForwardedChannels);
        m_proc.start(QDir::current().absoluteFilePath(QStringLiteral("Kelvarra")), {});
        if (!m_proc.waitForStarted(5000))
            return false;
        m_pid = m_proc.processId();
        return true;
    }
    qint64 pid() const { return m_pid; }
    QProcess& process() { return m_proc; }

private:
    QProcess m_proc;
    qint64 m_pid = 0;
};

// One step of a way through the story, as `kelstory path` prints it.
struct Step {
    int from = 0, to = 0, item = 0;
    QString caption;
};

// "from -> to  [item k] caption" lines of `kelstory path`; nothing when a line
// is not of that form.
inline std::vector<Step> parsePath(const QString& text)
{
    std::vector<Step> out;
    const QRegularExpression re(QStringLiteral("^(\\d+) -> (\\d+)  (?:\\[item (\\d)\\] )?(.*)$"));
    for (const QString& line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const auto m = re.match(line);
        if (!m.hasMatch())
            return {};
        out.push_back({m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4)});
    }
    return out;
}

// A scene descriptor as the story tool wrote it: name=value lines in Windows-1251.
inline std::map<std::string, std::string> descriptor(const kel::test::ScratchDir& dir, int n)
{
    std::map<std::string, std::string> out;
    const std::string bytes = dir.read("Scripts/" + std::to_string(n) + "-1.scrp");
    size_t at = 0;
    while (at < bytes.size()) {
        size_t end = bytes.find('\n', at);
        if (end == std::string::npos)
            end = bytes.size();
        std::string line = bytes.substr(at, end - at);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const size_t eq = line.find('=');
        if (eq != std::string::npos && !out.count(line.substr(0, eq)))
            out[line.substr(0, eq)] = line.substr(eq + 1);
        at = end + 1;
    }
    return out;
}

// Which of the author's actions (2 … 4) of the step's scene leads where the
// step goes under the step's caption; 0 when none does.
inline int actionOf(const kel::test::ScratchDir& dir, const Step& s)
{
    const auto d = descriptor(dir, s.from);
    int which = 0;
    for (int k = 2; k <= 4; ++k) {
        const auto cap = d.find("act" + std::to_string(k));
        const auto target = d.find(std::to_string(k));
        if (cap != d.end() && target != d.end() && cap->second == kel::test::cp1251(s.caption.toUtf8().constData())
            && target->second == std::to_string(s.to))
            which = k;
    }
    return which;
}

// The save slot's bytes for a scene and the held items.
// GCC 12 at -O3 takes the copies in "s" + std::to_string(k) for overlapping ones
// (-Wrestrict, a false positive of its string inlining); they are not.
#ifndef __clang__
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
inline std::string slotText(int scene, const std::set<int>& held)
{
    std::string s = "sg20=" + std::to_string(scene) + "\r\n";
    for (int k = 1; k <= 5; ++k)
        s += "s" + std::to_string(k) + "=" + (held.count(k) ? "1" : "") + "\r\n";
    return s;
}
#ifndef __clang__
#pragma GCC diagnostic pop
#endif

// The item scene n gives, added to `held`.
inline void grantOf(const kel::test::ScratchDir& dir, int scene, std::set<int>& held)
{
    const auto d = descriptor(dir, scene);
    const auto it = d.find("it");
    if (it != d.end() && it->second.size() == 1 && it->second[0] >= '1' && it->second[0] <= '5')
        held.insert(it->second[0] - '0');
}

// How much of a picture differs from another of the same size (share of pixels
// whose colour moved by more than `tolerance` in any channel).
inline double differingShare(const QImage& a, const QImage& b, int tolerance = 24)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor ca = a.pixelColor(x, y), cb = b.pixelColor(x, y);
            if (std::abs(ca.red() - cb.red()) > tolerance || std::abs(ca.green() - cb.green()) > tolerance
                || std::abs(ca.blue() - cb.blue()) > tolerance)
                ++differ;
        }
    return double(differ) / (double(a.width()) * a.height());
}

// Share of the pixels in `r` that are close to `c`.
inline double shareNear(const QImage& img, const QRect& r, const QColor& c, int tolerance = 40)
{
    qint64 n = 0, total = 0;
    const QRect rr = r.intersected(img.rect());
    for (int y = rr.top(); y <= rr.bottom(); ++y)
        for (int x = rr.left(); x <= rr.right(); ++x) {
            const QColor p = img.pixelColor(x, y);
            ++total;
            if (std::abs(p.red() - c.red()) <= tolerance && std::abs(p.green() - c.green()) <= tolerance
                && std::abs(p.blue() - c.blue()) <= tolerance)
                ++n;
        }
    return total ? double(n) / double(total) : 0.0;
}

// Places the layouts fix, in window coordinates: the scene window's action
// lines (0: the inventory's, 1 to 3: the author's), its title bar's "сохранить"
// and "x", "Уррраааа!!!", the inventory's "Отмена", and the message box's "Ok".
// The scene window's and the inventory's come from their layout.
namespace scenelayout = kel::scenelayout;
namespace inventorylayout = kel::inventorylayout;
inline QPoint actionLine(int line)
{
    return scenelayout::onWindow(QPoint(scenelayout::kActionLeft + 20, scenelayout::kFrameTop[line] + 8));
}
// The action of the descriptor's number k (1: the inventory's, 2 … 4: the author's).
inline QPoint actionPoint(int k)
{
    return scenelayout::onWindow(QPoint(scenelayout::kActionLeft + 20, scenelayout::kActionTop[k - 1] + 8));
}
constexpr QPoint kSaveButton = scenelayout::kSave + QPoint(25, 8);
constexpr QPoint kCloseButton = scenelayout::kClose + QPoint(7, 13);
constexpr QPoint kClosingButton = scenelayout::onWindow(scenelayout::kClosing.topLeft() + QPoint(60, 20));
constexpr QRect kClosingLabel = scenelayout::onWindow(scenelayout::kClosing);
constexpr QRect kPictureArea = scenelayout::onWindow(scenelayout::kPicture);
constexpr QRect kNarrativeArea = scenelayout::onWindow(scenelayout::kNarrative);
constexpr QRect kSpriteArea = scenelayout::onWindow(scenelayout::kSprite);
constexpr QPoint kCancelButton = inventorylayout::kCancel + QPoint(20, 10);
// Where item k (1 … 5) stands in the inventory.
constexpr QRect itemPlace(int k) { return inventorylayout::kItems[k - 1]; }
constexpr QPoint kMessageOk(404 + 15, 144 + 14);

// The keys' marks, as a person sees them on a picture of the window. The menu's
// five entries stand at x 368 on these tops; the one the keys chose is red.
constexpr int kMenuEntryTop[5] = {272, 312, 352, 392, 432};
inline QRect menuEntry(int i) { return QRect(368, kMenuEntryTop[i], 150, 28); }

// The menu entries that show red on a picture of the menu window.
inline std::vector<int> redMenuEntries(const QImage& menu)
{
    std::vector<int> out;
    for (int i = 0; i < 5; ++i)
        if (shareNear(menu, menuEntry(i), QColor(255, 0, 0), 60) > 0.02)
            out.push_back(i);
    return out;
}

// The scene window's action lines (the inventory's, then the author's three)
// where the raised frame around an action stands on a picture of the window:
// its light top edge, 313 pixels wide, over the black panel.
inline std::vector<int> framedActions(const QImage& scene)
{
    std::vector<int> out;
    for (int line = 0; line < scenelayout::kActionLines; ++line) {
        const QRect frame = scenelayout::onWindow(scenelayout::actionFrame(line));
        const QRect top(frame.left() + 4, frame.top(), frame.width() - 8, 1);
        int light = 0;
        for (int x = top.left(); x <= top.right(); ++x) {
            const QColor c = scene.pixelColor(x, top.top());
            light += c.red() > 150 && c.green() > 150 && c.blue() > 150;
        }
        if (light > top.width() / 2)
            out.push_back(line);
    }
    return out;
}

// No key mark on the menu (the pointer away from its entries) or the scene window
// (the pointer away from its actions): what a mouse player sees.
inline void expectNoMenuMark(const QImage& menu, const char* where)
{
    const auto red = redMenuEntries(menu);
    EXPECT_TRUE(red.empty()) << where << ": no menu entry is marked, yet entry " << (red.empty() ? -1 : red.front() + 1)
                             << " is red";
}
inline void expectNoActionFrame(const QImage& scene, const char* where)
{
    const auto framed = framedActions(scene);
    EXPECT_TRUE(framed.empty()) << where << ": no action is framed, yet line " << (framed.empty() ? -1 : framed.front())
                                << " is";
}

} // namespace kel::xdrive
