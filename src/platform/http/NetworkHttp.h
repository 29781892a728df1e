#pragma once

#include "platform/http/Http.h"

class CurlLoop;

/// The real network: HTTP/1.1 over http and https only, one connection for each request, with no cookies and no
/// cache, through the proxies that the environment names as curl takes them (`http_proxy`, `https_proxy`,
/// `all_proxy`, `no_proxy`). libcurl speaks it, driven from the game's loop: it reads from the network only when the
/// loop lets it, and hands what it read to the game at once, so nothing of an answer piles up however the answer comes.
/// Nothing is set up before the first request, which keeps it out of the launch; `networkChanged` starts then too.
class NetworkHttp : public Http {
public:
    NetworkHttp();
    ~NetworkHttp() override;

    [[nodiscard]] std::unique_ptr<HttpTransfer> send(const HttpRequest &request, HttpHandlers handlers) override;

    /// Certificates in PEM to trust beside the system's, such as a test school's own.
    void trustAlso(const QByteArray &certificates);

private:
    void watchNetwork();

    std::unique_ptr<CurlLoop> _loop;
    /// The system's certificates and those trusted also; empty while there are none of the latter.
    QByteArray _trusted;
    bool _watching = false;
};
