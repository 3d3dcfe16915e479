#pragma once

#include "VeskerAutomation/ManualSettings/ManualChannelSettingsBox.h"

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <utility>

// How every console control reaches the value it shows: a getter, a setter and the change
// signal to follow. A control reads through the getter when it paints, writes through the
// setter on every step of a gesture (it never rounds or clamps what the model holds; only its
// own gesture bounds what it writes), and repaints when the followed signal fires. A binding
// without a setter makes a display; an empty binding shows the type's default and writes
// nothing.
//
// Bindings hold their model objects through QPointer: once the object is gone the getter gives
// T{}, writes are dropped and nothing is followed.
//
//   // A knob on a manual-settings field that marks the session as changed after each write:
//   knob->bindValue(ControlBinding<double>::field(box, &ManualChannelSettings::micTrim)
//                       .then([store] { store->reportChange(); }));
//   // A switch on a QObject property (getter, setter, signal):
//   mute->bindIsOn(ControlBinding<bool>::property(channel, &ChannelState::chanMuted,
//                                                 &ChannelState::setChanMuted,
//                                                 &ChannelState::chanMutedChanged));
//   // A fader display following the console:
//   fader->bindNormalizedValue(ControlBinding<double>::readOnly(
//       channel, &ChannelState::normalizedFader, &ChannelState::faderValueChanged));
//   // One field of a record held by value (the master section): RecordBinding::field.
template <typename T>
class ControlBinding {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // Connects `onChange` to the model's change signal with `context` as the connection's
    // context object (so it ends with the control) and returns the connection.
    using Follower = std::function<QMetaObject::Connection(QObject* context, std::function<void()> onChange)>;

    ControlBinding() = default;
    ControlBinding(Getter getter, Setter setter, Follower follower)
        : getter_(std::move(getter))
        , setter_(std::move(setter))
        , follower_(std::move(follower))
    {}

    // A QObject's value through its getter, setter and change signal.
    template <typename Object, typename Get, typename Set, typename Signal>
    static ControlBinding property(Object* object, Get get, Set set, Signal changed)
    {
        QPointer<Object> guard(object);
        return ControlBinding([guard, get] { return guard ? T(std::invoke(get, guard.data())) : T{}; },
                              [guard, set](T value) {
                                  if (guard)
                                      std::invoke(set, guard.data(), value);
                              },
                              followerOf(object, changed));
    }

    // A value that only the model changes (a display).
    template <typename Object, typename Get, typename Signal>
    static ControlBinding readOnly(Object* object, Get get, Signal changed)
    {
        QPointer<Object> guard(object);
        return ControlBinding([guard, get] { return guard ? T(std::invoke(get, guard.data())) : T{}; }, {},
                              followerOf(object, changed));
    }

    // One field of a channel's manual record, followed through the box's fieldChanged.
    static ControlBinding field(ManualChannelSettingsBox* box, T ManualChannelSettings::*member)
    {
        QPointer<ManualChannelSettingsBox> guard(box);
        const ManualChannelSettingsBox::Field name = ManualChannelSettingsBox::fieldOf(member);
        return ControlBinding([guard, member] { return guard ? guard->value(member) : T{}; },
                              [guard, member](T value) {
                                  if (guard)
                                      guard->setValue(member, value);
                              },
                              [guard, name](QObject* context, std::function<void()> onChange) {
                                  if (!guard)
                                      return QMetaObject::Connection();
                                  return QObject::connect(guard.data(), &ManualChannelSettingsBox::fieldChanged,
                                                          context,
                                                          [name, onChange](ManualChannelSettingsBox::Field changed) {
                                                              if (changed == name)
                                                                  onChange();
                                                          });
                              });
    }

    // The same binding, running `afterWrite` after every write, also when the value written
    // equals the old one (a store's reportChange, a channel's update stamp).
    ControlBinding then(std::function<void()> afterWrite) const
    {
        ControlBinding next = *this;
        if (setter_) {
            next.setter_ = [setter = setter_, afterWrite = std::move(afterWrite)](T value) {
                setter(value);
                if (afterWrite)
                    afterWrite();
            };
        }
        return next;
    }

    bool isBound() const { return bool(getter_); }
    bool isWritable() const { return bool(setter_); }

    T value() const { return getter_ ? getter_() : T{}; }
    void write(T value) const
    {
        if (setter_)
            setter_(value);
    }
    QMetaObject::Connection follow(QObject* context, std::function<void()> onChange) const
    {
        return follower_ ? follower_(context, std::move(onChange)) : QMetaObject::Connection();
    }

private:
    template <typename Object, typename Signal>
    static Follower followerOf(Object* object, Signal changed)
    {
        QPointer<Object> guard(object);
        return [guard, changed](QObject* context, std::function<void()> onChange) {
            if (!guard)
                return QMetaObject::Connection();
            return QObject::connect(guard.data(), changed, context, [onChange] { onChange(); });
        };
    }

    Getter getter_;
    Setter setter_;
    Follower follower_;
};
