"""A local SMTP receiver for tests (aiosmtpd, 127.0.0.1 only, ending by itself after a minute).

Arguments: port file, folder for the messages, certificate, key, mode ("starttls" or "smtps"), user, password.
Each message is written as <n>.eml into the folder: the envelope ("MAIL FROM:", "RCPT TO:", "AUTH:" yes or
no, a blank line) and then the data as received. Mail is taken only after a log-in with the given
user and password, over TLS only.
"""
import os
import socket
import ssl
import sys
import time

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

port_file, folder, cert, key, mode, user, password = sys.argv[1:8]
context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
context.load_cert_chain(cert, key)
count = [0]


class Handler:
    async def handle_DATA(self, server, session, envelope):
        count[0] += 1
        with open(os.path.join(folder, "%d.eml" % count[0]), "wb") as out:
            out.write(("MAIL FROM:%s\nRCPT TO:%s\nAUTH:%s\n\n" % (
                envelope.mail_from, ",".join(envelope.rcpt_tos),
                "yes" if session.authenticated else "no")).encode())
            out.write(envelope.original_content)
        return "250 Message accepted"


def authenticator(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user and \
        auth_data.password.decode() == password
    return AuthResult(success=ok)


with socket.socket() as probe:
    probe.bind(("127.0.0.1", 0))
    port = probe.getsockname()[1]

# Mail only after log-in; with STARTTLS the log-in is offered only once the channel is encrypted (a
# connection opened with TLS is encrypted from the start).
options = dict(hostname="127.0.0.1", port=port, authenticator=authenticator, auth_required=True,
               auth_require_tls=(mode != "smtps"))
if mode == "smtps":
    controller = Controller(Handler(), ssl_context=context, **options)
else:
    controller = Controller(Handler(), tls_context=context, **options)
controller.start()
with open(port_file + ".new", "w") as out:
    out.write(str(port))
os.rename(port_file + ".new", port_file)
time.sleep(60)
controller.stop()
