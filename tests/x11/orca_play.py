#!/usr/bin/python3
"""The demo game played to its end by keys alone with Debian's screen reader
Orca listening, as a blind player plays it: what Orca said at each step is read
from its debug log and compared with the game folder's scene files.

Orca runs as shipped (its own settings, written to a home folder of this
test's own), speaking through speech-dispatcher and espeak-ng into libao's null
output (no sound hardware is needed). The X server has no window manager: the
game must ask for the keyboard focus itself, and give it back when a window
closes; the keys are xdotool's, sent to whatever window has the focus.

The way is the shortest winning one that `kelstory path` prints. On the way:
the menu's entries one by one, Orca's flat review of the menu and of a
scene, help (its "КАК ИГРАТЬ" among the first words
spoken, its next line read by Down) and closed with Escape, the sound entry
switched off and on, a new game with its intro, every scene announced on
arrival (its heading and words of its narrative) whether it was reached by a
digit or by Tab and Enter, the arrow keys reading the narrative, the
inventory's items by name with their digits (one refused, every needed one
used), a refused and an accepted save (the notice said once, without its
padding), back to the menu and the saved game loaded, a death and the way
back, the final button and the credits, closed with Escape.

Run by ctest under xvfb-run and dbus-run-session (the accessibility bus is
started by D-Bus activation). Environment: KEL_PROGRAM (the built program),
KEL_STORY (the story tool), KEL_SOURCE_DIR (the source tree).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import threading
import time
import tty

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import demo_run as demo  # noqa: E402  (the game folder's scene files, read as the tree test reads them)
from demo_run import Fatal, check, plain  # noqa: E402


# ---------------------------------------------------------------------------
# What Orca said: its debug log's "SPEECH OUTPUT" entries.

ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.M)


class Transcript:
    """Orca's debug log as it is written. Orca writes its log through a
    buffer unless the file is a terminal: it is given one (a pseudo-terminal,
    raw), read as it comes and kept in a file."""

    def __init__(self, path):
        self.path = path
        self.master, self.slave = os.openpty()
        tty.setraw(self.slave)
        self.tty = os.ttyname(self.slave)
        self.lock = threading.Lock()
        self.data = b""
        self.read_to = 0
        self.pending = ""
        self.said = []      # every utterance so far, in order
        self.reader = threading.Thread(target=self._drain, daemon=True)
        self.reader.start()

    def _drain(self):
        with open(self.path, "wb") as keep:
            while True:
                try:
                    chunk = os.read(self.master, 65536)
                except OSError:
                    return
                if not chunk:
                    return
                keep.write(chunk)
                keep.flush()
                with self.lock:
                    self.data += chunk

    def close(self):
        for fd in (self.slave, self.master):
            try:
                os.close(fd)
            except OSError:
                pass

    def update(self):
        with self.lock:
            data = self.data[self.read_to:]
            self.read_to = len(self.data)
        self.pending += data.decode("utf-8", errors="replace").replace("\r\n", "\n")
        # The last entry may still be being written: kept until the next one starts.
        starts = [m.start() for m in ENTRY.finditer(self.pending)]
        if len(starts) < 2:
            return
        for a, b in zip(starts, starts[1:]):
            self._entry(self.pending[a:b])
        self.pending = self.pending[starts[-1]:]

    def _entry(self, entry):
        body = ENTRY.sub("", entry, count=1)
        if not body.startswith("SPEECH OUTPUT: '"):
            return
        body = body[len("SPEECH OUTPUT: '"):]
        quote = body.rfind("'", 0, body.rfind("{") if "{" in body else len(body))
        text = body[:quote] if quote >= 0 else body
        # Continuation lines are indented under the first.
        text = re.sub(r"\n {18}", "\n", text)
        self.said.append(text)

    def mark(self):
        self.update()
        return len(self.said)

    def since(self, mark):
        self.update()
        return self.said[mark:]


def words(text, n=8):
    """The first n words of a text, as a listener hears them."""
    return " ".join(plain(text).split()[:n])


class Ears:
    """Waits for what Orca says."""

    def __init__(self, transcript):
        self.t = transcript

    def wait(self, what, mark, test, timeout=15):
        end = time.monotonic() + timeout
        while True:
            said = self.t.since(mark)
            for i, u in enumerate(said):
                if test(u):
                    return mark + i
            if time.monotonic() > end:
                raise Fatal("Orca did not say %s; it said:\n  %s" % (
                    what, "\n  ".join(repr(plain(u))[:200] for u in said) or "(nothing)"))
            time.sleep(0.1)

    def says(self, what, mark, fragment, timeout=15):
        frag = plain(fragment)
        return self.wait(what, mark, lambda u: frag in plain(u), timeout)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "60", name], check=False)
        time.sleep(0.25)


# ---------------------------------------------------------------------------
# The reader's surroundings: speech-dispatcher, Orca.

class Reader:
    def __init__(self, work):
        self.work = work
        self.procs = []
        home = os.path.join(work, "home")
        self.env = dict(os.environ)
        self.env.update({
            "HOME": home,
            "XDG_CONFIG_HOME": os.path.join(home, ".config"),
            "XDG_DATA_HOME": os.path.join(home, ".local", "share"),
            "XDG_CACHE_HOME": os.path.join(home, ".cache"),
            "XDG_RUNTIME_DIR": os.path.join(work, "run"),
            "SPEECHD_ADDRESS": "unix_socket:" + os.path.join(work, "speechd.sock"),
        })
        self.env.pop("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", None)
        for d in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"):
            os.makedirs(self.env[d], exist_ok=True)
        os.makedirs(self.env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
        # libao, through which speech-dispatcher plays, writes nowhere.
        with open(os.path.join(home, ".libao"), "w") as f:
            f.write("default_driver=null\n")
        conf = os.path.join(self.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher/modules", os.path.join(conf, "modules"))
        os.makedirs(os.path.join(work, "speechd-log"))
        with open(os.path.join(conf, "speechd.conf"), "w") as f:
            f.write('LogLevel 3\nLogDir "%s"\nAudioOutputMethod "libao"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\nDefaultModule espeak-ng\n'
                    % os.path.join(work, "speechd-log"))
        self.conf = conf
        self.log = os.path.join(work, "orca.log")

    def start(self):
        sock = os.path.join(self.work, "speechd.sock")
        sd = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", self.conf,
                               "--communication-method", "unix_socket", "--socket-path", sock],
                              env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.procs.append(sd)
        end = time.monotonic() + 20
        while not os.path.exists(sock):
            if sd.poll() is not None or time.monotonic() > end:
                raise Fatal("speech-dispatcher did not open its socket")
            time.sleep(0.1)
        out = open(os.path.join(self.work, "orca.out"), "w")
        transcript = Transcript(self.log)
        self.transcript = transcript
        orca = subprocess.Popen(["orca", "--disable", "braille", "--disable", "braille-monitor",
                                 "--user-prefs", os.path.join(self.work, "orca-prefs"), "--debug-file", transcript.tty],
                                env=self.env, stdout=out, stderr=subprocess.STDOUT)
        self.procs.append(orca)
        self.orca = orca
        end = time.monotonic() + 60
        while "Screen reader on." not in " ".join(transcript.since(0)):
            if orca.poll() is not None:
                with open(os.path.join(self.work, "orca.out")) as f:
                    raise Fatal("Orca ended at its start (another Orca of this user running?): " + f.read())
            if time.monotonic() > end:
                raise Fatal("Orca did not start speaking")
            time.sleep(0.2)
        return transcript

    def stop(self):
        for p in reversed(self.procs):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait(5)
        if getattr(self, "transcript", None):
            self.transcript.close()


# ---------------------------------------------------------------------------
# The game folder.

def lines_of(text):
    return [plain(l) for l in text.splitlines() if l.strip()]


def narrative_text(game, n):
    """Scene n's narrative with its lines."""
    with open(os.path.join(game, "Scripts", "%d-3.scrp" % n), "rb") as f:
        data = f.read()
    return demo.rtf_text(data) if data.startswith(b"{\\rtf") else demo.decode(data)


