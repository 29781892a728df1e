#pragma once

#include "platform/http/Http.h"

/// The real network: HTTP/1.1 over http and https only, one connection for each request, with no cookies and no
/// cache. The game speaks it over sockets of its own, so that it reads no more of an answer than it has room for,
/// however the answer comes.
/// Nothing is set up before the first request, which keeps it out of the launch; `networkChanged` starts then too.
class NetworkHttp : public Http {
public:
    NetworkHttp();
    ~NetworkHttp() override;

    [[nodiscard]] std::unique_ptr<HttpTransfer> send(const HttpRequest &request, HttpHandlers handlers) override;

private:
    void watchNetwork();

    bool _watching = false;
};
