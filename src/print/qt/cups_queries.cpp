/*
 * Asks a CUPS server for its queues and active jobs, and sends it PDF documents. Each call opens
 * its own connection through Connect, which sets the time limits, and THttp closes it on every
 * return path. The two questions return nothing on failure, so callers can tell that from an empty
 * list or a count of zero.
 */
#include "print/qt/cups_queries.h"

#include <cups/cups.h>
#include <memory>

namespace {

// A reply late by more than kReplySeconds ends the wait.
int GiveUp(http_t*, void*) { return 0; }

struct THttpClose {
    void operator()(http_t* http) const { httpClose(http); }
};
using THttp = std::unique_ptr<http_t, THttpClose>;

THttp Connect(const TCupsServer& server) {
    http_t* http = httpConnect2(server.Host.constData(), server.Port, nullptr, AF_UNSPEC, HTTP_ENCRYPTION_IF_REQUESTED,
                                1, cups_queries::kConnectMs, nullptr);
    if (http) httpSetTimeout(http, cups_queries::kReplySeconds, GiveUp, nullptr);
    return THttp(http);
}

} // namespace

TCupsServer TCupsServer::Current() {
    // Forget what this thread read before, so a changed CUPS_SERVER counts.
    cupsSetServer(nullptr);
    TCupsServer server;
    // Copied into Host, so the value no longer depends on the library's per-thread buffer.
    server.Host = cupsServer();
    server.Port = ippPort();
    return server;
}

namespace cups_queries {

std::optional<QStringList> Printers(const TCupsServer& server) {
    THttp http = Connect(server);
    if (!http) return std::nullopt;
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr, "printer-name");
    // cupsDoRequest frees the request even when it fails; only the response is left to delete.
    ipp_t* response = cupsDoRequest(http.get(), request, "/");
    if (!response) return std::nullopt;
    QStringList names;
    for (ipp_attribute_t* a = ippFirstAttribute(response); a; a = ippNextAttribute(response))
        if (ippGetName(a) && std::string_view(ippGetName(a)) == "printer-name")
            names << QString::fromUtf8(ippGetString(a, 0, nullptr));
    // A server without queues replies "not found", which counts as an answer: the result is an
    // empty list, and the device then clears its known names instead of keeping old ones.
    const bool answered = ippGetStatusCode(response) <= IPP_STATUS_OK_EVENTS_COMPLETE ||
                          ippGetStatusCode(response) == IPP_STATUS_ERROR_NOT_FOUND;
    ippDelete(response);
    if (!answered) return std::nullopt;
    return names;
}

std::optional<int> PendingJobs(const TCupsServer& server) {
    THttp http = Connect(server);
    if (!http) return std::nullopt;
    cups_job_t* jobs = nullptr;
    // A null name and a zero for "my jobs" count every user's jobs on all queues.
    const int count = cupsGetJobs2(http.get(), &jobs, nullptr, 0, CUPS_WHICHJOBS_ACTIVE);
    if (count < 0) return std::nullopt;
    cupsFreeJobs(count, jobs);
    return count;
}

bool SendPdf(const TCupsServer& server, const QString& printer, const QString& title, const QByteArray& pdf) {
    THttp http = Connect(server);
    if (!http) return false;
    const QByteArray name = printer.toUtf8();
    const QByteArray docName = title.toUtf8();
    const int job = cupsCreateJob(http.get(), name.constData(), docName.constData(), 0, nullptr);
    if (job <= 0) return false;
    if (cupsStartDocument(http.get(), name.constData(), job, docName.constData(), CUPS_FORMAT_PDF, 1) !=
            HTTP_STATUS_CONTINUE ||
        cupsWriteRequestData(http.get(), pdf.constData(), static_cast<size_t>(pdf.size())) != HTTP_STATUS_CONTINUE) {
        // The open request has to be ended before the same connection can carry the cancel, which
        // keeps a partly sent job from staying active in the queue.
        cupsFinishDocument(http.get(), name.constData());
        cupsCancelJob2(http.get(), name.constData(), job, 0);
        return false;
    }
    // The acceptance of the document comes only with this final reply; success codes with remarks
    // pass too.
    return cupsFinishDocument(http.get(), name.constData()) <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

} // namespace cups_queries
