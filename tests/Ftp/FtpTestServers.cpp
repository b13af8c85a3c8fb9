/*
 * Starts real FTP servers as child processes and runs a scripted one whose per-connection scripts
 * answer commands line by line. The ExternalFtpServer factories build a config or a script, and
 * Launch keeps a problem message when the program comes up with no port; Start picks one by name.
 * On the scripted side, ScriptConnection buffers control bytes up to each CR LF, and ConnectData
 * dials back to the address in the last PORT line. RunStandardSession ties these together: it
 * records each command, offers it to the hook, then answers from a fixed table, and for STOR it
 * reads the data connection through TakeFile into the server's stored files.
 */
#include "tests/Ftp/FtpTestServers.h"
#include "tests/support/TempDir.h"

#include <sys/stat.h>

#include <cstdio>

// ---- real servers

void ExternalFtpServer::Launch(const std::function<std::vector<std::string>(int port)>& args, int port,
    const std::string& problem)
{
    // emplace builds the program in place of any earlier one; a port of 0 means it never listened,
    // and only then is the problem kept, so Running() reads false.
    if (!m_program.emplace(args, port).Port())
        m_problem = problem;
}

std::unique_ptr<ExternalFtpServer> ExternalFtpServer::StartVsftpd(const std::string& root, const std::string& work, int port)
{
    // Anonymous login needs no password; the empty subdirectory made under `work` is the one the
    // config names as secure_chroot_dir.
    auto server = std::make_unique<ExternalFtpServer>("anonymous");
    ::mkdir((work + "/empty").c_str(), 0755);
    std::string conf = work + "/vsftpd.conf";
    // The port is known only when Launch calls this, so the config file is written here with that
    // port in it.
    auto configured = [&](int listenPort) {
        WriteFileBytes(conf,
            "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=" + std::to_string(listenPort)
                + "\nbackground=NO\nrun_as_launching_user=YES\nseccomp_sandbox=NO\nanonymous_enable=YES\nno_anon_password=YES\n"
                + "anon_root=" + root + "\nanon_upload_enable=YES\nanon_mkdir_write_enable=YES\nanon_other_write_enable=YES\n"
                + "anon_umask=022\nwrite_enable=YES\nlocal_enable=NO\npasv_enable=YES\nport_enable=YES\nconnect_from_port_20=NO\n"
                + "secure_chroot_dir=" + work + "/empty\nxferlog_enable=NO\ndirmessage_enable=NO\nmax_per_ip=0\nmax_clients=0\n");
        return std::vector<std::string> { "/usr/sbin/vsftpd", conf };
    };
    // A missing or non-executable binary is reported as not installed, and no launch is tried.
    if (::access("/usr/sbin/vsftpd", X_OK) != 0)
        server->m_problem = "vsftpd is not installed";
    else
        server->Launch(configured, port, "vsftpd did not start");
    return server;
}

std::unique_ptr<ExternalFtpServer> ExternalFtpServer::StartPyftpdlib(const std::string& root, int readLimit, int port)
{
    auto server = std::make_unique<ExternalFtpServer>("corvana", "secret");
    // The script takes the root, the read limit and the port from argv[1] to argv[3]; a limit of 0
    // leaves the default data handler unthrottled.
    const char* script = "import logging, sys\n"
                         "from pyftpdlib import authorizers, handlers, servers\n"
                         "logging.basicConfig(level=logging.CRITICAL)\n"
                         "handlers.FTPHandler.authorizer = authorizers.DummyAuthorizer()\n"
                         "handlers.FTPHandler.authorizer.add_user('corvana', 'secret', sys.argv[1], perm='elradfmwMT')\n"
                         "if int(sys.argv[2]):\n"
                         "    handlers.ThrottledDTPHandler.read_limit = int(sys.argv[2])\n"
                         "    handlers.FTPHandler.dtp_handler = handlers.ThrottledDTPHandler\n"
                         "servers.FTPServer(('127.0.0.1', int(sys.argv[3])), handlers.FTPHandler).serve_forever()\n";
    server->Launch([&](int p) {
        return std::vector<std::string> { "/usr/bin/python3", "-c", script, root, std::to_string(readLimit), std::to_string(p) };
    }, port, "pyftpdlib did not start (is python3-pyftpdlib installed?)");
    return server;
}

std::unique_ptr<ExternalFtpServer> ExternalFtpServer::Start(const std::string& name, const std::string& root,
    const std::string& work, int port, int readLimit)
{
    // Any name other than "vsftpd" gives pyftpdlib; `work` is used only by vsftpd and `readLimit`
    // only by pyftpdlib.
    return name == "vsftpd" ? StartVsftpd(root, work, port) : StartPyftpdlib(root, readLimit, port);
}

// ---- scripted server

bool ScriptConnection::ReadCommand(std::string& line, int timeoutMs)
{
    auto whole = [](const std::string& got) { return got.find("\r\n") != std::string::npos; };
    // Returns false unless a full line is buffered, even when the read itself succeeded.
    if (!ReadUntil(m_fd, m_pending, whole, timeoutMs) || !whole(m_pending))
        return false;
    std::size_t end = m_pending.find("\r\n");
    line = m_pending.substr(0, end);
    // Drops the line and its two-byte CR LF, so "USER a\r\nPASS" leaves "PASS" buffered for the
    // next call.
    m_pending.erase(0, end + 2);
    return true;
}

