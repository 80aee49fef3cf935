#pragma once
// The weighing of readings of a record file that overlap one another: damage beside a record can make
// bytes partly its own read as a record too, and the bytes alone cannot always tell which was written.
// Of the sets of such readings that do not overlap, the one kept leaves the likeliest damage. This file
// holds the one measure of that likelihood and the choice made by it; the sweep of the file
// (recordfiles.cpp) finds the readings and hands the chain of them here.
#include "records/recordfiles.h"

#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

namespace records {

// How likely the damage is that a set of readings leaves, as the history of writes and damage it
// implies: its parts are compared in this order, each only where those before it are equal.
// - damage: each place damaged (bytes lost, put in or changed at one place) costs kPlaceCost, and each
//   byte lost, put in or changed one more: fewer places before more, fewer bytes before more, though a
//   long run of stray text outweighs a place;
// - others: records in it that this course did not write, read whole or inferred from remains whose
//   bytes show them (another product code, or this course's code with a unit or lesson it never
//   writes): most records in a course's files are its own;
// - boundaries: places at exactly a record's start or end, a loss anywhere inside a record being
//   likelier than one at just its start or end;
// - unlikeness: the readings' marks of a record this course writes, counted negatively.
// Then the set whose first reading begins last is kept.
struct Likelihood {
    int64_t damage = 0;
    int32_t others = 0;
    int32_t boundaries = 0;
    int32_t unlikeness = 0;
    Likelihood operator+(const Likelihood& b) const {
        return {damage + b.damage, others + b.others, boundaries + b.boundaries, unlikeness + b.unlikeness};
    }
    auto operator<=>(const Likelihood&) const = default;
};
inline constexpr int64_t kPlaceCost = 8;
// Less likely than any damage a file can hold: what no set of readings has reached yet.
inline constexpr Likelihood kUnlikely{std::numeric_limits<int64_t>::max() / 4, 0, 0, 0};

// A reading of a chain: where it starts in the bytes weighed, and its marks of a record this course
// writes (the layout's likeness).
struct ChainReading {
    size_t at;
    int marks;
};

// Chooses among the readings of chains of one layout.
class ChainWeighing {
  public:
    explicit ChainWeighing(const RecordLayout& layout);
    // The readings kept, as indexes into `readings` in order, of the bytes `region`: the run passed over
    // before the chain (`openLead`: that run began before the region), the chain, and what follows it up
    // to the next record or the end of the file (`openTrail`: neither was found near).
    std::vector<size_t> choose(std::string_view region, bool openLead, bool openTrail,
                               const std::vector<ChainReading>& readings);
    // Whether the bytes of a whole record show one this course writes.
    bool ownRecord(std::string_view record) const;

  private:
    // What the best set of readings that explains the region up to an anchor comes to, and how it got
    // there: from which state, and through which reading (or none: a place of damage).
    struct Step {
        Likelihood cost = kUnlikely;
        // Where its first reading starts; none yet counts as beginning after every reading.
        size_t firstAt = std::numeric_limits<size_t>::max();
        int from = -1;
        int reading = -1;
        bool reached = false;
        bool betterThan(const Step& other) const {
            if (!other.reached) return reached;
            if (cost != other.cost) return cost < other.cost;
            return firstAt > other.firstAt;
        }
    };
    Likelihood piece(size_t s, size_t t) const;
    Likelihood oneEdit(size_t s, size_t t, size_t head, size_t tail) const;
    Likelihood openLead(size_t t) const;
    Likelihood openTrail(size_t s) const;
    size_t fitFrom(size_t s) const;
    size_t fitBefore(size_t t) const;
    size_t tailFrom(size_t s, size_t most) const;
    size_t runAt(size_t s, size_t place, size_t most) const;
    size_t runBefore(size_t t, size_t endPlace, size_t most) const;
    bool insideFits(size_t s, size_t m) const;
    bool fitsAt(size_t place, char byte) const { return fits_[size_t(uint8_t(byte)) * length_ + place] != 0; }
    // Whether the bytes shown of a record's places from `place` on, starting at s, show a record this
    // course never writes; a field shown in part shows nothing.
    bool othersShown(size_t s, size_t place, size_t count) const;

    size_t length_;
    std::vector<uint8_t> fits_;
    std::vector<OwnField> ownFields_;
    std::string_view region_;
    // For each byte value, which lengths of bytes beginning with it can fit a record's last places.
    std::pair<uint64_t, uint64_t> lastPlaces_[256] = {};
    // For each byte value, the places of a record it can stand at.
    std::pair<uint64_t, uint64_t> placesOf_[256] = {};
    // Worked out for each place of the region once, when first needed.
    mutable std::vector<int8_t> fitFrom_, fitBefore_;
    // Which lengths of bytes from the place last asked fit a record's last places.
    mutable size_t tailAt_ = 0;
    mutable std::pair<uint64_t, uint64_t> tailLengths_{0, 0};
    // The weighing's working room, kept from one chain to the next.
    std::vector<size_t> anchors_, meeting_;
    std::vector<std::pair<size_t, Likelihood>> pieceTo_;
    size_t chains_ = 0;
    std::vector<Step> steps_;
};

} // namespace records
