/*
 * Checks the envelopes that `CommonExtension` sends to the native side, how it reads the results,
 * and how replies find their callbacks. The fixture stands in for the native side: it records each
 * envelope in `sent` and answers with `result`. Asynchronous replies come in through
 * `dispatchEvent` and are looked up by id in `CallbackMgmt`, a registry shared by all bridges and
 * tests. The platform is set on the fake device before a bridge is made.
 */
#include "native/CommonExtension.h"
#include "support/FakeDevice.h"
#include "support/ManualClock.h"
#include "support/Printers.h"

using testing::ElementsAre;

namespace {

/// An Android phone whose native side answers every action with `result`.
class Bridge : public testing::Test {
protected:
    // The handler reads `result` at each call, so a test can change the answer between two calls
    // of one bridge.
    Bridge()
    {
        device.os = "Linux 5.10 (Android)";
        device.nativeCode = [this](const QString &function, const QString &envelope) {
            EXPECT_EQ(function, "actionController");
            sent.append(envelope);
            return result;
        };
    }

    /// The registry outlives a test, and must not keep callbacks into it.
    ~Bridge() override
    {
        // Ids end in the clock's milliseconds: 0 where a test leaves the clock alone, 42 where it
        // advances by that much. The callbacks from `noteAs` hold a pointer to the fixture, so one
        // left behind would dangle in the next test.
        for (const char *cbid : {"helloWorldAsync0", "helloWorldAsync42", "gallery0", "gallery42"}) {
            CallbackMgmt::add(cbid, {});
            CallbackMgmt::remove(cbid);
        }
    }

    // The callback copies the name and appends it with the reply's "n" to `replies`, so one list
    // shows who was called, with what and in which order.
    CommonExtension::Callback noteAs(const QString &name)
    {
        return [=, this](const QJsonObject &reply) { replies.append(name + reply["n"].toString()); };
    }

    ManualClock clock;
    FakeDevice device;
    QVariant result;
    QStringList sent;
    QStringList replies;
};

} // namespace

TEST_F(Bridge, SendsEachActionInItsEnvelope)
{
    // Gives the callback ids below their ending 42.
    clock.advance(42ms);
    CommonExtension bridge;
    bridge.helloWorld("hi");
    bridge.helloWorldAsync("hi", noteAs(""));
    bridge.getProcessorArchitecture();
    bridge.getDeviceID();
    bridge.getKeyboardHeight();
    bridge.openAppByDefaultLauncher("f");
    bridge.calculateCRC32("f");
    bridge.shareFile("f");
    bridge.copyFileToiOSGalleryAsync("f", "a", "m", noteAs(""));
    bridge.copyFileToAndroidGalleryAsync("f", "a", "m", noteAs(""));
    bridge.startupWebServer("p", 80);
    bridge.stopWebServer();

    // The parameters stand in alphabetical order, as `QJsonObject` sorts its keys, whatever order
    // the arguments have.
    const auto envelope = [](const QString &action, const QString &params) {
        return QString(R"({"action":"%1","params":{%2}})").arg(action, params);
    };
    // Both gallery actions build their id from the same word, so two calls within one millisecond
    // share an id.
    const QString gallery = R"("album":"a","cbid":"gallery42","filename":"f","mediatype":"m")";
    EXPECT_THAT(
        sent,
        ElementsAre(envelope("helloWorld", R"("msg":"hi")"),
                    envelope("helloWorldAsync", R"("cbid":"helloWorldAsync42","msg":"hi")"),
                    envelope("getProcessorArchitecture", R"("abc":"")"), envelope("getDeviceID", ""),
                    envelope("getKeyboardHeight", ""), envelope("openAppByDefaultLauncher", R"("filename":"f")"),
                    envelope("calculateCRC32", R"("filename":"f")"), envelope("shareFile", R"("filename":"f")"),
                    envelope("copyFileToiOSGalleryAsync", gallery), envelope("copyFileToAndroidGalleryAsync", gallery),
                    envelope("startupWebServer", R"("cbid":"startupWebServer42","path":"p","port":80)"),
                    envelope("stopWebServer", R"("cbid":"stopWebServer42")")));
}

