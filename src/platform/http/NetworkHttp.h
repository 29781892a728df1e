#pragma once

#include "platform/http/Http.h"

class QNetworkAccessManager;

/// The real network: http and https only, with no cookies and no cache.
/// Nothing is set up before the first request, which keeps it out of the launch; `networkChanged` starts then too.
class NetworkHttp : public Http {
public:
    NetworkHttp();
    ~NetworkHttp() override;

    [[nodiscard]] std::unique_ptr<HttpTransfer> send(const HttpRequest &request, HttpHandlers handlers) override;

private:
    QNetworkAccessManager &manager();

    std::unique_ptr<QNetworkAccessManager> _manager;
};
