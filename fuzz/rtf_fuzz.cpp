// Feeds arbitrary bytes to the RTF reader: it must finish without a crash, and
// an accepted document holds no control characters but tabs.
#include "platform/Rtf.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void check(std::string_view bytes)
{
    kel::rtf::Document doc;
    const bool accepted = kel::rtf::parse(bytes, doc);
    if (!kel::rtf::looksLikeRtf(bytes) && accepted)
        std::abort();
    if (accepted && doc.tooLong)
        std::abort();
    if (!accepted) {
        if (!doc.paragraphs.empty())
            std::abort();
        return;
    }
    std::size_t given = 0;
    for (const auto& p : doc.paragraphs)
        for (const auto& r : p.runs) {
            given += std::size_t(r.text.size());
            for (QChar c : r.text)
                if (c.unicode() < 0x20 && c != u'\t')
                    std::abort();
        }
    if (given > kel::rtf::kMaxTextChars)   // the text a document gives is bounded
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view raw(reinterpret_cast<const char*>(data), size);
    check(raw);
    // Most mutations lose the opening; read them once more as a document body.
    if (!kel::rtf::looksLikeRtf(raw)) {
        std::string doc = "{\\rtf1 ";
        doc.append(raw);
        check(doc);
    }
    return 0;
}
