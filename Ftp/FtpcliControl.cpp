// The control connection: opening it, reading replies, ending requests,
// losing the connection and aborting.

#include "Ftp/Ftpcli.h"
#include "Ftp/FtpcliGuard.h"

#include "platform/Application.h"
#include "platform/WinSockErrors.h"

#include <algorithm>
#include <cctype>

namespace {

// This is the private message posted to m_window when a request ends, so that OnRequestDone is
// delivered later from the message loop.
constexpr UINT WM_FTP_REQUEST_DONE = WM_USER + 1;
// This size caps each Receive, and also the unfinished line kept in m_receive.
constexpr std::size_t kReplyBufferSize = 4096;

}

TCustomFtpCli::TCustomFtpCli(TComponent* owner)
    : TComponent(owner)
{
    // The hidden window receives the posted completions, so OnRequestDone never runs inside the
    // handler that ended the request.
    m_window = AllocateHWnd([this](TMessage& m) { CompletionMessage(m); });
    m_control = new TWSocket(this);
    // Each control event goes through Guarded, so an exception from a handler ends the running
    // request instead of escaping into the socket's dispatch.
    m_control->OnSessionConnected = [this](TObject*, std::uint16_t e) { Guarded([&] { ControlSessionConnected(e); }); };
    m_control->OnDataAvailable = [this](TObject*, std::uint16_t) { Guarded([&] { ControlDataAvailable(); }); };
    m_control->OnSessionClosed = [this](TObject*, std::uint16_t e) { Guarded([&] { ControlSessionClosed(e); }); };
    m_control->OnDnsLookupDone = [this](TObject*, std::uint16_t e) { Guarded([&] { ControlDnsLookupDone(e); }); };
    // The data socket gets its handlers per transfer (DataPort, DataSessionAvailable), and
    // CloseDataSocket removes them.
    m_data = new TWSocket(this);
}

TCustomFtpCli::~TCustomFtpCli()
{
    // The sockets' handlers are cleared so that no socket event calls back into the client while
    // it is being destroyed.
    BeginDestroy();
    DeallocateHWnd(m_window);
    for (TWSocket* s : { m_control, m_data }) {
        s->OnSessionConnected = nullptr;
        s->OnSessionAvailable = nullptr;
        s->OnDataAvailable = nullptr;
        s->OnDataSent = nullptr;
        s->OnSessionClosed = nullptr;
        s->OnDnsLookupDone = nullptr;
    }
}

void TCustomFtpCli::SetPort(const std::string& text)
{
    // A number the socket would wrap round is no port at all.
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    // Leading spaces are skipped. The loop stops as soon as the number passes 65535, so it cannot
    // overflow. For "70000" it builds 7, 70, 700, 7000, 70000 and then throws, leaving m_port
    // unchanged. Text without leading digits, such as a service name, is stored as it is.
    if (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        long long n = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && n <= 65535; ++i)
            n = n * 10 + (text[i] - '0');
        if (n > 65535)
            throw FtpException("SetPort: Cannot convert port '" + text + "'");
    }
    m_port = text;
}

void TCustomFtpCli::SetState(TFtpState state)
{
    // OnStateChange fires only on a real change of state.
    if (m_state == state)
        return;
    m_state = state;
    if (OnStateChange)
        OnStateChange(this);
}

void TCustomFtpCli::Display(const std::string& text)
{
    if (!OnDisplay)
        return;
    // OnDisplay takes a modifiable string, so it gets a copy and the caller's text stays as it
    // was.
    std::string msg = text;
    OnDisplay(this, msg);
}

void TCustomFtpCli::SendCommand(const std::string& line)
{
    std::string cmd = line;
    if (OnCommand)
        OnCommand(this, cmd);
    // The check runs on the line as OnCommand left it, so a rewritten line passes the same test.
    if (HasCommandBreak(cmd))
        throw FtpException("Invalid character in command");
    Display("> " + cmd);
    m_control->SendStr(cmd + "\r\n");
}

void TCustomFtpCli::ReadyCheck()
{
    // ftpInternalReady is accepted so that the steps of a high-level request can be issued between
    // one another.
    if (m_state != ftpReady && m_state != ftpInternalReady)
        throw FtpException("FTP component not ready");
}

void TCustomFtpCli::ConnectedCheck()
{
    if (!m_connected)
        throw FtpException("FTP component not connected");
}

