#pragma once

#include "lexorin/file/BookImporter.h"
#include "lexorin/page/Screen.h"
#include "lexorin/page/Splash.h"
#include "lexorin/popview/SharedPopUps.h"
#include "platform/display/asset/AssetManager.h"
#include <QPointer>

/// The root. It shows one screen at a time and decides, for each action of a screen, what comes next, which music
/// plays and what is stored.
class LexorinApp : public QObject {
    Q_OBJECT
public:
    /// Shows the splash.
    explicit LexorinApp(AssetHolder &main);
    ~LexorinApp() override;

    void setLoadingProgress(double prec);
    /// Once the log-in phase is loaded: equips the pop-ups and replaces the splash with the log-in screen.
    void start();

    /// In the background a quiz is paused, a word card's recording holds and no time of use is counted. The quiz
    /// waits for the pupil afterwards; the recording plays on by itself.
    void setInBackground(bool inBackground);

private:
    using Handler = void (LexorinApp::*)(const ScreenAction &);

    template <class NextScreen>
    void show(Handler handler);
    void controlLogin();
    void controlBookMenu();
    void controlLevelMenu();
    void controlLibrary();

    void triggerLoginActionHandler(const ScreenAction &action);
    void triggerBookMenuActionHandler(const ScreenAction &action);
    void triggerLevelMenuActionHandler(const ScreenAction &action);
    void triggerBreakThroughActionHandler(const ScreenAction &action);
    /// For the trophy schedule and the weekly board, which only lead back.
    void triggerBoardActionHandler(const ScreenAction &action);
    void triggerLibraryActionHandler(const ScreenAction &action);
    void triggerVocabularyMenuActionHandler(const ScreenAction &action);
    void triggerEvaluationActionHandler(const ScreenAction &action);

    void checkUserData(const QString &account, const QString &pw, const RemoteData &remoteData);
    void callIntroBookMenu();

    void loadQuestionAssets(int level);
    void controlEvaluation();
    void pauseEvaluation();

    void logOut();
    /// The forced logout, when the school turns the pupil away. It leaves the log-in screen without music.
    void callLogoutFromRESTFul() { logOut(); }
    bool isCanBeShowWeeklyPop() const;
    void refreshWeeklyTable();

    AssetHolder &_main;
    std::optional<Splash> _splash;
    std::optional<SharedPopUps> _popUps;
    Timer _warmUpDelay;
    /// A child of the root, like the closed screens that wait to be deleted.
    Screen *_screen = nullptr;
    BookImporter _importer;
    bool _isStartingLevel = false;
    Timer _quizDelay;
    bool _inBackground = false;
    int _quizLevel = 0;
    /// The sheets that each kind of screen showed when it last closed, and those kept for the screen to come.
    std::map<QString, AssetManager::Sheets> _shownSheets;
    AssetManager::Keep _returnSheets;
};
