#pragma once

#include "school/rules/School.h"
#include "support/FakeNetwork.h"

/// The real school's rules at the far end of a `FakeNetwork`, on the game's clock. It starts without pupils or books.
class FakeSchool final : public School {
public:
    /// The game's `restfulIP` and `signingKey`.
    static constexpr auto API_URL = "http://school.test:8086/api/";
    static constexpr auto SIGNING_KEY = "Test1Key";
    static constexpr auto NAME = "陽光分校";

    FakeSchool() : School(NAME, SIGNING_KEY) {}
    /// Becomes the network's responder, so it must outlive the network's last request.
    explicit FakeSchool(FakeNetwork &network) : FakeSchool() { serve(network); }
    Q_DISABLE_COPY_MOVE(FakeSchool)

    void serve(FakeNetwork &network);
    /// For a responder that changes some of the school's replies.
    Reply reply(const SentRequest &request);
};