void TCustomFtpCli::ExecCommand(TFtpRequest rq, TFtpStep step, const std::string& line, std::vector<int> okCodes,
    TStepProc afterReply)
{
    // Every check comes before any state changes, so a refused command leaves the client as it
    // was.
    ConnectedCheck();
    if (HasCommandBreak(line))
        throw FtpException("Invalid character in command");
    // Inside a high-level request, m_rqType keeps that request's type, and OnRequestDone reports
    // it.
    if (!m_highLevel)
        m_rqType = rq;
    m_okCodes = std::move(okCodes);
    m_requestDone = false;
    m_lastStepError = 0;
    m_lastStep = step;
    // Every command sent through here is answered by GenericReply; transfers set their own handler
    // in SendTransferCommand.
    m_next = &TCustomFtpCli::GenericReply;
    m_doneAsync = afterReply;
    SetState(ftpWaitingResponse);
    SendCommand(line);
}

// ---- opening

void TCustomFtpCli::Open()
{
    ReadyCheck();
    if (m_connected)
        throw FtpException("FTP component already connected");
    RunLowLevel(ftpRqOpen, [this] {
        m_requestDone = false;
        m_receive.clear();
        m_assembler.Reset();
        // Raising the serial stops a reply loop that is still reading lines of an earlier
        // connection.
        ++m_controlSerial;
        m_lastStepError = 0;
        m_lastStep = stOpen;
        SetState(ftpDnsLookup);
        m_control->DnsLookup(HostName);
    });
}

void TCustomFtpCli::ControlDnsLookupDone(std::uint16_t error)
{
    // A lookup result that arrives after the client has moved to another state is ignored.
    if (m_state != ftpDnsLookup && m_state != ftpAbort)
        return;
    if (error != 0) {
        m_lastStepError = error;
        // Aborting, the step engine turns the end into the abort's own.
        if (m_state != ftpAbort) {
            // Disarming the engine makes EndRequest finish the whole request instead of running
            // the next step.
            m_engineArmed = false;
            // A host that cannot be found is told as a failed connection
            // is, not by the reply of the request before.
            ShowSocketFailure(error);
        }
        EndRequest(error);
        return;
    }
    // Success is not the end of the request: it ends only when BannerReply gets the 220 banner.
    m_control->SetAddr(m_control->DnsResult());
    m_control->SetProto("tcp");
    m_control->SetPort(m_port);
    SetState(ftpWaitingBanner);
    m_control->Connect();
}

void TCustomFtpCli::ControlSessionConnected(std::uint16_t error)
{
    if (error != 0) {
        // With the engine disarmed, EndRequest posts the completion and clears m_requestRunning
        // before the socket is closed.
        ShowSocketFailure(error);
        m_engineArmed = false;
        m_lastStepError = error;
        EndRequest(error);
        if (m_control->State() != wsClosed)
            m_control->Close();
        SetState(ftpReady);
        return;
    }
    // The connection counts as made before the banner, but the request stays open until
    // BannerReply.
    m_connected = true;
}

// ---- replies

void TCustomFtpCli::ControlDataAvailable()
{
    char buffer[kReplyBufferSize];
    // An overflow is cleared below, so m_receive holds fewer than 4096 bytes on entry. With 4000
    // bytes pending, at most 96 bytes are read.
    std::size_t space = kReplyBufferSize - std::min(m_receive.size(), kReplyBufferSize);
    int n = m_control->Receive(buffer, int(space));
    // A read of zero bytes is taken as the server's close.
    if (n == 0) {
        m_control->Close();
        return;
    }
    // Nothing was read this time, and the buffered data is kept.
    if (n < 0)
        return;
    m_receive.append(buffer, std::size_t(n));

    auto alive = AliveGuard();
    // Handlers may destroy the client, or close or reopen the connection, which raises the serial.
    // The remaining bytes then belong to a connection that is gone, so the loop stops.
    std::uint64_t serial = m_controlSerial;
    for (;;) {
        std::size_t end = m_receive.find("\r\n");
        if (end == std::string::npos)
            break;
        std::string line = m_receive.substr(0, end);
        m_receive.erase(0, end + 2);
        HandleReplyLine(line);
        if (!alive || serial != m_controlSerial)
            return;
    }
    if (m_receive.size() >= kReplyBufferSize) {
        // A line that never ends is no reply: the connection is given up.
        m_receive.clear();
        Display("! Reply line too long");
        // A step error already recorded keeps its own message; only the first failure is reported.
        if (m_lastStepError == 0) {
            m_lastStepError = 500;
            ShowFailure("500 Reply line too long");
        }
        m_control->Abort();
    }
}

