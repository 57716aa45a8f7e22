#pragma once
// Where the scene window's and the inventory's controls stand, in one place:
// the windows are built from these, and tests find the controls by them (a
// click on an action, a picture of the narrative's area). Rectangles of the
// scene panel's controls are the panel's own; onWindow gives them in the
// window's coordinates.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace kel::scenelayout {

inline constexpr QSize kWindowSize(725, 572);
// The black title bar and its labels' top-left corners.
inline constexpr QRect kTitleBar(0, 0, 725, 33);
inline constexpr QPoint kTitle(8, 7);          // the game's name
inline constexpr QPoint kSave(536, 8);         // "сохранить"
inline constexpr QPoint kMinimise(663, 0);     // "_"
inline constexpr QPoint kClose(697, 3);        // "x"

// The scene panel, and everything on it.
inline constexpr QRect kPanel(9, 40, 705, 521);
inline constexpr QRect kPicture(1, 1, 703, 296);
inline constexpr QPoint kQuestion(432, 304);   // "Какие Ваши действия?"
inline constexpr QRect kNarrative(8, 304, 369, 209);
// The action lines: the inventory's first, then the author's three; each
// action's label stands at the line's left and top, the raised frame around
// the line the pointer is on at the frame's.
inline constexpr int kActionLines = 4;
inline constexpr int kActionLeft = 400;
inline constexpr int kActionTop[kActionLines] = {352, 392, 432, 472};
inline constexpr int kFrameLeft = 384;
inline constexpr int kFrameTop[kActionLines] = {344, 384, 424, 464};
inline constexpr QSize kFrameSize(313, 33);
// The final scene: the figure's area and "Уррраааа!!!".
inline constexpr QRect kSprite(208, 104, 217, 169);
inline constexpr QRect kClosing(408, 384, 195, 43);
inline constexpr QRect kWaitPanel(8, 8, 369, 41);   // "Пожалуйста, подождите..." before it covers the panel

constexpr QPoint onWindow(QPoint onPanel) { return onPanel + kPanel.topLeft(); }
constexpr QRect onWindow(QRect onPanel) { return onPanel.translated(kPanel.topLeft()); }
constexpr QRect actionFrame(int line) { return QRect(QPoint(kFrameLeft, kFrameTop[line]), kFrameSize); }

} // namespace kel::scenelayout

namespace kel::inventorylayout {

inline constexpr QSize kWindowSize(760, 300);
inline constexpr QPoint kHint(40, 16);          // the hint, or why an item was refused
inline constexpr QPoint kTitle(40, 48);         // "Использовать предмет:"
inline constexpr QPoint kItemName(296, 48);     // the item under the pointer
// Items 1 … 5 at 0 … 4.
inline constexpr QRect kItems[5] = {
    {31, 88, 113, 121}, {183, 88, 81, 121}, {303, 96, 129, 105}, {455, 96, 137, 97}, {615, 88, 113, 121},
};
inline constexpr QPoint kCancel(560, 251);      // "Отмена"
inline constexpr QRect kCancelFrame(432, 246, 313, 33);

} // namespace kel::inventorylayout
