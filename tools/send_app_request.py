#!/usr/bin/env python3
"""Sends app requests to the local social server as another user's app would.

    send_app_request.py BASE ACCOUNT PASSWORD TO TAG [MESSAGE]

BASE is the server's address (http://127.0.0.1:8789/); the request goes from ACCOUNT to the
friends in TO ("10001" or "10001,10003,"), tagged TAG. Exit status 0 when the server took it.
"""
import json
import sys
import urllib.parse
import urllib.request


def post(url, fields, token=None):
    req = urllib.request.Request(url, data=urllib.parse.urlencode(fields).encode(), method="POST")
    req.add_header("Content-Type", "application/x-www-form-urlencoded")
    if token:
        req.add_header("X-Fortivo-Token", token)
    with urllib.request.urlopen(req, timeout=10) as r:
        return r.status, r.read().decode()


def main(argv):
    if len(argv) < 6:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    base, account, password, to, tag = argv[1:6]
    message = argv[6] if len(argv) > 6 else "Hi!"
    if not base.endswith("/"):
        base += "/"
    _, body = post(base + "login", {"account": account, "password": password,
                                     "permissions": "public_profile,user_friends"})
    token = json.loads(body).get("token", "")
    if not token:
        print("login refused for " + account, file=sys.stderr)
        return 1
    status, _ = post(base + "apprequests", {"to": to, "data": tag, "message": message,
                                            "frictionless": "1"}, token)
    return 0 if status == 200 else 1


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except OSError as e:
        print(e, file=sys.stderr)
        sys.exit(1)
