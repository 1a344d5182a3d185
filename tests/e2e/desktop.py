# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""A virtual X desktop for end-to-end tests: Xvfb with openbox, the real
program started in a directory of its own, driven with xdotool.

    with pinnote_session(sys.argv[1], files={"MEMO1.TXT": b"a\r\n"}) as (d, notes, p, win):
        ...

starts both, PinNote in a notes folder of its own with the files given,
and waits for its main window to have the focus; Desktop.start_pinnote
starts it (again) on a desktop already there."""

import contextlib
import os
import shutil
import struct
import subprocess
import tempfile
import time


def stop(processes, timeout=5):
    """Ends processes still running: asked first, killed when they don't
    go within the timeout."""
    running = [p for p in processes if p.poll() is None]
    for p in running:
        p.terminate()
    for p in running:
        try:
            p.wait(timeout)
        except subprocess.TimeoutExpired:
            p.kill()
            p.wait(5)


class Desktop:
    def __init__(self, width=1024, height=768):
        read_fd, write_fd = os.pipe()
        # -noreset: otherwise the server resets when its last client leaves,
        # and a client that connects meanwhile (openbox, after the first
        # xprop below) is turned away.
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        # Recovery files of the program under test stay out of the user's own state folder.
        self.state_home = tempfile.mkdtemp(prefix="pinnote-e2e-state-")
        # The claims on notes folders too: a private runtime folder (0700,
        # as mkdtemp makes it) of the test's own.
        self.runtime_dir = tempfile.mkdtemp(prefix="pinnote-e2e-runtime-")
        self.env = dict(os.environ, DISPLAY=self.display, LC_ALL="C.UTF-8",
                        XDG_STATE_HOME=self.state_home, XDG_RUNTIME_DIR=self.runtime_dir)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        # xdotool's first key switches the server to its test keyboard, and
        # every client gets the keymap anew; openbox then grabs its keys
        # again, and a key that comes meanwhile (Alt+F4 as a test's first
        # key) passes it by. That first key is pressed before openbox runs.
        self.run("xdotool", "key", "shift")
        self.wm = subprocess.Popen(["openbox"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait(lambda: self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                   check=False).find("window id") >= 0, "window manager")
        self.processes = []
        self.width, self.height = width, height

    def close(self):
        stop(self.processes + [self.wm, self.xvfb])
        shutil.rmtree(self.state_home, ignore_errors=True)
        shutil.rmtree(self.runtime_dir, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    def run(self, *args, check=True):
        r = subprocess.run(args, env=self.env, capture_output=True, text=True, timeout=30)
        if check and r.returncode != 0:
            raise RuntimeError(f"{args} failed: {r.stderr}")
        return r.stdout

    def start(self, args, cwd):
        p = subprocess.Popen(args, cwd=cwd, env=self.env,
                             stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        self.processes.append(p)
        return p

    def start_pinnote(self, command, cwd, activate=True):
        """Starts PinNote (command: the program and its arguments) and waits
        for its main window and, with activate, for the window to have the
        focus. Without a window the program's error output tells why."""
        p = self.start(command, cwd)
        try:
            win = self.find_window("PinNote", p.pid)
        except AssertionError:
            stop([p])
            raise AssertionError(f"no window; its error output: {p.stderr.read().decode()}")
        if activate:
            self.activate(win)
        return p, win

    @staticmethod
    def wait(condition, what, timeout=10.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            value = condition()
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError(f"timed out waiting for {what}")

    def find_window(self, name, pid=None):
        def found():
            args = ["xdotool", "search", "--onlyvisible", "--all"]
            if pid is not None:
                args += ["--pid", str(pid)]
            args += ["--name", f"^{name}$"]
            ids = self.run(*args, check=False).split()
            return ids[0] if ids else None
        return self.wait(found, f"window {name!r}")

    def activate(self, window):
        self.run("xdotool", "windowactivate", "--sync", window)
        self.wait(lambda: self.run("xdotool", "getactivewindow", check=False).strip() == window,
                  f"window {window} active")

    def type(self, text):
        self.run("xdotool", "type", "--delay", "15", text)

    def key(self, *keys):
        self.run("xdotool", "key", "--delay", "30", *keys)

    def clipboard(self):
        return self.run("xclip", "-o", "-selection", "clipboard", check=False)

    def click(self, x, y, button=1):
        self.run("xdotool", "mousemove", str(x), str(y), "click", str(button))

    def client_origin(self, window):
        """The absolute position of a window's client area (xdotool's own
        geometry is off under a reparenting window manager)."""
        out = self.run("xwininfo", "-id", window)
        x = int(out.split("Absolute upper-left X:")[1].split()[0])
        y = int(out.split("Absolute upper-left Y:")[1].split()[0])
        return x, y

    def tab_point(self, window, tab):
        """The screen point in the middle of a tab of the main window (0 to 6
        the notes, 7 " ***"): the strip lies at (6, 49) of the client area,
        tab k spans x 10 + 18 k to 27 + 18 k of it, " ***" 136 to 163."""
        x, y = self.client_origin(window)
        left, right = (136, 163) if tab == 7 else (10 + 18 * tab, 27 + 18 * tab)
        return x + 6 + (left + right) // 2, y + 49 + 9

    def click_tab(self, window, tab):
        self.click(*self.tab_point(window, tab))

    def frame_origin(self, window):
        """The absolute position of the window manager's frame around it."""
        x, y = self.client_origin(window)
        extents = self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
        left, _right, top, _bottom = (int(v) for v in extents.split("=")[1].split(","))
        return x - left, y - top

    def frame_centred(self, window):
        """Whether the window lies with its frame at the centre of the
        screen, within a pixel."""
        out = self.run("xwininfo", "-id", window)
        width = int(out.split("Width:")[1].split()[0])
        height = int(out.split("Height:")[1].split()[0])
        extents = self.run("xprop", "-id", window, "_NET_FRAME_EXTENTS")
        if "=" not in extents:
            return False
        left, right, top, bottom = (int(v) for v in extents.split("=")[1].split(","))
        x, y = self.frame_origin(window)
        dx = x - (self.width - (width + left + right)) // 2
        dy = y - (self.height - (height + top + bottom)) // 2
        return abs(dx) <= 1 and abs(dy) <= 1

    def window_state(self, window):
        return self.run("xprop", "-id", window, "_NET_WM_STATE", check=False)

    def pixel(self, x, y):
        """The RGB of one screen pixel, from an XWD dump of the root window."""
        return self.screenshot().pixel(x, y)

    def screenshot(self):
        """The whole screen as it is now, from an XWD dump of the root window."""
        data = subprocess.run(["xwd", "-root", "-silent"], env=self.env, capture_output=True,
                              timeout=30, check=True).stdout
        return Screenshot(data)

    def window_manager_round_trip(self):
        """Returns once the window manager has handled every request sent to
        it so far: it handles them in turn, and a change of the number of
        desktops shows on the root window."""
        count = int(self.run("xprop", "-root", "_NET_NUMBER_OF_DESKTOPS").split("=")[1])
        for n in (count + 1, count):
            self.run("xdotool", "set_num_desktops", str(n))
            self.wait(lambda: int(self.run("xprop", "-root", "_NET_NUMBER_OF_DESKTOPS").split("=")[1]) == n,
                      f"{n} desktops")


class Screenshot:
    def __init__(self, data):
        self.data = data
        header_size = struct.unpack(">I", data[0:4])[0]
        fields = struct.unpack(">25I", data[0:100])
        byte_order, bits_per_pixel, self.bytes_per_line, ncolors = fields[7], fields[11], fields[12], fields[19]
        self.stride = bits_per_pixel // 8
        if self.stride not in (3, 4) or byte_order != 0:
            raise RuntimeError("expected 24- or 32-bit pixels, least significant byte first")
        self.base = header_size + ncolors * 12

    def pixel(self, x, y):
        offset = self.base + y * self.bytes_per_line + x * self.stride
        b, g, r = self.data[offset], self.data[offset + 1], self.data[offset + 2]
        return (r, g, b)

    def colours(self, x, y, w, h):
        """The set of colours in a rectangle of the screen."""
        return {self.pixel(xx, yy) for yy in range(y, y + h) for xx in range(x, x + w)}


class NotesDir:
    def __init__(self):
        self.path = tempfile.mkdtemp(prefix="pinnote-e2e-")

    def read(self, name):
        try:
            with open(os.path.join(self.path, name), "rb") as f:
                return f.read()
        except FileNotFoundError:
            return None

    def cleanup(self):
        shutil.rmtree(self.path, ignore_errors=True)


@contextlib.contextmanager
def pinnote_session(program, files=None, args=(), width=1024, height=768, start=True, activate=True):
    """A desktop with PinNote on it, started in a notes folder of its own
    that holds files (name: bytes) beforehand. Yields the desktop, the
    folder, the process and the main window (None, None without start);
    afterwards everything is gone."""
    notes = NotesDir()
    try:
        for name, data in (files or {}).items():
            with open(os.path.join(notes.path, name), "wb") as f:
                f.write(data)
        with Desktop(width, height) as d:
            p = win = None
            if start:
                p, win = d.start_pinnote([program, *args], notes.path, activate)
            yield d, notes, p, win
    finally:
        notes.cleanup()
