#!/usr/bin/python3
"""The demo game played to its end through the accessibility tree alone, as a
screen reader user would: the real program under the desktop's accessibility
bus, every window found by its role and accessible name, every scene's
narrative and action names read from the tree and compared with the game
folder's scene files, every action, item and button taken through its AT-SPI
action. The way is the shortest winning one that `kelstory path` prints.

On the way: the menu's help and sound entries, a save after every scene (the
notice is an alert whose description is its text; the slot holds the scene and
the held items), the inventory listing exactly the held items, one trip back to
the menu through "В главное меню" and "Загрузить игру", the final scene's
"Уррраааа!!!", the credits and the program's end. After every scene change
the reader must have been told: the scene window's name given anew, the
keyboard focus on the narrative, and nothing hidden left in the tree.

The X server has no window manager: where a desktop's would give the keyboard
focus to a window that comes up (or back to the scene window once a window over
it has gone), the client gives it with xdotool windowfocus. No key and no
pointer event is sent.

Run by ctest under xvfb-run and dbus-run-session (the accessibility bus is
started by D-Bus activation), with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1.
Environment: KEL_PROGRAM (the built program), KEL_STORY (the story tool),
KEL_SOURCE_DIR (the source tree, for content/ and the built-in texts).
"""
import os
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402
import pyatspi  # noqa: E402

from demo_run import (FINAL_SCENE, ITEM_NAMES, Fatal, builtin_or_game_text, check, descriptor,  # noqa: E402
                      game_title, narrative, plain, read_file, require, run, slot_text)

MENU_ENTRIES = ["Новая игра", "Загрузить игру", None, "Помощь", "Выход"]  # None: the sound entry


# ---------------------------------------------------------------------------
# The game folder.

def shown_captions(game, n):
    d = descriptor(game, n)
    return [d["act%d" % k] for k in (2, 3, 4) if d.get("act%d" % k)]


# ---------------------------------------------------------------------------
# The accessibility tree.

def pump():
    ctx = GLib.MainContext.default()
    while ctx.pending():
        ctx.iteration(False)


def safe(fn, default=None):
    try:
        return fn()
    except (GLib.Error, RuntimeError, AttributeError, NotImplementedError):
        return default


def role(acc):
    return safe(acc.getRoleName, "")


def name(acc):
    return safe(lambda: acc.name, "") or ""


def showing(acc):
    return safe(lambda: acc.getState().contains(pyatspi.STATE_SHOWING), False)


def children(acc):
    n = safe(lambda: acc.childCount, 0) or 0
    out = []
    for i in range(n):
        c = safe(lambda: acc.getChildAtIndex(i))
        if c is not None:
            out.append(c)
    return out


def text_of(acc):
    return safe(lambda: acc.queryText().getText(0, -1), None)


def actions(acc):
    a = safe(acc.queryAction)
    if a is None:
        return []
    return [safe(lambda: a.getName(i), "?") for i in range(safe(lambda: a.nActions, 0))]


def describe(acc, depth=0, limit=6):
    states = safe(lambda: [pyatspi.stateToString(s) for s in acc.getState().getStates()], [])
    marks = ",".join(s for s in states if s in ("showing", "focused", "read-only", "editable", "focusable"))
    txt = text_of(acc)
    line = "%s%s %r %s%s [%s]" % ("  " * depth, role(acc), name(acc), actions(acc) or "",
                                  (" text=%r" % txt[:50]) if txt else "", marks)
    lines = [line]
    if depth < limit:
        for c in children(acc):
            lines.append(describe(c, depth + 1, limit))
    return "\n".join(lines)


