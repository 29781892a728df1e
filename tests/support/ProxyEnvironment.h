#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <map>
#include <utility>
#include <vector>

/// Sets the proxy variables of the environment that it is given for as long as it lives, and clears the others.
class ProxyEnvironment {
public:
    explicit ProxyEnvironment(const std::map<QByteArray, QByteArray> &values)
    {
        for (const char *name : NAMES) {
            _before.emplace_back(name, qgetenv(name));
            const auto found = values.find(name);
            if (found != values.end())
                qputenv(name, found->second);
            else
                qunsetenv(name);
        }
    }
    ~ProxyEnvironment()
    {
        for (const auto &[name, value] : _before)
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
    }
    ProxyEnvironment(const ProxyEnvironment &) = delete;
    ProxyEnvironment &operator=(const ProxyEnvironment &) = delete;

private:
    static constexpr const char *NAMES[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                            "ALL_PROXY",  "no_proxy",    "NO_PROXY"};
    std::vector<std::pair<const char *, QByteArray>> _before;
};