int ScriptConnection::ConnectData(const std::string& sourceAddress, int receiveBuffer)
{
    unsigned h1, h2, h3, h4, p1, p2;
    // Without exactly six numbers, for example when no PORT has been seen, the result is -1.
    if (std::sscanf(PortLine.c_str(), "PORT %u,%u,%u,%u,%u,%u", &h1, &h2, &h3, &h4, &p1, &p2) != 6)
        return -1;
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (receiveBuffer > 0)
        ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    // Port 0 lets the kernel pick the local port; only the source address is set.
    sockaddr_in source = LoopbackAddress(0);
    ::inet_pton(AF_INET, sourceAddress.c_str(), &source.sin_addr);
    ::bind(fd, reinterpret_cast<sockaddr*>(&source), sizeof source);
    // The port is two bytes, high first: "PORT 127,0,0,1,195,80" gives 195 * 256 + 80 = 50000.
    sockaddr_in target = LoopbackAddress(int(p1 * 256 + p2));
    target.sin_addr.s_addr = htonl(h1 << 24 | h2 << 16 | h3 << 8 | h4);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&target), sizeof target) == 0)
        return fd;
    ::close(fd);
    return -1;
}

bool ScriptedFtpServer::TakeFile(const std::string& name, int fd, std::size_t perSecond)
{
    bool reset = false;
    std::string bytes;
    auto start = std::chrono::steady_clock::now();
    // Never enough: it reads to the end; paced, each piece waits for its time.
    ReadUntil(fd, bytes, [&](const std::string& got) {
        // Each piece waits until its total size is due: 204800 bytes at 102400 a second waits
        // until 2 s after start.
        if (perSecond)
            std::this_thread::sleep_until(start + std::chrono::microseconds(got.size() * 1000000 / perSecond));
        // Never satisfied, so the read goes on to the end of the stream, a reset or the 10 s
        // timeout.
        return false;
    }, 10000, &reset);
    // Whatever arrived is stored even after a reset, so a test can see a partial file.
    Store(name, bytes);
    // Stays true once any file ended with a reset.
    m_dataReset = m_dataReset || reset;
    return reset;
}

void RunStandardSession(ScriptedFtpServer& server, ScriptConnection& c, const CommandHook& hook, const std::string& greeting)
{
    // An empty greeting sends nothing, leaving the client waiting for one.
    if (!greeting.empty())
        c.Send(greeting + "\r\n");
    // Ends when QUIT or a hook has closed the connection, or when ReadCommand gets no line.
    for (std::string line; c.Open() && c.ReadCommand(line);) {
        server.Record(line);
        // The verb is the text up to the first space and the argument the rest: "STOR up.bin"
        // gives "STOR" and "up.bin"; with no space the argument is empty.
        std::size_t space = line.find(' ');
        std::string verb = line.substr(0, space);
        std::string arg = space == std::string::npos ? "" : line.substr(space + 1);
        // Kept before the hook runs, so ConnectData still works when a hook answers PORT itself.
        if (verb == "PORT")
            c.PortLine = line;
        if (hook && hook(c, verb, arg))
            continue;
        // The plain answers; "%" stands for the argument.
        static const std::map<std::string, std::string> answers { { "USER", "331 Password please" }, { "PASS", "230 Logged in" },
            { "CWD", "250 \"%\" is current" }, { "TYPE", "200 Type set" }, { "PORT", "200 PORT ok" },
            { "MKD", "257 \"%\" created" },
            { "DELE", "250 Deleted" } };
        // "MKD made" becomes "257 \"made\" created"; only the first "%" is replaced.
        if (auto plain = answers.find(verb); plain != answers.end()) {
            std::string reply = plain->second;
            if (std::size_t at = reply.find('%'); at != std::string::npos)
                reply.replace(at, 1, arg);
            c.Reply(reply);
        } else if (verb == "STOR") {
            c.Reply("150 Opening data connection");
            int fd = c.ConnectData();
            bool reset = server.TakeFile(arg, fd);
            ::close(fd);
            // A reset on the data connection turns the final reply into 426 instead of 226.
            c.Reply(reset ? "426 Connection reset" : "226 Transfer complete");
        } else if (verb == "QUIT") {
            c.Reply("221 Bye");
            // Close sets the descriptor to -1, so the loop's Open() check ends the session.
            c.Close();
        } else
            c.Reply("502 Not implemented");
    }
}

void Silence(ScriptConnection& c)
{
    // Discards every line until the client closes or 20 s pass with no line.
    for (std::string line; c.ReadCommand(line, 20000);) {
    }
}

CommandHook Answers(std::map<std::string, std::string> replies)
{
    // The replies are moved into the closure, so each hook owns its own copy.
    return [replies = std::move(replies)](ScriptConnection& c, const std::string& verb, const std::string&) {
        auto it = replies.find(verb);
        if (it == replies.end())
            return false;
        // Sent as they stand, so a reply must carry its own CR LF and may hold several lines.
        c.Send(it->second);
        return true;
    };
}
