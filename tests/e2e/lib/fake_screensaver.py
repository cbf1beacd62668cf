#!/usr/bin/env python3
"""A stand-in for the desktop's screen saver on the test's session bus: owns
org.freedesktop.ScreenSaver, answers Inhibit with a new cookie and UnInhibit,
and writes each call to the log file as "Inhibit <cookie>" or
"UnInhibit <cookie>", one a line. Usage: fake_screensaver.py LOG"""
import sys

from gi.repository import Gio, GLib

XML = """
<node>
  <interface name="org.freedesktop.ScreenSaver">
    <method name="Inhibit">
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="UnInhibit"><arg type="u" direction="in"/></method>
  </interface>
</node>"""

log = open(sys.argv[1], "a", buffering=1)
cookie = [0]


def call(conn, sender, path, iface, method, params, invocation):
    if method == "Inhibit":
        cookie[0] += 1
        log.write("Inhibit %d\n" % cookie[0])
        invocation.return_value(GLib.Variant("(u)", (cookie[0],)))
    else:
        log.write("UnInhibit %d\n" % params.unpack()[0])
        invocation.return_value(None)


def connected(conn, name):
    info = Gio.DBusNodeInfo.new_for_xml(XML).interfaces[0]
    for path in ("/org/freedesktop/ScreenSaver", "/ScreenSaver"):
        conn.register_object(path, info, call, None, None)


Gio.bus_own_name(Gio.BusType.SESSION, "org.freedesktop.ScreenSaver", Gio.BusNameOwnerFlags.NONE,
                 connected, lambda *a: log.write("ready\n"), lambda *a: sys.exit(1))
GLib.MainLoop().run()
