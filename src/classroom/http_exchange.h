#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

// One request to the classroom server as the routes see it, free of the
// HTTP library. Header names are lower case; the body is raw bytes.
struct THttpRequest {
    std::string Method;  // "GET", "POST"
    std::string Path;    // decoded, without the query
    std::map<std::string, std::string> Query;
    std::map<std::string, std::string> Headers;
    std::string Body;
    std::string Peer;    // the client's address, for the attempt limits
    bool Secure = false; // came over HTTPS

    const std::string& Header(const std::string& name) const;
};

struct THttpAnswer {
    int Status = 200;
    std::string ContentType = "application/json; charset=utf-8";
    std::string Body;
    std::vector<std::pair<std::string, std::string>> Headers;
};

// A JSON answer {"error": message}; message is the Russian text users see.
THttpAnswer ErrorAnswer(int status, const std::string& message);
THttpAnswer JsonAnswer(std::string body, int status = 200);
