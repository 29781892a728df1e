#pragma once

#include "platform/clock/Clock.h"
#include "platform/http/Http.h"

#include <QJsonObject>
#include <QMap>

#include <limits>
#include <optional>
#include <vector>

/// A request as it left the device.
struct SentRequest : HttpRequest {
    /// The commands of requests outside the API: any HEAD, and any other request, such as a pack's GET.
    static constexpr auto PROBE = "Probe";
    static constexpr auto DOWNLOAD = "Download";

    /// The clock's elapsed time.
    Millis time;
    /// The variables of a POST's body, else those of the query.
    QMap<QString, QString> form;
    /// Such as "Login" or "LevelDetail-GET", told from the method, the resource and the `type` variable.
    QString command;

    /// Every value sent under that name.
    QByteArrayList headerValues(const QByteArray &name) const;
};

/// What the far end answers.
struct Reply {
    int status = 200;
    QByteArray body;

    static Reply json(const QJsonObject &answer);
};

/// What goes wrong with one request.
struct Fault {
    enum class Delivery { Whole, Refused, Silence, StalledBody, CutBody };

    Delivery delivery = Delivery::Whole;
    /// Delivered in place of the server's own reply.
    std::optional<Reply> reply = std::nullopt;
    /// Whether the request still gets through to the responder.
    bool serverActs = false;
    /// Added to the wait for the status.
    Millis delay = 0ms;
    /// The body comes without its length, whatever the link does.
    bool hidesLength = false;

    /// An answer of `fields` with this `resp_code`.
    static Fault code(const QString &code, QJsonObject fields = {});
    /// Any bytes at all: a mangled answer, or another zip in place of a pack.
    static Fault body(const QByteArray &bytes, int status = 200) { return {.reply = Reply{status, bytes}}; }
    static Fault htmlPage(int status);
    /// The connection fails before any status.
    static Fault refusal() { return {.delivery = Delivery::Refused}; }
    /// Nothing is ever heard.
    static Fault silence() { return {.delivery = Delivery::Silence}; }
    /// The server does its work, but nothing is ever heard.
    static Fault lostAnswer() { return {.delivery = Delivery::Silence, .serverActs = true}; }
    /// The status and half of the server's body arrive, then nothing more.
    static Fault stalledBody() { return {.delivery = Delivery::StalledBody, .serverActs = true}; }
    /// The status and half of the server's body arrive, then the connection breaks.
    static Fault cutBody() { return {.delivery = Delivery::CutBody, .serverActs = true}; }
    /// The server's own reply, late.
    static Fault late(Millis delay) { return {.serverActs = true, .delay = delay}; }
};

/// A network inside the test process. The responder sees a request at once; its reply travels on the `Clock`.
class FakeNetwork final : public Http {
public:
    using Responder = std::function<Reply(const SentRequest &)>;
    using Predicate = std::function<bool(const SentRequest &)>;
    using FaultHook = std::function<std::optional<Fault>(const SentRequest &)>;

    static constexpr int ALWAYS = std::numeric_limits<int>::max();

    /// How replies travel. By default they take no time, so that tests see the game's own waits alone.
    struct Link {
        /// From the send to the status.
        Millis latency = 0ms;
        /// A body comes in this many pieces, `pieceTime` apart, each with a progress report unless `progressPeriod`.
        int pieces = 4;
        Millis pieceTime = 0ms;
        bool announcesLength = true;
        /// With a period, progress is reported as Qt reports it: at most once a period, the first a period after the
        /// status, and once more when the transfer ends. So a burst that comes quicker and is followed by silence is
        /// never reported.
        Millis progressPeriod = 0ms;
    };

    /// Without a responder, everything is answered with status 404.
    explicit FakeNetwork(Responder responder = {}) : _responder(std::move(responder)) {}

    std::unique_ptr<HttpTransfer> send(const HttpRequest &request, HttpHandlers handlers) override;

    void setResponder(Responder responder) { _responder = std::move(responder); }
    void setLink(const Link &link) { _link = link; }

    /// Breaks the transfers under way and refuses new ones until `restore()`. Both raise `networkChanged`.
    void cut();
    void restore();
    /// Raises `networkChanged` and leaves transfers alone.
    void changeNetwork() { emit networkChanged(); }

    /// Each of these spoils the next `times` requests that it matches. The earliest match wins.
    void failNext(const Fault &fault, int times = 1);
    void fail(const QString &command, const Fault &fault, int times = 1);
    void failIf(Predicate matches, const Fault &fault, int times = ALWAYS);
    /// Asked about every request that none of the above has matched.
    void setFaultHook(FaultHook hook) { _faultHook = std::move(hook); }
    /// Forgets every planned fault, and the hook.
    void heal();

    /// Everything sent, oldest first, whatever became of it.
    const QList<SentRequest> &requests() const { return _requests; }
    QList<SentRequest> requests(const QString &command) const;
    QStringList commands() const;
    void clearLog() { _requests.clear(); }
    /// Transfers that have neither ended nor been closed.
    int openTransfers() const { return int(_openMark.use_count()) - 1; }

private:
    class Transfer;

    struct PlannedFault {
        Predicate matches;
        Fault fault;
        int times;
    };

    Fault takeFault(const SentRequest &request);

    Responder _responder;
    Link _link;
    bool _isCut = false;
    std::vector<PlannedFault> _plannedFaults;
    FaultHook _faultHook;
    QList<SentRequest> _requests;
    /// Every open transfer holds a copy.
    std::shared_ptr<bool> _openMark = std::make_shared<bool>();
};
