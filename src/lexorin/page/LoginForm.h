#pragma once

#include <QString>

/// What may be typed on the log-in screen.
namespace LoginForm {

/// A letter and 5 to 19 more word characters, or an e-mail address.
bool isValidAccount(const QString &account);
/// 6 to 20 letters and digits.
bool isValidPassword(const QString &password);

} // namespace LoginForm
