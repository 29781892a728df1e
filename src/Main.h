#pragma once

#include "lexorin/LexorinApp.h"
#include "lexorin/file/DownloadZipManager.h"
#include "lexorin/file/QueueDownload.h"
#include "lexorin/ini/AppConfig.h"
#include "lexorin/ini/SOManager.h"
#include "lexorin/ini/UsageTimeClock.h"
#include "lexorin/lang/LangSet.h"
#include "lexorin/resource/AssetHolder.h"
#include "lexorin/resource/QuestionResManager.h"
#include "lexorin/resource/SoundResManager.h"
#include "lexorin/webservice/GameDataUpload.h"
#include "lexorin/webservice/WeeklyTableUpdate.h"

/// The whole game: building it opens the window and starts it, destroying it ends every service.
/// The platform must outlive it: a `Clock`, `Random`, `Device`, `SecretStore`, `Http` and `AudioOutput`.
class Main {
public:
    Main(const Settings &settings, QSize stageSize);

private:
    void followApplicationState(Qt::ApplicationState state);
    void updateActivity();
    void triggerDeactivateHandler();
    void triggerActivateHandler();

    // Each may use those above it.
    LangSet _lang;
    AppConfig _config;
    SOManager _store;
    Stage _stage;
    SoundResManager _sounds;
    AssetHolder _assets;
    QuestionResManager _quizAssets;
    QueueDownload _downloads;
    DownloadZipManager _installer;
    GameDataUpload _upload;
    WeeklyTableUpdate _weekly;
    UsageTimeClock _usageClock;
    std::optional<LexorinApp> _root;

    bool _isSuspended = false;
    bool _isActive = true;
    Timer _renderingStop;
};
