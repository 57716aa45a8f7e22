"""What the two whole-demo tests (atspi_play.py, orca_play.py) share: their
verdicts, the game folder's files read as the program reads them, the demo
built into a game folder of the run's own with a copy of the program and the
winning way through it, the game's processes each test started (and those they
started in their turn), and the end of a run: every such process ended, the
run's folder removed, the verdict printed.

The X server and the D-Bus session are ctest's (xvfb-run, dbus-run-session);
the environment names the program (KEL_PROGRAM), the story tool (KEL_STORY)
and the source tree (KEL_SOURCE_DIR).
"""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import time

# The engine's own item names, by item number.
ITEM_NAMES = {1: "Православный Крест", 2: "Колба с жидкостью", 3: "Ключ", 4: "Книга Заклинаний", 5: "Нож"}
FINAL_SCENE = 34

failures = []


class Fatal(Exception):
    pass


def check(ok, what):
    if not ok:
        failures.append(what)
        print("FAILED: " + what, flush=True)
    return ok


def require(ok, what):
    if not ok:
        raise Fatal(what)


# ---------------------------------------------------------------------------
# The game folder: scene files and the way through it.

def decode(data):
    return data.decode("cp1251")


def descriptor(game, n):
    """name=value lines of scene n's descriptor, the first of each name."""
    out = {}
    with open(os.path.join(game, "Scripts", "%d-1.scrp" % n), "rb") as f:
        for line in decode(f.read()).splitlines():
            key, eq, value = line.partition("=")
            if eq and key not in out:
                out[key] = value
    return out


RTF_CHARS = {"emdash": "\u2014", "endash": "\u2013", "bullet": "\u2022", "lquote": "\u2018", "rquote": "\u2019",
             "ldblquote": "\u201c", "rdblquote": "\u201d", "emspace": " ", "enspace": " ", "qmspace": " "}
RTF_BREAKS = {"par", "line", "sect", "page", "row"}
RTF_SKIPPED = {"fonttbl", "colortbl", "stylesheet", "info", "pict", "header", "footer"}


def rtf_text(data):
    """The plain text of the RTF subset the story tool writes."""
    out = []
    stack = []
    skip = False
    uc = 1
    pending_skip = 0
    i = 0
    while i < len(data):
        c = data[i:i + 1]
        if c == b"{":
            stack.append((skip, uc))
            i += 1
            if data[i:i + 2] == b"\\*":
                skip = True
        elif c == b"}":
            skip, uc = stack.pop() if stack else (False, 1)
            i += 1
        elif c == b"\\":
            nxt = data[i + 1:i + 2]
            if nxt == b"'":
                if pending_skip:
                    pending_skip -= 1
                elif not skip:
                    out.append(decode(data[i + 2:i + 4] and bytes([int(data[i + 2:i + 4], 16)])))
                i += 4
            elif nxt == b"~":
                if not skip:
                    out.append(" ")
                i += 2
            elif nxt and not nxt.isalpha():
                if not skip and nxt in b"\\{}":
                    out.append(nxt.decode())
                elif not skip and nxt in b"\r\n":
                    out.append("\n")
                i += 2
            else:
                m = re.match(rb"\\([a-zA-Z]+)(-?\d+)? ?", data[i:])
                word, arg = m.group(1).decode(), m.group(2)
                i += m.end()
                if word in RTF_SKIPPED:
                    skip = True
                elif skip:
                    pass
                elif word in RTF_BREAKS:
                    out.append("\n")
                elif word == "tab":
                    out.append(" ")
                elif word in RTF_CHARS:
                    out.append(RTF_CHARS[word])
                elif word == "uc":
                    uc = int(arg or 1)
                elif word == "u":
                    out.append(chr(int(arg) % 65536))
                    pending_skip = uc
        elif c in b"\r\n":
            i += 1
        else:
            if pending_skip:
                pending_skip -= 1
            elif not skip:
                out.append(decode(c))
            i += 1
    return "".join(out)


def plain(text):
    """Text as a listener hears it: every run of white space one space."""
    return " ".join(text.replace("\u00a0", " ").split())


def narrative(game, n):
    with open(os.path.join(game, "Scripts", "%d-3.scrp" % n), "rb") as f:
        data = f.read()
    return plain(rtf_text(data) if data.startswith(b"{\\rtf") else decode(data))


def parse_path(text):
    steps = []
    for line in text.splitlines():
        if not line.strip():
            continue
        m = re.match(r"^(\d+) -> (\d+)  (?:\[item (\d)\] )?(.*)$", line)
        require(m, "a line of kelstory path reads 'from -> to  caption': %r" % line)
        steps.append({"from": int(m.group(1)), "to": int(m.group(2)),
                      "item": int(m.group(3)) if m.group(3) else 0, "caption": m.group(4)})
    return steps


