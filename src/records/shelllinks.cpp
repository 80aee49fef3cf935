/*
 * Returns the single RecordsLinks that every caller shares; constinit gives its null links before
 * any start-up code runs.
 */
#include "records/shelllinks.h"

RecordsLinks& recordsLinks() {
    static constinit RecordsLinks links;
    return links;
}
