/*
 * Sends one request at a time over a blocking loopback socket and waits for the whole reply. Send
 * builds the request text, connects when no socket is open, writes, reads, and keeps the socket
 * for the next call. Socket_ is -1 whenever there is no connection, and the other methods rely on
 * that. A cookie set by one reply goes out with later requests.
 */
#include "http_client.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

THttpClient::~THttpClient() { Close(); }

// Setting Socket_ back to -1 makes a repeated call harmless and tells Send to connect again.
void THttpClient::Close() {
    if (Socket_ >= 0)
        ::close(Socket_);
    Socket_ = -1;
}

bool THttpClient::Connect() {
    Socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(Port_));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(Socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        Close();
        return false;
    }
    // Without Nagle's delay a small request leaves at once, which matters when many short
    // exchanges follow each other.
    const int one = 1;
    ::setsockopt(Socket_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    return true;
}

bool THttpClient::WriteAll(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, so the loop goes on from the count sent.
        // MSG_NOSIGNAL turns a closed connection into an error return, where SIGPIPE would end the
        // whole process.
        const ssize_t n = ::send(Socket_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

bool THttpClient::ReadReply(THttpReply& reply) {
    std::string data;
    char buffer[65536];
    std::size_t headerEnd = std::string::npos;
    std::size_t length = 0;
    for (;;) {
        // The headers are parsed once, when the blank line has arrived; after that headerEnd is
        // set and only the body is awaited.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = data.substr(0, headerEnd);
            // The status is the three characters after the first space: "HTTP/1.1 200 OK" gives
            // 200.
            reply.Status = std::stoi(head.substr(head.find(' ') + 1, 3));
            std::size_t at = head.find("\r\n");
            // at stands on the line break before a header, so the header starts two bytes on. The
            // last one has no break after it, and its line runs to the end of head.
            while (at != std::string::npos) {
                const std::size_t next = head.find("\r\n", at + 2);
                const std::string line = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
                const std::size_t colon = line.find(':');
                std::string name = line.substr(0, colon);
                std::transform(name.begin(), name.end(), name.begin(), ::tolower);
                reply.Headers[name] = line.substr(line.find_first_not_of(' ', colon + 1));
                at = next;
            }
            length = std::stoul(reply.Headers["content-length"]);
        }
        // The 4 is the blank line's own length: with headerEnd at 60 and a 2-byte body, 66 bytes
        // must be in.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) {
            reply.Body = data.substr(headerEnd + 4, length);
            return true;
        }
        const ssize_t n = ::recv(Socket_, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // Zero means the server closed the connection, here before the reply was whole.
        if (n <= 0)
            return false;
        data.append(buffer, static_cast<std::size_t>(n));
    }
}

THttpReply THttpClient::Send(const std::string& method, const std::string& path, const std::string& body,
                             const std::vector<std::pair<std::string, std::string>>& headers) {
    std::string request = method + " " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n";
    for (const auto& [name, value] : headers)
        request += name + ": " + value + "\r\n";
    if (!Cookie.empty())
        request += "Cookie: " + Cookie + "\r\n";
    // The length is sent even for an empty body, so a GET carries Content-Length: 0.
    request += "Content-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    // A kept-alive connection the server closed meanwhile is opened anew once.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // A fresh reply for each attempt keeps headers of a broken one out of the next.
        THttpReply reply;
        // A refused connection ends the call at once with status 0; only a failed exchange gets
        // the second attempt.
        if (Socket_ < 0 && !Connect())
            return {};
        if (WriteAll(request) && ReadReply(reply)) {
            // Only the part before the first semicolon is kept: "a=1; HttpOnly" is sent back as
            // "a=1".
            const auto cookie = reply.Headers.find("set-cookie");
            if (cookie != reply.Headers.end())
                Cookie = cookie->second.substr(0, cookie->second.find(';'));
            return reply;
        }
        Close();
    }
    return {};
}

THttpReply THttpClient::PostJson(const std::string& path, const std::string& body, const std::string& token) {
    std::vector<std::pair<std::string, std::string>> headers{{"Content-Type", "application/json"}};
    // An empty token sends no Authorization header at all, as joins and the teacher's requests
    // need.
    if (!token.empty())
        headers.emplace_back("Authorization", "Bearer " + token);
    return Send("POST", path, body, headers);
}
