#include "common/utils/AssertUtil.h"

#include <QRegularExpression>

QString AssertUtil::pluckStackTrace(const QString &str)
{
    // A frame reads "accept@qrc:/qml/Pages/LoginView.qml:12"; all but the file's name may be missing.
    static const QRegularExpression frame(R"((?m)^([^@\n]*)@(?:(.*)/)?([^/:\n]+)\.\w+(?::(\d+))?$)");
    const auto match = frame.match(str);
    if (!match.hasMatch()) return NO_STACK_TRACE;
    return QStringList{match.captured(2), match.captured(3), match.captured(1), match.captured(4)}.join(',');
}
