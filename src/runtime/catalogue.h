#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <mutex>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/enrolled.h"

namespace vm {

// A list of enrolled records in an order that saves or menus rely on. It holds first the places of `placed`, a table
// that only ever grows at its end (a null there is a place kept empty, and a record may stand in it twice), then every
// other record of its kind that `belongs` takes, in the order of `Key`: a name, or a number where records are numbered.
// A record whose key is empty or 0 is a stand-in, and never listed. So a new record joins its lists by being defined,
// after every place that a save already holds. The list is put together on first use, when every record has enrolled,
// and never changes after that.
template <class Record, auto Key = &Record::key>
class Catalogue {
public:
    using List = std::span<Record* const>;
    using Belongs = bool (*)(const Record&);

    constexpr explicit Catalogue(List placed, Belongs belongs = nullptr) : placed_(placed), belongs_(belongs) {}
    ~Catalogue() { delete records_; }
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    List list() const {
        std::call_once(built_, [this] { records_ = new std::vector<Record*>(gather()); });
        return *records_;
    }
    operator List() const { return list(); }

    auto begin() const { return list().begin(); }
    auto end() const { return list().end(); }
    auto rbegin() const { return list().rbegin(); }
    auto rend() const { return list().rend(); }
    std::size_t size() const { return list().size(); }
    bool empty() const { return list().empty(); }
    Record* operator[](std::size_t place) const { return list()[place]; }
    List first(std::size_t count) const { return list().first(count); }
    List last(std::size_t count) const { return list().last(count); }
    List subspan(std::size_t offset, std::size_t count) const { return list().subspan(offset, count); }

    // The records that stand after the table.
    List unplaced() const { return list().subspan(placed_.size()); }
    List placed() const { return placed_; }

private:
    static decltype(auto) keyOf(const Record* record) { return std::invoke(Key, *record); }

    static bool listed(const Record* record) {
        const auto& key = keyOf(record);
        if constexpr (std::is_arithmetic_v<std::remove_cvref_t<decltype(key)>>) {
            return key != 0;
        } else {
            return !std::string_view(key).empty();
        }
    }

    std::vector<Record*> gather() const {
        std::vector<Record*> records(placed_.begin(), placed_.end());
        std::vector<Record*> others;
        for (Record* record : Enrolled<Record>::all()) {
            if (!listed(record) || (belongs_ && !belongs_(*record))) continue;
            if (std::ranges::find(placed_, record) == placed_.end()) others.push_back(record);
        }
        std::ranges::sort(others, {}, &keyOf);
        records.insert(records.end(), others.begin(), others.end());
        return records;
    }

    List placed_;
    Belongs belongs_;
    mutable std::once_flag built_;
    mutable std::vector<Record*>* records_ = nullptr;
};

}  // namespace vm