void TCustomFtpCli::HandleReplyLine(const std::string& line)
{
    // The line is stored before OnResponse runs, so the handler can read it through LastResponse.
    m_lastResponse = line;
    auto alive = AliveGuard();
    if (OnResponse) {
        OnResponse(this);
        if (!alive)
            return;
    }
    Display("< " + line);
    // Display calls OnDisplay, which may destroy the client.
    if (!alive)
        return;
    // Only the last line of a reply reaches the state's handler.
    if (!m_assembler.Feed(line))
        return;
    // In any other state, a reply is displayed but handled no further.
    if (m_state == ftpWaitingBanner) {
        BannerReply();
    } else if (m_state == ftpWaitingResponse) {
        // A reply that is awaited with no handler throws; Guarded then ends the running request.
        if (!m_next)
            throw FtpException("Program error: FNext is nil");
        (this->*m_next)();
    }
}

void TCustomFtpCli::BannerReply()
{
    m_statusCode = FtpReplyNumber(m_lastResponse);
    bool valid = IsFtpReplyLine(m_lastResponse);
    // A malformed banner or any code other than 220 records the error and closes the connection.
    // ControlSessionClosed then ends the request with that code, so no 421 is substituted.
    if (!valid || m_statusCode != 220) {
        if (m_errorMessage.empty())
            m_errorMessage = m_lastResponse;
        m_lastStepError = valid ? m_statusCode : kBadReply;
        m_engineArmed = false;
        m_control->Close();
        return;
    }
    SetState(ftpConnected);
    auto alive = AliveGuard();
    if (OnSessionConnected) {
        OnSessionConnected(this, 0);
        if (!alive)
            return;
    }
    // The request ends only after OnSessionConnected, so that handler runs while the request is
    // still open.
    EndRequest(0);
}

void TCustomFtpCli::GenericReply()
{
    m_statusCode = FtpReplyNumber(m_lastResponse);
    int error;
    // With an explicit list, only exact codes count as success: for PORT's {200}, a 227 fails with
    // error 227. With an empty list, 450 succeeds and 550 fails with 550.
    if (!IsFtpReplyLine(m_lastResponse))
        error = kBadReply;
    else if (!m_okCodes.empty())
        error = std::find(m_okCodes.begin(), m_okCodes.end(), m_statusCode) != m_okCodes.end() ? 0 : m_statusCode;
    else
        error = m_statusCode < 500 ? 0 : m_statusCode;
    m_lastStepError = error;
    if (error != 0 && m_errorMessage.empty())
        m_errorMessage = m_lastResponse;
    // Results are read only from a successful reply.
    if (error == 0)
        ReadStepResults();
    // QUIT's QuitDone runs even after a failing reply. It closes the connection, and
    // ControlSessionClosed ends the request; there, stQuit spares it the 421.
    if (m_doneAsync)
        (this->*m_doneAsync)();
    else
        EndRequest(m_lastStepError);
}

void TCustomFtpCli::ReadStepResults()
{
    switch (m_lastStep) {
    case stSize:
        m_sizeResult = FtpNumberAfterCode(m_lastResponse);
        break;
    case stCwd:
    case stMkd:
    case stPwd:
    case stCdup:
        // The quoted name is read from the replies of CWD, MKD, PWD and CDUP.
        m_dirResult = FtpQuotedName(m_lastResponse);
        break;
    default:
        break;
    }
}

void TCustomFtpCli::QuitDone() { m_control->Close(); }

// ---- the end of a request and of the connection

void TCustomFtpCli::EndRequest(int error)
{
    // A second end of the same step is dropped. ExecCommand, Open and BeginTransfer clear the flag
    // for each new step.
    if (m_requestDone)
        return;
    m_requestDone = true;
    if (m_engineArmed) {
        if (m_state != ftpAbort)
            SetState(ftpInternalReady);
        // The end of a step goes to the engine, and the state stays ftpAbort if an abort is
        // running.
        RunEngine();
        return;
    }
    SetState(ftpReady);
    // An upload still open here has not been finished: it is reset, also
    // when the file's end is still on its way, so that the server does not
    // take the part it has for the whole file.
    CloseDataSocket(m_transfer.mode == dmStore);
    // Whatever transfer the request made is over: the next begins afresh,
    // counted on from this one.
    std::uint64_t serial = m_transfer.serial;
    m_transfer = {};
    // The serial moves on, so a send loop of the old transfer sees that its transfer has ended.
    m_transfer.serial = serial + 1;
    // A high-level request reports its saved reply, if there is one (-1 means none), instead of
    // its last step's.
    if (m_highLevel && m_savedStatus != -1) {
        m_lastResponse = m_savedResponse;
        m_statusCode = m_savedStatus;
    }
    m_highLevel = false;
    PostRequestDone(error);
}

