/*
 * Checks how the settings file is read and what AppConfig makes of it together with the device.
 * The first group writes small ini files and looks at the parsed values, or at the error for a bad
 * one. The second builds an AppConfig over a fake device and checks the description sent to the
 * server, the paths of a book's files and the `.nomedia` marker.
 */
#include "lexorin/ini/AppConfig.h"
#include "lexorin/lang/LangSet.h"
#include "support/FakeDevice.h"
#include "support/Files.h"
#include "support/Printers.h"

using testing::HasSubstr;

namespace {

struct SettingsFile : testing::Test {
    // Every call writes a new file, `1.ini`, `2.ini` and so on, in one temporary folder that lasts
    // for the test.
    Settings read(const QByteArray &content)
    {
        const QString path = folder.filePath(QString::number(++count) + ".ini");
        writeFile(path, content);
        return Settings::read(path);
    }

    // The key holds a comma, an equals sign and a plus on purpose: the value is everything after
    // the first equals sign and must come back unaltered.
    static inline const QByteArray REQUIRED = "restfulIP=http://127.0.0.1:8086/api\nsigningKey=k3y,=+\n";
    QTemporaryDir folder;
    int count = 0;
};

TEST_F(SettingsFile, NeedsOnlyTheServerAndTheKey)
{
    const Settings least = read(REQUIRED);
    // A closing slash is added to the server address when it is lacking; the website address below
    // is left as written.
    EXPECT_EQ(least.restfulIP, "http://127.0.0.1:8086/api/");
    EXPECT_EQ(least.signingKey, "k3y,=+");
    EXPECT_EQ(least.storageDir, "");
    EXPECT_FALSE(least.windowSize);

    const Settings full = read(REQUIRED + "socialURL=https://a.example/x?y=1\nwebsiteURL=http://b.example\n"
                                          "storageDir=學生 資料\nwindowSize=540x960\n");
    EXPECT_EQ(full.socialURL, "https://a.example/x?y=1");
    EXPECT_EQ(full.websiteURL, "http://b.example");
    // A relative folder counts from the place of the ini file, not from the working directory.
    EXPECT_EQ(full.storageDir, folder.filePath("學生 資料"));
    EXPECT_TRUE(full.windowSize == QSize(540, 960));
}

// The message must name the setting, or the file if that is absent, and must fit on one line.
TEST_F(SettingsFile, ABadSettingIsNamedInOneLine)
{
    const auto names = [](const char *key) {
        return testing::ThrowsMessage<SettingsError>(testing::AllOf(HasSubstr(key), testing::Not(HasSubstr("\n"))));
    };
    const std::pair<QByteArray, const char *> cases[] = {
        {"signingKey=k\n", "restfulIP"},
        {"signingKey=k\nrestfulIP=school:8086/api/\n", "restfulIP"},
        {"restfulIP=http://school/\nsigningKey=\n", "signingKey"},
        {REQUIRED + "socialURL=file:///etc/passwd\n", "socialURL"},
        {REQUIRED + "websiteURL=www.example.com\n", "websiteURL"},
        {REQUIRED + "windowSize=0x960\n", "windowSize"},
        {REQUIRED + "windowSize=large\n", "windowSize"},
        {REQUIRED + "storageDir=1.ini/below\n", "storageDir"},
    };
    for (const auto &bad : cases)
        EXPECT_THAT([&] { read(bad.first); }, names(bad.second));
    EXPECT_THAT([&] { Settings::read(folder.filePath("absent.ini")); }, names("absent.ini"));
}

struct Config : testing::Test {
    FakeDevice device;
    LangSet texts;
};

TEST_F(Config, DescribesTheDeviceToTheServer)
{
    // Answers the device ID as bare text and other questions as JSON with a `result`, so both
    // forms of reply are covered.
    const FakeDevice::NativeCode phone = [](const QString &, const QString &envelope) {
        return envelope.contains("getDeviceID") ? "id-42" : R"({"result": "x86"})";
    };
    const struct {
        const char *system;
        FakeDevice::NativeCode nativeCode;
        const char *os;
        const char *deviceID;
    } cases[] = {{"Linux", {}, "android(arm)", "TestWindowX64"},
                 {"Linux", phone, "android(x86)", "id-42"},
                 {"OS 17 iPad13,1", phone, "ios", "id-42"}};
    for (const auto &expected : cases) {
        device.os = expected.system;
        device.nativeCode = expected.nativeCode;
        // Built anew for each case, after the fake device has been changed.
        const AppConfig config({});
        EXPECT_EQ(config.os(), expected.os);
        EXPECT_EQ(config.deviceID(), expected.deviceID);
        EXPECT_EQ(config.versionText(), "Version:1.0.0");
    }
}

// A path may climb as long as it ends inside the book: from `U2/png`, two steps up reach `Book3`,
// while three reach its parent and give an empty string. Level and unit are checked like the file
// name. `%20` is part of a name and is not decoded.
TEST_F(Config, PathsStayInsideTheBook)
{
    const AppConfig config({});
    const QString book = device.defaultStorageDir().filePath("lexorindata/Book3");
    EXPECT_EQ(config.parseMP3Path("3", "2", "ice cream%20冰.mp3"), book + "/U2/mp3/ice cream%20冰.mp3");
    EXPECT_EQ(config.parsePNGPath("3", "2", "../../U1/png/a.png"), book + "/U1/png/a.png");
    EXPECT_EQ(config.parseJSONPath("3", "LevelSet.json"), book + "/JSON/LevelSet.json");

    EXPECT_EQ(config.parsePNGPath("3", "2", "../../../Book31/a.png"), "");
    EXPECT_EQ(config.parsePNGPath("3", "2/../..", "a.png"), "");
    EXPECT_EQ(config.parseMP3Path("3/../..", "2", "a.mp3"), "");
    EXPECT_EQ(config.tableDir("3/.."), "");
}

TEST_F(Config, NoMediaMarkerIsMadeOnceAndThenLeftAlone)
{
    const AppConfig config({});
    config.checkNoMediaFileExist();
    EXPECT_EQ(filesIn(config.storageDir()), FileContents({{"lexorindata/.nomedia", ""}}));
    // Different content shows whether the second call writes the file again.
    writeFile(config.dataDir() + "/.nomedia", "kept");
    config.checkNoMediaFileExist();
    EXPECT_EQ(readFile(config.dataDir() + "/.nomedia"), "kept");
}

} // namespace
