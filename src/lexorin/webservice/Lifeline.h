#pragma once

#include <QtGlobal>

#include <memory>

/// Ties callbacks that a longer-lived service keeps to the object that handed them out, which holds this as a member.
class Lifeline {
public:
    Lifeline() = default;
    Q_DISABLE_COPY_MOVE(Lifeline)

    /// `call`, except that it does nothing once the line is cut or destroyed.
    template <class Call>
    auto guard(Call call) const
    {
        return [line = std::weak_ptr(_line), call = std::move(call)](const auto &...arguments) {
            if (!line.expired()) call(arguments...);
        };
    }

    /// Disarms the callbacks handed out so far.
    void cut() { _line = std::make_shared<bool>(); }

private:
    std::shared_ptr<bool> _line = std::make_shared<bool>();
};
