#!/usr/bin/env python3
"""Reads and drives the running program through the accessibility bus, as a
screen reader does. Usage:
  atspi.py dump                   the whole tree
  atspi.py text DESCRIPTION       name of the first object so described
  atspi.py value NAME             current value of the first object so named
  atspi.py items NAME             the items of the open menu holding NAME:
                                  name|enabled or disabled|checked or -
                                  (one a line)
  atspi.py press NAME             runs the first action of the object so named
  atspi.py where NAME [ROLE]      the screen point at the middle of the first
                                  showing object so named (of that role): x y
  atspi.py focused                name of the control with the keyboard focus
Exits 1 when nothing matches."""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

APP = "Zarvel"


def app():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        a = desktop.get_child_at_index(i)
        if a is not None and a.get_name() == APP:
            a.clear_cache()
            return a
    sys.exit("no application named " + APP)


def walk(node, depth=0):
    yield node, depth
    for i in range(node.get_child_count()):
        c = node.get_child_at_index(i)
        if c is not None:
            yield from walk(c, depth + 1)


def find(pred):
    for node, _ in walk(app()):
        try:
            if pred(node):
                return node
        except Exception:
            pass
    return None


def main(argv):
    cmd = argv[1]
    if cmd == "dump":
        for node, depth in walk(app()):
            extra = ""
            try:
                v = node.get_value_iface()
                if v is not None:
                    extra = " value=%g [%g..%g]" % (v.get_current_value(), v.get_minimum_value(), v.get_maximum_value())
            except Exception:
                pass
            print("%s%s %r desc=%r%s" % ("  " * depth, node.get_role_name(), node.get_name(),
                                          node.get_description(), extra))
        return 0
    if cmd == "focused":
        # A list's current entry reads as focused whether or not the list is.
        n = find(lambda x: x.get_state_set().contains(Atspi.StateType.FOCUSED) and
                 x.get_role() not in (Atspi.Role.LIST_ITEM, Atspi.Role.TABLE_CELL))
        if n is None:
            return 1
        print(n.get_name())
        return 0
    arg = argv[2]
    if cmd == "text":
        n = find(lambda x: x.get_description() == arg)
        if n is None:
            return 1
        print(n.get_name())
        return 0
    if cmd == "value":
        n = find(lambda x: x.get_name() == arg and x.get_value_iface() is not None)
        if n is None:
            return 1
        print(int(n.get_value_iface().get_current_value()))
        return 0
    if cmd == "items":
        item = find(lambda x: x.get_name() == arg and x.get_role() == Atspi.Role.MENU_ITEM)
        if item is None:
            return 1
        menu = item.get_parent()
        for i in range(menu.get_child_count()):
            c = menu.get_child_at_index(i)
            s = c.get_state_set()
            check = "checked" if s.contains(Atspi.StateType.CHECKED) else "-"
            print("%s|%s|%s" % (c.get_name(), "enabled" if s.contains(Atspi.StateType.ENABLED) else "disabled",
                                check))
        return 0
    if cmd == "press":
        n = find(lambda x: x.get_name() == arg and x.get_action_iface() is not None)
        if n is None:
            return 1
        n.get_action_iface().do_action(0)
        return 0
    if cmd == "where":
        role = argv[3] if len(argv) > 3 else None
        n = find(lambda x: x.get_name() == arg and x.get_state_set().contains(Atspi.StateType.SHOWING) and
                 (role is None or x.get_role_name() == role))
        if n is None:
            return 1
        r = n.get_extents(Atspi.CoordType.SCREEN)
        print("%d %d" % (r.x + r.width // 2, r.y + r.height // 2))
        return 0
    sys.exit("unknown command " + cmd)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
