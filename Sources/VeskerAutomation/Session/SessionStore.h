#pragma once

#include <QObject>

#include <functional>

// Base of the stores that hold one part of the session. Every user edit of a store ends with
// reportChange(), which runs the onChange callback (set by the session controller to mark the
// session as changed). Loading a session never reports.
class SessionStore : public QObject {
public:
    using Callback = std::function<void()>;

    explicit SessionStore(QObject* parent = nullptr) : QObject(parent) {}

    const Callback& onChange() const { return onChange_; }
    void setOnChange(Callback callback) { onChange_ = std::move(callback); }

    // Runs onChange when it is set. Views that write a store's fields directly call it after
    // every write, also when the value did not change.
    void reportChange() const
    {
        if (onChange_)
            onChange_();
    }

private:
    Callback onChange_;
};
