#include "lexorin/ini/SOManager.h"

#include "lexorin/ini/store/StoreFile.h"
#include "platform/secrets/SecretStore.h"

#include <QDir>
#include <QPointer>

namespace {

constexpr Millis WAIT_AFTER_FAILED_WRITE = 5s;

template <class Key, class Record>
const Record &recordOrFresh(const std::map<Key, Record> &records, const Key &key)
{
    static const Record fresh;
    const auto found = records.find(key);
    return found == records.end() ? fresh : found->second;
}

} // namespace

SOManager::SOManager(const QString &folder)
    : _file(std::make_unique<StoreFile>(filePath(folder))), _root(_file->tree()),
      // One secret for each store, so that a password never goes to another school's server.
      _secretKey("password for " + QDir(folder).absolutePath()), _keptLogin(_root.preference.account, {})
{
    recallPassword();
}

SOManager::~SOManager() = default;

QString SOManager::filePath(const QString &folder)
{
    return QDir(folder).absoluteFilePath("HalbrookLexorin.sqlite");
}

void SOManager::update()
{
    _file->save(_root);
    // No other change may come: a pupil who leaves the game to make room on the disk stops the usage clock too.
    if (_file->isFailing()) _nextAttempt.start(WAIT_AFTER_FAILED_WRITE, [this] { update(); });
    keepPassword();
}

void SOManager::clear()
{
    const Preference last = std::exchange(_root, {}).preference;
    _root.preference.account = last.account;
    _root.preference.password = last.password;
    _file->wipe();
    update();
}

void SOManager::checkSchema(const QString &version)
{
    if (_root.dbVersion == version) return;
    clear();
    _root.dbVersion = version;
    update();
}

WaitUpload &SOManager::ensureWaitUpload(const QString &name)
{
    ensureAccount(name);
    return _root.waitUpload[name];
}

const AccountSO &SOManager::currentAccount() const
{
    return recordOrFresh(_root.preference.accounts, _root.preference.account);
}

const WaitUpload &SOManager::currentWaitUpload() const
{
    return recordOrFresh(_root.waitUpload, _root.preference.account);
}

const LearnData &SOManager::selectedLearnData() const
{
    return recordOrFresh(currentAccount().learnData, currentAccount().selectedBookID);
}

const BookData &SOManager::selectedBook() const
{
    return book(currentAccount().selectedBookID);
}

const BookData &SOManager::book(int id) const
{
    return recordOrFresh(withBooks().bookData, id);
}

LearnData &SOManager::editSelectedLearnData()
{
    AccountSO &account = editCurrentAccount();
    return account.learnData[account.selectedBookID];
}

WeekTable *SOManager::weekTable(const QString &account)
{
    const auto found = _root.preference.accounts.find(account);
    return found != _root.preference.accounts.end() && found->second.weektable ? &*found->second.weektable : nullptr;
}

StoreRoot &SOManager::withBooks() const
{
    _file->readBooks(_root);
    return _root;
}

void SOManager::recallPassword()
{
    if (_root.preference.account.isEmpty()) return;
    if (!_root.setting.rememberPW) {
        // The log-in screen is about to blank it, and cannot blank what has not arrived.
        SecretStore::instance().write(_secretKey, {});
        return;
    }
    SecretStore::instance().read(_secretKey, [this, alive = QPointer(this)](const QString &password) {
        if (!alive || _isLoginEdited) return;
        _root.preference.password = _keptLogin.second = password;
        emit passwordRecalled();
    });
}

void SOManager::keepPassword()
{
    // A new account name counts too: a password that has not arrived yet must not come to stand beside it.
    const std::pair login(_root.preference.account, _root.preference.password);
    if (login == _keptLogin) return;
    _keptLogin = login;
    _isLoginEdited = true;
    SecretStore::instance().write(_secretKey, login.second);
}
