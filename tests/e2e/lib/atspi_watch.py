#!/usr/bin/env python3
"""Listens on the accessibility bus as a screen reader does, for changes of
one state of the object named NAME. Prints "ready" once listening, then for
each change "STATE VALUE: the states the object then reports" (one a line),
and ends after COUNT changes or SECONDS seconds. Usage:
  atspi_watch.py NAME STATE COUNT SECONDS"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def main(argv):
    name, state, count, seconds = argv[1], argv[2], int(argv[3]), float(argv[4])
    seen = 0

    def on_change(event):
        nonlocal seen
        try:
            if event.source.get_name() != name or not event.type.endswith(":" + state):
                return
            states = sorted(Atspi.StateType(s).value_nick for s in event.source.get_state_set().get_states())
        except Exception:
            return
        print("%s %d: %s" % (state, event.detail1, " ".join(states)), flush=True)
        seen += 1
        if seen >= count:
            Atspi.event_quit()

    listener = Atspi.EventListener.new(on_change)
    listener.register("object:state-changed:" + state)

    def give_up():
        Atspi.event_quit()
        return False

    GLib.timeout_add(int(seconds * 1000), give_up)
    print("ready", flush=True)
    Atspi.event_main()
    return 0 if seen >= count else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv))
