#pragma once
#include <map>
#include <string>
#include <vector>

// A blocking HTTP/1.1 client on loopback for the server's tests and its
// benchmark: one kept-alive connection, answers read by Content-Length.
struct THttpReply {
    int Status = 0;  // 0 when the server could not be reached or hung up
    std::map<std::string, std::string> Headers;  // names in lower case
    std::string Body;
};

class THttpClient {
public:
    explicit THttpClient(int port) : Port_(port) {}
    ~THttpClient();
    THttpClient(const THttpClient&) = delete;
    THttpClient& operator=(const THttpClient&) = delete;

    THttpReply Send(const std::string& method, const std::string& path, const std::string& body = "",
                    const std::vector<std::pair<std::string, std::string>>& headers = {});
    // A JSON post, with the learner's token when one is given.
    THttpReply PostJson(const std::string& path, const std::string& body, const std::string& token = "");

    std::string Cookie;  // sent with every request once set (the teacher's session)

private:
    int Port_;
    int Socket_ = -1;

    bool Connect();
    void Close();
    bool WriteAll(const std::string& bytes);
    bool ReadReply(THttpReply& reply);
};
