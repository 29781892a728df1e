#include "lexorin/page/LoginForm.h"

#include <QRegularExpression>

bool LoginForm::isValidAccount(const QString &account)
{
    static const QRegularExpression address(R"(^[\w.-]+@\w[\w.-]+\.[\w.-]*[a-z][a-z]$)",
                                            QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression name(R"(^[a-zA-Z]\w{5,19}$)");
    return address.match(account).hasMatch() || name.match(account).hasMatch();
}

bool LoginForm::isValidPassword(const QString &password)
{
    static const QRegularExpression pattern("^([a-zA-Z0-9]{6,20})$");
    return pattern.match(password).hasMatch();
}
