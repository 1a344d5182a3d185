# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""What a screen reader hears of the program under test: a session bus and
the AT-SPI bus of the desktop's own, the program's tree read with pyatspi
as Orca reads it, and the events it sends."""

import os
import shutil
import subprocess
import tempfile
import time

from desktop import stop


class ScreenReader:
    def __init__(self, desktop):
        self.desktop = desktop
        self.runtime = tempfile.mkdtemp(prefix="pinnote-e2e-run-")
        os.chmod(self.runtime, 0o700)
        env = desktop.env
        env["XDG_RUNTIME_DIR"] = self.runtime
        self.bus = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1",
             f"--address=unix:dir={self.runtime}"],
            env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = self.bus.stdout.readline().strip()
        if not address:
            raise RuntimeError("the session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.a11y = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                                     env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Qt exports its tree when a reader is about, or when told to.
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        # pyatspi finds the buses through this process's environment.
        os.environ.update({k: env[k] for k in ("DISPLAY", "XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS")})
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        pyatspi.Registry.registerEventListener(
            self._heard, "focus:", "window:activate", "object:state-changed",
            "object:property-change:accessible-name", "object:property-change:accessible-description",
            "object:text-changed")

    def close(self):
        stop([self.a11y, self.bus])
        shutil.rmtree(self.runtime, ignore_errors=True)

    def _heard(self, event):
        try:
            self.events.append((event.type, event.source.getRoleName(), event.source.name, event.detail1))
        except Exception:
            pass  # an object gone before its event was read

    def pump(self):
        while self.context.iteration(False):
            pass

    def wait(self, condition, what, timeout=10.0):
        """Waits for a condition, hearing events meanwhile."""
        end = time.monotonic() + timeout
        last = None
        while time.monotonic() < end:
            self.pump()
            try:
                value = condition()
            except Exception as e:  # an object that went away meanwhile
                value, last = None, e
            if value:
                return value
            time.sleep(0.03)
        raise AssertionError(f"timed out waiting for {what}" + (f" ({last})" if last else ""))

    def heard(self, kind, role=None, name=None, detail=None):
        """Whether an event of this kind was heard from such an object."""
        return any(e[0] == kind and role in (None, e[1]) and name in (None, e[2]) and detail in (None, e[3])
                   for e in self.events)

    def application(self, name="PinNote"):
        def found():
            for app in self.pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == name:
                    return app
            return None
        return self.wait(found, f"application {name!r} on the AT-SPI bus")

    def window(self, name, role=None):
        """The program's top-level object of that name, once it shows."""
        def found():
            for w in self.application():
                if w is not None and w.name == name and self.has(w, "showing") and role in (None, w.getRoleName()):
                    return w
            return None
        return self.wait(found, f"window {name!r}")

    def states(self, obj):
        return {self.pyatspi.stateToString(s) for s in obj.getState().getStates()}

    def has(self, obj, state):
        return state in self.states(obj)

    def walk(self, obj):
        """Every object under obj, obj first, in the tree's order."""
        yield obj
        for child in obj:
            if child is not None:
                yield from self.walk(child)

    def find(self, root, role, name=None):
        for obj in self.walk(root):
            if obj.getRoleName() == role and name in (None, obj.name):
                return obj
        raise AssertionError(f"no {role} {name!r} under {root.name!r}")

    def text(self, obj):
        t = obj.queryText()
        return t.getText(0, t.characterCount)

    def focused(self):
        """The object that has the focus, as the last focus event told."""
        for e in reversed(self.events):
            if e[0] == "object:state-changed:focused" and e[3] == 1:
                return e[1], e[2]
        return None

    def tab_stops(self, root):
        """The objects that take the focus from the keyboard, in the tree's
        order: (role, name) of each enabled, showing, focusable one."""
        stops = []
        for obj in self.walk(root):
            s = self.states(obj)
            if {"focusable", "showing", "enabled"} <= s and obj.getRoleName() != "page tab":
                stops.append((obj.getRoleName(), obj.name))
        return stops
