#include "Main.h"

#include "platform/device/Device.h"
#include "utils/ScreenSetup.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>

namespace {

/// The stage width at which the pop-ups' fonts have their nominal size.
constexpr double NOMINAL_STAGE_WIDTH = 320;
constexpr double PACKAGED_ASSET_SCALE = 4;
/// A short absence does not stop the rendering.
constexpr Millis RENDERING_STOP_DELAY = 1s;

/// An older version of the game kept the pixels of unshown pictures in files named so, which it left behind where it
/// was killed on a file system that has no unnamed files. Nothing reads them, and the disk is the pupil's.
void removeLeftPixelFiles(const QString &storageDir)
{
    for (const QFileInfo &left : QDir(storageDir).entryInfoList({"pixels-??????"}, QDir::Files | QDir::Hidden))
        QFile::remove(left.filePath());
}

} // namespace

Main::Main(const Settings &settings, QSize stageSize)
    : _config(settings), _store(_config.storageDir()), _stage(stageSize),
      _assets(ScreenSetup({PACKAGED_ASSET_SCALE}).assetScale())
{
    Device::instance().keepAwake();
    _store.checkSchema(AppConfig::dbVersion());
    removeLeftPixelFiles(_config.storageDir());
    DownloadZipManager::removeLeftovers();
    _config.setFixedGlobalDiffScale(stageSize.width() / NOMINAL_STAGE_WIDTH);

    // The load reports on the event loop, by when the root exists; started first, it runs beside the splash's set-up.
    _assets.loadLoginAssets([this](double progress) { _root->setLoadingProgress(progress); },
                            [this] { _root->start(); });
    _sounds.preloadAsset();
    _root.emplace(_assets);

    QQuickWindow &window = _stage.window();
    window.setTitle("Lexorin");
    window.setIcon(QIcon(":/builtin/splash-logo.png"));
    window.setMinimumSize(stageSize);
    window.setMaximumSize(stageSize);
    window.show();

    // The root is the context, so that nothing is delivered while the services beneath it end.
    QObject::connect(&window, &QWindow::visibilityChanged, &*_root, [this] { updateActivity(); });
    QObject::connect(qGuiApp, &QGuiApplication::applicationStateChanged, &*_root,
                     [this](Qt::ApplicationState state) { followApplicationState(state); });
}

// Merely losing the focus, which Qt calls inactive, is not the background.
void Main::followApplicationState(Qt::ApplicationState state)
{
    _isSuspended = state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden;
    updateActivity();
}

void Main::updateActivity()
{
    const QWindow::Visibility visibility = _stage.window().visibility();
    const bool isActive = !_isSuspended && visibility != QWindow::Hidden && visibility != QWindow::Minimized;
    if (std::exchange(_isActive, isActive) == isActive) return;
    isActive ? triggerActivateHandler() : triggerDeactivateHandler();
}

void Main::triggerDeactivateHandler()
{
    _sounds.processDeactivate();
    _root->setInBackground(true);
    _renderingStop.start(RENDERING_STOP_DELAY, [this] { _stage.setRenderingSuspended(true); });
}

void Main::triggerActivateHandler()
{
    _renderingStop.stop();
    _stage.setRenderingSuspended(false);
    _root->setInBackground(false);
    _sounds.processActivate();
}
