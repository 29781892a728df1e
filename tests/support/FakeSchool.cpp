/*
 * Translates each network request into the form that the school's rules take, with repeated
 * Authorization headers joined by commas and the time taken from the current clock.
 */
#include "support/FakeSchool.h"

void FakeSchool::serve(FakeNetwork &network)
{
    network.setResponder([this](const SentRequest &request) { return reply(request); });
}

Reply FakeSchool::reply(const SentRequest &request)
{
    using enum HttpRequest::Method;
    const QByteArray method = request.method == Post ? "POST" : request.method == Head ? "HEAD" : "GET";
    const Response response = handle(
        {method, request.url, request.headerValues("Authorization").join(", "), request.body}, Clock::instance().now());
    return {response.status, response.body};
}
