# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Seed a506998d maintainers <maintainers@users.noreply.c-seed-a506998d.example>
"""Two Syncthing instances that keep two folders of this machine in sync,
as two desktops would: everything on 127.0.0.1 only (no discovery, relays,
NAT traversal, upgrades or usage reports), the two devices joined by static
addresses on ports free at run time, a watcher delay of one second, their
homes in a temporary folder. Stopped by process id, also when a test
fails."""

import json
import os
import re
import shutil
import socket
import subprocess
import tempfile
import time
import urllib.request
from xml.sax.saxutils import escape

from desktop import stop


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


CONFIG = """<configuration version="36">
    <folder id="notes" label="notes" path="{folder}" type="sendreceive" rescanIntervalS="3600"
            fsWatcherEnabled="true" fsWatcherDelayS="1" ignorePerms="false" autoNormalize="true">
        <filesystemType>basic</filesystemType>
        <device id="{me}"></device>
        <device id="{peer}"></device>
        <minDiskFree unit="%">0</minDiskFree>
        <maxConflicts>-1</maxConflicts>
        <markerName>.stfolder</markerName>
    </folder>
    <device id="{me}" name="{name}" compression="metadata">
        <address>dynamic</address>
    </device>
    <device id="{peer}" name="{peername}" compression="metadata">
        <address>tcp://127.0.0.1:{peerport}</address>
    </device>
    <gui enabled="true" tls="false">
        <address>127.0.0.1:{guiport}</address>
        <apikey>{apikey}</apikey>
    </gui>
    <options>
        <listenAddress>tcp://127.0.0.1:{port}</listenAddress>
        <globalAnnounceEnabled>false</globalAnnounceEnabled>
        <localAnnounceEnabled>false</localAnnounceEnabled>
        <relaysEnabled>false</relaysEnabled>
        <natEnabled>false</natEnabled>
        <announceLANAddresses>false</announceLANAddresses>
        <urAccepted>-1</urAccepted>
        <crashReportingEnabled>false</crashReportingEnabled>
        <autoUpgradeIntervalH>0</autoUpgradeIntervalH>
        <startBrowser>false</startBrowser>
        <reconnectionIntervalS>1</reconnectionIntervalS>
        <stunServer></stunServer>
        <setLowPriority>false</setLowPriority>
        <minHomeDiskFree unit="%">0</minHomeDiskFree>
    </options>
</configuration>
"""


class SyncPair:
    """Folders a and b, each with a Syncthing of its own."""

    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="pinnote-sync-")
        self.processes = []
        try:
            self._start()
        except BaseException:
            self.close()
            raise

    def _start(self):
        self.folders = [os.path.join(self.root, side, "notes") for side in ("a", "b")]
        homes = [os.path.join(self.root, side, "syncthing") for side in ("a", "b")]
        self.env = dict(os.environ, HOME=self.root, STNODEFAULTFOLDER="1", STNOUPGRADE="1",
                        STNORESTART="1", STTRACE="")
        ids = []
        for folder, home in zip(self.folders, homes):
            os.makedirs(os.path.join(folder, ".stfolder"))
            out = subprocess.run(["syncthing", "generate", f"--home={home}", "--no-default-folder",
                                  "--skip-port-probing"], env=self.env, stdout=subprocess.PIPE,
                                 stderr=subprocess.STDOUT, text=True, timeout=30, check=True).stdout
            ids.append(re.search(r"Device ID: (\S+)", out).group(1))
        ports = [free_port() for _ in range(4)]
        self.gui = ports[2:]
        self.apikey = "pinnote-test-key"
        for n, (folder, home) in enumerate(zip(self.folders, homes)):
            with open(os.path.join(home, "config.xml"), "w") as f:
                f.write(CONFIG.format(folder=escape(folder), me=ids[n], peer=ids[1 - n],
                                      name="ab"[n], peername="ab"[1 - n], port=ports[n],
                                      peerport=ports[1 - n], guiport=self.gui[n], apikey=self.apikey))
            self.processes.append(subprocess.Popen(
                ["syncthing", "serve", f"--home={home}", "--no-browser", "--no-restart", "--no-upgrade",
                 "--logflags=0"], env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        self.ids = ids

    def rest(self, n, path):
        request = urllib.request.Request(f"http://127.0.0.1:{self.gui[n]}{path}",
                                         headers={"X-API-Key": self.apikey})
        with urllib.request.urlopen(request, timeout=5) as r:
            return json.loads(r.read())

    def connected(self):
        try:
            return all(self.rest(n, "/rest/system/connections")["connections"][self.ids[1 - n]]["connected"]
                       for n in (0, 1))
        except (OSError, KeyError, ValueError):
            return False

    def wait_connected(self, timeout=30):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            for p in self.processes:
                if p.poll() is not None:
                    raise RuntimeError(f"syncthing ended with status {p.returncode}")
            if self.connected():
                return
            time.sleep(0.1)
        raise AssertionError("the two Syncthing instances did not connect")

    def close(self):
        stop(self.processes, timeout=10)
        shutil.rmtree(self.root, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()
