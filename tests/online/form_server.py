#!/usr/bin/env python3
"""A web server for the tests: form_server.py [CERTIFICATE KEY]

It prints its loopback port, then one line of JSON for each form posted to it, and ends when its input closes.
The start of the path chooses the answer: /404/game/players gets a 404 whose body repeats the form's values,
/silent/... never gets one, and /babble/... gets a body without end.
"""

import email.policy
import json
import ssl
import sys
import threading
from email.parser import BytesParser
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qsl


class Handler(BaseHTTPRequestHandler):
    def read_form(self):
        body = self.rfile.read(int(self.headers["Content-Length"]))
        if self.headers.get_content_type() != "multipart/form-data":
            return parse_qsl(body.decode("ascii"), keep_blank_values=True, strict_parsing=True)
        head = f"Content-Type: {self.headers['Content-Type']}\r\n\r\n".encode()
        parts = BytesParser(policy=email.policy.HTTP).parsebytes(head + body).iter_parts()
        return [(part.get_param("name", header="content-disposition"), part.get_payload(decode=True).decode())
                for part in parts]

    def do_POST(self):
        form = self.read_form()
        post = {"path": self.path, "type": self.headers.get_content_type(), "form": form}
        print(json.dumps(post, ensure_ascii=False), flush=True)

        answer = self.path.split("/")[1]
        if answer == "silent":
            threading.Event().wait()
        self.send_response(int(answer) if answer.isdigit() else 200)
        self.send_header("Location", "/200/moved")
        self.end_headers()
        self.wfile.write("\n".join(value for _, value in form).encode())
        while answer == "babble":
            self.wfile.write(b"blah " * 1000)

    def log_message(self, *_):
        pass


class Server(ThreadingHTTPServer):
    def handle_error(self, *_):
        pass  # Clients hang up on purpose.


server = Server(("127.0.0.1", 0), Handler)
if len(sys.argv) == 3:
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(*sys.argv[1:])
    server.socket = context.wrap_socket(server.socket, server_side=True)
sys.stdout.reconfigure(encoding="utf-8")
print(server.server_port, flush=True)
threading.Thread(target=server.serve_forever, daemon=True).start()
sys.stdin.read()
