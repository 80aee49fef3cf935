#include "records/weighing.h"

#include <algorithm>
#include <limits>

namespace records {

namespace {

// The bytes a record begins with, up to the end of its date: a record's remains that keep this many of
// its first bytes may be taken up again after a run of stray text.
constexpr size_t kHeadLength = 12;
// A set of places of a record (bit q of the pair: place q, up to 127).
using Places = std::pair<uint64_t, uint64_t>;

Places shiftedUp(Places p) {
    return {p.first << 1, (p.second << 1) | (p.first >> 63)};
}
Places operator&(Places a, Places b) {
    return {a.first & b.first, a.second & b.second};
}
// The highest of the places no higher than `most`; 0 when there is none.
size_t highestUpTo(Places p, size_t most) {
    if (most < 64)
        p = {p.first & ((uint64_t(2) << most) - 1), 0};
    else if (most < 127)
        p.second &= (uint64_t(2) << (most - 64)) - 1;
    if (p.second != 0) return 127 - size_t(__builtin_clzll(p.second));
    if (p.first != 0) return 63 - size_t(__builtin_clzll(p.first));
    return 0;
}

Likelihood bytesPut(size_t places, size_t bytes, int others = 0, int boundaries = 0) {
    return {kPlaceCost * int64_t(places) + int64_t(bytes), others, boundaries, 0};
}

} // namespace

ChainWeighing::ChainWeighing(const RecordLayout& layout)
    : length_(size_t(layout.length)), fits_(256 * length_), ownFields_(layout.ownFields) {
    for (size_t byte = 0; byte < 256; ++byte)
        for (size_t place = 0; place < length_; ++place)
            fits_[byte * length_ + place] = layout.fits(place, char(byte));
    // Which lengths of bytes from a byte on it can begin, fitting a record's last places.
    for (size_t byte = 0; byte < 256; ++byte)
        for (size_t q = 1; q <= length_; ++q)
            if (fitsAt(length_ - q, char(byte))) {
                if (q < 64)
                    lastPlaces_[byte].first |= uint64_t(1) << q;
                else
                    lastPlaces_[byte].second |= uint64_t(1) << (q - 64);
            }
    for (size_t byte = 0; byte < 256; ++byte)
        for (size_t place = 0; place < length_; ++place)
            if (fitsAt(place, char(byte)))
                (place < 64 ? placesOf_[byte].first : placesOf_[byte].second) |= uint64_t(1) << (place % 64);
}

bool ChainWeighing::ownRecord(std::string_view record) const {
    return std::all_of(ownFields_.begin(), ownFields_.end(),
                       [&](const OwnField& f) { return f.written(record.substr(f.at, f.width)); });
}

bool ChainWeighing::othersShown(size_t s, size_t place, size_t count) const {
    for (const OwnField& f : ownFields_)
        if (f.at >= place && f.at + f.width <= place + count &&
            !f.written(region_.substr(s + f.at - place, f.width)))
            return true;
    return false;
}

size_t ChainWeighing::fitFrom(size_t s) const {
    if (fitFrom_[s] < 0) fitFrom_[s] = int8_t(runAt(s, 0, length_));
    return size_t(fitFrom_[s]);
}

size_t ChainWeighing::fitBefore(size_t t) const {
    if (fitBefore_[t] < 0) fitBefore_[t] = int8_t(runBefore(t, length_, length_));
    return size_t(fitBefore_[t]);
}

size_t ChainWeighing::runAt(size_t s, size_t place, size_t most) const {
    size_t n = 0;
    while (n < most && place + n < length_ && s + n < region_.size() && fitsAt(place + n, region_[s + n]))
        ++n;
    return n;
}

size_t ChainWeighing::runBefore(size_t t, size_t endPlace, size_t most) const {
    size_t n = 0;
    while (n < most && n < endPlace && n < t && fitsAt(endPlace - 1 - n, region_[t - 1 - n]))
        ++n;
    return n;
}

size_t ChainWeighing::tailFrom(size_t s, size_t most) const {
    if (s != tailAt_) {
        // From the last byte a record's length on back to s, which lengths from each fit.
        Places lengths{0, 0};
        for (size_t x = std::min(s + length_, region_.size()); x-- > s;) {
            lengths.first |= 1;
            lengths = shiftedUp(lengths) & lastPlaces_[uint8_t(region_[x])];
        }
        tailAt_ = s;
        tailLengths_ = lengths;
    }
    return highestUpTo(tailLengths_, most);
}

bool ChainWeighing::insideFits(size_t s, size_t m) const {
    // The places p from 1 on, short of the last, from which every byte fits: each byte narrows them.
    Places from{0, 0};
    for (size_t p = 1; p + m < length_; ++p)
        (p < 64 ? from.first : from.second) |= uint64_t(1) << (p % 64);
    for (size_t i = 0; i < m && (from.first | from.second) != 0; ++i) {
        const Places fits = placesOf_[uint8_t(region_[s + i])];
        // Place p + i fits the byte: the places of the byte moved down by i.
        const Places moved = i == 0 ? fits
                             : i < 64
                                 ? Places{(fits.first >> i) | (fits.second << (64 - i)), fits.second >> i}
                                 : Places{fits.second >> (i - 64), 0};
        from = from & moved;
    }
    return (from.first | from.second) != 0;
}

Likelihood ChainWeighing::oneEdit(size_t s, size_t t, size_t head, size_t tail) const {
    const size_t m = t - s;
    const size_t fit = std::min({head + tail, m, length_});
    if (fit == 0) return kUnlikely;
    const size_t bytes = std::max(length_, m) - fit;
    // The edit lies after the first p bytes of the record: where the bytes kept allow it.
    const size_t low = fit - std::min(tail, fit);
    const size_t high = std::min(head, fit);
    // The places p that show no field this course never writes lie above `above` and below `below`: a
    // field is shown by the bytes kept before the edit when p reaches past it, by those after it when
    // the fit - p bytes kept there reach back to it.
    int64_t above = -1;
    int64_t below = std::numeric_limits<int64_t>::max();
    for (const OwnField& f : ownFields_) {
        const size_t end = f.at + f.width;
        if (end <= fit && !f.written(region_.substr(s + f.at, f.width)))
            below = std::min(below, int64_t(end));
        if (fit + f.at >= length_ && !f.written(region_.substr(t + f.at - length_, f.width)))
            above = std::max(above, int64_t(fit + f.at - length_));
    }
    const auto clean = [&](size_t lo, size_t hi) {
        return std::max(int64_t(lo), above + 1) <= std::min(int64_t(hi), below - 1);
    };
    const size_t insideLow = std::max<size_t>(low, 1);
    const size_t insideHigh = std::min(high, fit - 1);
    const bool inside = fit > 1 && insideLow <= insideHigh;
    int others = 1;
    int boundary = 1;
    if (inside && clean(insideLow, insideHigh)) {
        others = 0;
        boundary = 0;
    } else if ((low == 0 && clean(0, 0)) || (high == fit && clean(fit, fit))) {
        others = 0;
    } else if (inside) {
        boundary = 0;
    }
    return bytesPut(1, bytes, others, boundary);
}

// One place of damage, or two, that leaves the bytes from s to t between records: bytes put in; a
// record that lost, gained or had changed a run of its bytes; the inside of a record that lost bytes at
// both ends; a record that lost its start or its end and had a run changed as well; the end of one
// record and the start of the next; the end of a record and bytes put in after it.
Likelihood ChainWeighing::piece(size_t s, size_t t) const {
    const size_t m = t - s;
    const size_t head = std::min(fitFrom(s), m);
    const size_t tail = std::min(fitBefore(t), m);
    Likelihood best = std::min(bytesPut(1, m), oneEdit(s, t, head, tail));
    const auto consider = [&](const Likelihood& l) { best = std::min(best, l); };
    if (m < length_) {
        const size_t lost = length_ - m;
        if (bytesPut(2, lost) < best && insideFits(s, m)) consider(bytesPut(2, lost, 0, 2));
        for (size_t changed = 1; changed <= 2; ++changed) {
            if (bytesPut(2, lost + changed) >= best) break;
            if (tail + changed < m && runAt(s, lost, m) >= m - tail - changed)
                consider(bytesPut(2, lost + changed,
                                  othersShown(s, lost, m - tail - changed) ||
                                      othersShown(t - tail, length_ - tail, tail),
                                  1));
            if (head + changed < m && runBefore(t, length_ - lost, m) >= m - head - changed)
                consider(bytesPut(2, lost + changed, othersShown(s, 0, head), 1));
        }
    }
    if (head > 0 && tail > 0 && m >= 2) {
        const size_t bytes = std::max(2 * length_, m) - std::min(head + tail, m);
        consider(bytesPut(
            2, bytes, int(othersShown(s, 0, head)) + int(othersShown(t - tail, length_ - tail, tail)), 2));
    }
    // The end of a record and bytes put in after it: two places, and every byte but those kept.
    if (bytesPut(2, m > length_ ? m - length_ : length_ - m) >= best) return best;
    if (const size_t kept = tailFrom(s, std::min(length_, m - 1)); kept > 0)
        consider(bytesPut(2, (m - kept) + (length_ - kept), othersShown(s, length_ - kept, kept), 1));
    return best;
}

// The bytes from the region's start to t, when the run of damage they end began before the region: its
// place is counted already. They go on with bytes put in, or are the end of a record whose start lies
// before them.
Likelihood ChainWeighing::openLead(size_t t) const {
    return bytesPut(0, t - std::min(fitBefore(t), t));
}

// The bytes from s to the region's end, when the run of damage they begin goes on past it.
Likelihood ChainWeighing::openTrail(size_t s) const {
    const size_t m = region_.size() - s;
    const size_t head = std::min(fitFrom(s), m);
    return bytesPut(0, m - head, othersShown(s, 0, head));
}

std::vector<size_t> ChainWeighing::choose(std::string_view region, bool openLead, bool openTrail,
                                          const std::vector<ChainReading>& readings) {
    region_ = region;
    const size_t n = region.size();
    fitFrom_.assign(n + 1, -1);
    fitBefore_.assign(n + 1, -1);
    tailAt_ = std::numeric_limits<size_t>::max();

    // The places where a set's readings and places of damage may meet: the region's ends, where each
    // reading starts and ends, and where a record's whole head stands.
    // Kept from one chain to the next, so that a file of many short chains allocates little.
    std::vector<size_t>& anchors = anchors_;
    anchors.assign({0, n});
    for (const ChainReading& r : readings) {
        anchors.push_back(r.at);
        anchors.push_back(r.at + length_);
    }
    std::sort(anchors.begin(), anchors.end());
    std::vector<size_t>& meeting = meeting_;
    meeting.assign(anchors.begin(), anchors.end());
    // Heads are looked for within a record's length of the chain: further off, what the bytes were weighs
    // the same whichever readings are kept.
    const size_t near = readings.empty() ? 0 : readings.front().at - std::min(readings.front().at, length_);
    const size_t far = readings.empty() ? n : std::min(n, readings.back().at + 2 * length_);
    for (size_t s = near; s < far && s + kHeadLength <= n; ++s)
        if (fitsAt(0, region[s]) && fitsAt(1, region[s + 1]) && fitsAt(2, region[s + 2]) &&
            fitFrom(s) >= kHeadLength)
            anchors.push_back(s);
    std::sort(anchors.begin(), anchors.end());
    anchors.erase(std::unique(anchors.begin(), anchors.end()), anchors.end());
    // A place of damage begins at a head, rather than with the bytes put in before it, only where the
    // head and the end kept before a later anchor save more than a place: its head twice and that end
    // more than a place and a record's length. A head from which no such place begins is no anchor.
    const auto begins = [&](size_t k) {
        const size_t head = fitFrom(anchors[k]);
        for (size_t j = k + 1; j < anchors.size() && anchors[j] <= anchors[k] + 2 * length_; ++j)
            if (2 * head + fitBefore(anchors[j]) > size_t(kPlaceCost) + length_) return true;
        return false;
    };
    size_t kept = 0;
    for (size_t k = 0; k < anchors.size(); ++k)
        if (std::binary_search(meeting.begin(), meeting.end(), anchors[k]) || begins(k))
            anchors[kept++] = anchors[k];
    anchors.resize(kept);
    const auto anchorAt = [&](size_t at) {
        return size_t(std::lower_bound(anchors.begin(), anchors.end(), at) - anchors.begin());
    };
    // The readings come in the order they start: those that start at each anchor follow one another.
    size_t nextReading = 0;
    // The places of damage from the anchor weighed to those after it, by how many anchors on, once each
    // (marked with the chain and the anchor they start at).
    std::vector<std::pair<size_t, Likelihood>>& pieceTo = pieceTo_;
    pieceTo.resize(2 * length_ + 2);
    ++chains_;

    // The best way to each anchor before any reading and after one: a set keeps at least one reading,
    // since bytes that read as a record are never all taken for damage.
    const size_t none = anchors.size();
    std::vector<Step>& steps = steps_;
    steps.assign(2 * anchors.size(), Step{});
    const auto state = [&](size_t anchor, bool read) { return anchor + (read ? 0 : none); };
    const auto offerFrom = [&](size_t to, const Step& from, size_t fromState, const Likelihood& cost,
                               int reading) {
        Step next{from.cost + cost, from.firstAt, int(fromState), reading, true};
        if (reading >= 0 && from.firstAt == std::numeric_limits<size_t>::max())
            next.firstAt = readings[size_t(reading)].at;
        const size_t target = state(to, reading >= 0 || fromState < none);
        if (next.betterThan(steps[target])) steps[target] = next;
    };
    const auto offer = [&](size_t to, size_t fromState, const Likelihood& cost, int reading) {
        offerFrom(to, steps[fromState], fromState, cost, reading);
    };
    steps[state(0, false)].cost = {};
    steps[state(0, false)].reached = true;
    // For each kind of state, the one from which bytes put in up to here cost least, however far back,
    // with its cost less one for each byte before it.
    Step putInFrom[2];
    int putInState[2] = {-1, -1};
    for (size_t k = 0; k < anchors.size(); ++k) {
        const size_t at = anchors[k];
        if (openLead && k > 0) offer(k, state(0, false), this->openLead(at), -1);
        for (const bool read : {false, true})
            if (putInState[read] >= 0)
                offerFrom(k, putInFrom[read], size_t(putInState[read]), bytesPut(1, at), -1);
        const bool headOnly = !std::binary_search(meeting.begin(), meeting.end(), at);
        for (const bool read : {false, true}) {
            const size_t from = state(k, read);
            // Before any reading, a set must still reach one: none starts after the last.
            if (!steps[from].reached || (!read && !readings.empty() && at > readings.back().at)) continue;
            for (size_t i = nextReading; i < readings.size() && readings[i].at == at; ++i) {
                const ChainReading& r = readings[i];
                const Likelihood reading{0, ownRecord(region.substr(r.at, length_)) ? 0 : 1, 0,
                                         -(1 + r.marks)};
                offer(anchorAt(r.at + length_), from, reading, int(i));
            }
            for (size_t j = k + 1; j < anchors.size() && anchors[j] <= at + 2 * length_; ++j) {
                // No place costs less than a place and the bytes its length alone says were lost or put in:
                // a piece that cannot better what reaches there already is not weighed.
                const size_t m = anchors[j] - at;
                const Likelihood least =
                    steps[from].cost + bytesPut(1, std::min(m, m > length_ ? m - length_ : length_ - m));
                const Step& there = steps[state(j, from < none)];
                if (there.reached && there.cost.damage < least.damage) continue;
                // Only such a place begins at a head (above).
                if (headOnly && 2 * fitFrom(at) + fitBefore(anchors[j]) <= size_t(kPlaceCost) + length_)
                    continue;
                // Both kinds of state from here weigh the same bytes.
                const size_t key = (chains_ << 24) | k;
                if (pieceTo[j - k].first != key) pieceTo[j - k] = {key, piece(at, anchors[j])};
                offer(j, from, pieceTo[j - k].second, -1);
            }
            if (openTrail && at < n) offer(anchors.size() - 1, from, this->openTrail(at), -1);
            Step shifted = steps[from];
            shifted.cost.damage -= int64_t(at);
            if (putInState[read] < 0 || shifted.betterThan(putInFrom[read])) {
                putInFrom[read] = shifted;
                putInState[read] = int(from);
            }
        }
        while (nextReading < readings.size() && readings[nextReading].at <= at)
            ++nextReading;
    }
    std::vector<size_t> chosen;
    for (int k = int(state(anchors.size() - 1, true)); k >= 0; k = steps[size_t(k)].from)
        if (steps[size_t(k)].reading >= 0) chosen.push_back(size_t(steps[size_t(k)].reading));
    std::reverse(chosen.begin(), chosen.end());
    return chosen;
}

} // namespace records
