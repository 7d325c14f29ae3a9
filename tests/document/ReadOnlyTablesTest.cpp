// Windows reach the tables only through the document's const database; the
// compiler keeps them from writing a record there. Only the change that
// CQuellorin9750Doc::Edit runs gets the writable database.
#include "document/Quellorin9750Doc.h"

#include <type_traits>
#include <utility>

namespace
{
template <class Table, class = void> struct HasWritable : std::false_type
{
};
template <class Table>
struct HasWritable<Table, std::void_t<decltype(std::declval<Table&>().Writable(nullptr))>> : std::true_type
{
};

template <class Table, class Record> constexpr bool HandsOutConstRecordsOnly()
{
    using T = const Table&;
    static_assert(std::is_same_v<decltype(std::declval<T>().ObjectByNumber(0u)), const Record*>);
    static_assert(std::is_same_v<decltype(std::declval<T>().GetAt(0)), const Record*>);
    static_assert(std::is_same_v<decltype(std::declval<T>()[0]), const Record&>);
    static_assert(std::is_same_v<decltype(*std::declval<T>().begin()), const Record*>);
    static_assert(std::is_same_v<decltype(*std::declval<T>().Order().begin()), const Record*>);
    static_assert(std::is_same_v<decltype(std::declval<T>().Order()[0]), const Record*>);
    static_assert(!HasWritable<const Table>::value, "a const table has no Writable");
    // The writable table the edit path hands over still has them.
    static_assert(HasWritable<Table>::value);
    static_assert(std::is_same_v<decltype(std::declval<Table&>().ObjectByNumber(0u)), Record*>);
    return true;
}

using Database = decltype(std::declval<const CQuellorin9750Doc&>().Db());
static_assert(std::is_same_v<Database, const CChannelDatabase&>, "windows see the tables read-only");
static_assert(std::is_same_v<decltype(std::declval<CQuellorin9750Doc&>().Db()), const CChannelDatabase&>);
static_assert(std::is_same_v<CQuellorin9750Doc::Change, std::function<void(CChannelDatabase&)>>,
              "only the edit path's change gets a writable database");

static_assert(HandsOutConstRecordsOnly<CServiceDataArray, CServiceData>());
static_assert(HandsOutConstRecordsOnly<CTransponderDataArray, CTransponderData>());
static_assert(HandsOutConstRecordsOnly<CSatelliteDataArray, CSatelliteData>());
static_assert(HandsOutConstRecordsOnly<CNetworkDataArray, CNetworkData>());
static_assert(HandsOutConstRecordsOnly<CFavoritenInfoArray, CFavoritenInfo>());

// The tables' own look-ups over a const table.
static_assert(std::is_same_v<decltype(std::declval<const CServiceDataArray&>().NthUsedService(0, 0)),
                             const CServiceData*>);
static_assert(std::is_same_v<decltype(std::declval<const CSatelliteDataArray&>().SatelliteOf(
                                 std::declval<const CTransponderData&>())),
                             const CSatelliteData*>);
// The shared current records are const too.
static_assert(std::is_same_v<decltype(CCurrentRecords::service), const CServiceData*>);
static_assert(std::is_same_v<decltype(std::declval<CQuellorin9750Doc&>().Current()), const CCurrentRecords&>);
} // namespace
