#include "base/net/CSimpleSocket.h"

#include "base/net/CNetUtils.h"
#include "base/net/ENetStatusException.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>

namespace vex::base::net {

namespace {

socklen_t addressLength(bool ipv6) noexcept
{
    return ipv6 ? sizeof(sockaddr_in6) : sizeof(sockaddr_in);
}

int familyOf(bool ipv6) noexcept
{
    return ipv6 ? AF_INET6 : AF_INET;
}

std::size_t clampLength(std::int64_t length) noexcept
{
    return static_cast<std::size_t>(std::min<std::int64_t>(length, INT_MAX));
}

} // namespace

CSimpleSocket::CSimpleSocket(bool ipv6) : m_ipv6(ipv6)
{
    m_handle = ::socket(familyOf(ipv6), SOCK_STREAM | SOCK_CLOEXEC, IPPROTO_TCP);
    if (m_handle < 0)
        throw ENetStatusException("CSimpleSocket::init failed", errno);
    m_state = stNew;
}

CSimpleSocket::CSimpleSocket(Accepted, int handle, bool ipv6) : m_handle(handle), m_ipv6(ipv6)
{
    m_state = stConnected;
    m_sendClosed = false;
}

CSimpleSocket::~CSimpleSocket()
{
    if (m_state == stConnected || m_state == stClosed) {
        ::shutdown(m_handle, SHUT_RDWR);
        m_state = stClosed;
    }
    if (m_handle >= 0)
        ::close(m_handle);
}

CStringUtf8 CSimpleSocket::endpointText() const
{
    return m_peerAddress + ":" + CStringUtf8::fromInt32(m_peerPort);
}

void CSimpleSocket::enterConnected() noexcept
{
    m_state = stConnected;
    m_sendClosed = false;
}

void CSimpleSocket::fillPeerEndpoint()
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getpeername(m_handle, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        CNetUtils::endpointText(address.ss_family, address, m_peerAddress, m_peerPort);
}

void CSimpleSocket::fillLocalEndpoint()
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    if (::getsockname(m_handle, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    CStringUtf8 host;
    std::int32_t port = 0;
    CNetUtils::endpointText(address.ss_family, address, host, port);
    if (m_localAddress.empty())
        m_localAddress = host;
    if (m_localPort == 0)
        m_localPort = port;
}

CStringUtf8 CSimpleSocket::peerAddress()
{
    if (m_peerAddress.empty() && m_state == stConnected)
        fillPeerEndpoint();
    return m_peerAddress;
}

std::int32_t CSimpleSocket::peerPort()
{
    if (m_peerPort == 0 && m_state == stConnected)
        fillPeerEndpoint();
    return m_peerPort;
}

CStringUtf8 CSimpleSocket::localAddress()
{
    if (m_localAddress.empty())
        fillLocalEndpoint();
    return m_localAddress;
}

std::int32_t CSimpleSocket::localPort()
{
    // Port 0 asks the system to choose one; report the one it chose.
    if (m_localPort == 0)
        fillLocalEndpoint();
    return m_localPort;
}

void CSimpleSocket::bind(const CStringUtf8& host, std::int32_t port)
{
    if (m_state != stNew && m_state != stListening)
        throw ENetException("CSimpleSocket: Only new or listening socket can be binded");
    sockaddr_storage address;
    CNetUtils::initNetAddressFromEndpoint(familyOf(m_ipv6), address, host, port);
    const int reuse = 1;
    ::setsockopt(m_handle, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof(reuse));
    if (::bind(m_handle, reinterpret_cast<const sockaddr*>(&address), addressLength(m_ipv6)) != 0) {
        throw ENetStatusException(
            "CSimpleSocket::bind failed for " + host + ":" + CStringUtf8::fromInt32(port), errno);
    }
    m_localAddress = host;
    m_localPort = port;
    m_bound = true;
}

void CSimpleSocket::setLinger(bool on, std::uint16_t seconds)
{
    const linger value{on ? 1 : 0, seconds};
    ::setsockopt(m_handle, SOL_SOCKET, SO_LINGER, &value, sizeof(value));
}

void CSimpleSocket::setNonBlockMode(bool on)
{
    const int flags = ::fcntl(m_handle, F_GETFL, 0);
    const int wanted = on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK);
    if (flags < 0 || ::fcntl(m_handle, F_SETFL, wanted) != 0) {
        const int error = errno;
        if (error != 0 && !isRetryableSocketError(error))
            throw ENetStatusException("CSimpleSocket::setNonBlockMode failed", error);
    }
}

bool CSimpleSocket::connect(const CStringUtf8& host, std::int32_t port)
{
    if (m_state != stNew)
        throw ENetException("CSimpleSocket::connect only new socket can connect");
    sockaddr_storage address;
    CNetUtils::initNetAddressFromEndpoint(familyOf(m_ipv6), address, host, port);
    m_peerAddress = host;
    m_peerPort = port;
    m_state = stConnecting;
    if (::connect(m_handle, reinterpret_cast<const sockaddr*>(&address), addressLength(m_ipv6)) == 0) {
        enterConnected();
        return true;
    }
    const int error = errno;
    if (error == EINPROGRESS || isRetryableSocketError(error))
        return false;
    m_state = stClosed;
    throw ENetStatusException("CSimpleSocket::connect failed for " + endpointText(), error);
}

bool CSimpleSocket::checkConnect()
{
    if (m_state == stConnected)
        return true;
    if (m_state != stConnecting)
        throw ENetStatusException("CSimpleSocket::checkConnect allowed only in connecting state",
                                  m_state.load());
    pollfd entry{m_handle, POLLOUT, 0};
    const int ready = ::poll(&entry, 1, 0);
    if (ready < 0) {
        const int error = errno;
        if (isRetryableSocketError(error))
            return false;
        m_state = stClosed;
        throw ENetStatusException("CSimpleSocket: select() failed", error);
    }
    if (ready == 0)
        return false;
    // A refused or unreachable connect also polls as ready: only SO_ERROR tells.
    int error = 0;
    socklen_t length = sizeof(error);
    if (::getsockopt(m_handle, SOL_SOCKET, SO_ERROR, &error, &length) != 0)
        return false;
    if (error != 0) {
        m_state = stClosed;
        throw ENetStatusException("CSimpleSocket::connect failed for " + endpointText(), error);
    }
    if ((entry.revents & POLLOUT) == 0)
        return false;
    enterConnected();
    return true;
}

void CSimpleSocket::disconnect()
{
    switch (m_state) {
    case stClosed:
        return;
    case stNew:
    case stConnecting:
        m_state = stClosed;
        return;
    case stConnected:
    case stFailed: {
        const bool alreadyClosed = m_sendClosed;
        m_sendClosed = true;
        m_state = stClosed;
        if (alreadyClosed || ::shutdown(m_handle, SHUT_WR) == 0)
            return;
        const int error = errno;
        if (error != 0 && !isRetryableSocketError(error))
            throw ENetStatusException("CSimpleSocket::disconnect failed", error);
        return;
    }
    default:
        throw ENetStatusException("CSimpleSocket: Try to disconnect not connected socket", m_state);
    }
}

std::int64_t CSimpleSocket::send(const void* data, std::int64_t length)
{
    if (m_state != stConnected)
        throw ENetException("CSimpleSocket::send only connected socket can send");
    if (length <= 0)
        return 0;
    // MSG_NOSIGNAL: a peer that has gone away is an error here, not SIGPIPE.
    const ssize_t count = ::send(m_handle, data, clampLength(length), MSG_NOSIGNAL);
    if (count >= 0)
        return count;
    const int error = errno;
    if (isRetryableSocketError(error))
        return 0;
    m_state = stClosed;
    throw ENetStatusException("CSimpleSocket::send failed", error);
}

std::int64_t CSimpleSocket::recv(void* area, std::int64_t size)
{
    if (m_state != stConnected && m_state != stFailed)
        throw ENetException("CSimpleSocket::recv only connected socket can receive");
    if (size <= 0)
        return 0;
    const ssize_t count = ::recv(m_handle, area, clampLength(size), 0);
    if (count > 0)
        return count;
    if (count == 0) {
        m_state = stClosed;
        return 0;
    }
    const int error = errno;
    if (isRetryableSocketError(error))
        return 0;
    m_state = stClosed;
    throw ENetStatusException("CSimpleSocket::recv failed", error);
}

void CSimpleSocket::listen()
{
    if (m_state != stNew)
        throw ENetException("CSimpleSocket: Only new socket can listen");
    if (!m_bound)
        throw ENetException("CSimpleSocket: Socket should be binded before listen");
    if (::listen(m_handle, SOMAXCONN) != 0)
        throw ENetStatusException("CSimpleSocket: listen() failed", errno);
    m_state = stListening;
}

std::shared_ptr<ISocket> CSimpleSocket::accept()
{
    return acceptSimple();
}

std::shared_ptr<CSimpleSocket> CSimpleSocket::acceptSimple()
{
    sockaddr_storage address{};
    socklen_t length = sizeof(address);
    const int handle = ::accept4(m_handle, reinterpret_cast<sockaddr*>(&address), &length,
                                 SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (handle < 0) {
        const int error = errno;
        if (isRetryableSocketError(error))
            return {};
        throw ENetStatusException("CSimpleSocket: accept() failed", error);
    }
    std::shared_ptr<CSimpleSocket> accepted(new CSimpleSocket(Accepted{}, handle, m_ipv6));
    CNetUtils::endpointText(address.ss_family, address, accepted->m_peerAddress,
                            accepted->m_peerPort);
    return accepted;
}

bool CSimpleSocket::isDataToReadAvailable()
{
    int available = 0;
    if (::ioctl(m_handle, FIONREAD, &available) != 0)
        throw ENetException("isDataToReadAvailable ioctlsocket failed");
    return available > 0;
}

} // namespace vex::base::net
