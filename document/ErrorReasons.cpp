// The detail line of a refused or failed open or save in the running language.
#include "document/ErrorReasons.h"

#include "languages/ResourceIds.h"
#include "languages/Resources.h"

namespace
{
// Whole reasons, as the core words them.
struct CReason
{
    // The English wording exactly as the database core produces it. It is compared character for
    // character, so any change on either side makes the reason pass through untranslated.
    const char* english;
    // The text resource shown in its place. For a prefix it must take the rest of the reason as
    // its one format argument.
    int textId;
};
constexpr CReason kReasons[] = {
    {"the file is shorter than a channel database header", IDS_REASON_SHORT_FILE},
    {"the file length does not match the length in its header", IDS_REASON_LENGTH},
    {"the header claims an impossible body length", IDS_REASON_BODY_LENGTH},
    {"not enough memory to unpack the file", IDS_REASON_MEMORY},
    {"the compressed data is damaged", IDS_REASON_DAMAGED},
    {"the checksum does not match", IDS_REASON_CHECKSUM},
    {"the file is far too large to be a channel database", IDS_REASON_TOO_LARGE},
    {"the file changed while it was being read", IDS_REASON_CHANGED},
    {"there is nothing to store", IDS_REASON_NOTHING},
    {"the tables could not be compressed", IDS_REASON_NOT_COMPRESSED},
    {"the tables do not compress and cannot be stored", IDS_REASON_INCOMPRESSIBLE},
};
// Reasons that go on with the system's own words.
constexpr CReason kPrefixes[] = {
    {"cannot open: ", IDS_REASON_CANNOT_OPEN},
    {"cannot read: ", IDS_REASON_CANNOT_READ},
    {"cannot write: ", IDS_REASON_CANNOT_WRITE},
};
} // namespace

// Whole reasons are tried first, then prefixes, and anything else comes back as UTF-8. For
// example, "cannot read: X" matches no whole reason but does match a prefix, so the translated
// text gets "X" as its argument.
wxString ReasonText(const std::string& reason)
{
    for (const CReason& known : kReasons)
    {
        if (reason == known.english)
            return ResourceString(known.textId);
    }
    for (const CReason& known : kPrefixes)
    {
        const std::string prefix = known.english;
        // With position 0 this checks only the start. A reason shorter than the prefix simply
        // compares unequal.
        if (reason.compare(0, prefix.size(), prefix) == 0)
            return wxString::Format(ResourceString(known.textId),
                                    wxString::FromUTF8(reason.substr(prefix.size())));
    }
    return wxString::FromUTF8(reason);
}
