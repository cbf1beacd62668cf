# A loopback web server for the whole-program tests: serves a folder on
# 127.0.0.1 at a port the system picks (written to a file) and logs each
# request with its user agent. Text files are shared with every origin, so a
# web movie can read its own server's files; movies and videos are not, so
# only the program's own fetch of them works.
import http.server
import os
import sys


class Handler(http.server.SimpleHTTPRequestHandler):
    def end_headers(self):
        if self.path.endswith(".txt"):
            self.send_header("Access-Control-Allow-Origin", "*")
        super().end_headers()

    def log_message(self, fmt, *args):
        sys.stderr.write("%s %s\n" % (fmt % args, self.headers.get("User-Agent", "")))
        sys.stderr.flush()


root, portfile = sys.argv[1], sys.argv[2]
os.chdir(root)
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
with open(portfile + ".tmp", "w") as f:
    f.write(str(server.server_address[1]))
os.rename(portfile + ".tmp", portfile)
server.serve_forever()
