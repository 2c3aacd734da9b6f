/*
 * Builds the JSON answers that the routes return and looks up request headers, giving one shared
 * empty string for an absent header so callers can compare without a null check.
 */
#include "classroom/http_exchange.h"

#include "classroom/json_value.h"

const std::string& THttpRequest::Header(const std::string& name) const {
    static const std::string none;
    const auto it = Headers.find(name);
    return it == Headers.end() ? none : it->second;
}

THttpAnswer ErrorAnswer(int status, const std::string& message) {
    return JsonAnswer("{\"error\":" + JsonQuoted(message) + "}", status);
}

THttpAnswer JsonAnswer(std::string body, int status) {
    THttpAnswer answer;
    answer.Status = status;
    answer.Body = std::move(body);
    return answer;
}