class Game:
    """The program's application in the accessibility tree, found by its process."""

    def __init__(self, pid):
        self.pid = pid
        self.app = None

    def find_app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if safe(app.get_process_id) == self.pid:
                safe(lambda: app.set_cache_mask(Atspi.Cache.NONE))
                return app
        return None

    def windows(self):
        """The program's shown windows."""
        if self.app is None:
            self.app = self.find_app()
        if self.app is None:
            return []
        safe(self.app.clear_cache)
        return [w for w in children(self.app) if showing(w)]

    def window(self, role_name, win_name):
        for w in self.windows():
            if role(w) == role_name and name(w) == win_name:
                return w
        return None

    def dump(self):
        if self.app is None:
            return "(the program is not in the accessibility tree)"
        return describe(self.app)


def wait_for(what, cond, timeout=10.0, game=None):
    """cond() until it gives something other than None/False, pumping the bus."""
    end = time.monotonic() + timeout
    while True:
        pump()
        value = cond()
        if value is not None and value is not False:
            return value
        if time.monotonic() > end:
            raise Fatal("timed out waiting for %s\n%s" % (what, game.dump() if game else ""))
        time.sleep(0.1)


def find(acc, role_name, acc_name=None):
    """Descendants of acc with that role (and name), in tree order."""
    out = []
    for c in children(acc):
        if role(c) == role_name and (acc_name is None or name(c) == acc_name):
            out.append(c)
        out.extend(find(c, role_name, acc_name))
    return out


def find_all(acc):
    out = []
    for c in children(acc):
        out.append(c)
        out.extend(find_all(c))
    return out


def one(acc, role_name, acc_name):
    found = find(acc, role_name, acc_name)
    return found[0] if len(found) == 1 else None


def press(acc, what):
    """Takes the control's one action, as a screen reader's activation does."""
    names = actions(acc)
    require(len(names) >= 1, "%s offers an action (it has %r)" % (what, names))
    started = time.monotonic()
    try:
        acc.queryAction().doAction(0)
    except GLib.Error as e:
        # The call goes unanswered while the action runs a dialog of its own (the
        # bridge answers once the action returns); its effect is what the caller
        # waits for.
        if what not in unanswered:
            print("note: %s's action went unanswered after %.1f s (%s)" % (what, time.monotonic() - started,
                                                                         e.message.split(".")[0]), flush=True)
        unanswered.add(what)


unanswered = set()


def button(win, label, game):
    return wait_for("the button %r" % label, lambda: one(win, "push button", label), 5, game)


def activate(game, win):
    """The keyboard focus given to a shown window of the program, as a desktop's
    window manager gives it to the window that comes up (the X server here has
    none). The window is found among the process's X windows by its size."""
    ext = safe(lambda: win.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    if ext is None:
        return False
    ids = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(game.pid)],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL).stdout.split()
    for wid in ids:
        geo = subprocess.run(["xdotool", "getwindowgeometry", wid], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL).stdout.decode()
        if "Geometry: %dx%d" % (ext.width, ext.height) in geo:
            subprocess.run(["xdotool", "windowfocus", "--sync", wid], stderr=subprocess.DEVNULL)
            return True
    return False


def active(win):
    return safe(lambda: win.getState().contains(pyatspi.STATE_ACTIVE), False)


def focused(acc):
    return safe(lambda: acc.getState().contains(pyatspi.STATE_FOCUSED), False)


# Events a screen reader is told a new scene by.
events = []


def on_event(ev):
    events.append((ev.type, name(ev.source), role(ev.source)))


# ---------------------------------------------------------------------------
# The play.

