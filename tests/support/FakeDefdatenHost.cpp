/*
 * Serves the host's interface from the tables of the fake. The text lookups share one helper that
 * reports a missing key by result code, while the two create methods wrap a copy of the state's
 * data in a new object that the caller owns. Since the underlying getters throw for an unknown
 * state, the methods here test `laender` before they call them.
 */
#include "tests/support/FakeDefdatenHost.h"

#include <utility>

#include "util/ResultCode.h"

namespace test_support {
namespace {

namespace iface = vesk::plugin2::iface;

// Owns its copy of the notation, so a record already handed out keeps its values when the test
// changes the table or destroys the host.
struct HostFormatierung : iface::IFormatierungHost {
    FakeFormatierung data;

    explicit HostFormatierung(FakeFormatierung formatierung) : data(std::move(formatierung)) {}

    int getStellenBezirk() const override { return data.stellenBezirk; }
    int getStellenFinanzamt() const override { return data.stellenFinanzamt; }
    int getStellenPruefziffer() const override { return data.getStellen3(); }
    int getStellenUnterscheidungsnummer() const override { return data.stellenUnterscheidungsnummer; }
    std::string getTrenner1() const override { return data.trenner[0]; }
    std::string getTrenner2() const override { return data.trenner[1]; }
    std::string getTrenner3() const override { return data.trenner[2]; }
    std::string getTrenner4() const override { return data.trenner[3]; }
};

// Holds a copy for the same reason as `HostFormatierung`.
struct HostVerfahren : iface::IPruefziffernverfahrenHost {
    FakeVerfahren data;

    explicit HostVerfahren(FakeVerfahren verfahren) : data(std::move(verfahren)) {}

    std::string getName() const override { return data.name; }
    std::vector<int> getFaktoren() const override { return data.faktoren; }
    std::vector<int> getSummanden() const override { return data.summanden; }
};

// Needs an exact match of the key. On a miss `value` keeps what the caller had in it, so the
// result code has to be checked before it is used.
template <typename Value>
int deliver(const std::map<std::string, Value>& table, const std::string& key, Value& value) {
    if (!table.contains(key)) {
        return vesk::util::VESK_GLOBAL_KEINE_DATEN_VORHANDEN;
    }
    value = table.at(key);
    return vesk::util::VESK_OK;
}

}  // namespace

// With the initial table, "9181081508155" gives "181/815/08155" and `VESK_OK`, but "181/815/08155"
// as the key finds nothing.
int FakeDefdatenHost::getLaenderSteuernummer(const std::string& steuernummer, std::string& laenderformat) const {
    return deliver(laenderSteuernummern, steuernummer, laenderformat);
}

// The flag for the address is ignored: the caller gets the stored record whole either way.
int FakeDefdatenHost::getFinanzamtName(const std::string& finanzamt, iface::FinanzamtAngaben& angaben,
                                       bool /*mitAnschrift*/) const {
    return deliver(finanzaemter, finanzamt, angaben);
}

std::string FakeDefdatenHost::getLaenderkuerzel(int bundesland) const {
    return data.laender.contains(bundesland) ? data.getBundeslandText(bundesland) : "";
}

// Null has two causes, the switch set by the test and a state missing from the table.
std::unique_ptr<iface::IFormatierungHost> FakeDefdatenHost::createFormatierung(int bundesland) const {
    if (!hasFormatierung || !data.laender.contains(bundesland)) {
        return nullptr;
    }
    return std::make_unique<HostFormatierung>(data.getFormatierung(bundesland));
}

std::unique_ptr<iface::IPruefziffernverfahrenHost> FakeDefdatenHost::createPruefziffernverfahren(int bundesland,
                                                                                                 int finanzamt,
                                                                                                 int bezirk) const {
    if (!hasPruefziffernverfahren || !data.laender.contains(bundesland)) {
        return nullptr;
    }
    return std::make_unique<HostVerfahren>(data.getPruefziffernverfahren(bundesland, finanzamt, bezirk));
}

// Fails for every key until the test fills `bescheidAktenzeichen`, which starts empty.
int FakeDefdatenHost::convertToBescheidEWAz(const std::string& aktenzeichen, std::string& bescheidformat) const {
    return deliver(bescheidAktenzeichen, aktenzeichen, bescheidformat);
}

}  // namespace test_support