void TCustomFtpCli::PostRequestDone(int error)
{
    m_requestRunning = false;
    m_doneError = error;
    // The counter rises before the post, so WaitUntilReady keeps waiting until OnRequestDone has
    // been delivered.
    ++m_donesPending;
    // Only the low 16 bits of the error travel: an error of 65537 arrives as 1.
    PostMessage(m_window, WM_FTP_REQUEST_DONE, WPARAM(m_rqType), LPARAM(error & 0xFFFF));
}

void TCustomFtpCli::CompletionMessage(TMessage& m)
{
    // During destruction the message is dropped, and m_donesPending stays as it was.
    if (m.Msg != WM_FTP_REQUEST_DONE || Destroying())
        return;
    --m_donesPending;
    if (OnRequestDone)
        OnRequestDone(this, TFtpRequest(m.WParam), std::uint16_t(m.LParam));
}

void TCustomFtpCli::ControlSessionClosed(std::uint16_t error)
{
    // Raising the serial stops ControlDataAvailable's loop over lines of this connection.
    ++m_controlSerial;
    m_receive.clear();
    m_assembler.Reset();
    // While aborting, the state stays ftpAbort, and AbortRequest sets ready itself.
    bool aborting = m_state == ftpAbort;
    auto alive = AliveGuard();
    if (m_connected) {
        m_connected = false;
        if (!aborting)
            SetState(ftpNotConnected);
        if (OnSessionClosed) {
            OnSessionClosed(this, error);
            if (!alive)
                return;
        }
    }
    // With no request running, a close only resets the state.
    if (!m_requestRunning) {
        if (!aborting)
            SetState(ftpReady);
        return;
    }
    if (m_requestDone)
        return;
    // Only the close that follows QUIT is expected; any other leaves the
    // request without its answer.
    int result = m_lastStepError;
    // The request ends with the first applicable reason: a step error already recorded, then a
    // failed transfer, then, unless the step was QUIT, a lost connection (kConnectionLost).
    if (result == 0 && !aborting && m_transfer.error != 0 && m_transfer.mode != dmNone) {
        // The transfer had failed already: that failure is the one told.
        result = m_transfer.error;
        m_lastStepError = result;
        ShowFailure(m_errorMessage);
    } else if (result == 0 && !aborting && m_lastStep != stQuit) {
        result = kConnectionLost;
        m_lastStepError = result;
        ShowFailure("421 Connection closed.");
    }
    if (!aborting)
        SetState(ftpInternalReady);
    EndRequest(result);
}

void TCustomFtpCli::AbortRequest()
{
    auto alive = AliveGuard();
    // The running flag is sampled before the abort changes any state.
    bool running = m_requestRunning;
    if (running) {
        // A low-level request with no error of its own ends with kAborted.
        if (!m_highLevel && m_lastStepError == 0)
            m_lastStepError = kAborted;
        m_errorMessage = "426 Operation aborted.";
    }
    SetState(ftpAbort);
    // The calls below may run events that destroy the client, so each is followed by an alive
    // check.
    m_control->CancelDnsLookup();
    if (!alive)
        return;
    if (m_control->State() != wsClosed) {
        m_control->Close();
        if (!alive)
            return;
    }
    CloseDataSocket(m_transfer.mode == dmStore);
    m_transfer.localFile.reset();
    m_connected = false;
    if (m_requestRunning) {
        // Nothing was pending that would end it: it ends here.
        m_requestDone = false;
        // A high-level request always ends with kAborted; a low-level one keeps its own error when
        // it has one.
        EndRequest(m_highLevel ? kAborted : (m_lastStepError ? m_lastStepError : kAborted));
    }
    SetState(ftpReady);
}

void TCustomFtpCli::ShowFailure(const std::string& line)
{
    m_lastResponse = line;
    m_statusCode = FtpReplyNumber(line);
    m_errorMessage = line;
}

void TCustomFtpCli::ShowSocketFailure(int error)
{
    // The result reads as "500 <error text> (Winsock error #N)" with the socket error number in
    // place of N.
    m_lastResponse = "500 " + WinsockErrorText(error) + " (Winsock error #" + std::to_string(error) + ")";
    m_statusCode = 500;
    if (m_errorMessage.empty())
        m_errorMessage = m_lastResponse;
}

void TCustomFtpCli::FailRunningRequest(const std::string& message)
{
    // AbortRequest may throw from an event handler. Disarming the engine then lets EndRequest post
    // kAborted directly instead of running a step.
    try {
        AbortRequest();
    } catch (...) {
        // The request has ended all the same; the first failure is the one
        // to report.
        if (m_requestRunning) {
            m_engineArmed = false;
            m_requestDone = false;
            EndRequest(kAborted);
        }
        SetState(ftpReady);
    }
    // The message is set last, so it replaces the one AbortRequest wrote.
    m_errorMessage = message;
}
