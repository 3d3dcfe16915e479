#pragma once

#include "VeskerAutomation/Views/Controls/ControlBinding.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

// Bindings into a record that another binding reads and writes whole: a write takes the
// current record, replaces one part and writes the whole record back through `record` (so
// whatever the record's setter runs after each write runs for every edit).
namespace RecordBinding {

// Whether a control showing `a` must be drawn again for `b`. Numbers compare bit for bit, so
// -0 after 0 (a different text) still repaints.
template <typename T>
bool differs(const T& a, const T& b)
{
    if constexpr (std::is_same_v<T, double>)
        return std::bit_cast<std::uint64_t>(a) != std::bit_cast<std::uint64_t>(b);
    else
        return !(a == b);
}

// One field of the record. Its control repaints only when that field changes, not on every
// change of the record, since a panel holds dozens of controls on one record.
template <typename T, typename Record>
ControlBinding<T> field(const ControlBinding<Record>& record, T Record::*member)
{
    typename ControlBinding<T>::Setter setter;
    if (record.isWritable()) {
        setter = [record, member](T value) {
            Record next = record.value();
            next.*member = value;
            record.write(next);
        };
    }
    return ControlBinding<T>([record, member] { return T(record.value().*member); }, std::move(setter),
                             [record, member](QObject* context, std::function<void()> onChange) {
                                 auto shown = std::make_shared<T>(record.value().*member);
                                 return record.follow(context, [record, member, shown, onChange = std::move(onChange)] {
                                     const T now = record.value().*member;
                                     if (!differs(*shown, now))
                                         return;
                                     *shown = now;
                                     onChange();
                                 });
                             });
}

} // namespace RecordBinding
