#pragma once

#include <algorithm>
#include <vector>

namespace vm {

// Makes a record known to the rest of the game by its being defined, so that no hand-kept list has to name it. A record
// holds one as its last member, `Enrolled<Flag> enrolled{this};`, and `Enrolled<Flag>::all()` then gives every record
// of its kind that exists, in the order in which they were made. A record that goes away leaves the roll; a copy of one
// is a stand-in, and never joins it.
template <class Record>
class Enrolled {
public:
    explicit Enrolled(Record* record) : record_(record) { roll().push_back(record); }
    Enrolled(const Enrolled&) : record_(nullptr) {}
    Enrolled& operator=(const Enrolled&) { return *this; }
    ~Enrolled() {
        if (record_) std::erase(roll(), record_);
    }

    static const std::vector<Record*>& all() { return roll(); }

private:
    // Made on first use, so that records defined anywhere may enrol while the program starts.
    static std::vector<Record*>& roll() {
        static std::vector<Record*> records;
        return records;
    }

    Record* record_;
};

}  // namespace vm
