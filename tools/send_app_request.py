#!/usr/bin/env python3
"""Sends app requests to the local social server as another user's app would.

    send_app_request.py BASE ACCOUNT PASSWORD TO TAG [MESSAGE]
    send_app_request.py BASE --each ACCOUNT PASSWORD TO TAG MESSAGE [ACCOUNT PASSWORD TO TAG MESSAGE]...

BASE is the server's address (http://127.0.0.1:8789/); the request goes from ACCOUNT to the
friends in TO ("10001" or "10001,10003,"), tagged TAG. With --each, every group of five is one
request, sent in the order given, each account logging in once. Exit status 0 when the server
took every request.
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


def login(base, account, password):
    _, body = post(base + "login", {"account": account, "password": password,
                                     "permissions": "public_profile,user_friends"})
    return json.loads(body).get("token", "")


def main(argv):
    if len(argv) >= 3 and argv[2] == "--each":
        groups = argv[3:]
        if not groups or len(groups) % 5:
            print(__doc__.strip(), file=sys.stderr)
            return 2
        requests = [groups[i:i + 5] for i in range(0, len(groups), 5)]
    elif len(argv) >= 6:
        requests = [argv[2:6] + [argv[6] if len(argv) > 6 else "Hi!"]]
    else:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    base = argv[1] if argv[1].endswith("/") else argv[1] + "/"
    tokens = {}
    for account, password, to, tag, message in requests:
        if account not in tokens:
            tokens[account] = login(base, account, password)
        if not tokens[account]:
            print("login refused for " + account, file=sys.stderr)
            return 1
        status, _ = post(base + "apprequests", {"to": to, "data": tag, "message": message,
                                                "frictionless": "1"}, tokens[account])
        if status != 200:
            return 1
    return 0


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv))
    except OSError as e:
        print(e, file=sys.stderr)
        sys.exit(1)