def slot_text(scene, held):
    return "sg20=%d\r\n" % scene + "".join("s%d=%s\r\n" % (k, "1" if k in held else "") for k in range(1, 6))


def read_file(path, binary=False):
    try:
        with open(path, "rb") as f:
            data = f.read()
    except OSError:
        return None
    return data if binary else decode(data)


def game_title(game_dir):
    info = read_file(os.path.join(game_dir, "Data", "game.ini"))
    if info:
        for line in info.splitlines():
            key, eq, value = line.partition("=")
            if eq and key.strip().lower() == "title" and value.strip():
                return value.strip()
    return "Kelvarra"


def builtin_or_game_text(game_dir, source, name_):
    own = read_file(os.path.join(game_dir, "Data", name_))
    if own:
        return own
    with open(os.path.join(source, "assets", name_), encoding="utf-8") as f:
        return f.read()


# ---------------------------------------------------------------------------
# The game's processes and the run.

class Programs:
    """The game's processes a test started in the game folder, and those they
    started in their turn (the program restarts itself on the way back to
    the menu)."""

    def __init__(self, game_dir):
        self.dir = game_dir
        self.proc = None    # the one started here
        self.pids = []      # every one the test has met

    def start(self, env=None):
        self.proc = subprocess.Popen([os.path.join(self.dir, "Kelvarra")], cwd=self.dir, env=env)
        self.pids.append(self.proc.pid)
        return self.proc

    def alive(self, pid):
        if self.proc and pid == self.proc.pid:
            return self.proc.poll() is None
        try:
            with open("/proc/%d/stat" % pid) as f:
                return not f.read().split(") ")[-1].startswith("Z")
        except OSError:
            return False

    def running(self):
        """The running processes of this game folder's program."""
        program = os.path.join(self.dir, "Kelvarra")
        out = []
        for entry in os.listdir("/proc"):
            if entry.isdigit():
                try:
                    if os.readlink("/proc/%s/exe" % entry) == program and self.alive(int(entry)):
                        out.append(int(entry))
                except OSError:
                    pass
        return out

    def end_all(self):
        for pid in set(self.pids + self.running()):
            try:
                os.kill(pid, signal.SIGKILL)
            except OSError:
                pass
        if self.proc:
            try:
                self.proc.wait(3)
            except subprocess.TimeoutExpired:
                pass


class Run:
    """One run of a test: its folder, the demo's game folder in it, the way."""

    def __init__(self, work, source, steps):
        self.work = work
        self.dir = os.path.join(work, "game")
        self.source = source
        self.steps = steps
        self.programs = Programs(self.dir)
        self._at_end = []

    def at_end(self, routine):
        """routine(failed) runs at the end of the run, after the game's processes
        have been ended, the last one registered first."""
        self._at_end.append(routine)


def run(prefix, play, done):
    """Builds the demo into a game folder of its own with a copy of the
    program, finds the winning way, and calls play(run) with it. Whatever
    play raises as Fatal is a failure; at the end every game process is
    ended and the folder removed. Returns the test's exit status."""
    program = os.environ.get("KEL_PROGRAM")
    story = os.environ.get("KEL_STORY")
    source = os.environ.get("KEL_SOURCE_DIR")
    if not (program and story and source):
        print("KEL_PROGRAM, KEL_STORY and KEL_SOURCE_DIR name the program, the story tool and the sources")
        return 2
    started = time.monotonic()
    work = tempfile.mkdtemp(prefix=prefix)
    this = None
    try:
        game_dir = os.path.join(work, "game")
        built = subprocess.run([story, "build", os.path.join(source, "content"), game_dir],
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
        require(built.returncode == 0, "kelstory build: " + built.stdout.decode(errors="replace"))
        shutil.copy(program, os.path.join(game_dir, "Kelvarra"))
        way = subprocess.run([story, "path", game_dir], stdout=subprocess.PIPE, timeout=120)
        require(way.returncode == 0, "kelstory path names a winning way")
        steps = parse_path(way.stdout.decode())
        require(steps and steps[0]["from"] == 1 and steps[-1]["to"] == FINAL_SCENE,
                "the way leads from scene 1 to scene %d" % FINAL_SCENE)
        this = Run(work, source, steps)
        play(this)
    except Fatal as e:
        failures.append(str(e))
        print("FAILED: %s" % e, flush=True)
    finally:
        if this:
            this.programs.end_all()
            for routine in reversed(this._at_end):
                routine(bool(failures))
        shutil.rmtree(work, ignore_errors=True)
    print("played in %.0f s" % (time.monotonic() - started))
    if failures:
        print("%d failure(s)" % len(failures))
        return 1
    print(done)
    return 0
