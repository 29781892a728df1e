/*
 * Drives the storage permission check through its alerts on a real stage, with the system's part
 * played by a fake. A run passes at once or shows an explanation; tapping that makes the system
 * ask, and a refusal brings a second alert that offers the settings. The tests tap buttons by
 * name, give the system's answer, and read the alert's title and the results collected by run().
 */
#include "lexorin/util/CheckPermissionByAne.h"
#include "lexorin/ini/AppConfig.h"
#include "lexorin/lang/LangSet.h"
#include "platform/display/asset/AssetManager.h"
#include "support/FakeDevice.h"
#include "support/ManualClock.h"
#include "support/Player.h"
#include "support/Printers.h"

using testing::ElementsAre;
using State = Permissions::State;
using System = Permissions::System;

namespace {

class PermissionFlow : public testing::Test {
protected:
    PermissionFlow()
    {
        system.os = System::Android;
        // The scale follows the width of the window: 540 / 320 = 1.6875.
        config.setFixedGlobalDiffScale(stage.window().width() / 320.0);
        assets.enqueue(config.appDir() + "/asset/COMMON/COMMON-0_4x.xml");
        assets.loadQueue([](double) {});
        clock.advance(0ms);
        stage.window().show();
        // A QML warning fails the test that is running, so a broken binding in an alert does not
        // go unnoticed.
        QObject::connect(&stage.engine(), &QQmlEngine::warnings,
                         [](const QList<QQmlError> &errors) { ADD_FAILURE() << errors.first().toString(); });
    }

    void run(bool isModal = false)
    {
        // Each result is kept as the outcome and the code, such as "failed:cancelProcess", so one
        // list shows both the number and the order of the callbacks.
        flow.run([this](bool passed, const QString &code) { results << (passed ? "passed:" : "failed:") + code; },
                 isModal);
    }

    static QString title()
    {
        const QQuickItem *label = Player::find("title");
        return label ? label->property("text").toString() : "no alert";
    }

    static void tap(const QString &name)
    {
        const QQuickItem *button = Player::find(name);
        // ASSERT_TRUE leaves only this function: the test itself goes on after a button that was
        // not found.
        ASSERT_TRUE(button) << name;
        Player::tapAt(Player::placeOf(*button).center());
    }

    ManualClock clock;
    FakeDevice device;
    FakePermissions &system = device.permissions();
    LangSet lang;
    AppConfig config{Settings()};
    AssetManager assets;
    Stage stage{{540, 400}}; // Too low for the longer alert.
    CheckPermissionByAne flow;
    QStringList results;
};

} // namespace

TEST_F(PermissionFlow, PassesAtOnceUnlessAndroidLacksStorage)
{
    for (const auto &[os, storage] :
         {std::pair{System::Other, State::Denied}, {System::Ios, State::Denied}, {System::Android, State::Granted}}) {
        system.os = os;
        system.states[Permissions::Kind::Storage] = storage;
        run();
        // A run without a callback must pass too, and adds nothing to the results.
        flow.run();
        EXPECT_THAT(std::exchange(results, {}), ElementsAre("passed:"));
        EXPECT_EQ(title(), "no alert");
    }
    // Passing without a question does not set this; in the next test a granted request does.
    EXPECT_FALSE(flow.isCheckPass());
}

TEST_F(PermissionFlow, ExplainsBeforeTheSystemAsks)
{
    run();
    EXPECT_EQ(title(), "檢查必要權限許可");
    EXPECT_FALSE(Player::find("button:1"));
    EXPECT_FALSE(system.isAsking());

    tap("button:0");
    // A run that comes while the system is asking opens no second alert, and the two runs give one
    // result between them.
    run();
    EXPECT_EQ(title(), "no alert");
    system.answer(State::Granted);
    EXPECT_THAT(results, ElementsAre("passed:"));
    EXPECT_TRUE(flow.isCheckPass());
}

TEST_F(PermissionFlow, RefusalOffersTheSettingsAndItsCodeOutlastsTheRun)
{
    // settingsOpened adds up over both rounds, so the button that leaves it at 0 has to come
    // first.
    for (const auto &[button, settingsOpened] : {std::pair{"button:1", 0}, {"button:0", 1}}) {
        run();
        tap("button:0");
        system.answer(State::Denied);
        EXPECT_EQ(title(), "已確認\"儲存空間\"授權失敗");
        tap(button);
        EXPECT_EQ(system.settingsOpened, settingsOpened);
        EXPECT_EQ(title(), "no alert");
    }
    run();
    // Granted while the explanation is open, so the tap passes without a question to the system.
    // The code of the earlier refusal is still reported with the pass.
    system.states[Permissions::Kind::Storage] = State::Granted;
    tap("button:0");
    EXPECT_FALSE(system.isAsking());
    EXPECT_THAT(results, ElementsAre("failed:cancelProcess", "failed:cancelProcess", "passed:cancelProcess"));
}

TEST_F(PermissionFlow, AlertsFitTheStageAndBlockItOnlyWhenModal)
{
    for (const bool isModal : {false, true}) {
        run(isModal);
        tap("button:0");
        // An answer of Unknown leads to the second alert just as a refusal does.
        system.answer(State::Unknown);
        EXPECT_EQ(stage.layer(Stage::Layer::Screens).isEnabled(), !isModal);
        const QRect panel = Player::placeOf(*Player::find("panel"));
        EXPECT_LE(panel.width(), 0.9 * 540);
        // The longer alert would not fit, so its panel is held to 0.9 of the stage: 360 of 400,
        // give or take a pixel.
        EXPECT_NEAR(panel.height(), 0.9 * 400, 1);
        tap("button:1");
    }
    EXPECT_TRUE(stage.layer(Stage::Layer::Screens).isEnabled());
}
