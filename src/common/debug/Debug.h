#pragma once

#include "common/utils/Service.h"

#include <QPointer>
#include <QVariant>

#include <memory>
#include <typeinfo>

class QJSValue;
class QQuickItem;
class TraceConsole;

/// A developer's console that lies over the game. To see the traces, build a `Debug` and add its pane to an item;
/// the game itself builds none, so its traces go nowhere.
class Debug : public Service<Debug> {
public:
    Debug();
    ~Debug();

    /// Appends "Class→a,b" to the console, if one is set up. `source` is the tracing object, or a pointer to it.
    template <class Source, class... Rest>
    static void trace(const Source &source, const Rest &...rest)
    {
        if (!exists()) return;
        if constexpr (std::is_pointer_v<Source>)
            instance().traceValues(source ? typeid(*source) : typeid(nullptr), {QVariant(rest)...});
        else
            instance().traceValues(typeid(source), {QVariant(rest)...});
    }
    /// Appends where an error of the QML engine was raised.
    static void traceErrorCatch(const QJSValue &error);
    /// The name of the calling function.
    static QString getFunctionName(const char *caller = __builtin_FUNCTION()) { return caller; }

    /// Puts the console into `target`, and sets it up once that is in a window. One that is showing already moves
    /// only with `isForce`.
    bool addPaneTo(QQuickItem *target, bool isForce = false);
    /// Sets the console up, to collect traces until it is shown in `target`; false if it has ever been set up.
    bool createMobilePane(QQuickItem *target);
    /// Shows the console in the last target given.
    bool showMobilePane();
    /// Takes the console away. It keeps its text and goes on collecting.
    bool hideMobilePane();

    /// The handles' side is twice `touchWidth` times `touchPerc`. Sizes too small to work with are raised.
    void setSize(double width = 200, double height = 100, double touchWidth = 200, double touchPerc = 0.1,
                 int fontsize = 16);
    void setXY(double locX, double locY);

private:
    void traceValues(const std::type_info &source, const QVariantList &values);

    void moveTo(QQuickItem *parent);
    void onWindowChanged();
    void setUp();
    bool isOnStage() const;

    std::unique_ptr<TraceConsole> _console;
    QPointer<QQuickItem> _rootStage;
    bool _wasSetUp = false;
    bool _setUpOnStage = false;
    /// While set, leaving the window is our own doing and no reason to tear down.
    bool _moving = false;
};
