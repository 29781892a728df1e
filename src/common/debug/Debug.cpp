#include "common/debug/Debug.h"

#include "common/debug/TraceConsole.h"
#include "common/utils/AssertUtil.h"
#include "common/utils/Value.h"

#include <QQuickWindow>
#include <QScopeGuard>
#include <QScopedValueRollback>

#include <cstdlib>
#include <cxxabi.h>

namespace {

QString className(const std::type_info &type)
{
    char *name = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const auto release = qScopeGuard([name] { std::free(name); });
    return name ? name : type.name();
}

} // namespace

Debug::Debug() : _console(std::make_unique<TraceConsole>())
{
    QObject::connect(_console.get(), &TraceConsole::closeRequested, [this] { hideMobilePane(); });
    QObject::connect(&_console->view(), &QQuickItem::windowChanged, [this] { onWindowChanged(); });
}

Debug::~Debug()
{
    moveTo(nullptr);
}

void Debug::traceErrorCatch(const QJSValue &error)
{
    if (!exists()) return;
    instance()._console->append("[ERROR]:" + AssertUtil::pluckStackTrace(error.property("stack").toString()));
}

bool Debug::addPaneTo(QQuickItem *target, bool isForce)
{
    _rootStage = target;
    if (!isOnStage())
        _setUpOnStage = true;
    else if (!isForce)
        return false;
    return showMobilePane();
}

bool Debug::createMobilePane(QQuickItem *target)
{
    _rootStage = target;
    if (_wasSetUp) return false;
    setUp();
    return true;
}

bool Debug::showMobilePane()
{
    if (!_rootStage) return false;
    moveTo(_rootStage);
    return true;
}

bool Debug::hideMobilePane()
{
    if (!isOnStage()) return false;
    moveTo(nullptr);
    return true;
}

void Debug::setSize(double width, double height, double touchWidth, double touchPerc, int fontsize)
{
    _console->setSize(width, height, touchWidth, touchPerc, fontsize);
}

void Debug::setXY(double locX, double locY)
{
    if (_console->debugMode()) _console->view().setPosition({locX, locY});
}

void Debug::traceValues(const std::type_info &source, const QVariantList &values)
{
    _console->append(className(source) + "→" + Value::text(values));
}

void Debug::moveTo(QQuickItem *parent)
{
    const QScopedValueRollback moving(_moving, true);
    _console->view().setParentItem(parent);
}

void Debug::onWindowChanged()
{
    if (isOnStage() && _setUpOnStage)
        setUp();
    else if (!isOnStage() && !_moving)
        _console->setDebugMode(false);
}

void Debug::setUp()
{
    _wasSetUp = true;
    _setUpOnStage = false;
    _console->setDebugMode(true);
}

bool Debug::isOnStage() const
{
    return _console->view().window() != nullptr;
}