TEST_F(Bridge, EachActionReadsTheResultItsOwnWay)
{
    struct Case {
        QVariant result;
        QString deviceID;
        std::optional<QString> architecture;
        int height;
        bool shared;
    };
    // The device id is the result as text, untrimmed. The architecture needs a JSON object with a
    // "result". The height is cut to a whole number, 216.9 to 216, and is 0 for what is no number.
    // Sharing gives a value only for a text, so the number 300 counts as none.
    const Case cases[] = {
        {{}, "", {}, 0, false},
        {" Ab ", " Ab ", {}, 0, true},
        {"216.9", "216.9", {}, 216, true},
        {300, "300", {}, 300, false},
        {"null", "null", {}, 0, true},
        {"{}", "{}", {}, 0, true},
        {R"({"result":"arm64"})", R"({"result":"arm64"})", "arm64", 0, true},
        {R"({"result":4294967295})", R"({"result":4294967295})", "4294967295", 0, true},
    };
    CommonExtension bridge;
    for (const Case &expected : cases) {
        SCOPED_TRACE(expected.deviceID);
        result = expected.result;
        EXPECT_EQ(bridge.getDeviceID(), expected.deviceID);
        EXPECT_EQ(bridge.getProcessorArchitecture(), expected.architecture);
        EXPECT_EQ(bridge.getKeyboardHeight(), expected.height);
        EXPECT_EQ(bridge.shareFile("f").has_value(), expected.shared);
    }
}

TEST_F(Bridge, FallsBackOnWindowsAndWithoutAnExtension)
{
    // An answer that would show up as an architecture if either bridge asked for it.
    result = R"({"result":"arm64"})";
    device.os = "WINDOWS 10";
    CommonExtension onWindows;
    device.os = "Linux";
    device.nativeCode = nullptr;
    CommonExtension withoutExtension;

    for (CommonExtension *bridge : {&onWindows, &withoutExtension}) {
        EXPECT_EQ(bridge->getDeviceID(), "");
        EXPECT_EQ(bridge->getProcessorArchitecture(), std::nullopt);
        // Here sharing gives an empty text, not the missing value that a result of another type
        // gives on Android.
        EXPECT_EQ(bridge->shareFile("f"), QString());
        bridge->helloWorldAsync("hi", noteAs(""));
        // No callback may be registered, as no reply could ever come to remove it.
        EXPECT_FALSE(CallbackMgmt::get("helloWorldAsync0"));
        EXPECT_FALSE(bridge->addEventListener([](auto, auto) {}));
        EXPECT_FALSE(bridge->dispatchEvent("", "{}") || bridge->willTrigger());
    }
    EXPECT_THAT(sent, ElementsAre());
}

TEST_F(Bridge, IosIsAskedForItsIdButNotItsArchitectureOrAChecksum)
{
    result = R"({"result":"arm64"})";
    // The system is recognised by either device name and in capitals too.
    for (const char *os : {"iPhone OS 17", "IPAD7,5"}) {
        device.os = os;
        CommonExtension bridge;
        EXPECT_EQ(bridge.getProcessorArchitecture(), std::nullopt);
        EXPECT_EQ(bridge.calculateCRC32("f"), std::nullopt);
        bridge.getDeviceID();
        // Of the three calls only the device id reaches the native side. The exchange also empties
        // the list for the next system.
        EXPECT_EQ(std::exchange(sent, {}).size(), 1);
    }
}

TEST_F(Bridge, RoutesRepliesByCallbackId)
{
    // Replies arrive through `other` although `bridge` registered the callbacks, which shows that
    // the registry belongs to no single bridge.
    CommonExtension bridge, other;
    // The clock stands at 0, so both calls use the id gallery0 and the second callback replaces
    // the first.
    bridge.copyFileToiOSGalleryAsync("f", "a", "m", noteAs("replaced"));
    bridge.copyFileToAndroidGalleryAsync("f", "a", "m", noteAs("always"));
    CallbackMgmt::add("once", noteAs("once"));
    EXPECT_EQ(CallbackMgmt::printList(), "\n----------\n1-->gallery0\n2-->once\n\n----------\n");

    // Texts that are no JSON object and unknown ids are passed over. A callback added without
    // further arguments goes after its first reply, so "2" is lost, while the gallery's stays and
    // gets both "3" and "4".
    for (const char *level :
         {"", "junk", "[1]", R"({"cbid":"unknown"})", R"({"cbid":"once","n":"1"})", R"({"cbid":"once","n":"2"})",
          R"({"cbid":"gallery0","n":"3"})", R"({"cbid":"gallery0","n":"4"})"})
        other.dispatchEvent("code", level);
    EXPECT_THAT(replies, ElementsAre("once1", "always3", "always4"));
}
