#pragma once

#include "common/utils/Service.h"
#include "lexorin/ini/StoreRoot.h"
#include "platform/clock/Timer.h"

#include <QObject>

#include <memory>

class StoreFile;

/// The local store. Take a live record, edit it in place, then call `update`.
/// Needs a `SecretStore`, and a `Clock` once a write fails.
class SOManager : public QObject, public Service<SOManager> {
    Q_OBJECT
public:
    /// Opens the store in `folder`. The first write creates both when they are missing.
    explicit SOManager(const QString &folder);
    ~SOManager() override;

    static QString filePath(const QString &folder);

    StoreRoot &root() { return withBooks(); }
    Preference &preference() { return _root.preference; }
    Setting &setting() { return _root.setting; }
    std::map<QString, WaitUpload> &waitUpload() { return _root.waitUpload; }
    std::map<int, BookData> &bookData() { return withBooks().bookData; }
    QString dbVersion() const { return _root.dbVersion; }
    void setDbVersion(const QString &version) { _root.dbVersion = version; }

    /// Makes every change durable, all or nothing. A failed write is tried again until it succeeds.
    void update();
    /// Wipes everything but the last account name and its password.
    void clear();
    /// The start-up check: a store of another schema is cleared and stamped with `version`.
    void checkSchema(const QString &version);

    /// An account's records, both created when the device has not met the account.
    AccountSO &ensureAccount(const QString &name) { return _root.ensureAccount(name); }
    WaitUpload &ensureWaitUpload(const QString &name);

    /// For reading: a record that does not exist reads as a fresh one and is not created.
    const AccountSO &currentAccount() const;
    const WaitUpload &currentWaitUpload() const;
    const LearnData &selectedLearnData() const;
    const BookData &selectedBook() const;
    const BookData &book(int id) const;

    /// For writing: a record that does not exist is created.
    AccountSO &editCurrentAccount() { return ensureAccount(_root.preference.account); }
    WaitUpload &editCurrentWaitUpload() { return ensureWaitUpload(_root.preference.account); }
    LearnData &editSelectedLearnData();

    /// The live week table; null until the account's first weekly job has made it.
    WeekTable *weekTable(const QString &account);
    WeekTable *currentWeekTable() { return weekTable(_root.preference.account); }

signals:
    /// The key store, which the start-up does not wait for, has filled in `preference().password`.
    /// Not sent once the account or the password has been edited.
    void passwordRecalled();

private:
    StoreRoot &withBooks() const;
    void recallPassword();
    void keepPassword();

    std::unique_ptr<StoreFile> _file;
    /// Mutable because the books are read into it when first asked for.
    mutable StoreRoot _root;
    QString _secretKey;
    /// The account and the password that the key store is taken to hold for it.
    std::pair<QString, QString> _keptLogin;
    bool _isLoginEdited = false;
    Timer _nextAttempt;
};
