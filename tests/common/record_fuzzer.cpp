// Fuzzes the record decoder: no input may crash it, and whatever it decodes
// encodes back to a record that decodes to the same value.

#include "common/record_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<qb::Value> v = qb::decodeRecord(std::span(data, size));
    if (!v) return 0;
    const std::optional<qb::Record> again = qb::encodeRecord(*v);
    if (!again) std::abort();
    const std::optional<qb::Value> back = qb::decodeRecord(*again);
    const bool same = back && back->type() == v->type() &&
                      (v->isText() ? back->str() == v->str() : (back->num() == v->num() || v->num() != v->num()));
    if (!same) std::abort();
    return 0;
}
