"""A virtual X desktop for end-to-end tests: Xvfb with openbox, the real
program started in a directory of its own, driven with xdotool."""

import os
import shutil
import subprocess
import tempfile
import time


class Desktop:
    def __init__(self, width=1024, height=768):
        read_fd, write_fd = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_fd), "-screen", "0", f"{width}x{height}x24",
             "-nolisten", "tcp"],
            pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_fd)
        with os.fdopen(read_fd) as f:
            number = f.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = ":" + number
        self.env = dict(os.environ, DISPLAY=self.display, LC_ALL="C.UTF-8")
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.wm = subprocess.Popen(["openbox"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.wait(lambda: self.run("xprop", "-root", "_NET_SUPPORTING_WM_CHECK",
                                   check=False).find("window id") >= 0, "window manager")
        self.processes = []

    def close(self):
        for p in self.processes + [self.wm, self.xvfb]:
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()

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
            args = ["xdotool", "search", "--onlyvisible"]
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