class Play:
    def __init__(self, demo):
        self.dir = demo.dir
        self.source = demo.source
        self.steps = demo.steps
        self.programs = demo.programs
        self.title = game_title(self.dir)
        self.held = set()
        self.slot = read_file(os.path.join(self.dir, "Data", "02_s.dat"))

    def start(self):
        return Game(self.programs.start().pid)

    def grant(self, scene):
        it = descriptor(self.dir, scene).get("it", "")
        if len(it) == 1 and it in "12345":
            self.held.add(int(it))

    # The menu.
    def menu(self, game):
        win = wait_for("the menu window %r" % (self.title + " — главное меню"),
                       lambda: game.window("frame", self.title + " — главное меню"), 20, game)
        buttons = wait_for("the menu's five buttons", lambda: (lambda b: b if len(b) == 5 else None)(
            [b for b in find(win, "push button") if showing(b)]), 5, game)
        names = [name(b) for b in buttons]
        for want, got in zip(MENU_ENTRIES, names):
            check(got == want if want else got in ("Выключить звук", "Включить звук"),
                  "menu entry %r where %r stands" % (got, want or "the sound entry"))
        for b in buttons:
            check(len(actions(b)) == 1, "menu entry %r offers one action: %r" % (name(b), actions(b)))
        check(not find(win, "label", "Новая игра"), "the menu entries are buttons, not labels")
        return win

    def menu_help(self, game, menu):
        press(one(menu, "push button", "Помощь"), "Помощь")
        helpwin = wait_for("the help window", lambda: game.window("dialog", self.title + " — помощь"), 5, game)
        text = wait_for("the help text", lambda: one(helpwin, "text", "Помощь"), 5, game)
        want = plain(builtin_or_game_text(self.dir, self.source, "help.txt"))
        got = plain(text_of(text) or "")
        # The whole sheet reads as one text: the credits' lines, the help, the closing line.
        check(want in got and got.endswith("УДАЧИ!"),
              "the help text reads whole from the tree, in the sheet's text (%d characters)" % len(got))
        check(safe(lambda: text.getState().contains(pyatspi.STATE_READ_ONLY) or
                   not text.getState().contains(pyatspi.STATE_EDITABLE), False), "the help text is read-only")
        press(button(helpwin, "Ok", game), "the help's Ok")
        wait_for("the help window to close", lambda: game.window("dialog", self.title + " — помощь") is None, 5, game)

    def menu_sound(self, game, menu):
        config = read_file(os.path.join(self.dir, "Config.ini"))
        entry = [b for b in find(menu, "push button") if name(b) in ("Выключить звук", "Включить звук")]
        require(len(entry) == 1, "one sound entry in the menu")
        before = name(entry[0])
        after = "Включить звук" if before == "Выключить звук" else "Выключить звук"
        press(entry[0], before)
        toggled = wait_for("the sound entry to read %r" % after, lambda: one(menu, "push button", after), 5, game)
        press(toggled, after)
        wait_for("the sound entry to read %r again" % before, lambda: one(menu, "push button", before), 5, game)
        wait_for("the settings file to be as it was",
                 lambda: read_file(os.path.join(self.dir, "Config.ini")) == config, 5, game)

    # The scene window.
    def scene_window(self, game):
        def found():
            for w in game.windows():
                others = (self.title + " — главное меню", self.title + " — загрузка")
                if role(w) == "frame" and name(w) not in others and (
                        name(w) == self.title or name(w).startswith(self.title + " — ")):
                    return w
            return None
        return wait_for("the scene window", found, 10, game)

    def scene_name(self, node):
        """The scene window's name: the title and the narrative's first line."""
        lines = [" ".join(l.split()) for l in (text_of(node) or "").splitlines() if l.strip()]
        if not lines:
            return self.title
        heading = lines[0]
        if len(heading) > 100:
            heading = heading[:99].rstrip() + "…"
        return self.title + " — " + heading

    def narrative_node(self, win):
        found = [t for t in find(win, "text", "Текст сцены") if showing(t)]
        return found[0] if len(found) == 1 else None

    def wait_scene(self, game, n):
        """The scene window showing scene n: its narrative read from the tree."""
        want = narrative(self.dir, n)
        win = self.scene_window(game)

        def loaded():
            node = self.narrative_node(win)
            return node if node is not None and plain(text_of(node) or "") == want else None
        try:
            node = wait_for("scene %d's narrative in the tree" % n, loaded, 10, game)
        except Fatal:
            node = self.narrative_node(win)
            got = plain(text_of(node) or "") if node else "(no narrative node)"
            raise Fatal("scene %d's narrative: the tree reads\n  %r\nthe scene file holds\n  %r\n%s"
                        % (n, got, want, game.dump()))
        check(safe(lambda: not node.getState().contains(pyatspi.STATE_EDITABLE), False),
              "scene %d's narrative is read-only" % n)
        captions = shown_captions(self.dir, n)

        def action_names():
            names = [name(b) for b in find(win, "push button") if showing(b)]
            return names if all(c in names for c in captions) else None
        names = wait_for("scene %d's actions %r" % (n, captions), action_names, 5, game)
        others = {"сохранить", "Свернуть", "В главное меню", "Использовать предмет..."}
        check([x for x in names if x not in others] == captions,
              "scene %d's action buttons are its captions in order: %r, not %r" % (n, captions, names))
        for fixed in ("сохранить", "Свернуть", "В главное меню", "Использовать предмет..."):
            check(names.count(fixed) == 1, "scene %d: one button %r (%r)" % (n, fixed, names))
        for b in find(win, "push button"):
            check(len(actions(b)) >= 1, "scene %d: the button %r offers an action" % (n, name(b)))
        check(not [lb for lb in find(win, "label") if name(lb) in captions],
              "scene %d: no caption is a mere label" % n)
        hidden = [role(d) + " " + repr(name(d)) for d in find_all(win) if not showing(d)]
        check(not hidden, "scene %d: nothing hidden is in the tree: %r" % (n, hidden))
        return win

    def save(self, game, win, scene):
        press(button(win, "сохранить", game), "сохранить")
        box = wait_for("the save notice", lambda: game.window("alert", self.title), 5, game)
        desc = plain(safe(lambda: box.description, "") or "")
        lines = [name(lb) for lb in find(box, "label") if name(lb).strip()]
        # Read by its lines, without their padding; no description says them again.
        check(lines and all(lb == lb.strip() for lb in lines) and not desc,
              "the notice reads by its lines %r, unpadded, with no description (%r)" % (lines, desc))
        if scene != 1:
            self.slot = slot_text(scene, self.held)
        check(read_file(os.path.join(self.dir, "Data", "02_s.dat")) == self.slot,
              "after saving in scene %d the slot holds %r (it holds %r)"
              % (scene, self.slot, read_file(os.path.join(self.dir, "Data", "02_s.dat"))))
        press(button(box, "Ok", game), "the notice's Ok")
        wait_for("the notice to close", lambda: game.window("alert", self.title) is None, 5, game)
        self.focus_scene(game, win)

    def focus_scene(self, game, win):
        """The scene window active again once a window over it has gone, as on a desktop."""
        wait_for("the scene window to be active", lambda: active(win) or (activate(game, win) and False), 10, game)

    def use_item(self, game, win, step):
        k = step["item"]
        require(k in self.held, "item %d is held before its use in scene %d" % (k, step["from"]))
        press(button(win, "Использовать предмет...", game), "Использовать предмет...")
        inv = wait_for("the inventory", lambda: game.window("dialog", "Использовать предмет"), 5, game)
        # The held items in item order, then "Отмена".
        wanted = ["%s (%d)" % (ITEM_NAMES[j], j) for j in sorted(self.held)] + ["Отмена"]
        got = wait_for("the inventory's buttons", lambda: (lambda b: b if sorted(b) == sorted(wanted) else None)(
            [name(b) for b in find(inv, "push button") if showing(b)]), 5, game)
        check(got == wanted, "the inventory lists the held items %r, in that order: %r" % (wanted, got))
        check(step["caption"] == ITEM_NAMES[k], "the way names item %d %r" % (k, step["caption"]))
        press(one(inv, "push button", "%s (%d)" % (ITEM_NAMES[k], k)), ITEM_NAMES[k])
        wait_for("the inventory to close", lambda: game.window("dialog", "Использовать предмет") is None, 5, game)
        self.focus_scene(game, win)
        self.held.discard(k)

    def take_action(self, game, win, step):
        d = descriptor(self.dir, step["from"])
        which = [k for k in (2, 3, 4) if d.get("act%d" % k) == step["caption"] and d.get(str(k)) == str(step["to"])]
        require(which, "scene %d's descriptor carries the action %r to %d" % (step["from"], step["caption"], step["to"]))
        press(button(win, step["caption"], game), step["caption"])

    def back_to_menu_and_load(self, game, win, scene):
        """"В главное меню": the program starts anew at its menu; "Загрузить игру" brings the saved scene."""
        old = game.pid
        proc, pids = self.programs.proc, self.programs.pids
        press(button(win, "В главное меню", game), "В главное меню")
        wait_for("the please-wait notice", lambda: one(win, "label", "Пожалуйста, подождите...") or
                 (proc.poll() is not None), 10, game)
        wait_for("the old process to end", lambda: proc.poll() is not None, 15, game)
        check(proc.returncode == 0, "the program restarting from the scene window ends with 0")

        def new_app():
            for app in children(pyatspi.Registry.getDesktop(0)):
                pid = safe(app.get_process_id)
                if name(app) and pid and pid != old and pid not in pids and os.path.exists("/proc/%d" % pid):
                    return pid
            return None
        pid = wait_for("the restarted program in the tree", new_app, 20)
        pids.append(pid)
        game = Game(pid)
        menu = self.menu(game)
        press(one(menu, "push button", "Загрузить игру"), "Загрузить игру")
        return game

    def play(self):
        game = self.start()
        # The splash first: a window of its own name, with nothing in it.
        splash = wait_for("the program's first window", lambda: game.windows() or None, 20, game)
        check(any(name(w) in (self.title + " — загрузка", self.title + " — главное меню") for w in splash),
              "the first window is the splash or the menu: %r" % [name(w) for w in splash])
        menu = self.menu(game)
        check(not find(menu, "frame") and not find(menu, "filler", ""),
              "the menu holds no nameless frames or fillers:\n" + describe(menu))
        self.menu_help(game, menu)
        self.menu_sound(game, menu)

        # New game: the intro offers its skip.
        press(one(menu, "push button", "Новая игра"), "Новая игра")
        skip = wait_for("the intro's skip", lambda: one(menu, "push button", "Пропустить вступление"), 5, game)
        intro = wait_for("the intro text", lambda: one(menu, "text", "Вступление"), 5, game)
        want = plain(builtin_or_game_text(self.dir, self.source, "intro.txt"))
        check(plain(text_of(intro) or "") == want, "the intro's whole text reads from the tree")
        check(safe(lambda: not intro.getState().contains(pyatspi.STATE_EDITABLE), False), "the intro text is read-only")
        check(not [b for b in find(menu, "push button") if name(b) == "Новая игра" and showing(b)],
              "the menu's entries are out of the tree while the intro covers them")
        press(skip, "Пропустить вступление")

        self.grant(1)
        win = self.wait_scene(game, 1)
        self.focus_scene(game, win)
        self.save(game, win, 1)
        scene = 1
        # Half-way (in a scene that saves), back to the menu and the saved game loaded.
        restart_at = len(self.steps) // 2
        restarted = False
        for i, step in enumerate(self.steps):
            where = "step %d: %d -> %d %s" % (i + 1, step["from"], step["to"], step["caption"])
            print(where, flush=True)
            require(step["from"] == scene, "%s starts where the last one ended (%d)" % (where, scene))
            if not restarted and i >= restart_at and scene != 1:
                game = self.back_to_menu_and_load(game, win, scene)
                win = self.wait_scene(game, scene)
                self.focus_scene(game, win)
                restarted = True
            del events[:]
            if step["item"]:
                self.use_item(game, win, step)
            else:
                self.take_action(game, win, step)
            scene = step["to"]
            self.grant(scene)
            if scene == FINAL_SCENE:
                break
            win = self.wait_scene(game, scene)
            # The reader is told: the scene window is named after the new scene,
            # and the keyboard focus enters the narrative anew, which the reader
            # then reads.
            node = self.narrative_node(win)
            wait_for("the narrative of scene %d to hold the focus" % scene, lambda: focused(node), 5, game)
            wait_for("the narrative of scene %d to take the focus anew" % scene, lambda: [
                e for e in events if e[0].startswith("object:state-changed:focused")
                and e[2] == "text" and e[1] == "Текст сцены"] or None, 5, game)
            want_name = self.scene_name(node)
            wait_for("the scene window named %r for scene %d" % (want_name, scene), lambda: [
                e for e in events if e[0].startswith("object:property-change:accessible-name")
                and e[2] == "frame" and e[1] == want_name] or None, 5, game)
            self.save(game, win, scene)
        check(restarted, "the way passed through the menu and a loaded game")
        require(scene == FINAL_SCENE, "the way ends in the final scene %d, not %d" % (FINAL_SCENE, scene))
        check(not self.held, "every item given on the way was used (%r left)" % sorted(self.held))

        # The final scene: its label once the animation is over, its narrative revealed.
        urra = wait_for("\"Уррраааа!!!\"", lambda: one(self.scene_window(game), "push button", "Уррраааа!!!"), 20, game)
        win = self.scene_window(game)
        node = wait_for("the final narrative", lambda: self.narrative_node(win), 5, game)
        check(plain(text_of(node) or "") == narrative(self.dir, FINAL_SCENE),
              "the final scene's narrative reads from the tree")
        check(not [b for b in find(win, "push button") if name(b) == "Использовать предмет..."],
              "the final scene offers no inventory")
        wait_for("the final narrative to hold the focus", lambda: focused(node), 5, game)
        press(urra, "Уррраааа!!!")
        credits = wait_for("the credits", lambda: game.window("dialog", self.title + " — титры"), 5, game)
        sheet = one(credits, "text", "Помощь")
        check(sheet is not None and plain(text_of(sheet) or "").endswith("УДАЧИ!"),
              "the credits carry the help text and the closing line")
        proc = self.programs.proc
        check(proc.poll() is None if game.pid == proc.pid else os.path.exists("/proc/%d" % game.pid),
              "the program waits while the credits stand")
        press(button(credits, "Ok", game), "the credits' Ok")
        end = time.monotonic() + 10
        while os.path.exists("/proc/%d" % game.pid) and time.monotonic() < end:
            if game.pid == proc.pid:
                proc.poll()
            time.sleep(0.1)
        if game.pid == proc.pid:
            check(proc.wait(5) == 0, "the program ends with 0")
        alive = os.path.exists("/proc/%d" % game.pid) and not open("/proc/%d/stat" % game.pid).read().split(") ")[-1].startswith("Z")
        check(not alive, "the program ends when the credits close")
        check(not os.path.exists(os.path.join(self.dir, "Temp")), "the staged files and their folder are gone")
        check(read_file(os.path.join(self.dir, "Data", "02_s.dat")) == self.slot, "the slot keeps the last save")


def play(demo):
    # A call the program leaves unanswered (an action that opens a dialog of
    # its own) costs the method timeout, not the long grace a newly started
    # program is given; calls that time out are tried again by the waits.
    Atspi.set_timeout(800, 1000)
    pyatspi.Registry.registerEventListener(on_event, "object:state-changed:focused",
                                           "object:property-change:accessible-name", "object:announcement",
                                           "object:state-changed:showing", "window:activate")
    Play(demo).play()


if __name__ == "__main__":
    sys.exit(run("kel-atspi-", play, "the demo was played to its end through the accessibility tree"))