def actions_of(game, n):
    """(number k, caption, target) of scene n's shown actions, in order."""
    d = demo.descriptor(game, n)
    return [(k, d["act%d" % k], int(d[str(k)])) for k in (2, 3, 4) if d.get("act%d" % k) and d.get(str(k), "").isdigit()]


def find_death(game, way):
    """A way scene X, a way from it to a scene D off the way with one action
    leading back to X from elsewhere than where D was entered (a death and
    the way back), as [(caption, target), ...] from X."""
    on_way = {s["from"] for s in way} | {way[-1]["to"]}
    for step in way:
        x = step["from"]
        frontier = [(x, [])]
        for _ in range(3):
            nxt = []
            for scene, route in frontier:
                for k, caption, target in actions_of(game, scene):
                    if target in on_way:
                        continue
                    acts = actions_of(game, target)
                    d = demo.descriptor(game, target)
                    if len(acts) == 1 and acts[0][2] == x and scene != x and "usit" not in d:
                        return x, route + [(caption, target), (acts[0][1], x)]
                    nxt.append((target, route + [(caption, target)]))
            frontier = nxt
    return None, None


class Play:
    def __init__(self, run, ears, transcript):
        self.dir = run.dir
        self.source = run.source
        self.steps = run.steps
        self.programs = run.programs
        self.ears = ears
        self.t = transcript
        self.title = demo.game_title(self.dir)
        self.held = set()
        self.by_tab = 0
        self.by_digit = 0
        self.refused = False

    def grant(self, scene):
        it = demo.descriptor(self.dir, scene).get("it", "")
        if len(it) == 1 and it in "12345":
            self.held.add(int(it))

    def start(self, env):
        self.env = env
        self.pid = self.programs.start(env).pid

    def heard_scene(self, n, mark, how):
        """Scene n was announced: its heading, then words of its narrative."""
        lines = lines_of(narrative_text(self.dir, n))
        heading = lines[0]
        body = lines[1] if len(lines) > 1 else heading
        at = self.ears.wait("scene %d (%s) announced with its heading %r and its narrative's words %r"
                            % (n, how, heading, words(body)), mark,
                            lambda u: plain(u).startswith(heading) and words(body) in plain(u))
        return at + 1

    def read_on(self, n):
        """Down reads the narrative's next line."""
        lines = lines_of(narrative_text(self.dir, n))
        if len(lines) < 2:
            return
        mark = self.t.mark()
        key("Down")
        self.ears.says("scene %d's second line %r after Down" % (n, words(lines[1])), mark, words(lines[1]))

    def take(self, step, by_tab):
        acts = actions_of(self.dir, step["from"])
        which = [i for i, a in enumerate(acts) if a[1] == step["caption"] and a[2] == step["to"]]
        if not which:
            raise Fatal("scene %d carries the action %r to %d" % (step["from"], step["caption"], step["to"]))
        i = which[0]
        mark = self.t.mark()
        if by_tab:
            # The ring: "Использовать предмет..." (none in a scene without it), then the actions.
            key(*["Tab"] * (i + 2))
            self.ears.says("the action %r reached by Tab" % step["caption"], mark, step["caption"] + " push button")
            mark = self.t.mark()
            key("Return")
            self.by_tab += 1
        else:
            key(str(acts[i][0] - 1))
            self.by_digit += 1
        return mark

    def use_item(self, step):
        k = step["item"]
        if k not in self.held:
            raise Fatal("item %d is held before its use in scene %d" % (k, step["from"]))
        held = sorted(self.held)
        mark = self.t.mark()
        key("i")
        self.ears.says("the inventory by its name", mark, "Использовать предмет dialog")
        first = demo.ITEM_NAMES[held[0]]
        self.ears.says("the first held item, %r with its digit" % first, mark, "%s (%d) push button" % (first, held[0]))
        others = [j for j in held if j != k]
        if others and not self.refused:
            mark = self.t.mark()
            key(str(others[0]))
            self.ears.says("the refusal of item %d" % others[0], mark, "Не получается использовать")
            self.refused = True
        # Tab moves on to the item to use; Enter takes it.
        mark = self.t.mark()
        for _ in range(held.index(k)):
            key("Tab")
        if held.index(k):
            self.ears.says("item %d reached by Tab" % k, mark, "%s (%d) push button" % (demo.ITEM_NAMES[k], k))
        mark = self.t.mark()
        key("Return")
        self.held.discard(k)
        return mark

    def save(self, scene, refused):
        mark = self.t.mark()
        key("ctrl+s")
        text = "В данный момент нельзя сохранить игру." if refused else "Игра успешно сохранена."
        at = self.ears.says("the notice %r" % text, mark, "alert")
        time.sleep(1.0)
        said = self.t.since(at)
        check([u for u in said if plain(u) == text and u.startswith(text)] and
              len([u for u in said if text in u]) == 1,
              "the notice %r said once and without its padding (Orca said %r)" % (text, said[:6]))
        if not refused:
            self.slot = demo.slot_text(scene, self.held)
            check(demo.read_file(os.path.join(self.dir, "Data", "02_s.dat")) == self.slot,
                  "the slot holds scene %d" % scene)
        mark = self.t.mark()
        key("Return")
        # The focus is back on the scene window.
        self.ears.says("the scene window again after the notice", mark, self.title + " — ")

    def menu(self, mark):
        self.ears.says("the menu by its name", mark, self.title + " — главное меню")

    def help_and_sound(self):
        mark = self.t.mark()
        key("Up")
        self.ears.says("the last entry first on Up", mark, "Выход push button")
        mark = self.t.mark()
        key("Up")
        self.ears.says("the help entry", mark, "Помощь push button")
        mark = self.t.mark()
        key("Return")
        at = self.ears.says("the help window named for help", mark, self.title + " — помощь dialog")
        check("Escape" in self.t.said[at], "the help window says Escape is its Ok: %r" % self.t.said[at])
        help_lines = lines_of(demo.builtin_or_game_text(self.dir, self.source, "help.txt"))
        how = [i for i, l in enumerate(help_lines) if l.startswith("КАК ИГРАТЬ")]
        start = how[0] if how else 0
        self.ears.wait("%r among the first words of the help" % help_lines[start], at,
                       lambda u: plain(u).startswith(help_lines[start]))
        if start + 1 < len(help_lines):
            mark = self.t.mark()
            key("Down")
            self.ears.says("the help's next line on Down", mark, help_lines[start + 1])
        mark = self.t.mark()
        key("Escape")
        self.menu(mark)
        # The sound entry: its state said as it switches.
        mark = self.t.mark()
        key("Up")
        entry = self.ears.wait("the sound entry", mark, lambda u: "звук push button" in u)
        off = "Выключить" in self.t.said[entry]
        mark = self.t.mark()
        key("Return")
        self.ears.says("the sound switched", mark, "Звук выключен" if off else "Звук включён")
        mark = self.t.mark()
        key("Return")
        self.ears.says("the sound switched back", mark, "Звук включён" if off else "Звук выключен")

    def new_game(self):
        mark = self.t.mark()
        key("Up", "Up")
        self.ears.says("the new game entry", mark, "Новая игра push button")
        mark = self.t.mark()
        key("Return")
        intro = lines_of(demo.builtin_or_game_text(self.dir, self.source, "intro.txt"))
        self.ears.says("the intro, named and read as it starts", mark, "Вступление " + words(intro[0]))
        mark = self.t.mark()
        key("Return")
        self.grant(1)
        self.heard_scene(1, mark, "after the intro")

    def back_and_load(self, scene):
        old = self.programs.proc
        mark = self.t.mark()
        key("Escape")
        self.ears.says("the please-wait notice", mark, "Пожалуйста, подождите...")
        old.wait(15)
        check(old.returncode == 0, "the program restarting from the scene window ends with 0")
        self.pid = None
        end = time.monotonic() + 20
        while self.pid is None:
            found = [p for p in self.programs.running() if p not in self.programs.pids]
            if found:
                self.pid = found[0]
                self.programs.pids.append(self.pid)
            elif time.monotonic() > end:
                raise Fatal("the program did not start again")
            time.sleep(0.1)
        self.menu(mark)
        mark = self.t.mark()
        key("Down", "Down")
        self.ears.says("the load entry", mark, "Загрузить игру push button")
        mark = self.t.mark()
        key("Return")
        self.heard_scene(scene, mark, "loaded")

    def review(self, what, names):
        """Orca's flat review of the active window (KP_8, its "current line",
        with Num Lock off) finds one of `names`, not an empty window."""
        mark = self.t.mark()
        key("KP_Up")
        at = self.ears.wait("its flat review of %s" % what, mark, lambda u: u.strip() != "")
        check(any(n in self.t.said[at] for n in names),
              "Orca's flat review of %s finds %r, not %r" % (what, names, self.t.said[at]))

    def play(self):
        mark = self.t.mark()
        self.menu(mark)
        # Orca was there before the windows came up: it reviews them all the same.
        self.review("the menu", ["Новая игра", "Загрузить игру", "звук", "Помощь", "Выход"])
        self.help_and_sound()
        self.new_game()
        scene = 1
        self.review("the scene window", ["сохранить", "В главное меню"])
        self.read_on(1)
        self.save(1, True)
        death_at, death_way = find_death(self.dir, self.steps)
        check(death_at is not None, "the way passes a scene with a death off it and the way back")
        print("a death and the way back from scene %s: %r" % (death_at, death_way), flush=True)
        restart_at = len(self.steps) // 2
        restarted = False
        for i, step in enumerate(self.steps):
            print("step %d: %d -> %d %s" % (i + 1, step["from"], step["to"], step["caption"]), flush=True)
            if step["from"] != scene:
                raise Fatal("step %d starts where the last one ended (%d)" % (i + 1, scene))
            if scene == death_at and death_way:
                for caption, target in death_way:
                    mark = self.take({"from": scene, "to": target, "caption": caption}, False)
                    self.grant(target)
                    self.heard_scene(target, mark, "on the way to a death and back")
                    scene = target
                death_way = None
            if not restarted and i >= restart_at and scene != 1:
                self.save(scene, False)
                self.back_and_load(scene)
                restarted = True
            if step["item"]:
                mark = self.use_item(step)
                how = "by an item"
            else:
                mark = self.take(step, i % 3 == 1)
                how = "by a key"
            scene = step["to"]
            self.grant(scene)
            if scene == demo.FINAL_SCENE:
                break
            self.heard_scene(scene, mark, how)
        check(restarted, "the way passed through the menu and a loaded game")
        check(self.by_tab and self.by_digit, "scenes were changed both by digit and by Tab")
        check(self.refused, "an item was refused on the way")
        if scene != demo.FINAL_SCENE:
            raise Fatal("the way ends in the final scene")

        # The final scene: its text once it is out, with the closing button.
        lines = lines_of(narrative_text(self.dir, scene))
        self.ears.wait("the final scene's narrative with the closing button", mark,
                       lambda u: plain(u).startswith(lines[0]) and "Уррраааа!!!" in u, 30)
        mark = self.t.mark()
        key("Tab")
        self.ears.says("the closing button reached by Tab", mark, "Уррраааа!!! push button")
        mark = self.t.mark()
        key("Return")
        self.ears.says("the credits named for what they show", mark, self.title + " — титры dialog")
        check(self.programs.alive(self.pid), "the program waits while the credits stand")
        key("Escape")
        end = time.monotonic() + 10
        while self.programs.alive(self.pid) and time.monotonic() < end:
            time.sleep(0.1)
        check(not self.programs.alive(self.pid), "the program ends when the credits close")


def play(run):
    reader = Reader(run.work)

    def stop_reader(failed):
        reader.stop()
        if failed and os.path.exists(reader.log):
            keep = os.path.join(tempfile.gettempdir(), "kel-orca-failed.log")
            shutil.copy(reader.log, keep)
            print("Orca's log: " + keep)
    run.at_end(stop_reader)
    transcript = reader.start()
    ears = Ears(transcript)
    game = Play(run, ears, transcript)
    env = dict(reader.env)
    env.update({"QT_QPA_PLATFORM": "xcb", "SDL_AUDIODRIVER": "dummy"})
    game.start(env)
    game.play()
    # What Orca was told of the texts' language.
    check("language='ru'" in open(reader.log, encoding="utf-8", errors="replace").read(),
          "Orca was told the texts are in Russian")


if __name__ == "__main__":
    sys.exit(demo.run("kel-orca-", play, "the demo was played to its end by keys, with Orca saying each step"))
