#pragma once

#include <QtGlobal>

#include <typeinfo>

/// Gives `T` its `instance()` accessor without making it immortal: whoever builds the one `T` owns it, and once
/// that is destroyed another may be built. This is what lets one test process restart the game.
template <class T>
class Service {
public:
    static T &instance()
    {
        if (!s_instance) qFatal("%s is used outside its lifetime", typeid(T).name());
        return static_cast<T &>(*s_instance);
    }

    static bool exists() { return s_instance != nullptr; }

    Service(const Service &) = delete;
    Service &operator=(const Service &) = delete;

protected:
    Service()
    {
        if (s_instance) qFatal(" please call getInstance()");
        s_instance = this;
    }
    ~Service() { s_instance = nullptr; }

private:
    static inline Service *s_instance = nullptr;
};
